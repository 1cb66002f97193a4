/*
 * Paints one text centred in its cell, between save and restore, so that the bold font and the pen
 * do not carry over to what the painter draws next.
 */
#include "client/warehouse/moves/StockMarksCell.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace Clientwarehouse {

void DrawStockMarksCell(QPainter& painter, const QRect& rect, const QString& text, bool shortage)
{
    painter.save();
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(shortage ? QColor(Qt::red) : QColor(Qt::gray));
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace Clientwarehouse
