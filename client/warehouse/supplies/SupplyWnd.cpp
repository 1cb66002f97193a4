#include "client/warehouse/supplies/SupplyWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/framework/editwindows/ActionPanel.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/DocumentDateQuestion.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/warehouse/moves/DispatchAndReturnWnd.h"
#include "client/warehouse/rules/SupplyChecks.h"
#include "client/warehouse/supplies/SupplyItemsFrame.h"
#include "client/warehouse/supplies/SupplyStatusFrame.h"
#include "client/warehouse/supplies/SupplyStockMoves.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_SupplyWnd.h" // made by uic from SupplyWnd.ui

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The customers pick opens on the suppliers.
constexpr int SuppliersRange = 2;

} // namespace

TSupplyWnd::TSupplyWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                       Clientdictionaries::TProductsPickWnd& productsPick,
                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TObjectBaseWnd("SupplyWnd", connection, parent), FSettings(settings), FUi(std::make_unique<Ui::TSupplyWnd>())
{
    setObjectName(QStringLiteral("SupplyWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FObjectType = Gxdataspace::TSupply::TypeId;
    auto* layout = new QVBoxLayout(this);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    layout->addWidget(body, 1);
    Velmocommons::TActionPanel actions = Velmocommons::AddActionPanel(*this, *layout);
    actions.Buttons->addStretch(1);
    Velmocommons::AddSaveAndCancel(*this, actions);
    FSave = actions.Save;
    FCancel = actions.Cancel;

    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, Settings(), FUi->GBSupply);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FItemsFrame = new TSupplyItemsFrame(productsPick, FUi->TSProducts);
    FUi->ProductsLayout->addWidget(FItemsFrame);
    FItemsFrame->OnAcceptOrReturn = [this](TSupplyItemsFrame&, int mode) {
        Velmocommons::RunGuarded([this, mode] { AcceptOrReturnItems(mode); });
    };
    FItemsFrame->OnBeforePick = [this](TSupplyItemsFrame&) { return SupplierForPick(); };
    FUi->IssueDateFrame->SetEditable(true);
    FUi->PlannedDeliveryFrame->SetEditable(true);
    FUi->PlannedDeliveryFrame->SetShowClear(true);
    FUi->RecipientFrame->BEdit->setVisible(false);
    FUi->RecipientFrame->BDefault->setVisible(false);
    Clientdictionaries::TCustomerFrame& supplier = *FUi->SupplierFrame;
    supplier.FPickWnd = customersPick;
    supplier.FPickRelationRange = SuppliersRange;
    supplier.SetKind(Clientdictionaries::DocumentPartyKind);
    supplier.SetShowPickButtons(customersPick != nullptr);
    supplier.FOnShowPage = [this](Clientdictionaries::TCustomerFrame&) {
        FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
    };
    FDispatchWnd = new TDispatchAndReturnWnd(settings, this);
    connect(FUi->CBUndefinedSupplier, &QCheckBox::toggled, this, &TSupplyWnd::UndefinedSupplierToggled);
    // The number field made here follows the status in the tab order.
    QWidget::setTabOrder(FUi->SupplyStatusFrame, FSerialNoFrame);
    QWidget::setTabOrder(FSerialNoFrame, FUi->IssueDateFrame);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1000, 640);
}

TSupplyWnd::~TSupplyWnd()
{
    FItemsFrame->SetObjectList(nullptr);
}

bool TSupplyWnd::CanCloseOnOk()
{
    FStrictChecks = false;
    return TObjectBaseWnd::CanCloseOnOk();
}

std::string TSupplyWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

void TSupplyWnd::OnShellLoaded()
{
    TObjectBaseWnd::OnShellLoaded();
    FSave->setText(ToQString(Velmocommons::GTL_LngStr("OBJECTBASEWND", "BSave")));
    FCancel->setText(ToQString(Velmocommons::GTL_LngStr("OBJECTBASEWND", "BCancel")));
    FUi->SupplyStatusFrame->Rebuild(true);
    FUi->RecipientFrame->ApplyTexts();
    FItemsFrame->ApplyTexts();
    UpdateCaption();
}

