/*
 * Edits a VAT invoice or a margin invoice in one shared form, the variant given at construction
 * deciding which. DocumentOpened sets FRegular or FMargin for that variant and FDocument as their
 * common base; ShowDocument then fills the form, UpdateControls applies the visibility rules and
 * TakeDocument writes everything back. Some edits reach the document at once, because other fields
 * follow them: the kind, the issue date, the date of sale, the scope and the payment terms. A
 * fiscal receipt can be issued from a regular invoice once it has been checked and saved.
 */
#include "client/sales/editor/RegularInvoiceWnd.h"

#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "client/commons/requests/ServerChecks.h"
#include "client/dictionaries/currencies/CurrencySelectionRules.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/frames/MarginProcedureFrame.h"
#include "client/sales/frames/documents/DateOfSaleFrame.h"
#include "client/sales/frames/documents/InvoiceScopeFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/InvoiceKindChange.h"
#include "client/sales/rules/IssueDateFollowers.h"
#include "client/sales/rules/PickedProductGroups.h"
#include "client/sales/rules/ReceiptFromInvoiceChecks.h"
#include "client/sales/rules/RegularInvoiceControls.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

#include "ui_RegularInvoiceWnd.h" // made by uic from RegularInvoiceWnd.ui

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace Clientsales {

namespace {

using Velmocommons::FollowInTabOrder;
using Velmocommons::ToQString;
using Velmocommons::ToStdString;

} // namespace

// Forwards to the constructor below with the section and variant of the plain invoice, so the form
// is built in one place for both variants.
TRegularInvoiceWnd::TRegularInvoiceWnd(Clientcommons::TServerConnection& connection,
                                       Companysettings::TMySettings& settings,
                                       Clientdictionaries::TProductsPickWnd& productsPick,
                                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TRegularInvoiceWnd("RegularInvoiceWnd", TRegularInvoiceVariant::Regular, connection, settings,
                         productsPick, customersPick, parent)
{
}

// The variant picks the protocol kind, the object type and, in DocumentOpened, the cast. The three
// have to agree: a Margin window given a regular invoice would end up with FDocument null and an
// idle form.
TRegularInvoiceWnd::TRegularInvoiceWnd(std::string section, TRegularInvoiceVariant variant,
                                       Clientcommons::TServerConnection& connection,
                                       Companysettings::TMySettings& settings,
                                       Clientdictionaries::TProductsPickWnd& productsPick,
                                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TInvoiceBaseWnd(section,
                      variant == TRegularInvoiceVariant::Margin ? Protocol::TDocumentKind::Margin
                                                                : Protocol::TDocumentKind::Vat,
                      connection, settings, parent),
      FConnection(connection), FUi(std::make_unique<Ui::TRegularInvoiceWnd>()), FVariant(variant)
{
    FObjectType = variant == TRegularInvoiceVariant::Margin ? Gxdataspace::TMarginInvoice::TypeId
                                                            : Gxdataspace::TRegularInvoice::TypeId;
    BuildControls({productsPick, customersPick});
    ConnectControls();
    Velmocommons::GTL_UpdateMe(*this);
    resize(1120, 780);
}

// Stands here because the unique_ptr needs the complete form type from the uic header to delete
// it.
TRegularInvoiceWnd::~TRegularInvoiceWnd() = default;

void TRegularInvoiceWnd::BuildControls(const TSalePickers& pickers)
{
    // First, because the number field and the grid it returns are used by the tab order below and
    // by ConnectControls.
    const TSaleParts parts = BuildSaleForm(*FUi, FConnection, pickers);
    FSerialNoFrame = parts.serialNo;
    FProductsGrid = parts.productsGrid;
    // The issue date is not bound through the base as in the other sale windows; IssueDateTyped
    // handles it, since the sale and payment dates have to follow it here.
    FUi->IssueDateFrame->SetEditable(true);
    FUi->DuplicateFrame->SetEditable(true);
    BindUndefinedParty(*FUi->CBUndefinedRecipient);
    // The button is the menu's parent, so Qt deletes the menu with it. The two actions belong to
    // the form and are only listed in the menu.
    FUi->BAdvancedEx->setMenu(new QMenu(FUi->BAdvancedEx));
    FUi->BAdvancedEx->menu()->addAction(FUi->popSettings);
    FUi->BAdvancedEx->menu()->addAction(FUi->popOrderMetrics);
    // The receipt button stands first on the action panel.
    FFiscalReceipt = new QPushButton(this);
    FFiscalReceipt->setObjectName(QStringLiteral("BFiscalReceipt"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
    // then start issuing a receipt.
    FFiscalReceipt->setAutoDefault(false);
    FFiscalReceipt->setParent(&ActionPanel());
    CommandButtons().insertWidget(0, FFiscalReceipt);
    // The frames made here take their places in the tab order of the form.
    FollowInTabOrder(FUi->CBInvoiceType, FUi->MarginProcedureFrame);
    // Hangs on the call before it: kind, then margin procedure, then number. Swapped, the number
    // would be placed behind a field that moves afterwards.
    FollowInTabOrder(&FUi->MarginProcedureFrame->Field(), FSerialNoFrame);
}

void TRegularInvoiceWnd::ConnectControls()
{
    // Unlike the other sale windows, the rows are shown again before they follow the new purchaser.
    FUi->PurchaserFrame->FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) {
        FProductsGrid->RefreshItems();
        FProductsGrid->RecipientChanged();
    };
    FProductsGrid->OnProductPicked = [this](Clientdocuments::TProductsGridFrame&, Gxdataspace::TProduct& product) {
        ProductPicked(product);
    };
    // activated is raised by the user's choice only, not by setCurrentIndex. ShowDocument can
    // therefore set the kind, and KindSelected can put it back, without KindSelected running
    // again.
    connect(FUi->CBInvoiceType, &QComboBox::activated, this, &TRegularInvoiceWnd::KindSelected);
    // The handlers that open dialogs or ask the server run through RunGuarded, because an
    // exception must not pass through Qt's event loop.
    connect(FFiscalReceipt, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { IssueReceipt(); }); });
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) { IssueDateTyped(); };
    FUi->DateOfSaleFrame->OnChange = [this](TDateOfSaleFrame&) { DateOfSaleChanged(); };
    FUi->InvoiceScopeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { ScopeChanged(); };
    FUi->PaymentTermsFrame->OnPaymentModeChange = [this](Clientdocuments::TPaymentTermsFrame&) {
        PaymentTermsChanged();
    };
    FUi->PaymentTermsFrame->OnTimingChange = [this](Clientdocuments::TPaymentTermsFrame&) {
        PaymentTermsChanged();
    };
    connect(FUi->BAdvancedEx, &QToolButton::clicked, this,
            [this] { ShowButtonMenu(FUi->BAdvancedEx, FUi->BAdvancedEx->menu()); });
    connect(FUi->popSettings, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { SettingsClicked(); }); });
    connect(FUi->popOrderMetrics, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { ShowOrderMetrics(); }); });
}

void TRegularInvoiceWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    // Remembered because clear() sets the index to -1. A chosen index 2 is 2 again after the texts
    // are reloaded, while an empty box, with -1, starts at 0.
    const int index = FUi->CBInvoiceType->currentIndex();
    FUi->CBInvoiceType->clear();
    // The entries come from one text split at semicolons, and their position is what
    // RegularInvoiceKindAt turns into a kind. The text has to keep that order, and because empty
    // parts are skipped, "A;;C" gives C index 1 rather than 2.
    FUi->CBInvoiceType->addItems(
        ToQString(Text("CBInvoiceType")).split(QLatin1Char(';'), Qt::SkipEmptyParts));
    FUi->CBInvoiceType->setCurrentIndex(index < 0 ? 0 : index);
    FFiscalReceipt->setText(ToQString(Text("BFiscalReceipt")));
    FUi->InvoiceScopeFrame->Rebuild(true);
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
    FUi->DateOfSaleFrame->ApplyTexts();
    FUi->MarginProcedureFrame->ApplyTexts();
    FUi->BAdvancedEx->setText(ToQString(Text("BAdvancedEx")));
    FUi->popSettings->setText(ToQString(Text("popSettings")));
    FUi->popOrderMetrics->setText(ToQString(Text("popOrderMetrics")));
}

