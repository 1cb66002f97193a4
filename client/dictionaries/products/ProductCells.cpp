/*
 * Reads a record's stored texts by column id and turns them into what a list cell shows.
 * DrawProductCell asks ProductCellText for the text and IsBelowMinimum for the red mark, and both
 * reach the record through FieldText and FieldNumber. Two number formats are at work and must not
 * be mixed: stored values are parsed with default TFormatSettings, while the shown text is built
 * with the list's own separators. Nothing is kept between calls, so the result depends on the
 * record, the column and the list's format.
 */
#include "client/dictionaries/products/ProductCells.h"

#include "client/dictionaries/rules/ProductsPickRules.h"
#include "client/framework/forms/QtText.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Clientdictionaries {

namespace {

// Each price and the column of its resolution: net, gross and purchase price.
constexpr std::pair<std::uint32_t, std::uint32_t> PriceColumns[] = {
    {Fieldnames::ColumnId<Gxdataspace::TProduct, "net_price">(),
     Fieldnames::ColumnId<Gxdataspace::TProduct, "price_resolution">()},
    {Fieldnames::ColumnId<Gxdataspace::TProduct, "gross_price">(),
     Fieldnames::ColumnId<Gxdataspace::TProduct, "price_resolution">()},
    {Fieldnames::ColumnId<Gxdataspace::TStockItem, "purchase_price">(),
     Fieldnames::ColumnId<Gxdataspace::TStockItem, "purchase_price_resolution">()},
};
// Unlike a price, a rate has no second column: the stored number alone gives its text.
constexpr std::uint32_t RateColumn = Fieldnames::ColumnId<Gxdataspace::TProduct, "tax_rate">();
constexpr std::uint32_t StockItemColumn = Fieldnames::ComputedFieldId<"product_stock_item">();
// Columns whose text also depends on the row's stock item. Just three of these five have a partner
// in MinimumOf; the quantities in supplies and on order are never marked red.
constexpr std::uint32_t QuantityColumns[] = {
    Fieldnames::ComputedFieldId<"product_stock_quantity">(),
    Fieldnames::ComputedFieldId<"product_quantity_in_supplies">(),
    Fieldnames::ComputedFieldId<"product_total_quantity">(),
    Fieldnames::ComputedFieldId<"product_ordered_quantity">(),
    Fieldnames::ComputedFieldId<"product_available_quantity">(),
};
// Each watched quantity and its minimum.
constexpr std::pair<std::uint32_t, std::uint32_t> MinimumOf[] = {
    {Fieldnames::ComputedFieldId<"product_stock_quantity">(),
     Fieldnames::ComputedFieldId<"stockitem_min_inventory_value">()},
    {Fieldnames::ComputedFieldId<"product_total_quantity">(),
     Fieldnames::ComputedFieldId<"stockitem_min_total_value">()},
    {Fieldnames::ComputedFieldId<"product_available_quantity">(),
     Fieldnames::ComputedFieldId<"stockitem_min_available_value">()},
};

// Null means that the record has no field for the column, which differs from a field with an empty
// text. The pointer leads into the record and must not outlive the field it came from.
const std::string* FieldText(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    const Datacore::TSelectField* field = record.GetField(record.GetOwner()->IndexOfColumn(column));
    return field != nullptr ? &field->GetText() : nullptr;
}

// A missing column counts as 0, so where absence and zero mean different things the caller has to
// test FieldText first, as is done for the stock item and the minimum.
double FieldNumber(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    const std::string* text = FieldText(record, column);
    return text != nullptr ? Velmocommons::TextToFloat(*text, Velmocommons::TFormatSettings{}) : 0;
}

bool Contains(const auto& columns, std::uint32_t column)
{
    return std::find(std::begin(columns), std::end(columns), column) != std::end(columns);
}

} // namespace

// Meant for output. For a German locale it gives "," as decimal and "." as thousand separator;
// parsing a stored value with it would misread the number.
Velmocommons::TFormatSettings ListFormatOf(const QLocale& locale)
{
    Velmocommons::TFormatSettings format;
    format.decimalSeparator = Velmocommons::ToStdString(locale.decimalPoint());
    format.thousandSeparator = Velmocommons::ToStdString(locale.groupSeparator());
    return format;
}

std::optional<std::string> ProductCellText(const Datacore::TSelectRecord& record, std::uint32_t column,
                                           const Velmocommons::TFormatSettings& list)
{
    const std::string* text = FieldText(record, column);
    if (text == nullptr) {
        return std::nullopt;
    }
    // The column picks its own resolution: net and gross price share the product's, the purchase
    // price uses the stock item's. If the record lacks the resolution column, FieldNumber makes it
    // 0.
    for (const auto& [price, resolution] : PriceColumns) {
        if (price == column) {
            // No stock item, no purchase price: the cell stays empty.
            if (text->empty()) {
                return std::nullopt;
            }
            return PriceCellText(Velmocommons::TextToCurrency(*text, Velmocommons::TFormatSettings{}),
                                 static_cast<unsigned>(FieldNumber(record, resolution)), list);
        }
    }
    if (column == RateColumn) {
        return Velmocommons::VatRateToText(FieldNumber(record, column), true, false);
    }
    // Without the stock item column in the record there is no telling whether the product is
    // stocked, so the cell falls through to the stored text. The id travels through a double,
    // which holds any 32-bit integer exactly.
    if (Contains(QuantityColumns, column) && FieldText(record, StockItemColumn) != nullptr) {
        return StockCellText(static_cast<std::uint32_t>(FieldNumber(record, StockItemColumn)),
                             FieldNumber(record, column), list);
    }
    return std::nullopt;
}

bool IsBelowMinimum(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    // A record selected without the minimum column is never marked. The comparison is strict: with
    // a minimum of 5, a quantity of 4 is below it and 5 is not.
    for (const auto& [quantity, minimum] : MinimumOf) {
        if (quantity == column && FieldText(record, minimum) != nullptr) {
            return FieldNumber(record, column) < FieldNumber(record, minimum);
        }
    }
    return false;
}

bool DrawProductCell(QPainter& painter, const QStyleOptionViewItem& option,
                     const Datacore::TSelectRecord& record, std::uint32_t column)
{
    const std::optional<std::string> text = ProductCellText(record, column, ListFormatOf(option.locale));
    // A selected row gets no red, so its text keeps the selection's colours.
    const bool red = !(option.state & QStyle::State_Selected) && IsBelowMinimum(record, column);
    if (!text && !red) {
        return false;
    }
    // The option is const and belongs to the view, so the changes go into a copy. HasDisplay has
    // to be set, or the style would not draw the text.
    QStyleOptionViewItem cell = option;
    cell.features |= QStyleOptionViewItem::HasDisplay;
    // A red cell can lack a text of its own when the record has the minimum but no stock item
    // column; it then shows the stored text.
    cell.text = Velmocommons::ToQString(text ? *text : *FieldText(record, column));
    cell.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    if (red) {
        cell.palette.setColor(QPalette::Text, QColor(255, 0, 0));
    }
    // The widget's own style comes first so that the cell matches its neighbours; an option
    // without a widget falls back to the application's style.
    QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, cell.widget);
    return true;
}

} // namespace Clientdictionaries