void TSupplyWnd::UpdateCaption()
{
    std::string caption = Text("SupplyWnd");
    if (FSupply != nullptr && FSupply->IsReadOnly())
        caption = Velmocommons::GTL_LngStr("OBJECTBASEWNDEX", "ReadOnlyCaption", caption);
    setWindowTitle(ToQString(caption));
}

void TSupplyWnd::SetEditMode(int mode)
{
    TObjectBaseWnd::SetEditMode(mode);
    FStoredOnServer = false;
    FSupply = dynamic_cast<Gxdataspace::TSupply*>(FObject);
    // The supply loads with its rows, which the store's single-object load leaves out.
    if (FSupply != nullptr && mode == 1 && FObjectId != 0)
        FSupply->LoadFromServer(FLoadReadOnly ? 0 : 2);
    FSave->setEnabled(FSupply != nullptr && !FSupply->IsReadOnly());
    ObjectToControls(true);
}

void TSupplyWnd::ObjectToControls(bool firstTime)
{
    if (FSupply == nullptr)
        return;
    {
        const QScopedValueRollback loading(FLoading, true);
        Gxdataspace::TSupply& supply = *FSupply;
        const Gxdataspace::TSupplyData& data = *supply.GetSupplyData();
        FUi->SupplyStatusFrame->SelectValue(static_cast<std::int32_t>(data.Prop<"status">().GetValue()));
        FSerialNoFrame->SetDocument(&supply, 0);
        FUi->IssueDateFrame->SetDate(supply.Header<"date_of_issue">().GetValue());
        FUi->PlannedDeliveryFrame->SetDate(data.Prop<"planned_delivery">().GetValue());
        FUi->EAgreement->setText(ToQString(supply.Header<"agreement">().GetValue()));
        FUi->RecipientFrame->SetDocument(&supply);
        FUi->RecipientFrame->ReloadIssuer();
        FUi->SupplierFrame->FCustomer = supply.GetRecipient();
        FUi->SupplierFrame->FDocument = &supply;
        FUi->SupplierFrame->ObjectToControls();
        FUi->CBUndefinedSupplier->setChecked(supply.Header<"undefined_recipient">().GetValue());
        FUi->MRemarks->setPlainText(ToQString(supply.Header<"remarks">().GetValue()));
        Gxdataspace::TSupplyItemsList* items = supply.GetItems();
        // The rows' products linked by name and their stock items, asked quietly.
        if (firstTime && items != nullptr && items->CountNotDeleted() > 0) {
            items->RefreshFiscalData(true);
            items->RefreshStockInfo(false);
        }
        FItemsFrame->SetObjectList(items);
        FItemsFrame->RefreshItems();
    }
    UpdateSupplierEnabled();
    UpdateCaption();
}

bool TSupplyWnd::ApplyControls(bool validate)
{
    if (FSupply == nullptr)
        return false;
    Gxdataspace::TSupply& supply = *FSupply;
    Gxdataspace::TSupplyData& data = *supply.GetSupplyData();
    data.Prop<"status">().SetValue(static_cast<std::uint32_t>(FUi->SupplyStatusFrame->GetSelectedValue()));
    supply.Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    supply.Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    data.Prop<"planned_delivery">().SetValue(FUi->PlannedDeliveryFrame->GetDate());
    supply.Header<"agreement">().SetValue(ToStdString(FUi->EAgreement->text().trimmed()));
    FUi->RecipientFrame->CommitIssuer();
    FUi->SupplierFrame->ControlsToObject();
    const bool undefined = FUi->CBUndefinedSupplier->isChecked();
    supply.Header<"undefined_recipient">().SetValue(undefined);
    if (undefined)
        supply.GetRecipient()->ClearValues();
    supply.Header<"remarks">().SetValue(ToStdString(FUi->MRemarks->toPlainText().trimmed()));
    FItemsFrame->ValidateItems(validate);
    if (!validate)
        return true;
    return Companysettingspages::ConfirmDocumentDate(Connection(), supply) && AskSupplyChecks();
}