void TRegularInvoiceWnd::DocumentOpened()
{
    // This flag speaks of the document opened before, so it is cleared; IssueReceipt sets it again
    // after a success, or asks the server when it is false.
    FHasReceipt = false;
    // At most one of FRegular and FMargin is set. The dynamic_cast gives null for an object of
    // another type, and the rest of the window tells the variants apart by which pointer is not
    // null.
    FRegular = FVariant == TRegularInvoiceVariant::Regular
                   ? dynamic_cast<Gxdataspace::TRegularInvoice*>(FObject)
                   : nullptr;
    FMargin = FVariant == TRegularInvoiceVariant::Margin ? dynamic_cast<Gxdataspace::TMarginInvoice*>(FObject)
                                                         : nullptr;
    // The cast gives both branches the common base type. If neither pointer is set, FMargin is
    // null here and so is FDocument, which the methods below test for.
    FDocument = FRegular != nullptr ? static_cast<Gxdataspace::TSaleDocument*>(FRegular) : FMargin;
}

void TRegularInvoiceWnd::ShowDocument(bool firstTime)
{
    if (FDocument == nullptr)
        return;
    Gxdataspace::TSaleDocument& document = *FDocument;
    if (firstTime) {
        // The kind the invoice had when first shown; KindSelected hands it to ApplyKindChange
        // along with the new one. A later showing must not overwrite it with a kind chosen
        // meanwhile.
        FInitialKind = document.Header<"document_type">().GetValue();
        ForgetMissingStockDocument();
    }
    if (FMargin != nullptr)
        FUi->MarginProcedureFrame->SetProcedure(
            FMargin->GetMarginInvoiceData()->Prop<"procedure">().GetValue());
    else
        FUi->CBInvoiceType->setCurrentIndex(
            RegularInvoiceKindIndex(document.Header<"document_type">().GetValue()));
    FSerialNoFrame->SetShowSearch(document.Header<"duplicate">().GetValue());
    FUi->IssueDateFrame->SetDate(document.Header<"date_of_issue">().GetValue());
    // The frame needs its document before LoadFromDocument can read it, and the issuer and payment
    // terms frames below follow the same order.
    FUi->DateOfSaleFrame->SetDocument(&document);
    FUi->DateOfSaleFrame->LoadFromDocument();
    FUi->DuplicateFrame->SetDate(document.Header<"duplicate_date">().GetValue());
    FUi->InvoiceScopeFrame->SelectValue(
        static_cast<std::int32_t>(document.InvoiceData<"scope">().GetValue()));
    FUi->IssuerFrame->SetDocument(&document);
    FUi->IssuerFrame->ReloadIssuer();
    FUi->PurchaserFrame->FCustomer = document.GetPurchaser();
    FUi->PurchaserFrame->FDocument = &document;
    // The simplified state is set before ObjectToControls, so the fields are filled in the layout
    // they will keep.
    FUi->PurchaserFrame->SetSimplified(document.InvoiceData<"simplified">().GetValue());
    FUi->PurchaserFrame->ObjectToControls();
    FUi->PaymentTermsFrame->SetTerms(document.GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    FUi->EAgreement->setText(ToQString(document.Header<"agreement">().GetValue()));
    FUi->CBDelayedOwnership->setChecked(
        document.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().GetValue());
    ShowRelatedOrder(*FUi->LOrder);
    // The grid gets the rows of whichever variant is open; SetObjectList has to come before the
    // refresh, or the previous document's rows would be drawn.
    FProductsGrid->SetObjectList(Records());
    FProductsGrid->RefreshItems();
}

void TRegularInvoiceWnd::UpdateControls()
{
    UpdateActionStates();
    if (FDocument == nullptr)
        return;
    // The rules are worked out elsewhere from the document and the variant and come back as flags,
    // so a new condition belongs in that function and this method only applies the result.
    const TRegularInvoiceControls controls = RegularInvoiceControlsOf(*FDocument, FVariant);
    FUi->LDocumentType->setVisible(controls.kindShown);
    FUi->CBInvoiceType->setVisible(controls.kindShown);
    FUi->LMarginProcedure->setVisible(controls.marginProcedureShown);
    FUi->MarginProcedureFrame->setVisible(controls.marginProcedureShown);
    FUi->LDuplicate->setVisible(controls.duplicateShown);
    FUi->DuplicateFrame->setVisible(controls.duplicateShown);
    FUi->InvoiceScopeFrame->setEnabled(controls.scopeEnabled);
    FUi->LScope->setEnabled(controls.scopeEnabled);
    FUi->CBDelayedOwnership->setVisible(controls.delayedOwnershipShown);
    FUi->CBUndefinedRecipient->setVisible(controls.undefinedRecipientShown);
    FUi->PurchaserFrame->setEnabled(controls.purchaserEnabled);
    FUi->DateOfSaleFrame->setEnabled(controls.dateOfSaleEnabled);
    FUi->popOrderMetrics->setEnabled(controls.orderMetricsEnabled);
    // Hidden for a margin invoice and where no IssueFiscalReceipt handler was set; merely disabled
    // when the invoice is tied to a receipt already, be it through FiscalRelated or one issued
    // here.
    FFiscalReceipt->setVisible(FRegular != nullptr && IssueFiscalReceipt != nullptr);
    FFiscalReceipt->setEnabled(!FiscalRelated && !FHasReceipt);
}

Datacore::TBasicObjectList* TRegularInvoiceWnd::Records() const
{
    // The two record lists are of different classes and meet in their common base; null when no
    // document is open.
    if (FMargin != nullptr)
        return FMargin->GetRecords();
    return FRegular != nullptr ? FRegular->GetRecords() : nullptr;
}

void TRegularInvoiceWnd::KindSelected(int index)
{
    if (FRegular == nullptr)
        return;
    // An invoice tied to a fiscal receipt may not become an internal one. The document still holds
    // the old kind at this point, so the box is put back from its header before the message is
    // shown.
    if (RefusesInternalKind(FiscalRelated || FHasReceipt, RegularInvoiceKindAt(index))) {
        FUi->CBInvoiceType->setCurrentIndex(
            RegularInvoiceKindIndex(FRegular->Header<"document_type">().GetValue()));
        Velmocommons::ErrorMsg(Text("ErrorInternalInFiscalRelated"));
        return;
    }
    // Changes the invoice itself and reports what it touched; the lines below refresh only the
    // controls concerned.
    const TKindChange change =
        ApplyKindChange(*FRegular, RegularInvoiceKindAt(index), FInitialKind, Settings());
    // The serial number field gets the document again because the number depends on the kind;
    // numberPreviousKind tells it which kind the present number came from.
    FSerialNoFrame->SetDocument(FDocument, change.numberPreviousKind);
    if (change.simplifiedCleared)
        FUi->PurchaserFrame->SetSimplified(false);
    // Clearing an exemption affects the dates and the rows, so both are reloaded. The lighter
    // DocumentKindChanged is used only when the remarks alone were replaced.
    if (change.exemptionCleared) {
        FUi->DateOfSaleFrame->LoadFromDocument();
        FProductsGrid->RefreshItems();
    } else if (change.remarksReplaced) {
        FProductsGrid->DocumentKindChanged();
    }
    UpdateControls();
    // Id 0 marks an invoice not yet stored; only then is the caption renewed for the new kind.
    if (FDocument->GetId() == 0)
        UpdateCaption();
}

// Runs from the cheapest refusal to the costliest step: facts known beforehand, input validation,
// checks on the validated invoice, saving, and then the receipt itself. Each stage ends the method
// on failure, so no receipt is issued for an invoice that was refused or not saved.
void TRegularInvoiceWnd::IssueReceipt()
{
    if (FRegular == nullptr || !IssueFiscalReceipt)
        return;
    TReceiptFromInvoiceFacts facts;
    // The server is asked only when FHasReceipt is false, since || stops at the first true; after
    // a success in this window the request is spared.
    facts.hasReceipt = FHasReceipt || Clientcommons::InvoiceHasFiscalReceipt(
                                          FConnection, FRegular->GetTypeId(), FRegular->GetId());
    // Read from the combo box because the controls have not been taken into the invoice yet; the
    // facts after ValidateInput come from the document.
    facts.kind = RegularInvoiceKindAt(FUi->CBInvoiceType->currentIndex());
    if (const std::optional<Clientcommons::TDocumentCheck> refusal = ReceiptRefusalBeforeValidation(facts)) {
        Velmocommons::ErrorMsg(Text(refusal->warningKey));
        return;
    }
    // Has to stand before the facts below, which are read from the invoice and its rows and would
    // otherwise miss what was just typed.
    if (!ValidateInput(true))
        return;
    facts.baseCurrency = FRegular->Header<"base_currency">().GetValue();
    facts.onlyFiscalProducts = FRegular->GetRecords()->AllProductsFiscal();
    facts.calculationMode = FRegular->InvoiceData<"calculation_mode">().GetValue();
    facts.stored = FRegular->GetId() != 0;
    // A true result means a check stopped the walk. One callback shows a plain warning, the other
    // asks the user, whose answer decides whether the walk goes on.
    if (Clientcommons::WalkDocumentChecks(
            ReceiptChecksAfterValidation(facts), false,
            [this](const char* warningKey) { Velmocommons::ErrorMsg(Text(warningKey)); },
            [this](const Clientcommons::TDocumentCheck& check) {
                return Velmocommons::ConfirmMsg(Text(check.promptKey));
            }))
        return;
    if (!SaveObject(false))
        return;
    // Zero means no receipt came about; FHasReceipt then stays false and the button remains usable
    // for another try.
    if (IssueFiscalReceipt(*FRegular, *this) == 0)
        return;
    FHasReceipt = true;
    UpdateControls();
}

// Stores a typed issue date, renews the number and lets the sale and payment dates follow. It goes
// by the difference between old and new date, so the old one has to be read before the header is
// overwritten.
void TRegularInvoiceWnd::IssueDateTyped()
{
    if (FDocument == nullptr || Loading())
        return;
    const Velmocommons::TDateTime previous = FDocument->Header<"date_of_issue">().GetValue();
    const Velmocommons::TDateTime date = FUi->IssueDateFrame->GetDate();
    FDocument->Header<"date_of_issue">().SetValue(date);
    // Comes after the header has the new date, because the number field takes the date from the
    // document.
    FSerialNoFrame->SetDocument(FDocument, 0);
    const Gxdataspace::TPaymentTerms* terms = FDocument->GetPaymentTerms();
    // The dates as they stand before the change: sale start, sale end, payment. Without payment
    // terms the last one is 0.
    const TIssueDateFollowers before{FUi->DateOfSaleFrame->GetStartDate(), FUi->DateOfSaleFrame->GetEndDate(),
                                     terms != nullptr ? terms->Prop<"date">().GetValue() : 0};
    // For these invoices the VAT date is set once more at the end. If the sale ends on the 31st
    // and the issue date typed is the 10th, DateOfSaleChanged may put in the 31st, and the last
    // assignment makes it the 10th; moved ahead of that call it would be lost.
    const bool legacyExempted = FDocument->InvoiceData<"exempted">().GetValue() &&
                                FDocument->InvoiceData<"legacy_exempted_dates">().GetValue();
    const TIssueDateFollowers after = FollowIssueDate(before, previous, date, legacyExempted);
    // Set only when the rule moved it, so a payment date that does not follow the issue date is
    // left as the user had it.
    if (after.paymentDate != before.paymentDate)
        FUi->PaymentTermsFrame->SetFixedDate(after.paymentDate);
    if (after.saleStart != before.saleStart || after.saleEnd != before.saleEnd) {
        FUi->DateOfSaleFrame->SetStartDate(after.saleStart);
        FUi->DateOfSaleFrame->SetEndDate(after.saleEnd);
        // Setting the frame's dates does not store them, hence the explicit save;
        // DateOfSaleChanged then derives the VAT date from the same frame.
        FUi->DateOfSaleFrame->SaveToDocument();
        DateOfSaleChanged();
    }
    // A legacy exemption dates the VAT on the issue date, whatever the sale's form.
    if (legacyExempted)
        FDocument->InvoiceData<"vat_date">().SetValue(date);
}

void TRegularInvoiceWnd::DateOfSaleChanged()
{
    if (FDocument == nullptr)
        return;
    // A single day or a whole month takes the start date, the remaining modes the end. A sale from
    // 3 to 20 May is dated 20 May, while month mode for May takes the date the frame gives as its
    // start.
    FDocument->InvoiceData<"vat_date">().SetValue(
        FUi->DateOfSaleFrame->IsDayMode() || FUi->DateOfSaleFrame->Mode() == TDateOfSaleMode::Month
            ? FUi->DateOfSaleFrame->GetStartDate()
            : FUi->DateOfSaleFrame->GetEndDate());
}

void TRegularInvoiceWnd::ScopeChanged()
{
    if (FDocument == nullptr || Loading())
        return;
    const auto scope = static_cast<std::uint32_t>(FUi->InvoiceScopeFrame->GetSelectedValue());
    // The description defaults depend on the scope and are applied only when it really changes;
    // picking the same entry again leaves the document's present descriptions alone.
    if (scope != FDocument->InvoiceData<"scope">().GetValue()) {
        FDocument->InvoiceData<"scope">().SetValue(scope);
        Clientcommons::ApplyKsefDescriptionDefaults(*FDocument, Settings());
        ShowRelatedOrder(*FUi->LOrder);
    }
    UpdateControls();
}

void TRegularInvoiceWnd::PaymentTermsChanged()
{
    // Skips the callbacks raised while the frame is being filled, which could otherwise store
    // half-loaded terms.
    if (Loading())
        return;
    FUi->PaymentTermsFrame->ControlsToTerms();
    UpdateControls();
}

// Writes the whole form into the document, including values the change handlers have stored
// already, so a field that raised no change event is covered too. The header is written before the
// rows are validated and stays written when the result is false.
bool TRegularInvoiceWnd::TakeDocument(bool validate)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TSaleDocument& document = *FDocument;
    // The margin variant has a procedure where the regular one has a kind; its hidden kind box
    // must not be written to the document.
    if (FMargin != nullptr)
        FMargin->GetMarginInvoiceData()->Prop<"procedure">().SetValue(
            FUi->MarginProcedureFrame->GetProcedure());
    else
        document.Header<"document_type">().SetValue(RegularInvoiceKindAt(FUi->CBInvoiceType->currentIndex()));
    document.Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FUi->DateOfSaleFrame->SaveToDocument();
    document.Header<"duplicate_date">().SetValue(FUi->DuplicateFrame->GetDate());
    document.InvoiceData<"scope">().SetValue(
        static_cast<std::uint32_t>(FUi->InvoiceScopeFrame->GetSelectedValue()));
    FUi->IssuerFrame->CommitIssuer();
    FUi->PurchaserFrame->ControlsToObject();
    FUi->PaymentTermsFrame->ControlsToTerms();
    document.Header<"agreement">().SetValue(ToStdString(FUi->EAgreement->text().trimmed()));
    document.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(
        FUi->CBDelayedOwnership->isChecked());
    if (!FProductsGrid->ValidateItems(validate))
        return false;
    // Works from the rows, so it waits until they have passed validation; after a refusal the
    // product groups stay as they were.
    document.UpdateProductGroupsFromRecords();
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TRegularInvoiceWnd::DocumentChecks() const
{
    // Needs an open document. The check functions get plain facts rather than the invoice, so the
    // currency id is turned into its code here.
    TInvoiceCheckFacts facts =
        InvoiceCheckFactsOf(*FDocument, CurrencyCodeOf(FDocument->Header<"base_currency">().GetValue(),
                                                       Gxdataspace::Currencies()));
    // Added separately because it compares the chosen currency with the exchange rate; it has to
    // be set before the facts are passed on.
    facts.parityRate = Clientdictionaries::IsParityRate(Clientdictionaries::CurrencyChoiceOf(*FDocument),
                                                        FDocument->Header<"exchange_rate">().GetValue());
    return FailingInvoiceChecks(facts);
}

void TRegularInvoiceWnd::SettingsClicked()
{
    // The null test comes first, so the dialog does not open without a document. A cancelled
    // dialog changes nothing and needs no refresh.
    if (FDocument == nullptr || !ShowAdvancedOptions())
        return;
    // The dialog works on the document, so the simplified state and the sale dates are read back
    // from it; otherwise the next TakeDocument would store the old dates over the new ones.
    FUi->PurchaserFrame->SetSimplified(FDocument->InvoiceData<"simplified">().GetValue());
    FUi->DateOfSaleFrame->LoadFromDocument();
    UpdateControls();
}

void TRegularInvoiceWnd::ProductPicked(const Gxdataspace::TProduct& product)
{
    // Joins the picked product's groups with what the document holds at once; TakeDocument later
    // brings the groups in line with the rows that are really there.
    if (FDocument != nullptr)
        FDocument->InvoiceData<"product_groups">().SetValue(
            ProductGroupsAfterPick(*FDocument, product.Prop<"groups">().GetValue()));
}
} // namespace Clientsales
