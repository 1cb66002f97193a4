#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QPainter;
class QStyleOptionViewItem;

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// How the customers list and pick window draw a row's cells over the stored values, which stay for
// sorting and filtering: a customer without a price list of its own shows "(dictionary)" (section
// CUSTOMERSLISTWND, key CommonPriceList), and the active flag shows as a check picture. GUI thread
// only for the drawing.
namespace Clientdictionaries {

// The shown text of the cell; nullopt for a column shown as stored.
std::optional<std::string> CustomerCellText(const Datacore::TSelectRecord& record, std::uint32_t column);
// Draws the cell when it shows other than its stored text; false leaves it to the frame.
bool DrawCustomerCell(QPainter& painter, const QStyleOptionViewItem& option, const Datacore::TSelectRecord& record,
                      std::uint32_t column);

} // namespace Clientdictionaries
