/*
 * Edits one supply at a time: the constructor binds the controls to the supply's fields,
 * ShowDocument fills them and the rows, and TakeDocument writes them back. A receipt or return
 * starts in the rows frame and comes back by callback to AcceptOrReturnItems, which checks the
 * supply, lets the dispatch window set the quantities and calls MoveSupplyItems. The rows frame
 * only borrows the supply's list, so it has to let go of it before the supply goes.
 */
#include "client/warehouse/supplies/SupplyWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/warehouse/moves/DispatchAndReturnWnd.h"
#include "client/warehouse/rules/SupplyChecks.h"
#include "client/warehouse/supplies/SupplyItemsFrame.h"
#include "client/warehouse/supplies/SupplyStatusFrame.h"
#include "client/warehouse/supplies/SupplyStockMoves.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"

#include "ui_SupplyWnd.h" // made by uic from SupplyWnd.ui

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace Clientwarehouse {

namespace {

// The customers pick opens on the suppliers.
constexpr int SupplierPickRange = 2;

} // namespace

TSupplyWnd::TSupplyWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                       Clientdictionaries::TProductsPickWnd& productsPick,
                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TDocumentEditorBase({.section = "SupplyWnd", .outputs = Clientdocuments::TDocumentOutputs::None},
                          connection, settings, parent),
      FUi(std::make_unique<Ui::TSupplyWnd>())
{
    FObjectType = Gxdataspace::TSupply::TypeId;
    // The bindings below take the controls by reference, and these exist only once setupUi has
    // made them.
    FUi->setupUi(&AddFormBody());

    Clientnumbering::TSerialNoFrame& number = AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBSupply);
    BindIssueDate(*FUi->IssueDateFrame);
    HeaderBindings().Bind(FUi->EAgreement, Velmocommons::HeaderProp<"agreement">);
    BindIssuer(*FUi->RecipientFrame);
    BindParty(*FUi->SupplierFrame, customersPick);
    BindUndefinedParty(*FUi->CBUndefinedSupplier);
    HeaderBindings().Bind(FUi->MRemarks, Velmocommons::HeaderProp<"remarks">);
    // The status needs its own pair of functions, because the supply holds it unsigned and the
    // drop-down works with a signed number. A stored 2 selects the awaiting entry, and choosing
    // that entry writes 2 back.
    FSupplyData.Bind(
        [this](const Gxdataspace::TSupplyData& supply) {
            FUi->SupplyStatusFrame->SelectValue(
                static_cast<std::int32_t>(supply.Prop<"status">().GetValue()));
        },
        [this](Gxdataspace::TSupplyData& supply) {
            supply.Prop<"status">().SetValue(
                static_cast<std::uint32_t>(FUi->SupplyStatusFrame->GetSelectedValue()));
        });
    FSupplyData.Bind(FUi->PlannedDeliveryFrame, Velmocommons::Prop<"planned_delivery">);
    BindPages(*FUi->PageControl, *FUi->TSGeneral, *FUi->TSProducts);

    // The tab page is the parent and deletes the frame, so the window keeps a plain pointer.
    FItemsFrame = new TSupplyItemsFrame(productsPick, FUi->TSProducts);
    FUi->ProductsLayout->addWidget(FItemsFrame);
    // This runs inside a Qt signal, which an exception must not pass through, so the command is
    // guarded.
    FItemsFrame->OnAcceptOrReturn = [this](TSupplyItemsFrame&, int mode) {
        Velmocommons::RunGuarded([this, mode] { AcceptOrReturnItems(mode); });
    };
    FItemsFrame->OnBeforePick = [this](TSupplyItemsFrame&) { return SupplierForPick(); };
    FUi->PlannedDeliveryFrame->SetEditable(true);
    FUi->PlannedDeliveryFrame->SetShowClear(true);
    FUi->SupplierFrame->FPickRelationRange = SupplierPickRange;
    FUi->SupplierFrame->FOnShowPage = [this](Clientdictionaries::TCustomerFrame&) {
        FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
    };
    FDispatchWnd = new TDispatchAndReturnWnd(Store().Connection(), settings, this);
    // The number field made here follows the status in the tab order.
    QWidget::setTabOrder(FUi->SupplyStatusFrame, &number);
    QWidget::setTabOrder(&number, FUi->IssueDateFrame);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1000, 640);
    // The hook comes last, so it gets a window with its controls, bindings and rows frame in
    // place.
    Velmocommons::EditWindowHooks().WindowCreated(*this);
}

TSupplyWnd::~TSupplyWnd()
{
    // The child widgets are still alive here, as the QWidget destructor deletes them later, so the
    // frame can drop the rows before the base goes.
    FItemsFrame->SetObjectList(nullptr);
}

Gxdataspace::TSupply* TSupplyWnd::Supply() const
{
    // Null while no supply is open; UpdateControls, SupplierForPick and AcceptOrReturnItems test
    // for it.
    return DocumentAs<Gxdataspace::TSupply>();
}

