#include "client/sales/corrections/CrtInvoiceWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/corrections/CIPartyWnd.h"
#include "client/sales/corrections/CrtChoiceFrames.h"
#include "client/sales/corrections/CrtFrame.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/frames/documents/InvoiceScopeFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/CrtInvoiceChecks.h"
#include "client/sales/rules/CrtInvoiceLayout.h"
#include "client/sales/rules/InvoiceChecks.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include "ui_CrtInvoiceWnd.h" // made by uic from CrtInvoiceWnd.ui

#include <algorithm>
#include <iterator>

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

std::string Trimmed(const QLineEdit& edit)
{
    return ToStdString(edit.text().trimmed());
}

} // namespace

TCrtInvoiceWnd::TCrtInvoiceWnd(Clientcommons::TServerConnection& connection,
                               Companysettings::TMySettings& settings,
                               Clientdictionaries::TProductsPickWnd& productsPick,
                               Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TInvoiceBaseWnd("CrtInvoiceWnd", Protocol::TDocumentKind::CorrectingInvoice, connection, settings,
                      parent),
      FConnection(connection), FUi(std::make_unique<Ui::TCrtInvoiceWnd>())
{
    FObjectType = Gxdataspace::TCrtInvoice::TypeId;
    BuildControls(productsPick);
    ConnectControls(customersPick);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1120, 820);
}

TCrtInvoiceWnd::~TCrtInvoiceWnd() = default;

bool TCrtInvoiceWnd::KsefLayoutAccepted()
{
    if (FDocument == nullptr || !FDocument->CrtData<"legacy_layout">().GetValue())
        return true;
    Velmocommons::ErrorMsg(Text("ErrorLegacyLayoutToKsef"));
    return false;
}

void TCrtInvoiceWnd::BuildControls(Clientdictionaries::TProductsPickWnd& productsPick)
{
    FUi->setupUi(&AddFormBody());
    FSerialNoFrame = &AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBCrt);
    FProductsGrid = new Clientdocuments::TProductsGridFrame(FConnection, productsPick, Settings(), FUi->GBCorrection);
    FProductsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    FUi->ItemsLayout->addWidget(FProductsGrid);
    FItemsGrid = FProductsGrid;
    FIssuerFrame = FUi->IssuerFrame;
    BindIssueDate(*FUi->IssueDateFrame);
    FUi->DuplicateFrame->SetEditable(true);
    // The number comes first in the tab order, the grid after the correction's fields.
    QWidget::setTabOrder(FSerialNoFrame, FUi->IssueDateFrame);
    QWidget::setTabOrder(FUi->CBAdjustRecords, FUi->BCISeller);
    QWidget::setTabOrder(FUi->BCISeller, FUi->BCIPurchaser);
    QWidget::setTabOrder(FUi->BCIPurchaser, FProductsGrid);
}

void TCrtInvoiceWnd::ConnectControls(Clientdictionaries::TCustomersPickWnd* customersPick)
{
    Clientdictionaries::TCustomerFrame& purchaser = *FUi->PurchaserFrame;
    purchaser.FPickWnd = customersPick;
    purchaser.SetKind(Clientdictionaries::DocumentPartyKind);
    purchaser.SetShowPickButtons(customersPick != nullptr);
    purchaser.FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) { PurchaserPicked(); };
    OfferSellerDialog(*FUi->IssuerFrame);
    FUi->InvoiceScopeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) {
        UpdateControls();
        ShowRelatedOrder(*FUi->LOrder);
    };
    FUi->CrtModeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { UpdateControls(); };
    connect(FUi->CBAdjustRecords, &QCheckBox::toggled, this, [this] {
        if (!Loading())
            UpdateControls();
    });
    connect(FUi->BAdvancedEx, &QPushButton::clicked, this, &TCrtInvoiceWnd::AdvancedClicked);
    connect(FUi->BCISeller, &QPushButton::clicked, this, &TCrtInvoiceWnd::EditOriginalSellerData);
    connect(FUi->BCIPurchaser, &QPushButton::clicked, this, &TCrtInvoiceWnd::EditOriginalPurchaserData);
    FUi->CrtFrame->SetShowKsefNumber(true);
    FUi->CrtFrame->PickInvoice = [this](std::uint32_t kindFilter) -> std::optional<Clientsales::TStoredDocument> {
        return PickStoredDocument ? PickStoredDocument(kindFilter) : std::nullopt;
    };
    FUi->CrtFrame->OnCorrectedInvoicePicked = [this](const Clientsales::TStoredDocument& picked) {
        CorrectedInvoicePicked(picked.kind, picked.id);
    };
}

void TCrtInvoiceWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    FUi->InvoiceScopeFrame->Rebuild(true);
    FUi->CrtModeFrame->Rebuild(true);
    FUi->CrtMarginProcedureFrame->Rebuild(true);
    FUi->IssuerFrame->ApplyTexts();
    FUi->CrtFrame->ApplyTexts();
    UpdateControls();
}

TCrtFrame& TCrtInvoiceWnd::CorrectedInvoiceFrame() const
{
    return *FUi->CrtFrame;
}

void TCrtInvoiceWnd::DocumentOpened()
{
    FDocument = DocumentAs<Gxdataspace::TCrtInvoice>();
}

void TCrtInvoiceWnd::ShowDocument(bool /*firstTime*/)
{
    if (FDocument == nullptr)
        return;
    Gxdataspace::TCrtInvoice& document = *FDocument;
    const bool rr = document.IsRrCorrection();
    FSerialNoFrame->SetShowSearch(false);
    FUi->DuplicateFrame->SetDate(document.Header<"duplicate_date">().GetValue());
    if (document.IsMarginCorrection())
        FUi->CrtMarginProcedureFrame->SelectValue(
            static_cast<std::int32_t>(document.CrtData<"crt_margin_procedure">().GetValue()));
    FUi->InvoiceScopeFrame->SelectValue(static_cast<std::int32_t>(document.InvoiceData<"scope">().GetValue()));
    ShowRelatedOrder(*FUi->LOrder);
    FUi->IssuerFrame->SetDocument(&document);
    FUi->IssuerFrame->ReloadIssuer();
    FUi->CrtFrame->SetDocument(&document);
    FUi->CrtFrame->DocumentToControls();
    Clientdictionaries::TCustomerFrame& purchaser = *FUi->PurchaserFrame;
    purchaser.FCustomer = document.GetRecipient();
    purchaser.FDocument = &document;
    purchaser.SetSimplified(document.InvoiceData<"simplified">().GetValue());
    purchaser.SetShowNipType(!rr);
    purchaser.SetKind(rr ? Clientdictionaries::RrSupplierKind : Clientdictionaries::DocumentPartyKind);
    purchaser.SetActualRecipientsAllowed(!rr);
    purchaser.ObjectToControls();
    FUi->EReason->setText(ToQString(document.CrtData<"crt_reason">().GetValue()));
    FUi->CBAdjustRecords->setChecked(document.CrtData<"adjust_records">().GetValue());
    FUi->CrtModeFrame->Rebuild(true);
    FUi->CrtModeFrame->SelectValue(static_cast<std::int32_t>(document.CrtData<"crt_mode">().GetValue()));
    FUi->ECrtModeOtherDate->setText(ToQString(document.CrtData<"crt_mode_other_date">().GetValue()));
    FUi->EAdjustSerialNo->setText(ToQString(document.CrtData<"crt_serial_no">().GetValue()));
    FUi->ESettlement->setText(ToQString(document.CrtData<"settlement">().GetValue()));
    FProductsGrid->SetObjectList(document.GetRecords());
    FProductsGrid->RefreshItems();
}

