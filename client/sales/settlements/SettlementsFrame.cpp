/*
 * Carries settlements between their list and a grid of tick, reason and amount. ObjectToItem fills
 * a row's cells from its settlement and ItemToObject parses them back; CellEdited runs the second
 * leniently and then the first, so a left cell shows what was stored. Called with validate set,
 * ItemToObject also reports a fault and moves to the refused cell. FReasonTranslations is read in
 * SetupColumns, so a dialog set later has no effect until the columns are set up again.
 */
#include "client/sales/settlements/SettlementsFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/rules/SettlementRows.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_SettlementsFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace Clientsales {

namespace {

constexpr std::string_view SettlementsSection = "SETTLEMENTSFRAME";
// The edit button's picture of translations (the pictures of the smart list's edit buttons).
constexpr int TranslationsPicture = 4;

// Unchecked cast: it holds because SetObjectList lets no list but a settlements list in. A row
// without data gives null, which the callers test.
Gxdataspace::TSettlement* SettlementOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TSettlement*>(item.Data);
}

// The object name is the text's key, so renaming a button in the form also changes the text looked
// up.
QString SettlementText(const QWidget& widget)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(SettlementsSection, Velmocommons::ToStdString(widget.objectName())));
}

} // namespace

TSettlementsFrame::TSettlementsFrame(QWidget* parent)
    : TObjectsFrame(parent), FUi(std::make_unique<Ui::TSettlementsFrame>())
{
    setObjectName(QStringLiteral("SettlementsFrame"));
    // In a dialog, Enter can press an auto-default button, and Enter also ends a cell's edit.
    BAdd->setAutoDefault(false);
    SBPick->hide();
    // Beside Add, in the base frame's button row below its list.
    auto* commands = new QWidget(this);
    FUi->setupUi(commands);
    // Depends on the base frame's layout: its item 1 must be the horizontal button row, and index
    // 2 in that row is the place for these buttons.
    qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout())->insertWidget(2, commands);
    // Runs after setupUi, which creates the three row buttons and gives them the names used as
    // keys.
    for (QPushButton* button : {BAdd, FUi->BUp, FUi->BDown, FUi->BDelete})
        button->setText(SettlementText(*button));
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    ListView().AllowControlsInGrid = true;
    ListView().OnEndEditing = [this](TItem& item, int column) {
        Velmocommons::RunGuarded([&] { CellEdited(item, column); });
    };
    connect(FUi->BUp, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { MoveCheckedUp(); }); });
    connect(FUi->BDown, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { MoveCheckedDown(); }); });
    connect(FUi->BDelete, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { DeleteChecked(); }); });
}

TSettlementsFrame::~TSettlementsFrame() = default;

void TSettlementsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TSettlement* settlement = SettlementOf(item);
    if (settlement == nullptr)
        return;
    item.SetValues(ReasonColumn, Velmocommons::ToQString(settlement->Prop<"reason">().GetValue()));
    item.SetValues(AmountColumn, Velmocommons::ToQString(Velmocommons::CurrencyToLocalText(
                                     settlement->Prop<"amount">().GetValue(), 2, Velmocommons::UserFormatSettings())));
}

// False comes back only from a strict call that found a fault. The settlement is written before
// that check, so a refused row has already stored its reason; when row.amount is empty the
// settlement keeps its earlier amount.
bool TSettlementsFrame::ItemToObject(TItem& item, bool validate)
{
    Gxdataspace::TSettlement* settlement = SettlementOf(item);
    if (settlement == nullptr)
        return true;
    const TSettlementRow row =
        ReadSettlementRow(Velmocommons::ToStdString(item.GetValues(ReasonColumn).toString()),
                          Velmocommons::ToStdString(item.GetValues(AmountColumn).toString()), validate);
    if (row.amount)
        settlement->Prop<"amount">().SetValue(*row.amount);
    settlement->Prop<"reason">().SetValue(row.reason);
    if (!validate || row.fault == TSettlementFault::None)
        return true;
    // NoAmount picks both the message and the cell to focus. Rows are counted from 1 for the user:
    // the item at index 1 is named as row 2.
    const bool noAmount = row.fault == TSettlementFault::NoAmount;
    item.ScrollIntoView();
    Velmocommons::ErrorMsg(noAmount ? Velmocommons::GTL_LngStr(SettlementsSection, "ErrorNoAmount", std::to_string(item.Index() + 1))
                                    : Velmocommons::GTL_LngStr(SettlementsSection, "ErrorNoReason"));
    FocusCell(item, noAmount ? AmountColumn : ReasonColumn);
    return false;
}

void TSettlementsFrame::SetupColumns()
{
    ListView().SetShowColumnHeaders(false);
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    ListView().SetShowColumnHeaders(true);
    // The order of the Add calls fixes the indexes: the tick gets 0, the reason 1 and the amount
    // 2, which ReasonColumn and AmountColumn must match.
    Listcontrols::TSmartListColumn& check = columns.Add();
    check.Editable = true;
    check.SetDataType(Listcontrols::dtCheck);
    check.EditMode = Listcontrols::emCheckBox;
    Listcontrols::TSmartListColumn& reason = columns.Add();
    reason.Editable = true;
    reason.SetCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr(SettlementsSection, "REASON_COL")));
    reason.ShowEditButton = FReasonTranslations != nullptr;
    reason.EditDialog = FReasonTranslations;
    reason.EditButtonPicture = TranslationsPicture;
    Listcontrols::TSmartListColumn& amount = columns.Add();
    amount.Editable = true;
    amount.SetCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr(SettlementsSection, "AMOUNT_COL")));
    amount.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetColumnLayout({0.05, 0.75, 0.2});
}

void TSettlementsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TSettlementsList*>(list));
}

void TSettlementsFrame::FocusCell(TItem& item, int column)
{
    // A grid's text cell has no editor until typed into: the cell is selected in the focused list.
    item.Select(column);
    ListView().setFocus(Qt::OtherFocusReason);
}

void TSettlementsFrame::CellEdited(TItem& item, int column)
{
    // A change in the tick column writes nothing to the settlement.
    if (column != ReasonColumn && column != AmountColumn)
        return;
    // Reads both cells, whichever was left. The amount is tested next even after an edit of the
    // reason, because ObjectToItem rewrites both cells and would replace an unreadable amount with
    // the stored one.
    ItemToObject(item, false);
    // A text that is no amount stays as typed, for OK to name it.
    if (ReadSettlementAmount(Velmocommons::ToStdString(item.GetValues(AmountColumn).toString())))
        ObjectToItem(item);
}

} // namespace Clientsales
