/*
 * Runs the availability check over an order's items and, on request, lowers their ordered
 * quantities. The owner passes the list with SetItems and calls Start, which fills the grid and
 * makes the first check; BCheck repeats it with the current choices through Verify, and BCorrect
 * goes through Adjust, which writes the quantities and checks again. The steps share the items
 * behind FItems: their move quantity, availableQuantity, shortage and selection serve as working
 * values between the calls. The dialog's end, in done, clears the moves and the shortage marks.
 */
#include "client/warehouse/moves/PlannedStocksWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/warehouse/moves/PlannedStocksFrame.h"
#include "client/warehouse/moves/StocksAvailabilityFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_PlannedStocksWnd.h" // made by uic from PlannedStocksWnd.ui

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientwarehouse {

namespace {

constexpr const char* PlannedStocksSection = "PLANNEDSTOCKSWND";

// Visits the items that count for this window, in list order. Deleted items and those without a
// stock item are skipped, so their quantities stay untouched by the steps below.
template <typename TVisit> void ForEachShownItem(Gxdataspace::TOrderItemsList& items, TVisit visit)
{
    for (int index = 0; index < items.GetItemCount(); ++index) {
        Gxdataspace::TOrderItem* item = items.GetOrderItem(index);
        if (item != nullptr && !item->IsDeleted() && item->stockItemId != 0)
            visit(*item);
    }
}

} // namespace

TPlannedStocksWnd::TPlannedStocksWnd(Clientcommons::TServerConnection& connection,
                                     Companysettings::TMySettings& settings, QWidget* parent)
    : TBaseForm(PlannedStocksSection, parent), FStore(connection), FSettings(settings),
      FUi(std::make_unique<Ui::TPlannedStocksWnd>())
{
    setObjectName(QStringLiteral("PlannedStocksWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    setMinimumSize(800, 600);
    FUi->StocksAvailabilityOrderedFrame->SetKind(TStocksAvailabilityFrame::TKind::Ordered);
    FUi->StocksAvailabilitySuppliesFrame->SetKind(TStocksAvailabilityFrame::TKind::Supplies);
    // A tick changes the number of checked rows, on which BCorrect depends.
    FUi->PlannedStocksFrame->OnObjectChanged = [this](Velmocommons::TObjectsFrame&, Datacore::TBasicDataObject&, int) {
        UpdateControls();
    };
    for (QCheckBox* box : {FUi->CBOrdered, FUi->CBSupplies})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(FUi->BDefaultSettings, &QPushButton::clicked, this, [this] { ApplyDefaultSettings(); });
    connect(FUi->BCheck, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { Verify(); }); });
    connect(FUi->BCorrect, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { Adjust(); }); });
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

// The frame is a child widget and is deleted after this body, by the QWidget destructor. Detaching
// the list here means it holds no items of the order by then.
TPlannedStocksWnd::~TPlannedStocksWnd()
{
    FUi->PlannedStocksFrame->SetObjectList(nullptr);
}

TPlannedStocksFrame& TPlannedStocksWnd::Frame() const
{
    return *FUi->PlannedStocksFrame;
}

void TPlannedStocksWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(PlannedStocksSection, "PlannedStocksWnd")));
    // Rebuild also sets the date to now, so dates from ApplyDefaultSettings last only if they are
    // applied after this.
    FUi->StocksAvailabilityOrderedFrame->Rebuild();
    FUi->StocksAvailabilitySuppliesFrame->Rebuild();
}

// Keeps a pointer, not a copy: the list must live as long as the window works with it. The grid
// shows the new items after the next Start.
void TPlannedStocksWnd::SetItems(Gxdataspace::TOrderItemsList& items)
{
    FItems = &items;
}

Velmocommons::TDateTime TPlannedStocksWnd::CompletionDate() const
{
    const Gxdataspace::TOrder* order = FItems == nullptr ? nullptr : FItems->GetOrder();
    // Gives 0 when there is no list or the list has no order; the rules then receive 0 as the
    // completion date.
    return order == nullptr ? 0 : order->GetOrderData()->Prop<"completion_date">().GetValue();
}

void TPlannedStocksWnd::ApplyDefaultSettings()
{
    const TPlannedStocksChoice choice = DefaultPlannedStocksChoice(
        FSettings.OrderStocksAvailability, static_cast<std::int32_t>(FSettings.OrderStocksAvailabilityOrdered),
        static_cast<std::int32_t>(FSettings.OrderStocksAvailabilitySupplies), CompletionDate(), Velmocommons::Now());
    FUi->CBOrdered->setChecked(choice.ordered);
    FUi->CBSupplies->setChecked(choice.supplies);
    FUi->StocksAvailabilityOrderedFrame->SelectScope(choice.orderedScope);
    FUi->StocksAvailabilitySuppliesFrame->SelectScope(choice.suppliesScope);
    FUi->StocksAvailabilityOrderedFrame->SetDate(choice.orderedDate);
    FUi->StocksAvailabilitySuppliesFrame->SetDate(choice.suppliesDate);
    // setChecked signals a change of state only. When both boxes already had the wanted state no
    // signal has updated the controls, so it is done here.
    UpdateControls();
}

