#pragma once

class QPainter;
class QRect;
class QString;

// The marks cell of the warehouse windows' rows: bold, red once the stock check found the row short,
// grey otherwise. GUI thread only.
namespace Clientwarehouse {

void DrawStockMarksCell(QPainter& painter, const QRect& rect, const QString& text, bool shortage);

} // namespace Clientwarehouse
