#include "client/warehouse/orders/OrderWnd.h"

#include "client/dictionaries/assistants/CustomerAssistantsFrame.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/editwindows/ActionPanel.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/DocumentDateQuestion.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/frames/PaymentTermsFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/groups/GroupedInvoices.h"
#include "client/sales/groups/InvoiceGroupFrame.h"
#include "client/sales/groups/NewGrouppedInvoiceWnd.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "client/warehouse/moves/DispatchAndReturnWnd.h"
#include "client/warehouse/moves/PlannedStocksWnd.h"
#include "client/warehouse/orders/AdvancedOrderWnd.h"
#include "client/warehouse/orders/MaterialsFrame.h"
#include "client/warehouse/orders/OrderChoiceFrames.h"
#include "client/warehouse/orders/OrderStockMoves.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_OrderWnd.h" // made by uic from OrderWnd.ui

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The sets of ready texts the three remarks offer.
constexpr std::uint32_t RemarksTexts = 6;
constexpr std::uint32_t ProductionRemarksTexts = 7;
constexpr std::uint32_t ManagementRemarksTexts = 8;

// The printed kinds and their actions in the preview, print, PDF, signed PDF and e-mail menus, in
// menu order.
struct TPrintoutActions
{
    Docoutput::TOrderPrintoutKind kind;
    const char* preview;
    const char* print;
    const char* pdf;
    const char* signedPdf;
    const char* email;
};

constexpr TPrintoutActions PrintoutActions[] = {
    {Docoutput::TOrderPrintoutKind::Estimate, "APreviewEstimate", "APrintEstimate", "APdfEstimate",
     "ASignedPdfEstimate", "AEmailEstimate"},
    {Docoutput::TOrderPrintoutKind::Offer, "APreviewOffer", "APrintOffer", "APdfOffer", "ASignedPdfOffer",
     "AEmailOffer"},
    {Docoutput::TOrderPrintoutKind::Order, "APreviewOrder", "APrintOrder", "APdfOrder", "ASignedPdfOrder",
     "AEmailOrder"},
    {Docoutput::TOrderPrintoutKind::Specification, "APreviewSpecification", "APrintSpecification",
     "APdfSpecification", "ASignedPdfSpecification", "AEmailSpecification"},
};

} // namespace

TOrderWnd::TOrderWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                     Clientdictionaries::TProductsPickWnd& productsPick,
                     Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TObjectBaseWnd("OrderWnd", connection, parent), FSettings(settings), FUi(std::make_unique<Ui::TOrderWnd>())
{
    setObjectName(QStringLiteral("OrderWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FObjectType = Gxdataspace::TOrder::TypeId;
    auto* layout = new QVBoxLayout(this);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    layout->addWidget(body, 1);
    Velmocommons::TActionPanel actions = Velmocommons::AddActionPanel(*this, *layout);
    actions.Buttons->addStretch(1);
    BuildOutputButtons(*actions.Panel, *actions.Buttons);
    actions.Buttons->addSpacing(12);
    Velmocommons::AddSaveAndCancel(*this, actions, "Zapisz", "Anuluj");
    FSave = actions.Save;
    FCancel = actions.Cancel;

    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, Settings(), FUi->GBOrder);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FProductsGrid = new Clientsales::TProductsGridFrame(connection, productsPick, Settings(), FUi->TSProducts);
    FProductsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    FUi->ProductsGridLayout->addWidget(FProductsGrid);
    FUi->IssueDateFrame->SetEditable(true);
    FUi->CompletionDateFrame->SetEditable(true);
    FUi->CompletionDateFrame->SetShowClear(true);
    FUi->CustomerAssistantsFrame->SetAddMissing(true);
    FUi->IssuerFrame->BEdit->setVisible(false);
    FUi->IssuerFrame->BDefault->setVisible(false);
    FUi->DevicesFrame->SetKind(DeviceMaterial);
    FUi->MaterialsFrame->SetKind(RawMaterial);
    FUi->RemarksFrame->SetKind(RemarksTexts);
    FUi->ProductionRemarksFrame->SetKind(ProductionRemarksTexts);
    FUi->ManagementRemarksFrame->SetKind(ManagementRemarksTexts);
    FAdvancedWnd = new TAdvancedOrderWnd(this);
    FDispatchWnd = new TDispatchAndReturnWnd(settings, this);
    FProductsGrid->OnDispatchOrReturn = [this](Clientsales::TProductsGridFrame&, int mode) {
        Velmocommons::RunGuarded([this, mode] { DispatchOrReturn(mode); });
    };
    FPlannedStocksWnd = new TPlannedStocksWnd(settings, this);
    FProductsGrid->OnPlannedStocks = [this](Clientsales::TProductsGridFrame&) {
        Velmocommons::RunGuarded([this] { CheckPlannedStocks(); });
    };
    FInvoiceGroupFrame = new Clientsales::TInvoiceGroupFrame(connection, FUi->TSInvoices);
    FUi->InvoicesLayout->addWidget(FInvoiceGroupFrame);
    FInvoiceGroupFrame->OnAddNewInvoice = [this](Clientsales::TInvoiceGroupFrame&) {
        Velmocommons::RunGuarded([this] { AddInvoice(); });
    };
    FGroupedInvoiceWnd = new Clientsales::TNewGrouppedInvoiceWnd(this);
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditAdvancedOptions(); }); });

    Clientdictionaries::TCustomerFrame& purchaser = *FUi->PurchaserFrame;
    purchaser.FPickWnd = customersPick;
    purchaser.SetKind(Clientdictionaries::DocumentPartyKind);
    purchaser.SetShowPickButtons(customersPick != nullptr);
    // A new purchaser prices the items by its own price list and discounts.
    purchaser.FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) { FProductsGrid->RecipientChanged(); };
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) {
        Velmocommons::RunGuarded([this] { IssueDateChanged(); });
    };
    FUi->PaymentTermsFrame->OnPaymentModeChange = [this](Clientsales::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    FUi->PaymentTermsFrame->OnTimingChange = [this](Clientsales::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    connect(FUi->CBUndefinedRecipient, &QCheckBox::toggled, this, &TOrderWnd::UndefinedRecipientToggled);
    // The number field made here follows the type in the tab order.
    QWidget::setTabOrder(FUi->OrderTypeFrame, FSerialNoFrame);
    QWidget::setTabOrder(FSerialNoFrame, FUi->IssueDateFrame);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1080, 760);
}