void TCrtInvoiceWnd::UpdateControls()
{
    UpdateActionStates();
    if (FDocument == nullptr)
        return;
    const TCrtInvoiceLayout layout = CrtInvoiceLayoutOf(
        {FDocument->CrtData<"legacy_layout">().GetValue(), FDocument->Corrected<"ci_type">().GetValue(),
         FDocument->Header<"duplicate">().GetValue(), FUi->CBAdjustRecords->isChecked(),
         static_cast<std::uint32_t>(FUi->CrtModeFrame->GetSelectedValue())});
    FUi->LDuplicate->setVisible(layout.duplicateShown);
    FUi->DuplicateFrame->setVisible(layout.duplicateShown);
    FUi->InvoiceScopeFrame->setEnabled(layout.scopeEnabled);
    FUi->LScope->setEnabled(layout.scopeEnabled);
    FUi->LCrtMarginProcedure->setVisible(layout.marginProcedureShown);
    FUi->CrtMarginProcedureFrame->setVisible(layout.marginProcedureShown);
    FProductsGrid->setEnabled(layout.itemsEnabled);
    FUi->GBSeller->setTitle(ToQString(Text(layout.sellerCaptionKey)));
    FUi->GBPurchaser->setTitle(ToQString(Text(layout.purchaserCaptionKey)));
    for (QWidget* widget : {static_cast<QWidget*>(FUi->LAdjustSerialNo), static_cast<QWidget*>(FUi->EAdjustSerialNo),
                            static_cast<QWidget*>(FUi->CBAdjustRecords), static_cast<QWidget*>(FUi->BCISeller),
                            static_cast<QWidget*>(FUi->BCIPurchaser)})
        widget->setEnabled(layout.currentLayoutControlsEnabled);
    FUi->LSettlement->setVisible(layout.settlementShown);
    FUi->ESettlement->setVisible(layout.settlementShown);
    FUi->LMode->setVisible(layout.modeShown);
    FUi->CrtModeFrame->setVisible(layout.modeShown);
    FUi->ECrtModeOtherDate->setVisible(layout.modeShown);
    FUi->ECrtModeOtherDate->setEnabled(layout.otherDateEnabled);
    FUi->CrtFrame->UpdateControls();
}

void TCrtInvoiceWnd::IssueDateChanged()
{
    FDocument->InvoiceData<"vat_date">().SetValue(FDocument->Header<"date_of_issue">().GetValue());
}

void TCrtInvoiceWnd::CorrectedInvoicePicked(std::uint32_t kind, std::uint32_t id)
{
    if (FDocument == nullptr)
        return;
    const std::unique_ptr<Gxdataspace::TBasicInvoice> invoice = LoadStoredInvoice(kind, id);
    if (invoice == nullptr)
        return;
    // The picked invoice's number, dates, parties and items, as Correct in the invoices list fills them.
    invoice->FillCorrectionDocument(*FDocument, false);
    ObjectToControls(false);
}

void TCrtInvoiceWnd::PurchaserPicked()
{
    if (FDocument == nullptr)
        return;
    if (FDocument->IsRrCorrection())
        FDocument->ResetRRCorrectedSeller();
    else
        FDocument->ResetCorrectedPurchaser();
    FProductsGrid->RefreshItems();
    FProductsGrid->RecipientChanged();
}

void TCrtInvoiceWnd::AdvancedClicked()
{
    if (FDocument == nullptr)
        return;
    const bool simplified = FDocument->InvoiceData<"simplified">().GetValue();
    if (!ShowAdvancedOptions())
        return;
    const bool nowSimplified = FDocument->InvoiceData<"simplified">().GetValue();
    FUi->PurchaserFrame->SetSimplified(nowSimplified);
    if (nowSimplified != simplified && FDocument->CanResetCorrectedPurchaser())
        FDocument->ResetCorrectedPurchaser();
    UpdateControls();
}

TCIPartyWnd& TCrtInvoiceWnd::PartyWnd(TCIPartyWindow window)
{
    TCIPartyWnd*& made = FPartyWnds[static_cast<std::size_t>(window)];
    if (made == nullptr) {
        switch (window) {
        case TCIPartyWindow::Seller:
            made = new TCISellerWnd(this);
            break;
        case TCIPartyWindow::Purchaser:
            made = new TCIPurchaserWnd(this);
            break;
        case TCIPartyWindow::RRSeller:
            made = new TCIRRSellerWnd(this);
            break;
        case TCIPartyWindow::RRPurchaser:
            made = new TCIRRPurchaserWnd(this);
            break;
        }
    }
    return *made;
}

