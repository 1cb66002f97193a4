/*
 * Shows a document's issuer as read-only text and lets the user restore it from the settings or
 * edit it in the seller dialog. Both ways load the dialog and set FChanged, and CommitIssuer later
 * writes from the dialog only if that flag is set. ReloadIssuer clears the flag and shows the
 * issuer again. Without a document, an issuer or a dialog the buttons do nothing.
 */
#include "client/sales/frames/documents/IssuerFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/sales/frames/documents/IssuerSellerDialog.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/IssuerText.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Clientsales {

namespace {

constexpr std::string_view IssuerFrameSection = "ISSUERFRAME";

std::uint32_t KindOf(const Gxdataspace::TBasicDocument& document)
{
    // The header field is read only if the document has its basic data; otherwise the kind counts
    // as 0.
    return document.GetBasicDocumentData() != nullptr ? document.Header<"document_type">().GetValue() : 0;
}

} // namespace

TIssuerFrame::TIssuerFrame(QWidget* parent)
    : QWidget(parent), BDefault(new QPushButton(this)), BEdit(new QPushButton(this)), MIssuer(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("IssuerFrame"));
    BDefault->setObjectName(QStringLiteral("BDefault"));
    BEdit->setObjectName(QStringLiteral("BEdit"));
    // In a dialog, Qt makes push buttons react to Enter by default; turning this off keeps Enter
    // from restoring or editing the issuer by accident.
    BDefault->setAutoDefault(false);
    BEdit->setAutoDefault(false);
    MIssuer->setObjectName(QStringLiteral("MIssuer"));
    MIssuer->setReadOnly(true);
    MIssuer->setTabChangesFocus(true);
    QPalette navy = MIssuer->palette();
    navy.setColor(QPalette::Text, Qt::darkBlue);
    MIssuer->setPalette(navy);
    MIssuer->setMinimumHeight(MIssuer->fontMetrics().lineSpacing() * 6);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MIssuer, 0, 0, 3, 1);
    layout->addWidget(BDefault, 0, 1);
    layout->addWidget(BEdit, 1, 1);
    layout->setColumnStretch(0, 1);
    Velmocommons::FocusShownProxy(*this, *BDefault, *MIssuer);
    setTabOrder(BDefault, BEdit);
    ApplyTexts();
    connect(BDefault, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { RestoreDefault(); }); });
    connect(BEdit, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { EditIssuer(); }); });
}

Gxdataspace::TCustomer* TIssuerFrame::GetIssuer() const
{
    return FDocument != nullptr ? FDocument->GetIssuer() : nullptr;
}

void TIssuerFrame::ReloadIssuer()
{
    FChanged = false;
    UpdateIssuerText();
}

void TIssuerFrame::CommitIssuer()
{
    Gxdataspace::TCustomer* issuer = GetIssuer();
    // An issuer that is not null implies a document, because GetIssuer returns null without one,
    // so FDocument can be dereferenced here and in the methods below.
    if (FChanged && FSellerDialog != nullptr && issuer != nullptr)
        FSellerDialog->Commit(*issuer, *FDocument);
}

void TIssuerFrame::UpdateIssuerText()
{
    const Gxdataspace::TCustomer* issuer = GetIssuer();
    // Line ends are reduced to a single \n, so "A\r\nB" becomes "A\nB". Without an issuer the
    // field is emptied.
    MIssuer->setPlainText(issuer != nullptr
                              ? Velmocommons::ToQString(IssuerText(*issuer, KindOf(*FDocument))).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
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
    // The dialog is filled and loaded but not shown; it serves as the store from which
    // CommitIssuer writes.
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
    // Done before Load, so the dialog reads the issuer after the migration, which remains even if
    // the user cancels.
    issuer->MigrateLegacyAccount();
    const std::string caption = Velmocommons::GTL_LngStr(
        IssuerFrameSection, IssuerCaptionKey(KindOf(*FDocument), FDocument->Header<"printed_by">().GetValue()));
    FSellerDialog->Load(*issuer, *FDocument);
    // Cancelling leaves the shown text and FChanged as they were, so a change made earlier is
    // still pending.
    if (!FSellerDialog->Execute(caption))
        return;
    UpdateIssuerText();
    FChanged = true;
}

} // namespace Clientsales
