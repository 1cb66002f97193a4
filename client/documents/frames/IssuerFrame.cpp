/*
 * Shows the issuer of the owner's document as text and sends changes through the seller dialog.
 * Both buttons load the issuer into the dialog, redraw the lines and set the changed flag; a
 * cancelled edit leaves the flag as it was. CommitIssuer passes the issuer on only under that flag
 * and ReloadIssuer clears it, so reloading first drops a pending commit. Without an issuer or a
 * dialog the buttons do nothing.
 */
#include "client/documents/frames/IssuerFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/ShownColours.h"
#include "client/framework/forms/TabOrder.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/frames/IssuerSellerDialog.h"
#include "client/documents/options/IssuerText.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_IssuerFrame.h" // made by uic from IssuerFrame.ui

namespace Clientdocuments {

namespace {

constexpr std::string_view IssuerFrameSection = "ISSUERFRAME";

// A document without basic data has no header to read, so it counts as kind 0.
std::uint32_t KindOf(const Gxdataspace::TBasicDocument& document)
{
    return document.GetBasicDocumentData() != nullptr ? document.Header<"document_type">().GetValue() : 0;
}

} // namespace

TIssuerFrame::TIssuerFrame(QWidget* parent) : QWidget(parent), FUi(std::make_unique<Ui::TIssuerFrame>())
{
    FUi->setupUi(this);
    QPalette navy = FUi->MIssuer->palette();
    Velmocommons::SetShownColour(navy, QPalette::Text, Qt::darkBlue);
    FUi->MIssuer->setPalette(navy);
    // Six lines: a name, an address and the numbers below them.
    FUi->MIssuer->setMinimumHeight(FUi->MIssuer->fontMetrics().lineSpacing() * 6);
    Velmocommons::FocusShownProxy(*this, *FUi->BDefault, *FUi->MIssuer);
    ApplyTexts();
    connect(FUi->BDefault, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { RestoreDefault(); }); });
    connect(FUi->BEdit, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditIssuer(); }); });
}

TIssuerFrame::~TIssuerFrame() = default;

void TIssuerFrame::SetDefaultShown(bool shown)
{
    FUi->BDefault->setVisible(shown);
}

void TIssuerFrame::SetEditShown(bool shown)
{
    FUi->BEdit->setVisible(shown);
}

QString TIssuerFrame::ShownText() const
{
    return FUi->MIssuer->toPlainText();
}

// Asked of the document each time and not stored, so it follows a SetDocument call at once.
Gxdataspace::TCustomer* TIssuerFrame::GetIssuer() const
{
    return FDocument != nullptr ? FDocument->GetIssuer() : nullptr;
}

void TIssuerFrame::ReloadIssuer()
{
    FChanged = false;
    UpdateIssuerText();
}

// The flag stays set afterwards, so a second call commits again until ReloadIssuer clears it.
void TIssuerFrame::CommitIssuer()
{
    Gxdataspace::TCustomer* issuer = GetIssuer();
    if (FChanged && FSellerDialog != nullptr && issuer != nullptr)
        FSellerDialog->Commit(*issuer, *FDocument);
}

void TIssuerFrame::UpdateIssuerText()
{
    const Gxdataspace::TCustomer* issuer = GetIssuer();
    FUi->MIssuer->setPlainText(issuer != nullptr
                                   ? Velmocommons::ToQString(IssuerText(*issuer, KindOf(*FDocument)))
                                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                   : QString());
}

void TIssuerFrame::ApplyTexts()
{
    ApplyFrameTexts(*this, IssuerFrameSection);
}

void TIssuerFrame::RestoreDefault()
{
    Gxdataspace::TCustomer* issuer = GetIssuer();
    if (issuer == nullptr || FSellerDialog == nullptr)
        return;
    // The document is filled before Load, so the dialog receives the restored values and a later
    // Commit does not work from the earlier ones. The issuer pointer was taken before the fill, so
    // FillFromSettings has to change that object in place.
    FSellerDialog->FillFromSettings(*FDocument);
    FSellerDialog->Load(*issuer, *FDocument);
    FChanged = true;
    UpdateIssuerText();
}

void TIssuerFrame::EditIssuer()
{
    Gxdataspace::TCustomer* issuer = GetIssuer();
    if (issuer == nullptr || FSellerDialog == nullptr)
        return;
    // Runs ahead of Load so that the dialog gets the issuer as it stands after this step;
    // cancelling the dialog does not undo it here.
    issuer->MigrateLegacyAccount();
    const std::string caption = Velmocommons::GTL_LngStr(
        IssuerFrameSection, IssuerCaptionKey(KindOf(*FDocument), FDocument->Header<"printed_by">().GetValue()));
    // Execute takes only a caption and works on the issuer and document loaded last, so Load has
    // to come first.
    FSellerDialog->Load(*issuer, *FDocument);
    if (!FSellerDialog->Execute(caption))
        return;
    UpdateIssuerText();
    FChanged = true;
}

} // namespace Clientdocuments