void TCrtInvoiceWnd::EditOriginalSellerData()
{
    if (FDocument != nullptr)
        EditOriginalParty(CISellerWindowFor(FDocument->IsRrCorrection()));
}

void TCrtInvoiceWnd::EditOriginalPurchaserData()
{
    if (FDocument != nullptr)
        EditOriginalParty(CIPurchaserWindowFor(FDocument->IsRrCorrection()));
}

void TCrtInvoiceWnd::EditOriginalParty(TCIPartyWindow window)
{
    if (FDocument == nullptr || FDocument->CrtData<"legacy_layout">().GetValue())
        return;
    // The current party goes into the correction first, so that a reset copies what is shown.
    if (window == TCIPartyWindow::Seller || window == TCIPartyWindow::RRPurchaser)
        FUi->IssuerFrame->CommitIssuer();
    else
        FUi->PurchaserFrame->ControlsToObject();
    TCIPartyWnd& dialog = PartyWnd(window);
    struct TPopupScope
    {
        TCIPartyWnd& dialog;
        ~TPopupScope() { dialog.UninitializeDynamicPopup(); }
    } const popup{dialog};
    dialog.InitializeDynamicPopup(this);
    dialog.Document = FDocument;
    dialog.LoadFromDocument();
    if (dialog.exec() == QDialog::Accepted)
        dialog.Apply();
    else
        dialog.CancelChanges();
}

bool TCrtInvoiceWnd::TakeDocument(bool validate)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TCrtInvoice& document = *FDocument;
    const std::uint32_t correctedKind = document.Corrected<"ci_type">().GetValue();
    document.Header<"duplicate_date">().SetValue(FUi->DuplicateFrame->GetDate());
    document.InvoiceData<"scope">().SetValue(CrtInvoiceScope(
        correctedKind, static_cast<std::uint32_t>(FUi->InvoiceScopeFrame->GetSelectedValue())));
    if (document.IsMarginCorrection())
        document.CrtData<"crt_margin_procedure">().SetValue(
            static_cast<std::uint32_t>(FUi->CrtMarginProcedureFrame->GetSelectedValue()));
    FUi->IssuerFrame->CommitIssuer();
    FUi->PurchaserFrame->ControlsToObject();
    FUi->CrtFrame->ControlsToDocument();
    document.CrtData<"crt_reason">().SetValue(Trimmed(*FUi->EReason));
    if (document.CrtData<"legacy_layout">().GetValue()) {
        document.CrtData<"settlement">().SetValue(Trimmed(*FUi->ESettlement));
        document.CrtData<"adjust_records">().SetValue(true);
    } else {
        document.CrtData<"crt_serial_no">().SetValue(Trimmed(*FUi->EAdjustSerialNo));
        document.CrtData<"adjust_records">().SetValue(FUi->CBAdjustRecords->isChecked());
        document.CrtData<"crt_mode">().SetValue(static_cast<std::uint32_t>(FUi->CrtModeFrame->GetSelectedValue()));
        document.CrtData<"crt_mode_other_date">().SetValue(Trimmed(*FUi->ECrtModeOtherDate));
    }
    if (!FProductsGrid->ValidateItems(validate))
        return false;
    document.UpdateProductGroupsFromRecords();
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TCrtInvoiceWnd::DocumentChecks() const
{
    std::vector<Clientcommons::TDocumentCheck> checks = FailingCrtInvoiceChecks(CrtInvoiceCheckFactsOf(*FDocument));
    // The simplified invoice's limits and the transaction's fixed rate, as any invoice asks them.
    Clientsales::TInvoiceCheckFacts limits;
    limits.simplified = FDocument->InvoiceData<"simplified">().GetValue();
    limits.currencyCode =
        Clientsales::CurrencyCodeOf(FDocument->Header<"base_currency">().GetValue(), Gxdataspace::Currencies());
    limits.grossTotal = FDocument->GetGrossTotal();
    limits.deviatingTaxRates = FDocument->HasDocumentVatRate() && FDocument->HasRecordsWithOtherVatRate();
    std::ranges::copy(Clientsales::FailingInvoiceChecks(limits), std::back_inserter(checks));
    return checks;
}

} // namespace Clientsales
