#pragma once

#include <cstdint>

class QPainter;
class QString;
class QStyleOptionViewItem;

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// The accepted column of the inventory documents' lists: the check picture of its value (1 checked,
// -1 unchecked, 0 half checked) in place of the text, over the selection's colour in a selected
// row, and "YES" or "NO" as the text of 1 or -1. GUI thread only.
namespace Clientwarehouse {

// Any yes/no column the same way: its picture over the selection's colour, its "YES" or "NO".
// twoStates: every value but 1 draws unchecked (a flag stored as 1 or 0).
void DrawCheckPictureCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                          std::uint32_t column, bool twoStates = false);
QString CheckPictureCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text,
                             bool twoStates = false);

// False for another column.
bool DrawAcceptedCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                      std::uint32_t column);
// text for another column or value.
QString AcceptedCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text);

} // namespace Clientwarehouse
