/*
 * Moves an RR invoice between the data model and a Qt form, through overrides of the base invoice
 * window. DocumentOpened sets FDocument, ShowDocument copies the invoice into the controls,
 * UpdateControls fits captions and the counterparty frame to whoever prints it, and TakeDocument
 * writes the typed values back. The print options dialog works on the invoice in between and then
 * has the form fitted again. FDocument is the state these steps share; showing, fitting and taking
 * all stop early while it is null.
 */
#include "client/sales/editor/RRInvoiceWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/dialogs/FundsWnd.h"
#include "client/sales/editor/RRAdvancedWnd.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/documents/options/CalculationModeChange.h"
#include "client/sales/rules/RRInvoiceRules.h"
#include "client/sales/rules/RegularInvoiceControls.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

#include "ui_RRInvoiceWnd.h" // made by uic from RRInvoiceWnd.ui

#include <algorithm>
#include <iterator>

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

} // namespace

// Two dialogs are made once with the window and given it as parent. FAdvanced also holds the copy
// settings that the print overrides read, so it has to exist even if the user never opens it.
TRRInvoiceWnd::TRRInvoiceWnd(Clientcommons::TServerConnection& connection,
                             Companysettings::TMySettings& settings,
                             Clientdictionaries::TProductsPickWnd& productsPick,
                             Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TInvoiceBaseWnd("RRInvoiceWnd", Protocol::TDocumentKind::VatRr, connection, settings, parent),
      FConnection(connection), FUi(std::make_unique<Ui::TRRInvoiceWnd>()),
      FAdvanced(new TRRAdvancedWnd(this)), FFunds(new TFundsWnd(this))
{
    // This type id and the class DocumentOpened asks for have to name the same type.
    FObjectType = Gxdataspace::TRRInvoice::TypeId;
    BuildControls({productsPick, customersPick});
    ConnectControls();
    Velmocommons::GTL_UpdateMe(*this);
    resize(1120, 760);
}

// Defined here, where the uic header is included, because FUi is a unique_ptr to a type the
// window's header only declares; destroying it there would not compile.
TRRInvoiceWnd::~TRRInvoiceWnd() = default;

void TRRInvoiceWnd::BuildControls(const TSalePickers& pickers)
{
    // Comes first: the serial number field and the items grid are made by this call, and the tab
    // order below and ConnectControls use both pointers without a null test.
    const TSaleParts parts = BuildSaleForm(*FUi, FConnection, pickers);
    FSerialNoFrame = parts.serialNo;
    FProductsGrid = parts.productsGrid;
    // The issue date is handed to the base here, which is why ShowDocument and TakeDocument do not
    // touch it; only the date of sale is theirs.
    BindIssueDate(*FUi->IssueDateFrame);
    FUi->DateOfTransactionFrame->SetEditable(true);
    Velmocommons::FollowInTabOrder(FUi->GBInvoice, FSerialNoFrame);
}

void TRRInvoiceWnd::ConnectControls()
{
    // The null test comes before the dialog because Edit takes the invoice by reference. The
    // summary is worked out again only when Edit answers true.
    FProductsGrid->OnEditFunds = [this](Clientdocuments::TProductsGridFrame&) {
        if (FDocument != nullptr && FFunds->Edit(this, *FDocument))
            FProductsGrid->UpdateSummary();
    };
    FUi->PaymentTermsFrame->OnPaymentModeChange = [this](Clientdocuments::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    FUi->PaymentTermsFrame->OnTimingChange = [this](Clientdocuments::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowRRAdvanced(); }); });
}

void TRRInvoiceWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
    // The two group captions are looked up through Text by UpdateControls, so they have to be set
    // again once the texts are loaded.
    UpdateControls();
}

void TRRInvoiceWnd::DocumentOpened()
{
    FDocument = DocumentAs<Gxdataspace::TRRInvoice>();
}

