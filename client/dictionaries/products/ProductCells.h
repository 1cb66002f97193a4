#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QLocale;
class QPainter;
class QStyleOptionViewItem;

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

namespace Velmocommons {
struct TFormatSettings;
} // namespace Velmocommons

// How the products list and pick window show a row's cells over the stored values, which stay
// for sorting and filtering: prices with the product's resolution, rates as rate texts, stock
// quantities without grouping ("-" without a stock item) and in red below their minimum; numbers
// with the separators of the list's locale, like the lists' other number columns. GUI
// thread only for the drawing; the texts are plain functions.
namespace Clientdictionaries {

// The number separators of a list drawn in locale.
Velmocommons::TFormatSettings ListFormatOf(const QLocale& locale);
// The shown text of the cell with the list's separators; nullopt for a column shown as stored.
std::optional<std::string> ProductCellText(const Datacore::TSelectRecord& record, std::uint32_t column,
                                           const Velmocommons::TFormatSettings& list);
// True when the quantity column has a minimum column in the record and lies below it.
bool IsBelowMinimum(const Datacore::TSelectRecord& record, std::uint32_t column);
// Draws the cell when it has a text of its own or a red mark; false leaves it to the frame.
bool DrawProductCell(QPainter& painter, const QStyleOptionViewItem& option,
                     const Datacore::TSelectRecord& record, std::uint32_t column);

} // namespace Clientdictionaries