void TSupplyWnd::OnShellLoaded()
{
    // The base goes first. The rows frame already took its texts in its constructor and takes them
    // again now that the shell has loaded.
    TDocumentEditorBase::OnShellLoaded();
    FUi->SupplyStatusFrame->Rebuild(true);
    FItemsFrame->ApplyTexts();
}

void TSupplyWnd::ShowDocument(bool firstTime)
{
    Gxdataspace::TSupply& supply = *Supply();
    FSupplyData.Show(*supply.GetSupplyData());
    Gxdataspace::TSupplyItemsList* items = supply.GetItems();
    // The rows' products linked by name and their stock items, asked quietly.
    if (firstTime && items != nullptr && items->CountNotDeleted() > 0) {
        // Only the first showing of a supply asks the server; later ones show the rows as they
        // are. It happens before the frame gets the list, so the rows appear complete.
        items->RefreshFiscalData(Store().Sender(), true);
        items->RefreshStockInfo(Store().Sender(), false);
    }
    FItemsFrame->SetObjectList(items);
    FItemsFrame->RefreshItems();
}

bool TSupplyWnd::TakeDocument(bool validate)
{
    Gxdataspace::TSupply& supply = *Supply();
    FSupplyData.Take(*supply.GetSupplyData());
    // An undefined supplier keeps nothing of the one typed before.
    if (supply.Header<"undefined_recipient">().GetValue())
        supply.GetRecipient()->ClearValues();
    // The result is true whatever the rows hold; questions about missing data come from
    // DocumentChecks.
    FItemsFrame->ValidateItems(validate);
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TSupplyWnd::DocumentChecks() const
{
    // The checks read the supply and not the controls, so the controls must have been taken over
    // before.
    return FailingSupplyChecks(SupplyCheckFactsOf(*Supply(), StrictChecks()));
}

void TSupplyWnd::UpdateControls()
{
    FUi->SupplierFrame->setEnabled(Supply() != nullptr &&
                                   !Supply()->Header<"undefined_recipient">().GetValue());
}

std::string TSupplyWnd::SupplierForPick()
{
    if (Supply() == nullptr)
        return {};
    // A supplier just typed counts, because the controls are applied before the name is read. For
    // an undefined supplier TakeDocument clears the recipient, so the name is empty and the pick
    // is not narrowed.
    ApplyControls(false);
    return Supply()->GetRecipient()->Prop<"name">().GetValue();
}

void TSupplyWnd::AcceptOrReturnItems(int mode)
{
    Gxdataspace::TSupply* supply = Supply();
    Gxdataspace::TSupplyItemsList* items = supply == nullptr ? nullptr : supply->GetItems();
    if (items == nullptr || items->CountNotDeleted() == 0)
        return;
    // Id 0 marks a supply not stored yet. The user is asked first, since going on saves it.
    if (supply->GetId() == 0 && !Velmocommons::ConfirmMsg(Text("SaveOnAcceptAndReturnPrompt")))
        return;
    const auto moveMode = static_cast<TMoveMode>(mode);
    {
        Velmocommons::TWaitCursor wait;
        // The checks come before any quantity is touched, so a supply that fails them keeps its
        // rows as they were.
        if (!CheckedForCommand())
            return;
        // The dispatch window opens with the largest sensible move: with 10 ordered and 8
        // received, a receipt proposes 2 and a return 8.
        if (moveMode == TMoveMode::Acceptance)
            items->SetOperationQuantitiesToRemaining(false);
        else
            items->SetOperationQuantitiesToAccepted(false);
        // The stocks are read again just before the dispatch window uses the rows. The block ends
        // here so that the wait cursor is gone while that window is open.
        items->RefreshStockInfo(Store().Sender(), true);
    }
    FDispatchWnd->PrepareMoves(moveMode, *items, supply->Header<"undefined_recipient">().GetValue());
    // On cancel nothing has been received or returned, as the received quantities change later, in
    // MoveSupplyItems.
    if (FDispatchWnd->exec() != QDialog::Accepted)
        return;
    // Puts the user's quantities into the rows, where MoveSupplyItems reads them, so it has to
    // come first.
    FDispatchWnd->ApplyMoves();
    std::string_view notice;
    try {
        notice = MoveSupplyItems(Connection(), Settings(), *supply, moveMode, FDispatchWnd->StockOperation());
    } catch (...) {
        // The rows are as before the operation again.
        FItemsFrame->RefreshItems();
        throw;
    }
    // Redrawn before the notice is looked at: an operation that skips the stocks gives no notice
    // but still changes the received quantities. Such a supply is not marked as stored.
    FItemsFrame->RefreshItems();
    if (notice.empty())
        return;
    // The server stored the supply as the window shows it.
    StoredByCommand();
    // A string_view need not end in a zero, so it is copied into a string before c_str.
    Velmocommons::NotifyMsg(Text(std::string(notice).c_str()));
}

void TSupplyWnd::hideEvent(QHideEvent* event)
{
    // ShowDocument gives the frame its list again when the window next shows a supply.
    TDocumentEditorBase::hideEvent(event);
    // The rows list belongs to the supply, which the window lets go of when it closes.
    FItemsFrame->SetObjectList(nullptr);
}

} // namespace Clientwarehouse
