/*
 * Lets the user edit an order's advanced options through a block of controls handled by shared
 * functions. LoadFromOrder copies the order's options to FLoaded and shows them; a change by the
 * user is read from the controls, passed through a function that works out the resulting options,
 * and shown again. The accept method checks the options without writing them, and ApplyToOrder
 * stores them and reports what changed. FUpdating marks the times when the code itself writes the
 * controls, so their signals are not taken for the user's.
 */
#include "client/warehouse/orders/AdvancedOrderWnd.h"

#include "client/dictionaries/currencies/CurrencyRecalcModeFrame.h"
#include "client/dictionaries/currencies/CurrencyRecalcVisibilityFrame.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"
#include "client/dictionaries/products/ProductGroupsAndProceduresWnd.h"
#include "client/dictionaries/seller/TerritorialityFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"
#include "client/documents/frames/ExemptionTitleFrame.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_AdvancedOrderWnd.h" // made by uic from AdvancedOrderWnd.ui

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientwarehouse {

TAdvancedOrderWnd::TAdvancedOrderWnd(QWidget* parent)
    : TBaseForm("AdvancedOrderWnd", parent), FUi(std::make_unique<Ui::TAdvancedOrderWnd>())
{
    setObjectName(QStringLiteral("AdvancedOrderWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    // The select window is handed over by reference and has this dialog as its parent, so it lives
    // as long as the frame that uses it.
    auto* currencies = new Clientdictionaries::TCurrencySelectionFrame(
        *new Clientdictionaries::TCurrencySelectWnd(this), FUi->GBCurrencies);
    currencies->setObjectName(QStringLiteral("CurrencySelectionFrame"));
    FUi->CurrencySelectionLayout->addWidget(currencies);
    FUi->InvoiceModeFrame->SetInfoWindow(new Clientdocuments::TInvoiceModeInfoWnd(this));
    const Clientdocuments::TOkCancelButtons buttons = Clientdocuments::AddOkCancelButtons(*this);
    FOk = buttons.ok;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body, 1);
    layout->addWidget(buttons.box);
    // Filled by position. Many of the entries are check boxes, so two of them exchanged would
    // still compile and tie each option to the wrong box.
    FControls = {currencies,
                 FUi->LCurrencyRecalcMode,
                 FUi->CurrencyRecalcModeFrame,
                 FUi->CBRenderCurrencyRecalc,
                 FUi->CurrencyRecalcVisibilityFrame,
                 FUi->LLanguage,
                 FUi->DocLanguage1Frame,
                 FUi->CBUseLanguage2,
                 FUi->DocLanguage2Frame,
                 FUi->LInvoiceMode,
                 FUi->InvoiceModeFrame,
                 FUi->LTeritoriality,
                 FUi->TerritorialityFrame,
                 FUi->CBEuTransactionRate,
                 FUi->CBExportTransactionRate,
                 FUi->CBReverseCharge,
                 FUi->CBTaxatedByCustomer,
                 FUi->CBOss,
                 FUi->CBIsg,
                 FUi->CBSplitPayment,
                 FUi->CBExempted,
                 FUi->LExemptionTitle,
                 FUi->ExemptionTitleFrame,
                 FUi->LExemptionTitleDescription,
                 FUi->EExemptionTitleDescription,
                 FUi->CBTp,
                 FUi->BProductGroupsAndProcedures,
                 FUi->LProductGroupsAndProcedures};
    // The first callback receives a function from options to options and runs it through Change.
    // The second is such a step for the calculation mode: picking mode 2 returns a copy of the
    // options with calculationMode 2 and the rest as read.
    Clientdocuments::ConnectAdvancedOptions(
        FControls, *this, [this](const auto& event) { Change(event); },
        [](Clientdocuments::TAdvancedOptions s, std::uint32_t mode) {
            s.calculationMode = mode;
            return s;
        },
        [this](Clientdocuments::TAdvancedOption option, bool checked) {
            // True lets the change stand. The question is left for the Exempted option, changed by
            // the user with an order set; FOrder is tested before it is dereferenced for the
            // facts.
            return FUpdating || FOrder == nullptr || option != Clientdocuments::TAdvancedOption::Exempted ||
                   Clientdocuments::ExemptingConfirmed(checked, FLoaded, AdvancedOptionsFactsOf(*FOrder));
        });
    connect(FUi->BProductGroupsAndProcedures, &QPushButton::clicked, this, &TAdvancedOrderWnd::EditProductGroups);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here, where the generated Ui class is complete, as unique_ptr needs to delete it.
TAdvancedOrderWnd::~TAdvancedOrderWnd() = default;

void TAdvancedOrderWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    FControls.currencies->OnShellLoaded("ADVANCEDORDERWND");
    FUi->CurrencyRecalcVisibilityFrame->Rebuild(true);
    Clientdocuments::FillRateLists(FControls, "ADVANCEDORDERWND");
    FUi->TerritorialityFrame->OnShellLoaded("ADVANCEDORDERWND");
    FUi->ExemptionTitleFrame->Rebuild(true);
    FUi->InvoiceModeFrame->ApplyTexts();
}

// The event is a function that takes the options now in the controls and returns those to show, so
// one choice can alter other options as well.
template <typename TEvent> void TAdvancedOrderWnd::Change(TEvent event)
{
    if (FUpdating)
        return;
    // Showing the result makes the controls signal again; without the flag those signals would
    // come back into this method.
    FUpdating = true;
    Clientdocuments::ShowAdvancedOptions(FControls, event(Clientdocuments::ReadAdvancedOptions(FControls, FLoaded)));
    FUpdating = false;
    UpdateControls();
}

// Works from the controls, not from the order, so what is enabled follows choices that have not
// been stored yet.
void TAdvancedOrderWnd::UpdateControls()
{
    Clientdocuments::EnableAdvancedOptions(
        FControls, AdvancedOrderOptionsEnablingOf(Clientdocuments::ReadAdvancedOptions(FControls, FLoaded)));
}

void TAdvancedOrderWnd::LoadFromOrder()
{
    if (FOrder == nullptr)
        return;
    FUi->DocLanguage1Frame->Load();
    FUi->DocLanguage2Frame->Load();
    Velmocommons::GTL_UpdateMe(*this);
    // The currency block reads from the document it was given, so SetDocument must come before
    // LoadFromDocument.
    FControls.currencies->SetDocument(FOrder);
    FControls.currencies->LoadFromDocument();
    // This snapshot also serves later: it is passed along whenever the controls are read, and to
    // the question about exempting.
    FLoaded = AdvancedOptionsOf(*FOrder);
    FUpdating = true;
    Clientdocuments::ShowAdvancedOptions(FControls, FLoaded);
    FUpdating = false;
    // Change returns early while FUpdating is set and so skips this update; it is made once here,
    // after the controls are filled.
    UpdateControls();
}

TAdvancedOrderChanges TAdvancedOrderWnd::ApplyToOrder()
{
    if (FOrder == nullptr)
        return {};
    // Taken before the first write to the order: the result compares this snapshot with one taken
    // at the end, so a value stored earlier would not show up as changed.
    const Clientdocuments::TAdvancedOptions before = AdvancedOptionsOf(*FOrder);
    // OK checked the rate, so the currency block stores it.
    FControls.currencies->SaveToDocument();
    ApplyAdvancedOptions(Clientdocuments::ReadAdvancedOptions(FControls, FLoaded), *FOrder);
    // Compares the order with itself before and after, not with the controls, so an option that
    // was set to the value it already had is no change.
    return AdvancedOrderChangesOf(before, AdvancedOptionsOf(*FOrder));
}

// A refusal returns without calling the base, which keeps the dialog open with the entries as they
// are. The order is not written here; that is left to ApplyToOrder.
void TAdvancedOrderWnd::accept()
{
    switch (Clientdocuments::AdvancedOptionsRefusalOf(Clientdocuments::ReadAdvancedOptions(FControls, FLoaded),
                                                  FControls.currencies->IsRecalcWithoutHomeCurrency())) {
    case Clientdocuments::TAdvancedOptionsRefusal::None:
        break;
    case Clientdocuments::TAdvancedOptionsRefusal::CurrenciesTheSame:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), "CurrenciesTheSameError"));
        return;
    case Clientdocuments::TAdvancedOptionsRefusal::NoExemptionDescription:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), "ErrorNoExemptionDescription"));
        return;
    }
    // Asked after the other checks, so the user does not confirm a rate for options that are then
    // refused.
    if (!FControls.currencies->ConfirmTypedRate())
        return;
    TBaseForm::accept();
}

void TAdvancedOrderWnd::EditProductGroups()
{
    if (FOrder == nullptr)
        return;
    // Made on first use and kept for later calls; as a child of this dialog it is deleted with it.
    if (FProductGroupsWnd == nullptr)
        FProductGroupsWnd = new Clientdictionaries::TProductGroupsAndProceduresWnd(this);
    // The window writes the order on its own OK; it pops up over this one only meanwhile.
    struct TPopupScope
    {
        // As a destructor this also runs when a call below throws, so the popup setup is undone on
        // every way out.
        Velmocommons::TBaseForm& window;
        ~TPopupScope() { window.UninitializeDynamicPopup(); }
    } scope{*FProductGroupsWnd};
    FProductGroupsWnd->InitializeDynamicPopup(this);
    FProductGroupsWnd->SetOrder(FOrder);
    FProductGroupsWnd->ObjectToControls();
    // Writes the order at once, not on this dialog's OK. ApplyToOrder takes its first snapshot
    // later, so these edits are already in it and are not reported as changes.
    if (FProductGroupsWnd->exec() == QDialog::Accepted)
        FProductGroupsWnd->ControlsToObject();
}

} // namespace Clientwarehouse
