#include "client/dictionaries/pricelists/PriceListItemsFrame.h"

#include "client/dictionaries/rules/PriceListRules.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view FrameSection = "PRICELISTITEMSFRAME";
const QColor BasePriceColour(128, 0, 0);
const QColor FollowingPriceColour(0, 0, 128);

QString Text(std::string_view section, std::string_view key)
{
    return ToQString(Velmocommons::GTL_LngStr(section, key));
}

Gxdataspace::TPriceListItem* EntryOf(const Listcontrols::TSmartListItem& row)
{
    return static_cast<Gxdataspace::TPriceListItem*>(row.Data);
}

// The product's stock and fiscal marks: "FS", "S", "F" or none.
QString MarksOf(const Gxdataspace::TPriceListItem& entry)
{
    const bool stock = entry.stockItemId != 0;
    const bool fiscal = entry.GetProduct()->Prop<"fiscal">().GetValue();
    const char* key = stock && fiscal ? "InventoryFiscalAbbr" : stock ? "InventoryAbbr" : fiscal ? "FiscalAbbr" : nullptr;
    return key != nullptr ? Text("PRODUCTSGRIDFRAME", key) : QString();
}

} // namespace

TPriceListItemsFrame::TPriceListItemsFrame(QWidget* parent)
    : TObjectsFrame(parent), BUp(Velmocommons::PushButton(this, "BUp")), BDown(Velmocommons::PushButton(this, "BDown")),
      BDelete(Velmocommons::PushButton(this, "BDelete")), BSort(Velmocommons::PushButton(this, "BSort")), LPriceModifier(new QLabel(this)),
      CBPriceModifier(new QComboBox(this)), EPriceModifier(new QLineEdit(this)), LPriceModifier2(new QLabel(this)),
      SBPriceModifier(Velmocommons::PushButton(this, "SBPriceModifier"))
{
    setObjectName(QStringLiteral("PriceListItemsFrame"));
    LPriceModifier->setObjectName(QStringLiteral("LPriceModifier"));
    LPriceModifier->setBuddy(EPriceModifier);
    CBPriceModifier->setObjectName(QStringLiteral("CBPriceModifier"));
    EPriceModifier->setObjectName(QStringLiteral("EPriceModifier"));
    EPriceModifier->setAlignment(Qt::AlignRight);
    EPriceModifier->setText(QStringLiteral("0"));
    EPriceModifier->setMaximumWidth(EPriceModifier->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8);
    LPriceModifier2->setObjectName(QStringLiteral("LPriceModifier2"));
    LPriceModifier2->setText(QStringLiteral("%"));
    BAdd->setVisible(false);
    // The base frame's button row, below its list.
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    for (QWidget* widget : std::initializer_list<QWidget*>{BSort, BUp, BDown, BDelete})
        buttons->insertWidget(buttons->count() - 1, widget);
    for (QWidget* widget : std::initializer_list<QWidget*>{LPriceModifier, CBPriceModifier, EPriceModifier,
                                                           LPriceModifier2, SBPriceModifier})
        buttons->addWidget(widget);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    // The rows' check boxes stay shown.
    ListView().AllowControlsInGrid = true;
    ListView().OnDrawCell = [this](Listcontrols::TSmartListView&, TItem& item, int column, const QString& text,
                                   const QRect& rect, QPainter& painter, bool& defaultDraw) {
        DrawCell(item, column, text, rect, painter, defaultDraw);
    };
    ListView().OnEndEditing = [this](TItem& item, int column) {
        Velmocommons::RunGuarded([&] { PriceEdited(item, column); });
    };
    FPickMode = 1;
    FMultiPick = true;
    FBulkPickLoad = true;
    FConfirmDeleteChecked = true;
    const auto guarded = [](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    disconnect(SBPick, &QToolButton::clicked, this, nullptr);
    connect(SBPick, &QToolButton::clicked, this, guarded([this] { PickProducts(); }));
    connect(BSort, &QPushButton::clicked, this, guarded([this] { SortByName(); }));
    connect(BUp, &QPushButton::clicked, this, guarded([this] {
                MoveCheckedUp();
                UpdateControls();
            }));
    connect(BDown, &QPushButton::clicked, this, guarded([this] {
                MoveCheckedDown();
                UpdateControls();
            }));
    connect(BDelete, &QPushButton::clicked, this, guarded([this] {
                DeleteChecked();
                UpdateControls();
            }));
    connect(SBPriceModifier, &QPushButton::clicked, this, guarded([this] { ApplyPriceModifier(); }));
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { UpdateControls(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { UpdateControls(); };
    // The check column's header box checks or clears every row at once.
    ListView().SetAllowMultiCheck(true);
    ListView().OnMultiCheck = [this](Listcontrols::TSmartListColumn&) { UpdateControls(); };
    ApplyTexts();
    UpdateControls();
}

TPriceListItemsFrame::~TPriceListItemsFrame()
{
    ListView().OnDrawCell = nullptr;
    ListView().OnEndEditing = nullptr;
}

Gxdataspace::TPriceListItemsList* TPriceListItemsFrame::Items() const
{
    return static_cast<Gxdataspace::TPriceListItemsList*>(Objects());
}

void TPriceListItemsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TPriceListItemsList*>(list));
}

void TPriceListItemsFrame::ApplyTexts()
{
    for (QPushButton* button : {BUp, BDown, BDelete, BSort, SBPriceModifier})
        button->setText(Text(FrameSection, ToStdString(button->objectName())));
    SBPick->setText(Text(FrameSection, "SBPick"));
    LPriceModifier->setText(Text(FrameSection, "LPriceModifier"));
    const int choice = CBPriceModifier->currentIndex();
    CBPriceModifier->clear();
    CBPriceModifier->addItems(Text(FrameSection, "CBPriceModifier").split(QLatin1Char(';'), Qt::SkipEmptyParts));
    CBPriceModifier->setCurrentIndex(choice < 0 ? 0 : choice);
    if (ListView().Columns().Count() > 0)
        SetupColumns();
}

void TPriceListItemsFrame::SetupColumns()
{
    ListView().SetShowColumnHeaders(false);
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    ListView().SetShowColumnHeaders(true);
    const struct
    {
        const char* key;
        Qt::Alignment alignment;
        bool editable;
    } plan[] = {
        {"", Qt::AlignCenter, true},
        {"", Qt::AlignCenter, false},
        {"NameCol", Qt::AlignLeft | Qt::AlignVCenter, false},
        {"UnitCol", Qt::AlignCenter, false},
        {"BaseNetPriceCol", Qt::AlignRight | Qt::AlignVCenter, false},
        {"TaxRateCol", Qt::AlignCenter, false},
        {"BaseGrossPriceCol", Qt::AlignRight | Qt::AlignVCenter, false},
        {"CustomNetPriceCol", Qt::AlignRight | Qt::AlignVCenter, true},
        {"CustomGrossPriceCol", Qt::AlignRight | Qt::AlignVCenter, true},
    };
    for (const auto& entry : plan) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (&entry == &plan[CheckColumn]) {
            column.SetDataType(Listcontrols::dtCheck);
            column.EditMode = Listcontrols::emCheckBox;
        }
        else if (*entry.key != '\0')
            column.SetCaption(Text(FrameSection, entry.key));
        column.SetAlignment(entry.alignment);
        column.Editable = entry.editable;
    }
    SetColumnLayout({0.05, 0.06, 0.31, 0.07, 0.11, 0.07, 0.11, 0.11, 0.11});
}

void TPriceListItemsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    UpdateControls();
}

void TPriceListItemsFrame::RefreshStockMarks()
{
    if (Items() != nullptr)
        Items()->RefreshStockItemIds(false);
}

void TPriceListItemsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TPriceListItem* entry = EntryOf(item);
    if (entry == nullptr)
        return;
    const Gxdataspace::TProduct& product = *entry->GetProduct();
    const unsigned productDecimals = product.Prop<"price_resolution">().GetValue();
    const unsigned entryDecimals = entry->Prop<"price_resolution">().GetValue();
    item.SetValues(MarksColumn, MarksOf(*entry));
    item.SetValues(NameColumn, ToQString(product.Prop<"name">().GetValue()));
    item.SetValues(UnitColumn, ToQString(product.Prop<"unit_type">().GetValue()));
    item.SetValues(BaseNetColumn, ToQString(PriceEditText(product.Prop<"net_price">().GetValue(), productDecimals)));
    item.SetValues(RateColumn, ToQString(Velmocommons::VatRateToText(product.Prop<"tax_rate">().GetValue(), true, false)));
    item.SetValues(BaseGrossColumn, ToQString(PriceEditText(product.Prop<"gross_price">().GetValue(), productDecimals)));
    item.SetValues(NetColumn, ToQString(PriceEditText(entry->Prop<"net_price">().GetValue(), entryDecimals)));
    item.SetValues(GrossColumn, ToQString(PriceEditText(entry->Prop<"gross_price">().GetValue(), entryDecimals)));
}

