/*
 * Replaces what two columns of a customer row show, without touching the record. The painter
 * handles the active flag itself and takes other replaced texts from CustomerCellText, so a text
 * rule added there is drawn as well. Both paths find the field by column id and draw through the
 * widget's style, and a false or nullopt result means the stored text stands.
 */
#include "client/dictionaries/customers/CustomerCells.h"

#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/CheckStateImages.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace Clientdictionaries {

namespace {

// The column id is first turned into a position in the result that owns the record, so the order
// of the selected columns does not matter.
const Datacore::TSelectField* CustomerField(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    return record.GetField(record.GetOwner()->IndexOfColumn(column));
}

void DrawCellText(QPainter& painter, const QStyleOptionViewItem& option, const QString& text)
{
    // The caller's option is const, so the text goes into a copy that keeps its rectangle, state
    // and widget.
    QStyleOptionViewItem cell = option;
    cell.features |= QStyleOptionViewItem::HasDisplay;
    cell.text = text;
    // An option without a widget falls back to the application's style.
    QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, cell.widget);
}

} // namespace

std::optional<std::string> CustomerCellText(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    const Datacore::TSelectField* field = CustomerField(record, column);
    // Only a field that is present and empty gets the replacement text; a missing one is left as
    // stored.
    if (column == CustomerPriceListColumn && field != nullptr && field->GetText().empty()) {
        return Velmocommons::GTL_LngStr("CUSTOMERSLISTWND", "CommonPriceList");
    }
    return std::nullopt;
}

bool DrawCustomerCell(QPainter& painter, const QStyleOptionViewItem& option, const Datacore::TSelectRecord& record,
                      std::uint32_t column)
{
    if (column == CustomerActiveColumn) {
        const Datacore::TSelectField* field = CustomerField(record, column);
        if (field == nullptr) {
            return false;
        }
        // Drawing an empty text first paints the background and selection without the stored flag;
        // the picture then goes on top.
        DrawCellText(painter, option, QString());
        Velmocommons::DrawCheckStateImage(painter, option.rect,
                                          field->AsBoolean() ? Velmocommons::CheckStateChecked
                                                             : Velmocommons::CheckStateUnchecked);
        return true;
    }
    const std::optional<std::string> text = CustomerCellText(record, column);
    if (!text) {
        return false;
    }
    DrawCellText(painter, option, Velmocommons::ToQString(*text));
    return true;
}

} // namespace Clientdictionaries
