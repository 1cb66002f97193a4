/*
 * Moves a receipt between the data model and a Qt form, through overrides of the base invoice
 * window. DocumentOpened sets FDocument, ShowDocument fills the controls from it, UpdateControls
 * shows or hides what depends on its state, and TakeDocument writes the controls back before the
 * rows are validated. A change of payment terms is the one edit this code stores at once, because
 * visibility may follow from it.
 */
#include "client/sales/editor/ReceiptWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/InvoiceChecks.h"
#include "client/sales/rules/RegularInvoiceControls.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

#include "ui_ReceiptWnd.h" // made by uic from ReceiptWnd.ui

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

} // namespace

TReceiptWnd::TReceiptWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                         Clientdictionaries::TProductsPickWnd& productsPick,
                         Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TInvoiceBaseWnd("ReceiptWnd", Protocol::TDocumentKind::Receipt, connection, settings, parent),
      FConnection(connection), FUi(std::make_unique<Ui::TReceiptWnd>())
{
    // This type id and the class DocumentOpened asks for have to name the same type.
    FObjectType = Gxdataspace::TReceipt::TypeId;
    BuildControls({productsPick, customersPick});
    ConnectControls();
    Velmocommons::GTL_UpdateMe(*this);
    resize(1120, 740);
}

// Defined where the uic header is included, since the unique_ptr needs the complete form type to
// delete it.
TReceiptWnd::~TReceiptWnd() = default;

void TReceiptWnd::BuildControls(const TSalePickers& pickers)
{
    // Has to run before the tab order and ConnectControls, which rely on the form and the two
    // parts it returns.
    const TSaleParts parts = BuildSaleForm(*FUi, FConnection, pickers);
    FSerialNoFrame = parts.serialNo;
    FProductsGrid = parts.productsGrid;
    // The base handles the issue date from here on, so neither ShowDocument nor TakeDocument
    // copies it; the duplicate date below is copied by both.
    BindIssueDate(*FUi->IssueDateFrame);
    FUi->DuplicateFrame->SetEditable(true);
    Velmocommons::FollowInTabOrder(FUi->GBInvoice, FSerialNoFrame);
}

void TReceiptWnd::ConnectControls()
{
    FUi->PaymentTermsFrame->OnPaymentModeChange = [this](Clientdocuments::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    FUi->PaymentTermsFrame->OnTimingChange = [this](Clientdocuments::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    // The slot runs through RunGuarded so that an exception from the dialog does not travel into
    // Qt's event loop, which does not support that.
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvancedOptions(); }); });
}

void TReceiptWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
}

void TReceiptWnd::DocumentOpened()
{
    FDocument = DocumentAs<Gxdataspace::TReceipt>();
}

void TReceiptWnd::ShowDocument(bool firstTime)
{
    if (FDocument == nullptr)
        return;
    Gxdataspace::TReceipt& receipt = *FDocument;
    // Only a first showing drops the remembered stock document; showing the same receipt again
    // keeps it.
    if (firstTime)
        ForgetMissingStockDocument();
    FSerialNoFrame->SetShowSearch(receipt.Header<"duplicate">().GetValue());
    FUi->DuplicateFrame->SetDate(receipt.Header<"duplicate_date">().GetValue());
    FUi->IssuerFrame->SetDocument(&receipt);
    FUi->IssuerFrame->ReloadIssuer();
    // Both pointers have to be set before ObjectToControls, which fills the fields from them. The
    // frame holds plain pointers into the receipt, so they are renewed each time a document is
    // shown.
    FUi->PurchaserFrame->FCustomer = receipt.GetPurchaser();
    FUi->PurchaserFrame->FDocument = &receipt;
    FUi->PurchaserFrame->ObjectToControls();
    FUi->PaymentTermsFrame->SetTerms(receipt.GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    FUi->EAgreement->setText(ToQString(receipt.Header<"agreement">().GetValue()));
    FUi->CBDelayedOwnership->setChecked(
        receipt.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().GetValue());
    FProductsGrid->SetObjectList(receipt.GetRecords());
    FProductsGrid->RefreshItems();
}

void TReceiptWnd::UpdateControls()
{
    UpdateActionStates();
    if (FDocument == nullptr)
        return;
    // The date field is only hidden for a receipt that is no duplicate, not cleared; TakeDocument
    // still stores whatever date it holds.
    const bool duplicate = FDocument->Header<"duplicate">().GetValue();
    FUi->LDuplicate->setVisible(duplicate);
    FUi->DuplicateFrame->setVisible(duplicate);
    FUi->CBDelayedOwnership->setVisible(DelayedOwnershipShown(*FDocument));
}

void TReceiptWnd::PaymentTermsChanged()
{
    // While a receipt is being loaded the callbacks come from filling the frame, and storing then
    // could write unfinished values into the terms.
    if (Loading())
        return;
    FUi->PaymentTermsFrame->ControlsToTerms();
    UpdateControls();
}

bool TReceiptWnd::TakeDocument(bool validate)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TReceipt& receipt = *FDocument;
    receipt.Header<"duplicate_date">().SetValue(FUi->DuplicateFrame->GetDate());
    FUi->IssuerFrame->CommitIssuer();
    FUi->PurchaserFrame->ControlsToObject();
    FUi->PaymentTermsFrame->ControlsToTerms();
    receipt.Header<"agreement">().SetValue(ToStdString(FUi->EAgreement->text().trimmed()));
    receipt.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(
        FUi->CBDelayedOwnership->isChecked());
    // A false from the grid refuses the whole document, though the fields above have already been
    // written to the receipt.
    return FProductsGrid->ValidateItems(validate);
}

std::vector<Clientcommons::TDocumentCheck> TReceiptWnd::DocumentChecks() const
{
    // Works on what is stored in the receipt, not on the controls, so TakeDocument has to have run
    // for typed values to count. FDocument must not be null here.
    return FailingInvoiceChecks(ReceiptCheckFactsOf(*FDocument));
}

} // namespace Clientsales