bool TSupplyWnd::AskSupplyChecks()
{
    const std::optional<Clientcommons::TDocumentCheck> stopped = Clientcommons::WalkDocumentChecks(
        FailingSupplyChecks(SupplyCheckFactsOf(*FSupply, FStrictChecks)), FStrictChecks,
        [this](const char* warningKey) { Velmocommons::ErrorMsg(Text(warningKey)); },
        [this](const Clientcommons::TDocumentCheck& check) {
            return Velmocommons::MsgBox(Text(check.promptKey),
                                        Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
                   Velmocommons::IDYES;
        });
    if (stopped)
        OpenPage(stopped->page);
    return !stopped;
}

void TSupplyWnd::OpenPage(Clientcommons::TDocumentPage page)
{
    if (page == Clientcommons::TDocumentPage::Items) {
        FUi->PageControl->setCurrentWidget(FUi->TSProducts);
        return;
    }
    FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
    FSerialNoFrame->setFocus();
}

bool TSupplyWnd::SaveObject(bool closing)
{
    Velmocommons::TWaitCursor wait;
    if (!ValidateInput(true))
        return false;
    if (FSupply->GetId() != 0) {
        FSupply->SetSaveColumns(FSupply->GetSaveColumns());
        Store().Update(*FSupply);
    } else {
        FObjectId = Store().Insert(*FSupply);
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

void TSupplyWnd::UpdateSupplierEnabled()
{
    FUi->SupplierFrame->setEnabled(FSupply != nullptr && !FSupply->Header<"undefined_recipient">().GetValue());
}

void TSupplyWnd::UndefinedSupplierToggled(bool checked)
{
    if (FSupply == nullptr || FLoading)
        return;
    FSupply->Header<"undefined_recipient">().SetValue(checked);
    UpdateSupplierEnabled();
}

std::string TSupplyWnd::SupplierForPick()
{
    if (FSupply == nullptr)
        return {};
    ApplyControls(false);
    return FSupply->GetRecipient()->Prop<"name">().GetValue();
}

void TSupplyWnd::AcceptOrReturnItems(int mode)
{
    Gxdataspace::TSupplyItemsList* items = FSupply == nullptr ? nullptr : FSupply->GetItems();
    if (items == nullptr || items->CountNotDeleted() == 0)
        return;
    if (FSupply->GetId() == 0 && !Velmocommons::ConfirmMsg(Text("SaveOnAcceptAndReturnPrompt")))
        return;
    const auto moveMode = static_cast<TMoveMode>(mode);
    {
        Velmocommons::TWaitCursor wait;
        const QScopedValueRollback strict(FStrictChecks, true);
        if (!(FSupply->GetId() != 0 ? ValidateInput(true) : SaveObject(false)))
            return;
        if (moveMode == TMoveMode::Acceptance)
            items->SetOperationQuantitiesToRemaining(false);
        else
            items->SetOperationQuantitiesToAccepted(false);
        items->RefreshStockInfo(true);
    }
    FDispatchWnd->PrepareMoves(moveMode, *items, FSupply->Header<"undefined_recipient">().GetValue());
    if (FDispatchWnd->exec() != QDialog::Accepted)
        return;
    FDispatchWnd->ApplyMoves();
    std::string_view notice;
    try {
        notice = MoveSupplyItems(Connection(), FSettings, *FSupply, moveMode, FDispatchWnd->StockOperation());
    } catch (...) {
        // The rows are as before the operation again.
        FItemsFrame->RefreshItems();
        throw;
    }
    FItemsFrame->RefreshItems();
    if (notice.empty())
        return;
    // The server stored the supply as the window shows it.
    FStoredOnServer = true;
    RememberShownInput();
    if (RefreshLists)
        RefreshLists();
    Velmocommons::NotifyMsg(Text(std::string(notice).c_str()));
}

void TSupplyWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWnd::showEvent(event);
    FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
    FSerialNoFrame->setFocus();
}

void TSupplyWnd::hideEvent(QHideEvent* event)
{
    TObjectBaseWnd::hideEvent(event);
    // The rows list belongs to the supply, which the window lets go of when it closes.
    FItemsFrame->SetObjectList(nullptr);
}

} // namespace Clientwarehouse