void TRRInvoiceWnd::ShowDocument(bool firstTime)
{
    if (FDocument == nullptr)
        return;
    Gxdataspace::TRRInvoice& invoice = *FDocument;
    if (firstTime)
        ForgetMissingStockDocument();
    FSerialNoFrame->SetShowSearch(invoice.Header<"duplicate">().GetValue());
    FUi->DateOfTransactionFrame->SetDate(invoice.GetSaleDocumentData()->Prop<"date_of_sale">().GetValue());
    // Done on the first showing only, so that showing the same invoice again does not put the
    // settings' defaults over the copies the user chose.
    if (firstTime)
        FAdvanced->LoadCopySettings(Settings().CopyHeaders, static_cast<int>(Settings().CopyCount));
    FUi->IssuerFrame->SetDocument(&invoice);
    FUi->IssuerFrame->ReloadIssuer();
    // The frame only gets its pointers here; its fields are filled by ObjectToControls in
    // UpdateControls, after the role has been set.
    FUi->PurchaserFrame->FCustomer = invoice.GetRecipient();
    FUi->PurchaserFrame->FDocument = &invoice;
    FUi->PaymentTermsFrame->SetTerms(invoice.GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    FUi->EAgreement->setText(ToQString(invoice.Header<"agreement">().GetValue()));
    FUi->CBDelayedOwnership->setChecked(
        invoice.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().GetValue());
    FProductsGrid->SetObjectList(invoice.GetRecords());
    FProductsGrid->RefreshItems();
}

void TRRInvoiceWnd::UpdateControls()
{
    UpdateActionStates();
    if (FDocument == nullptr)
        return;
    const TRRPartyGroups groups = RRPartyGroupsOf(FDocument->Header<"printed_by">().GetValue());
    FUi->GBIssuer->setTitle(ToQString(Text(groups.issuerCaptionKey)));
    FUi->GBRecipient->setTitle(ToQString(Text(groups.recipientCaptionKey)));
    Clientdictionaries::TCustomerFrame& counterparty = *FUi->PurchaserFrame;
    // The frame lays the farmer's fields out for its role; what was typed goes into the party first.
    if (counterparty.Flags().kind != groups.recipientFrameRole) {
        if (!Loading() && counterparty.FCustomer != nullptr)
            counterparty.ControlsToObject();
        // The role changes only after the typed fields were stored, and the fields are refilled
        // further down, so the text survives the new layout. While loading nothing is stored,
        // since the controls do not yet belong to this invoice.
        counterparty.SetKind(groups.recipientFrameRole);
    }
    counterparty.FPickRelationRange = groups.recipientPickRange;
    counterparty.ObjectToControls();
    FUi->CBDelayedOwnership->setVisible(DelayedOwnershipShown(*FDocument));
}

void TRRInvoiceWnd::IssueDateChanged()
{
    FUi->PurchaserFrame->DocumentDateChanged();
}

void TRRInvoiceWnd::PaymentTermsChanged()
{
    // Filling the terms frame can raise the same callbacks as the user does; without this test
    // half-loaded controls could be written back into the terms.
    if (Loading())
        return;
    FUi->PaymentTermsFrame->ControlsToTerms();
    UpdateControls();
}

int TRRInvoiceWnd::PrintCopyHeaders() const
{
    return FAdvanced->GetCopyHeaders();
}

int TRRInvoiceWnd::PrintCopyCount() const
{
    return FAdvanced->GetCopyCount();
}

bool TRRInvoiceWnd::ShowRRAdvanced()
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TRRInvoice& invoice = *FDocument;
    // The typed counterparty is stored before the dialog opens, because the UpdateControls at the
    // end refills that frame from the object and would drop unsaved text.
    FUi->PurchaserFrame->ControlsToObject();
    // Filled by position: who prints, calculation mode, duplicate date. The copy also keeps the
    // old mode, which the switch below compares with the new one after the invoice has been
    // changed.
    const TRRAdvancedValues before{invoice.Header<"printed_by">().GetValue(),
                                   invoice.InvoiceData<"calculation_mode">().GetValue(),
                                   invoice.Header<"duplicate_date">().GetValue()};
    const std::optional<TRRAdvancedValues> after =
        FAdvanced->Edit(this, before, invoice.Header<"duplicate">().GetValue());
    if (!after)
        return false;
    ApplyRRAdvanced(invoice, *after);
    // Three outcomes: the new mode is written into the rows and the grid redrawn, the grid is only
    // redrawn, or the rows are left alone. With ApplyToRows the order matters, as a grid refreshed
    // first would show the rows under the old mode.
    switch (Clientdocuments::RowsModeChangeOf(before.calculationMode, after->calculationMode)) {
    case Clientdocuments::TRowsModeChange::ApplyToRows:
        invoice.GetRecords()->SetCalcByForAll(after->calculationMode);
        FProductsGrid->RefreshItems();
        break;
    case Clientdocuments::TRowsModeChange::RefreshOnly:
        FProductsGrid->RefreshItems();
        break;
    case Clientdocuments::TRowsModeChange::None:
        break;
    }
    UpdateControls();
    return true;
}

bool TRRInvoiceWnd::TakeDocument(bool validate)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TRRInvoice& invoice = *FDocument;
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(FUi->DateOfTransactionFrame->GetDate());
    FUi->IssuerFrame->CommitIssuer();
    FUi->PurchaserFrame->ControlsToObject();
    FUi->PaymentTermsFrame->ControlsToTerms();
    // Outer blanks are dropped, so "  A-12 " is stored as "A-12" and a field of blanks as an empty
    // text.
    invoice.Header<"agreement">().SetValue(ToStdString(FUi->EAgreement->text().trimmed()));
    invoice.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(FUi->CBDelayedOwnership->isChecked());
    // The rows are judged last and decide the result; on false the header values above are already
    // in the invoice.
    return FProductsGrid->ValidateItems(validate);
}

std::vector<Clientcommons::TDocumentCheck> TRRInvoiceWnd::DocumentChecks() const
{
    TInvoiceCheckFacts facts;
    facts.missingDataFlags = FDocument->GetMissingDataFlags();
    // The farmer supplier's blanks, not the company's seller data; then the parties' numbers.
    facts.supplierSells = true;
    // The blanks come first and the number checks are appended, so the list keeps the order in
    // which the user is to be asked. Needs an open invoice, as FDocument is dereferenced at once.
    std::vector<Clientcommons::TDocumentCheck> checks = FailingInvoiceChecks(facts);
    std::ranges::copy(FailingRRNumberChecksOf(*FDocument), std::back_inserter(checks));
    return checks;
}

} // namespace Clientsales
