#include "client/warehouse/orders/OrderWnd.h"

#include "client/dictionaries/assistants/CustomerAssistantsFrame.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/frames/PaymentTermsFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "client/warehouse/orders/AdvancedOrderWnd.h"
#include "client/warehouse/orders/MaterialsFrame.h"
#include "client/warehouse/orders/OrderChoiceFrames.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_OrderWnd.h" // made by uic from OrderWnd.ui

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The sets of ready texts the three remarks offer.
constexpr std::uint32_t RemarksTexts = 6;
constexpr std::uint32_t ProductionRemarksTexts = 7;
constexpr std::uint32_t ManagementRemarksTexts = 8;

QPushButton* ActionButton(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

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
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ActionPanel"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    FSave = ActionButton("BSave", "Zapisz", panel);
    FCancel = ActionButton("BCancel", "Anuluj", panel);
    buttons->addWidget(FSave);
    buttons->addWidget(FCancel);
    layout->addWidget(panel);
    connect(FSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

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
    struct TLoading
    {
        bool& flag;
        explicit TLoading(bool& loading) : flag(loading) { flag = true; }
        ~TLoading() { flag = false; }
    };
    {
        const TLoading loading(FLoading);
        Gxdataspace::TOrder& order = *FOrder;
        Gxdataspace::TOrderData& data = *order.GetOrderData();
        FUi->OrderTypeFrame->SelectValue(static_cast<std::int32_t>(data.Prop<"type">().GetValue()));
        FUi->OrderStatusFrame->SelectValue(static_cast<std::int32_t>(data.Prop<"status">().GetValue()));
        FSerialNoFrame->SetDocument(&order, 0);
        FUi->IssueDateFrame->SetDate(order.Header<"date_of_issue">().GetValue());
        FUi->CompletionDateFrame->SetDate(data.Prop<"completion_date">().GetValue());
        if (firstTime)
            FUi->CustomerAssistantsFrame->LoadAssistants();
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
        if (firstTime && items != nullptr && items->CountNotDeleted() > 0)
            items->RefreshStockInfo(false);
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
    return AskOrderChecks(OrderCheckFactsOf(order, false));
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

void TOrderWnd::done(int result)
{
    if (result == QDialog::Accepted) {
        TObjectBaseWnd::done(result);
        return;
    }
    try {
        if (!CanCloseOnCancel())
            return;
    } catch (const std::exception& error) {
        Velmocommons::ErrorMsg(error.what());
        return;
    }
    // What reached the server during the showing stays there: the caller refreshes its lists.
    TBaseForm::done(FStoredOnServer || Printed() ? QDialog::Accepted : result);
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
