/*
 * Shows and edits the entries of a price list in a declared grid, adding its own cell colours,
 * product picking and a percentage change of prices. The base class drives picking: PickRows
 * starts it, CanAddObject turns products away and AssignPickedObject fills each new entry. Stock
 * marks are fetched afterwards, before the rows are redrawn. The percentage change goes through
 * the price list object, which learns from the entries' selected flags which rows are meant. The
 * list is set by the owner and may be null, in which case these operations do nothing.
 */
#include "client/dictionaries/pricelists/PriceListItemsFrame.h"

#include "client/dictionaries/rules/PriceListRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_PriceListItemsFrame.h" // made by uic from PriceListItemsFrame.ui

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace Clientdictionaries {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

const QColor BasePriceColour(128, 0, 0);
const QColor FollowingPriceColour(0, 0, 128);

} // namespace

// The form is built on a child widget of its own, so that it can join the declared button row as
// one block and be enabled or disabled as one in UpdateOwnControls.
TPriceListItemsFrame::TPriceListItemsFrame(QWidget* parent)
    : TDeclaredItemsFrame(PriceListItemsSpec(), parent), FUi(std::make_unique<Ui::TPriceListItemsFrame>())
{
    auto* modifier = new QWidget(this);
    FUi->setupUi(modifier);
    FUi->EPriceModifier->setMaximumWidth(FUi->EPriceModifier->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8);
    // After the declared buttons, spaced as their row is.
    FUi->PriceModifierLayout->setSpacing(ButtonRow().spacing());
    ButtonRow().addWidget(modifier);
    // The rows' check boxes stay shown.
    ListView().AllowControlsInGrid = true;
    // The handler captures this, so it must not outlive the frame; the destructor takes it off
    // again.
    ListView().OnDrawCell = [this](Listcontrols::TSmartListView&, TItem& item, int column,
                                   const QString& text, const QRect& rect, QPainter& painter,
                                   bool& defaultDraw) {
        DrawCell(item, column, text, rect, painter, defaultDraw);
    };
    FPickMode = 1;
    FMultiPick = true;
    FBulkPickLoad = true;
    // Qt does not support exceptions leaving a slot, hence the guarded call.
    connect(FUi->SBPriceModifier, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ApplyPriceModifier(); }); });
    // Needs the form set up above, as it fills the combo box. Called from a constructor, it runs
    // this class's version even if a derived class overrides it.
    ApplyTexts();
}

// The list view belongs to the base part, which is destroyed after this one; a repaint in between
// would call DrawCell on a frame already partly gone.
TPriceListItemsFrame::~TPriceListItemsFrame()
{
    ListView().OnDrawCell = nullptr;
}

Gxdataspace::TPriceListItemsList* TPriceListItemsFrame::Items() const
{
    return ListAs<Gxdataspace::TPriceListItemsList>();
}

// Refilling the combo box loses its choice, so the index is taken first and put back after. On the
// first call the box has no choice (-1) and the first entry is taken. The order of the translated,
// semicolon-separated entries matters: ApplyPriceModifier goes by the index, not the text.
void TPriceListItemsFrame::ApplyTexts()
{
    TDeclaredItemsFrame::ApplyTexts();
    const int choice = FUi->CBPriceModifier->currentIndex();
    FUi->CBPriceModifier->clear();
    FUi->CBPriceModifier->addItems(Text("CBPriceModifier").split(QLatin1Char(';'), Qt::SkipEmptyParts));
    FUi->CBPriceModifier->setCurrentIndex(choice < 0 ? 0 : choice);
}

void TPriceListItemsFrame::RefreshStockMarks(Clientcommons::TObjectStore& store)
{
    if (Items() != nullptr)
        Items()->RefreshStockItemIds(store.Sender(), false);
}

// Two separate bases are at work: the entry's own calc_by colours its special prices, the
// product's calc_by the dictionary prices. An entry based on net whose product is based on gross
// shows NetColumn and BaseGrossColumn in maroon, GrossColumn and BaseNetColumn in navy. No colour
// means that the cell is not a price or the row has no entry.
std::optional<QColor> TPriceListItemsFrame::CellTextColour(const TItem& item, int column) const
{
    const auto* entry = RowAs<Gxdataspace::TPriceListItem>(item);
    if (entry == nullptr)
        return std::nullopt;
    const auto colour = [](unsigned calcBy, TBasePrice price) {
        return BasePriceOf(calcBy) == price ? BasePriceColour : FollowingPriceColour;
    };
    const unsigned special = entry->Prop<"calc_by">().GetValue();
    const unsigned dictionary = entry->GetProduct()->Prop<"calc_by">().GetValue();
    switch (column) {
    case NetColumn:
        return colour(special, TBasePrice::Net);
    case GrossColumn:
        return colour(special, TBasePrice::Gross);
    case BaseNetColumn:
        return colour(dictionary, TBasePrice::Net);
    case BaseGrossColumn:
        return colour(dictionary, TBasePrice::Gross);
    default:
        return std::nullopt;
    }
}