TPlannedStocksChoice TPlannedStocksWnd::Choice() const
{
    // Filled by position: the two flags, the two scopes, then the two dates, ordered before
    // supplies each time. Swapping a pair would still compile and exchange the meaning of the
    // choices.
    return {FUi->CBOrdered->isChecked(),
            FUi->CBSupplies->isChecked(),
            FUi->StocksAvailabilityOrderedFrame->Scope(),
            FUi->StocksAvailabilitySuppliesFrame->Scope(),
            FUi->StocksAvailabilityOrderedFrame->Date(),
            FUi->StocksAvailabilitySuppliesFrame->Date()};
}

void TPlannedStocksWnd::Start()
{
    Velmocommons::TWaitCursor wait;
    TPlannedStocksFrame& frame = Frame();
    // SetupColumns clears the columns, so the list is detached first and attached again once the
    // columns stand.
    frame.SetObjectList(nullptr);
    frame.SetupColumns();
    frame.SetObjectList(FItems);
    if (FItems != nullptr) {
        // Clears what an earlier run left on the items before the rows are first drawn from them.
        ForEachShownItem(*FItems, [](Gxdataspace::TOrderItem& item) {
            item.SetQuantity(0);
            item.shortage = false;
        });
    }
    frame.RefreshItems();
    CheckAvailability();
    UpdateControls();
}

// Needs FItems, which both callers test first. The available quantity must be current by now, and
// the full remaining quantity replaces whatever move an earlier check left.
void TPlannedStocksWnd::SetMovesToPending()
{
    ForEachShownItem(*FItems, [](Gxdataspace::TOrderItem& item) {
        item.availableQuantity = UsableAvailability(item.availableQuantity);
        item.SetQuantity(item.GetRemainingQuantity());
    });
}

void TPlannedStocksWnd::CheckAvailability()
{
    if (FItems == nullptr)
        return;
    // The order of these steps matters. The request renews the available quantities,
    // SetMovesToPending sets the moves to be held against them, and the shortage marks are read
    // after CheckStockQuantities. The rows are updated last, from the finished items.
    FItems->RefreshStockInfoWithOptions(FStore.Sender(), PlannedStocksRequest(Choice(), CompletionDate()));
    SetMovesToPending();
    FItems->CheckStockQuantities(false, false);
    // Replaces the ticks the user made: after a check the selection follows the shortage.
    ForEachShownItem(*FItems, [](Gxdataspace::TOrderItem& item) { item.SetSelected(item.shortage); });
    Frame().UpdateAllItems();
    // Two rows may share a stock item with just one of them short. The line above then selects
    // that one, and this call ticks the other as well, so that a correction covers both.
    Frame().SyncAllChecks();
}

void TPlannedStocksWnd::UpdateControls()
{
    // Adjust works on ticked rows, so the button follows their number. Whatever changes the ticks
    // has to end in a call of this method.
    FUi->BCorrect->setEnabled(Frame().GetCheckedCount() > 0);
    FUi->StocksAvailabilityOrderedFrame->setEnabled(FUi->CBOrdered->isChecked());
    FUi->StocksAvailabilitySuppliesFrame->setEnabled(FUi->CBSupplies->isChecked());
}

void TPlannedStocksWnd::Verify()
{
    // The refusal is the key of a text in this window's section, and empty when the choice is
    // acceptable. A refused choice leaves the grid with the results of the last check.
    const std::string_view refusal = PlannedStocksRefusal(Choice(), CompletionDate());
    if (!refusal.empty()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(PlannedStocksSection, refusal));
        return;
    }
    Velmocommons::TWaitCursor wait;
    CheckAvailability();
    UpdateControls();
}

void TPlannedStocksWnd::Adjust()
{
    // The question comes last, so the user is asked only when there is a ticked row to correct.
    if (FItems == nullptr || Frame().GetCheckedCount() == 0 ||
        !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(PlannedStocksSection, "CorrectPrompt")))
        return;
    Velmocommons::TWaitCursor wait;
    Frame().ValidateItems(false);
    // Starts again from the full remaining quantities, because the loop below reads the moves as
    // the next call leaves them.
    SetMovesToPending();
    FItems->CheckStockQuantities(true, true);
    ForEachShownItem(*FItems, [](Gxdataspace::TOrderItem& item) {
        Gxdataspace::TProductQuantity* quantity = item.GetQuantityObject();
        // An unticked item keeps its ordered quantity, even if it is short.
        if (!item.IsSelected() || quantity == nullptr)
            return;
        quantity->Prop<"value">().SetValue(AdjustedOrderedQuantity(
            item.GetOrderedQuantity(), item.Prop<"dispatched_qty">().GetValue(), item.GetQuantity()));
        // Replaces the resolution that belonged to the old value; ObjectToItem passes the same -1
        // to the formatting when an item has no quantity object.
        quantity->Prop<"resolution">().SetValue(-1);
    });
    // The new ordered quantities change what remains to dispatch, so moves, shortages and ticks
    // are worked out anew. Rows that are still short end up ticked again.
    CheckAvailability();
    UpdateControls();
}

// QDialog's accept and reject both come through here, so the working values are cleared however
// the dialog is closed. Quantities written by Adjust stay.
void TPlannedStocksWnd::done(int result)
{
    if (FItems != nullptr) {
        ForEachShownItem(*FItems, [](Gxdataspace::TOrderItem& item) {
            item.SetQuantity(0);
            item.shortage = false;
        });
    }
    TBaseForm::done(result);
}

} // namespace Clientwarehouse
