#include "client/sales/editor/ReceiptWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/sales/frames/PaymentTermsFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/InvoiceChecks.h"
#include "client/sales/rules/RegularInvoiceControls.h"
#include "client/numbering/DocumentDateQuestion.h"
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
                         Clientdictionaries::TCustomersPickWnd* customersPick,
                         TIssuerSellerDialog* sellerDialog, QWidget* parent)
    : TInvoiceBaseWnd("ReceiptWnd", connection, settings, parent), FConnection(connection),
      FUi(std::make_unique<Ui::TReceiptWnd>())
{
    setObjectName(QStringLiteral("ReceiptWnd"));
    FObjectType = Gxdataspace::TReceipt::TypeId;
    BuildControls({productsPick, customersPick, sellerDialog});
    ConnectControls();
    Velmocommons::GTL_UpdateMe(*this);
    resize(1120, 740);
}

TReceiptWnd::~TReceiptWnd() = default;

void TReceiptWnd::BuildControls(const TSalePickers& pickers)
{
    const TSaleParts parts = BuildSaleForm(*FUi, FConnection, pickers);
    FSerialNoFrame = parts.serialNo;
    FProductsGrid = parts.productsGrid;
    FUi->IssueDateFrame->SetEditable(true);
    FUi->DuplicateFrame->SetEditable(true);
    Velmocommons::FollowInTabOrder(FUi->GBInvoice, FSerialNoFrame);
}

void TReceiptWnd::ConnectControls()
{
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) { IssueDateChanged(); };
    FUi->PaymentTermsFrame->OnPaymentModeChange = [this](TPaymentTermsFrame&) { PaymentTermsChanged(); };
    FUi->PaymentTermsFrame->OnTimingChange = [this](TPaymentTermsFrame&) { PaymentTermsChanged(); };
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvancedOptions(); }); });
}

void TReceiptWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
}

Gxdataspace::TBasicInvoice* TReceiptWnd::GetDocument() const
{
    return FDocument;
}

void TReceiptWnd::SetEditMode(int mode)
{
    TInvoiceBaseWnd::SetEditMode(mode);
    FDocument = dynamic_cast<Gxdataspace::TReceipt*>(FObject);
    ObjectToControls(true);
}

void TReceiptWnd::ObjectToControls(bool firstTime)
{
    if (FDocument == nullptr)
        return;
    FUpdating = true;
    Gxdataspace::TReceipt& receipt = *FDocument;
    if (firstTime)
        ForgetMissingStockDocument();
    UpdateCaption();
    FSerialNoFrame->SetDocument(&receipt, 0);
    FSerialNoFrame->SetShowSearch(receipt.Header<"duplicate">().GetValue());
    FUi->IssueDateFrame->SetDate(receipt.Header<"date_of_issue">().GetValue());
    FUi->DuplicateFrame->SetDate(receipt.Header<"duplicate_date">().GetValue());
    AdvancedOptions().SetInvoice(&receipt);
    if (firstTime)
        AdvancedOptions().LoadCopyHeadersDefaults(Settings().CopyHeaders,
                                                  static_cast<int>(Settings().CopyCount));
    FUi->IssuerFrame->SetDocument(&receipt);
    FUi->IssuerFrame->ReloadIssuer();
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
    FUpdating = false;
    UpdateControls();
}

void TReceiptWnd::UpdateControls()
{
    UpdateActionStates();
    if (FDocument == nullptr)
        return;
    const bool duplicate = FDocument->Header<"duplicate">().GetValue();
    FUi->LDuplicate->setVisible(duplicate);
    FUi->DuplicateFrame->setVisible(duplicate);
    FUi->CBDelayedOwnership->setVisible(DelayedOwnershipShown(*FDocument));
}

void TReceiptWnd::IssueDateChanged()
{
    if (FDocument == nullptr || FUpdating)
        return;
    FDocument->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FSerialNoFrame->SetDocument(FDocument, 0);
}

void TReceiptWnd::PaymentTermsChanged()
{
    if (FUpdating)
        return;
    FUi->PaymentTermsFrame->ControlsToTerms();
    UpdateControls();
}

bool TReceiptWnd::ApplyControls(bool validate)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TReceipt& receipt = *FDocument;
    receipt.Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    receipt.Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    receipt.Header<"duplicate_date">().SetValue(FUi->DuplicateFrame->GetDate());
    FUi->IssuerFrame->CommitIssuer();
    FUi->PurchaserFrame->ControlsToObject();
    FUi->PaymentTermsFrame->ControlsToTerms();
    receipt.Header<"agreement">().SetValue(ToStdString(FUi->EAgreement->text().trimmed()));
    receipt.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(
        FUi->CBDelayedOwnership->isChecked());
    if (!FProductsGrid->ValidateItems(validate))
        return false;
    if (!validate)
        return true;
    return Clientnumbering::ConfirmDocumentDate(Store().Connection(), receipt) &&
           AskChecks(FailingInvoiceChecks(ReceiptCheckFactsOf(receipt)));
}

void TReceiptWnd::showEvent(QShowEvent* event)
{
    TInvoiceBaseWnd::showEvent(event);
    FSerialNoFrame->setFocus();
}

} // namespace Clientsales