// Leaving defaultDraw true hands the cell back to the list. The marks column has no colour of its
// own but is still painted here, because it needs the bold font.
void TPriceListItemsFrame::DrawCell(Listcontrols::TSmartListItem& item, int column, const QString& text,
                                    const QRect& rect, QPainter& painter, bool& defaultDraw)
{
    const std::optional<QColor> colour = CellTextColour(item, column);
    defaultDraw = !colour && column != MarksColumn;
    if (defaultDraw)
        return;
    Listcontrols::TSmartListView& view = ListView();
    // Row and column must both match: other cells of the selected row keep their price colours.
    const bool selected =
        view.Items().SelectedCell() == Listcontrols::TSmartListCellPos{item.Index(), column};
    // The painter is shared with the cells drawn next, so font and pen are restored at the end.
    painter.save();
    QFont font = painter.font();
    font.setBold(column == MarksColumn);
    painter.setFont(font);
    painter.setPen(selected ? view.palette().color(QPalette::HighlightedText)
                            : colour.value_or(view.palette().color(QPalette::Text)));
    // Measured after the font is set, so the margin and the shortening of long text below fit the
    // bold marks too.
    const int margin = painter.fontMetrics().horizontalAdvance(u'i');
    const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    painter.drawText(textRect,
                     static_cast<int>(view.Columns().GetColumns(column).Alignment() | Qt::AlignVCenter) |
                         Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    painter.restore();
}

// Walks the entries until GetVisibleItem returns null and compares product ids; the base class has
// its say only on a product not found there.
bool TPriceListItemsFrame::CanAddObject(TObject& picked)
{
    if (Items() == nullptr)
        return false;
    for (int i = 0; const Gxdataspace::TPriceListItem* entry = Items()->GetVisibleItem(i); ++i)
        if (entry->Prop<"product">().GetValue() == picked.GetId())
            return false;
    return TDeclaredItemsFrame::CanAddObject(picked);
}

void TPriceListItemsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    auto* product = dynamic_cast<Gxdataspace::TProduct*>(&picked);
    auto* entry = dynamic_cast<Gxdataspace::TPriceListItem*>(&newItem);
    if (product == nullptr || entry == nullptr)
        return;
    // The entry holds its own copy of the product, from which the dictionary price columns take
    // their colours. The fields set below are the entry's special prices, which start equal to the
    // dictionary ones and can then be changed apart from them.
    entry->GetProduct()->AssignValuesDeep(*product, false);
    entry->Prop<"product">().SetValue(product->GetId());
    entry->Prop<"net_price">().SetValue(product->Prop<"net_price">().GetValue());
    entry->Prop<"gross_price">().SetValue(product->Prop<"gross_price">().GetValue());
    entry->Prop<"calc_by">().SetValue(product->Prop<"calc_by">().GetValue());
    entry->Prop<"price_resolution">().SetValue(product->Prop<"price_resolution">().GetValue());
}

void TPriceListItemsFrame::PickRows()
{
    if (Items() == nullptr)
        return;
    PickObjects();
    // The entries were picked over the pick window's connection, the owner's.
    RefreshStockMarks(PickWindow()->Frame().Store());
    UpdateAllItems();
}

// Works in three steps: read the percentage, mark the entries, let the price list compute. The
// dictionary prices are the starting point, so applying 10% twice to a product priced 100.00 gives
// 110.00 both times, not 121.00.
void TPriceListItemsFrame::ApplyPriceModifier()
{
    if (GetCheckedCount() == 0 || Items() == nullptr || Items()->GetPriceList() == nullptr)
        return;
    const std::string typed = ToStdString(FUi->EPriceModifier->text());
    const std::optional<double> fraction = PriceModifierFraction(typed, FUi->CBPriceModifier->currentIndex() == 1);
    if (!fraction) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Spec().Section, "ErrorPercentNotNumber"));
        FUi->EPriceModifier->setFocus();
        return;
    }
    // Only text that was read as a number is rewritten in its tidy form; wrong input stays as
    // typed for the user to correct.
    FUi->EPriceModifier->setText(ToQString(PriceModifierText(typed)));
    for (int row = 0; row < GetItemCount(); ++row) {
        const TItem& item = ListView().Items().GetItems(row);
        // The price list knows nothing of check boxes, so they are copied to the entries.
        // Unchecked rows are written too, which clears marks left by an earlier run.
        if (auto* entry = RowAs<Gxdataspace::TPriceListItem>(item))
            entry->SetSelected(item.Checked());
    }
    Items()->GetPriceList()->SetPricesFromProducts(*fraction, true);
    UpdateAllItems();
}

void TPriceListItemsFrame::UpdateOwnControls()
{
    // The layout's parent is the widget made in the constructor, so its field, choice and button
    // switch together.
    FUi->PriceModifierLayout->parentWidget()->setEnabled(GetCheckedCount() > 0);
}

} // namespace Clientdictionaries
