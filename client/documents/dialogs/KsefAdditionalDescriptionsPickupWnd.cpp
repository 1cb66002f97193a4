/*
 * Turns the company's templates from the settings into description objects of the window's own and
 * shows them in a frame in pick-up mode. The caller sets the type filter, calls LoadTemplates,
 * runs the dialog and, once it is accepted, reads the picked rows from the frame. A new filter or
 * changed settings show only after LoadTemplates has run again.
 */
#include "client/documents/dialogs/KsefAdditionalDescriptionsPickupWnd.h"

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/documents/itemframes/KsefAdditionalDescriptionsFrame.h"
#include "client/documents/options/KsefTextRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/lists/KsefAdditionalDescriptionTemplate.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdocuments {

namespace {

} // namespace

TKsefAdditionalDescriptionsPickupWnd::TKsefAdditionalDescriptionsPickupWnd(QWidget* parent)
    : TBaseForm("KsefAdditionalDescriptionsPickupWnd", parent)
    , KsefAdditionalDescriptionsFrame(new TKsefAdditionalDescriptionsFrame(this))
    , BPick(Velmocommons::PushButton(this, "BPick", "Wybierz"))
    , BCancel(Velmocommons::PushButton(this, "BCancel", "Anuluj"))
    , FTemplates(std::make_unique<Gxdataspace::TKsefAdditionalDescriptionsList>())
{
    setObjectName(QStringLiteral("KsefAdditionalDescriptionsPickupWnd"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FDynamicPopup = true;
    KsefAdditionalDescriptionsFrame->SetMode(TKsefDescriptionsMode::Pickup);
    // A changed row and a search both refresh the button, as it follows the frame's count of
    // ticked rows.
    KsefAdditionalDescriptionsFrame->OnObjectChanged = [this](Velmocommons::TObjectsFrame&, Datacore::TBasicDataObject&,
                                                              int) { UpdatePickButton(); };
    KsefAdditionalDescriptionsFrame->OnSearchChecks = [this](TKsefAdditionalDescriptionsFrame&) { UpdatePickButton(); };
    auto* panel = new QHBoxLayout;
    panel->addStretch(1);
    panel->addWidget(BPick);
    panel->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(KsefAdditionalDescriptionsFrame, 1);
    layout->addLayout(panel);
    resize(560, 360);
    connect(BPick, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the header only declares the list type held by FTemplates, and unique_ptr
// needs the full type to delete it.
TKsefAdditionalDescriptionsPickupWnd::~TKsefAdditionalDescriptionsPickupWnd() = default;

void TKsefAdditionalDescriptionsPickupWnd::LoadTemplates()
{
    TKsefAdditionalDescriptionsFrame& frame = *KsefAdditionalDescriptionsFrame;
    // The frame lets go of the list first, so that no row still refers to an old description when
    // Clear empties it.
    frame.SetObjectList(nullptr);
    frame.RefreshItems();
    FTemplates->Clear();
    const Companysettings::TKsefAdditionalDescriptionTemplates& templates =
        Companysettings::Settings().KsefAdditionalDescriptionTemplates();
    for (int i = 0; i < templates.GetItemCount(); ++i) {
        const Companysettings::TKsefAdditionalDescriptionTemplate& entry = *templates.GetItems(i);
        // The row gets its own copy of the template, so work on it does not reach the settings.
        auto* description = static_cast<Gxdataspace::TKsefAdditionalDescription*>(FTemplates->AddNew());
        description->Prop<"key">().SetValue(CleanKsefDescriptionText(entry.Key));
        description->Prop<"value">().SetValue(CleanKsefDescriptionText(entry.Value));
        description->Prop<"ksef_invoice_type">().SetValue(static_cast<std::uint32_t>(entry.KsefInvoiceType));
        description->Prop<"default">().SetValue(entry.Default);
    }
    // List and filter are both in place before the refresh that builds the rows from them.
    frame.SetObjectList(FTemplates.get());
    frame.SetInvoiceTypeFilter(FFilter);
    frame.RefreshItems();
    UpdatePickButton();
}

void TKsefAdditionalDescriptionsPickupWnd::UpdatePickButton()
{
    BPick->setEnabled(KsefAdditionalDescriptionsFrame->GetCheckedCount() > 0);
}

} // namespace Clientdocuments