std::optional<QColor> TPriceListItemsFrame::CellTextColour(const TItem& item, int column) const
{
    const Gxdataspace::TPriceListItem* entry = EntryOf(item);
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

void TPriceListItemsFrame::DrawCell(Listcontrols::TSmartListItem& item, int column, const QString& text,
                                    const QRect& rect, QPainter& painter, bool& defaultDraw)
{
    const std::optional<QColor> colour = CellTextColour(item, column);
    defaultDraw = !colour && column != MarksColumn;
    if (defaultDraw)
        return;
    Listcontrols::TSmartListView& view = ListView();
    const bool selected = view.Items().SelectedCell() == Listcontrols::TSmartListCellPos{item.Index(), column};
    painter.save();
    QFont font = painter.font();
    font.setBold(column == MarksColumn);
    painter.setFont(font);
    painter.setPen(selected ? view.palette().color(QPalette::HighlightedText)
                            : colour.value_or(view.palette().color(QPalette::Text)));
    const int margin = painter.fontMetrics().horizontalAdvance(u'i');
    const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    painter.drawText(textRect,
                     static_cast<int>(view.Columns().GetColumns(column).Alignment() | Qt::AlignVCenter) |
                         Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    painter.restore();
}

void TPriceListItemsFrame::CellChanged(TItem& item, int column)
{
    TObjectsFrame::CellChanged(item, column);
    if (!Updating() && column == CheckColumn)
        UpdateControls();
}

void TPriceListItemsFrame::PriceEdited(TItem& item, int column)
{
    Gxdataspace::TPriceListItem* entry = EntryOf(item);
    if (entry == nullptr || (column != NetColumn && column != GrossColumn))
        return;
    const bool net = column == NetColumn;
    // A text that is no number stays as typed, for the save to name it.
    if (!EnterItemPrice(*entry, net ? TPriceField::Net : TPriceField::Gross,
                        ToStdString(item.GetValues(column).toString())))
        return;
    const unsigned decimals = entry->Prop<"price_resolution">().GetValue();
    const Velmocommons::Currency other = net ? entry->Prop<"gross_price">().GetValue() : entry->Prop<"net_price">().GetValue();
    item.SetValues(net ? GrossColumn : NetColumn, ToQString(PriceEditText(other, decimals)));
}

bool TPriceListItemsFrame::ItemToObject(TItem& item, bool validate)
{
    if (!validate || EntryOf(item) == nullptr)
        return true;
    for (const int column : {NetColumn, GrossColumn}) {
        if (IsPriceCellText(ToStdString(item.GetValues(column).toString())))
            continue;
        item.ScrollIntoView();
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(FrameSection, "ErrorPriceNotNumber", std::to_string(item.Index() + 1)));
        item.Select(column);
        ListView().setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool TPriceListItemsFrame::CanAddObject(TObject& picked)
{
    if (Items() == nullptr)
        return false;
    for (int i = 0; const Gxdataspace::TPriceListItem* entry = Items()->GetVisibleItem(i); ++i)
        if (entry->Prop<"product">().GetValue() == picked.GetId())
            return false;
    return TObjectsFrame::CanAddObject(picked);
}

void TPriceListItemsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    auto* product = dynamic_cast<Gxdataspace::TProduct*>(&picked);
    auto* entry = dynamic_cast<Gxdataspace::TPriceListItem*>(&newItem);
    if (product == nullptr || entry == nullptr)
        return;
    entry->GetProduct()->AssignValuesDeep(*product, false);
    entry->Prop<"product">().SetValue(product->GetId());
    entry->Prop<"net_price">().SetValue(product->Prop<"net_price">().GetValue());
    entry->Prop<"gross_price">().SetValue(product->Prop<"gross_price">().GetValue());
    entry->Prop<"calc_by">().SetValue(product->Prop<"calc_by">().GetValue());
    entry->Prop<"price_resolution">().SetValue(product->Prop<"price_resolution">().GetValue());
}

void TPriceListItemsFrame::PickProducts()
{
    if (Items() == nullptr)
        return;
    PickObjects();
    RefreshStockMarks();
    UpdateAllItems();
    UpdateControls();
}

void TPriceListItemsFrame::SortByName()
{
    if (GetItemCount() < 2 || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr("PRODUCTSGRIDFRAME", "SortPrompt")))
        return;
    Velmocommons::TWaitCursor wait;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    Listcontrols::TSmartListItems& rows = ListView().Items();
    const auto name = [&rows](int row) { return rows.GetItems(row).GetValues(NameColumn).toString(); };
    ListView().setUpdatesEnabled(false);
    for (int i = 0; i < GetItemCount(); ++i)
        for (int j = i + 1; j < GetItemCount(); ++j)
            if (collator.compare(name(i), name(j)) > 0)
                SwapItems(rows.GetItems(i), rows.GetItems(j));
    ListView().setUpdatesEnabled(true);
    UpdateControls();
}

void TPriceListItemsFrame::ApplyPriceModifier()
{
    if (GetCheckedCount() == 0 || Items() == nullptr || Items()->GetPriceList() == nullptr)
        return;
    const std::string typed = ToStdString(EPriceModifier->text());
    const std::optional<double> fraction = PriceModifierFraction(typed, CBPriceModifier->currentIndex() == 1);
    if (!fraction) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(FrameSection, "ErrorPercentNotNumber"));
        EPriceModifier->setFocus();
        return;
    }
    EPriceModifier->setText(ToQString(PriceModifierText(typed)));
    for (int row = 0; row < GetItemCount(); ++row) {
        const TItem& item = ListView().Items().GetItems(row);
        if (Gxdataspace::TPriceListItem* entry = EntryOf(item))
            entry->SetSelected(item.Checked());
    }
    Items()->GetPriceList()->SetPricesFromProducts(*fraction, true);
    UpdateAllItems();
}

void TPriceListItemsFrame::UpdateControls()
{
    const int checked = GetCheckedCount();
    BUp->setEnabled(checked == 1 && !IsFirstChecked());
    BDown->setEnabled(checked == 1 && !IsLastChecked());
    BDelete->setEnabled(checked > 0);
    BSort->setEnabled(GetItemCount() > 1);
    for (QWidget* widget : std::initializer_list<QWidget*>{LPriceModifier, CBPriceModifier, EPriceModifier,
                                                           LPriceModifier2, SBPriceModifier})
        widget->setEnabled(checked > 0);
}

} // namespace Clientdictionaries