TOrderWnd::~TOrderWnd()
{
    FProductsGrid->SetObjectList(nullptr);
}

template <typename TChild> TChild& TOrderWnd::GuiChild(const char* name) const
{
    return *findChild<TChild*>(QString::fromLatin1(name));
}

QToolButton* TOrderWnd::MenuButton(const char* name, QWidget& panel, QHBoxLayout& buttons)
{
    auto* button = new QToolButton(&panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setMenu(new QMenu(button));
    // The tool button stands as tall as the push buttons beside it.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buttons.addWidget(button);
    connect(button, &QToolButton::clicked, this, [button] { ShowButtonMenu(button, button->menu()); });
    return button;
}

void TOrderWnd::BuildOutputButtons(QWidget& panel, QHBoxLayout& buttons)
{
    QMenu* preview = MenuButton("BPreview", panel, buttons)->menu();
    QMenu* print = MenuButton("BPrint", panel, buttons)->menu();
    QPushButton* printer = Velmocommons::PushButton(&panel, "BPrinter", "Drukarka...");
    buttons.addWidget(printer);
    connect(printer, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    QMenu* pdfEmail = MenuButton("BPdfEmail", panel, buttons)->menu();
    const auto submenu = [pdfEmail](const char* name, const char* entry) {
        QMenu* made = pdfEmail->addMenu(QString());
        made->setObjectName(QString::fromLatin1(name));
        made->menuAction()->setObjectName(QString::fromLatin1(entry));
        return made;
    };
    const std::pair<QMenu*, void (TOrderWnd::*)(bool, bool)> families[] = {
        {preview, &TOrderWnd::PreviewDocument},
        {print, &TOrderWnd::PrintDocument},
        {submenu("PdfMenu", "popPdf"), &TOrderWnd::SavePrintoutPdf},
        {submenu("SignedPdfMenu", "popSignedPdf"), &TOrderWnd::SaveSignedPrintoutPdf},
        {submenu("EmailMenu", "popEmail"), &TOrderWnd::SendPrintoutByEmail}};
    const char* TPrintoutActions::* const names[] = {&TPrintoutActions::preview, &TPrintoutActions::print,
                                                      &TPrintoutActions::pdf, &TPrintoutActions::signedPdf,
                                                      &TPrintoutActions::email};
    for (std::size_t family = 0; family < std::size(families); ++family) {
        const auto& [menu, step] = families[family];
        for (const TPrintoutActions& actions : PrintoutActions) {
            if (actions.kind == Docoutput::TOrderPrintoutKind::Specification)
                menu->addSeparator();
            QAction* action = menu->addAction(QString());
            action->setObjectName(QString::fromLatin1(actions.*names[family]));
            connect(action, &QAction::triggered, this, [this, kind = actions.kind, step] {
                Velmocommons::RunGuarded([this, kind, step] { RunPrintout(kind, step); });
            });
        }
    }
}

void TOrderWnd::RunPrintout(Docoutput::TOrderPrintoutKind kind, void (TOrderWnd::*step)(bool, bool))
{
    FPrintoutKind = kind;
    const QScopedValueRollback strict(FStrictChecks, true);
    (this->*step)(true, false);
}

Gxdataspace::TBasicDocument* TOrderWnd::OutputDocument() const
{
    return FOrder;
}

void TOrderWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (FOrder == nullptr)
        return;
    const Docoutput::TInvoicePrintOptions shared = Docoutput::InvoicePrintOptions(FSettings);
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TOrderScript script(sheets, {shared.GuiLanguage, shared.PaymentTimingAsDate});
    script.SetDocument(*FOrder);
    script.SetKind(FPrintoutKind);
    script.SetTemplate(FSettings.OrderTemplate());
    script.Make(markup);
}

bool TOrderWnd::CanCloseOnOk()
{
    FStrictChecks = false;
    return TObjectBaseWnd::CanCloseOnOk();
}

std::string TOrderWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

void TOrderWnd::OnShellLoaded()
{
    TObjectBaseWnd::OnShellLoaded();
    FSave->setText(ToQString(Velmocommons::GTL_LngStr("OBJECTBASEWND", "BSave")));
    FCancel->setText(ToQString(Velmocommons::GTL_LngStr("OBJECTBASEWND", "BCancel")));
    FUi->OrderStatusFrame->Rebuild(true);
    FUi->OrderTypeFrame->Rebuild(true);
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
    FUi->DevicesFrame->ApplyTexts();
    FUi->MaterialsFrame->ApplyTexts();
    FInvoiceGroupFrame->ApplyTexts();
    for (const char* name : {"BPreview", "BPrint", "BPrinter", "BPdfEmail"})
        GuiChild<QAbstractButton>(name).setText(ToQString(Text(name)));
    for (const auto& [menu, entry] : {std::pair{"PdfMenu", "popPdf"}, std::pair{"SignedPdfMenu", "popSignedPdf"},
                                      std::pair{"EmailMenu", "popEmail"}})
        GuiChild<QMenu>(menu).menuAction()->setText(ToQString(Text(entry)));
    for (const TPrintoutActions& actions : PrintoutActions) {
        for (const char* name : {actions.preview, actions.print, actions.pdf, actions.signedPdf, actions.email})
            GuiChild<QAction>(name).setText(ToQString(Text(name)));
    }
    UpdateCaption();
}

void TOrderWnd::UpdateCaption()
{
    std::string caption = Text("OrderWnd");
    if (FOrder != nullptr && FOrder->IsReadOnly())
        caption = Velmocommons::GTL_LngStr("OBJECTBASEWNDEX", "ReadOnlyCaption", caption);
    setWindowTitle(ToQString(caption));
}

void TOrderWnd::SetEditMode(int mode)
{
    TObjectBaseWnd::SetEditMode(mode);
    FStoredOnServer = false;
    FOrder = dynamic_cast<Gxdataspace::TOrder*>(FObject);
    // The order loads with its items and materials, which the store's single-object load leaves out.
    if (FOrder != nullptr && mode == 1 && FObjectId != 0)
        FOrder->LoadFromServer(FLoadReadOnly ? 0 : 2);
    FSave->setEnabled(FOrder != nullptr && !FOrder->IsReadOnly());
    ObjectToControls(true);
}

void TOrderWnd::ObjectToControls(bool firstTime)
{
    if (FOrder == nullptr)
        return;
    {
        const QScopedValueRollback loading(FLoading, true);
        Gxdataspace::TOrder& order = *FOrder;
        Gxdataspace::TOrderData& data = *order.GetOrderData();
        FUi->OrderTypeFrame->SelectValue(static_cast<std::int32_t>(data.Prop<"type">().GetValue()));
        FUi->OrderStatusFrame->SelectValue(static_cast<std::int32_t>(data.Prop<"status">().GetValue()));
        FSerialNoFrame->SetDocument(&order, 0);
        FUi->IssueDateFrame->SetDate(order.Header<"date_of_issue">().GetValue());
        FUi->CompletionDateFrame->SetDate(data.Prop<"completion_date">().GetValue());
        if (firstTime) {
            FUi->CustomerAssistantsFrame->LoadAssistants();
            FPlannedStocksChecked = false;
        }
        FUi->CustomerAssistantsFrame->SelectById(data.Prop<"customer_assistant">().GetValue());
        FAdvancedWnd->SetOrder(&order);
        FUi->IssuerFrame->SetDocument(&order);
        FUi->IssuerFrame->ReloadIssuer();
        FUi->PurchaserFrame->FCustomer = order.GetRecipient();
        FUi->PurchaserFrame->FDocument = &order;
        FUi->PurchaserFrame->ObjectToControls();
        FUi->CBUndefinedRecipient->setChecked(order.Header<"undefined_recipient">().GetValue());
        FUi->PaymentTermsFrame->SetTerms(order.GetPaymentTerms());
        FUi->PaymentTermsFrame->TermsToControls();
        FUi->EAgreement->setText(ToQString(order.Header<"agreement">().GetValue()));
        FUi->CBDelayedOwnership->setChecked(data.Prop<"delayed_ownership_transfer">().GetValue());
        Gxdataspace::TOrderItemsList* items = order.GetItems();
        // The items' stock and availability, and their products linked by name, asked quietly.
        if (firstTime && items != nullptr && items->CountNotDeleted() > 0) {
            items->RefreshStockInfo(true);
            items->RefreshFiscalData(false);
        }
        FProductsGrid->SetObjectList(items);
        FProductsGrid->RefreshItems();
        for (TMaterialsFrame* frame : {FUi->DevicesFrame, FUi->MaterialsFrame}) {
            frame->SetObjectList(order.GetMaterials());
            frame->RefreshItems();
        }
        if (firstTime) {
            for (Velmocommons::TDictionaryMemoFrame* frame :
                 {FUi->RemarksFrame, FUi->ProductionRemarksFrame, FUi->ManagementRemarksFrame})
                frame->LoadTexts();
        }
        FUi->RemarksFrame->SetMemoText(order.Header<"remarks">().GetValue());
        FUi->ProductionRemarksFrame->SetMemoText(data.Prop<"production_remarks">().GetValue());
        FUi->ManagementRemarksFrame->SetMemoText(data.Prop<"management_remarks">().GetValue());
        FInvoiceGroupFrame->SetParentId(order.GetId());
        FInvoiceGroupFrame->Reload();
    }
    UpdateControls();
}

bool TOrderWnd::ApplyControls(bool validate)
{
    if (FOrder == nullptr)
        return false;
    Gxdataspace::TOrder& order = *FOrder;
    Gxdataspace::TOrderData& data = *order.GetOrderData();
    data.Prop<"type">().SetValue(static_cast<std::uint32_t>(FUi->OrderTypeFrame->GetSelectedValue()));
    data.Prop<"status">().SetValue(OrderStatusToStore(
        static_cast<std::uint32_t>(FUi->OrderStatusFrame->GetSelectedValue()), data.Prop<"status">().GetValue()));
    order.Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    order.Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    data.Prop<"completion_date">().SetValue(FUi->CompletionDateFrame->GetDate());
    data.Prop<"customer_assistant">().SetValue(FUi->CustomerAssistantsFrame->GetSelectedId());
    FUi->IssuerFrame->CommitIssuer();
    FUi->PurchaserFrame->ControlsToObject();
    order.Header<"undefined_recipient">().SetValue(FUi->CBUndefinedRecipient->isChecked());
    FUi->PaymentTermsFrame->ControlsToTerms();
    order.Header<"agreement">().SetValue(ToStdString(FUi->EAgreement->text().trimmed()));
    data.Prop<"delayed_ownership_transfer">().SetValue(FUi->CBDelayedOwnership->isChecked());
    // The items' own check asks nothing here: the order's missing-data check below covers them.
    FProductsGrid->ValidateItems(validate);
    FUi->DevicesFrame->ValidateItems(false);
    FUi->MaterialsFrame->ValidateItems(false);
    order.UpdateProductGroupsFromRecords();
    order.UpdateProceduresFromRecords();
    order.Header<"remarks">().SetValue(FUi->RemarksFrame->GetMemoText());
    data.Prop<"production_remarks">().SetValue(FUi->ProductionRemarksFrame->GetMemoText());
    data.Prop<"management_remarks">().SetValue(FUi->ManagementRemarksFrame->GetMemoText());
    if (!validate)
        return true;
    for (Velmocommons::TDictionaryMemoFrame* frame :
         {FUi->RemarksFrame, FUi->ProductionRemarksFrame, FUi->ManagementRemarksFrame})
        frame->SaveChanges();
    if (!Companysettingspages::ConfirmDocumentDate(Connection(), order))
        return false;
    return AskOrderChecks(OrderCheckFactsOf(order, FStrictChecks));
}

bool TOrderWnd::AskOrderChecks(const TOrderCheckFacts& facts)
{
    for (const TOrderCheck& check : FailingOrderChecks(facts)) {
        if (check.answer == TOrderCheckAnswer::Refuse) {
            Velmocommons::ErrorMsg(Text(check.key));
            OpenPage(check.page);
            return false;
        }
        const std::string question =
            std::string_view(check.key) == "FixedTaxRateWarning"
                ? Velmocommons::GTL_LngStr("INVOICEBASEWND", check.key,
                                           Velmocommons::VatRateToText(FOrder->GetDocumentVatRate(), false, true))
                : Text(check.key);
        if (Velmocommons::MsgBox(question, Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
            Velmocommons::IDYES) {
            OpenPage(check.page);
            return false;
        }
    }
    return true;
}

void TOrderWnd::OpenPage(TOrderPage page)
{
    if (page == TOrderPage::Products) {
        FUi->PageControl->setCurrentWidget(FUi->TSProducts);
        return;
    }
    FUi->PageControl->setCurrentWidget(FUi->TSOrder);
    FSerialNoFrame->setFocus();
}

bool TOrderWnd::SaveObject(bool closing)
{
    Velmocommons::TWaitCursor wait;
    if (!ValidateInput(true))
        return false;
    if (FOrder->GetId() != 0) {
        FOrder->SetSaveColumns(FOrder->GetSaveColumns());
        Store().Update(*FOrder);
    } else {
        FObjectId = Store().Insert(*FOrder);
        // The controls show what the server stored, such as the number.
        ObjectToControls(false);
    }
    FStoredOnServer = true;
    if (RefreshLists)
        RefreshLists();
    if (!closing)
        RememberShownInput();
    return true;
}

void TOrderWnd::UpdateControls()
{
    if (FOrder == nullptr)
        return;
    FUi->CBDelayedOwnership->setVisible(DelayedOwnershipShown(FUi->PaymentTermsFrame->GetPaymentMode()));
    UpdateCaption();
}

void TOrderWnd::IssueDateChanged()
{
    if (FOrder == nullptr || FLoading)
        return;
    FOrder->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FSerialNoFrame->SetDocument(FOrder, 0);
}

void TOrderWnd::PaymentTermsChanged()
{
    if (FOrder == nullptr || FLoading)
        return;
    FUi->PaymentTermsFrame->ControlsToTerms();
    UpdateControls();
}

void TOrderWnd::UndefinedRecipientToggled(bool checked)
{
    if (FOrder == nullptr || FLoading)
        return;
    FOrder->Header<"undefined_recipient">().SetValue(checked);
    UpdateControls();
}

void TOrderWnd::EditAdvancedOptions()
{
    if (FOrder == nullptr)
        return;
    ApplyControls(false);
    FAdvancedWnd->SetOrder(FOrder);
    FAdvancedWnd->LoadFromOrder();
    if (FAdvancedWnd->exec() != QDialog::Accepted)
        return;
    const Clientsales::TAdvancedOrderChanges changes = FAdvancedWnd->ApplyToOrder();
    if (changes.ratesFromProducts)
        FOrder->GetItems()->RefreshFiscalData(true);
    if (changes.baseCurrency)
        FProductsGrid->CurrencyChanged();
    if (changes.rowsShown)
        FProductsGrid->RefreshItems();
    if (changes.transactionRates)
        FProductsGrid->TaxOptionsChanged();
    FUi->IssuerFrame->UpdateIssuerText();
}

void TOrderWnd::DispatchOrReturn(int mode)
{
    Gxdataspace::TOrderItemsList* items = FOrder == nullptr ? nullptr : FOrder->GetItems();
    if (items == nullptr || items->CountNotDeleted() == 0)
        return;
    if (FOrder->GetId() == 0 && !Velmocommons::ConfirmMsg(Text("SaveOnDispatchAndReturnPrompt")))
        return;
    const auto moveMode = static_cast<TMoveMode>(mode);
    {
        Velmocommons::TWaitCursor wait;
        const QScopedValueRollback strict(FStrictChecks, true);
        if (!(FOrder->GetId() != 0 ? ValidateInput(true) : SaveObject(false)))
            return;
        if (moveMode == TMoveMode::Dispatch)
            items->SetOperationQuantitiesToRemaining(false);
        else
            items->SetOperationQuantitiesToDispatched(false);
        items->RefreshStockInfo(true);
    }
    FDispatchWnd->PrepareMoves(moveMode, *items, FOrder->Header<"undefined_recipient">().GetValue());
    if (FDispatchWnd->exec() != QDialog::Accepted)
        return;
    FDispatchWnd->ApplyMoves();
    std::string_view notice;
    try {
        notice = MoveOrderItems(Connection(), FSettings, *FOrder, moveMode, FDispatchWnd->StockOperation());
    } catch (...) {
        // The items are as before the operation again.
        FProductsGrid->RefreshItems();
        throw;
    }
    FProductsGrid->RefreshItems();
    UpdateControls();
    if (notice.empty())
        return;
    // The server stored the order as the window shows it.
    FStoredOnServer = true;
    RememberShownInput();
    if (RefreshLists)
        RefreshLists();
    Velmocommons::NotifyMsg(Text(std::string(notice).c_str()));
}

void TOrderWnd::CheckPlannedStocks()
{
    Gxdataspace::TOrderItemsList* items = FOrder == nullptr ? nullptr : FOrder->GetItems();
    if (items == nullptr)
        return;
    {
        Velmocommons::TWaitCursor wait;
        ValidateInput(false);
        items->RefreshStockInfo(true);
    }
    if (items->CountStockRecords() == 0) {
        Velmocommons::ErrorMsg(Text("ErrorNoPlannedStocksProducts"));
        return;
    }
    FPlannedStocksWnd->SetItems(*items);
    if (!FPlannedStocksChecked)
        FPlannedStocksWnd->ApplyDefaultSettings();
    FPlannedStocksWnd->Start();
    FPlannedStocksWnd->exec();
    FPlannedStocksChecked = true;
    FProductsGrid->RefreshItems();
}

void TOrderWnd::AddInvoice()
{
    Gxdataspace::TOrderItemsList* items = FOrder == nullptr ? nullptr : FOrder->GetItems();
    if (items == nullptr || !EditNewInvoice)
        return;
    if (items->CountNotDeleted() == 0) {
        Velmocommons::ErrorMsg(Text("ErrorCantInvoiceEmptyOrder"));
        return;
    }
    if (FOrder->GetId() == 0 && !Velmocommons::ConfirmMsg(Text("SaveOnAddInvoicePrompt")))
        return;
    {
        Velmocommons::TWaitCursor wait;
        const QScopedValueRollback strict(FStrictChecks, true);
        if (!(FOrder->GetId() != 0 ? ValidateInput(true) : SaveObject(false)))
            return;
    }
    const Clientsales::TGroupedInvoiceRun run{
        *FGroupedInvoiceWnd, static_cast<std::uint32_t>(FSettings.InvoiceType), FSettings.StorePaymentInformation,
        [this](Gxdataspace::TSaleDocument& invoice) { return EditNewInvoice(invoice, *this); }};
    // The dialog's choices make an invoice, not typed work on the order: Cancel asks no more than it
    // did before.
    const bool typedBefore = InputTyped();
    struct TKeepInput
    {
        TOrderWnd& window;
        bool typed;
        ~TKeepInput()
        {
            if (!typed)
                window.RememberShownInput();
        }
    } keepInput{*this, typedBefore};
    if (Clientsales::NewInvoiceInGroup(run, *FOrder) == 0)
        return;
    FInvoiceGroupFrame->Reload();
    if (RefreshLists)
        RefreshLists();
}

void TOrderWnd::keyPressEvent(QKeyEvent* event)
{
    // Only Save and Cancel close the order window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TObjectBaseWnd::keyPressEvent(event);
}

void TOrderWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWnd::showEvent(event);
    FUi->PageControl->setCurrentWidget(FUi->TSOrder);
    FSerialNoFrame->setFocus();
}

} // namespace Clientwarehouse
