/*
 * Loads two check images on the first call and keeps them for later calls, then draws the chosen
 * one at its logical size, so high-DPI images are not enlarged.
 */
#include "client/invoicelists/windows/CheckCellPainter.h"

#include <QPainter>
#include <QPixmap>

namespace Clientinvoicelists {

void DrawCheckImage(QPainter& painter, const QRect& cell, bool checked)
{
    static const QPixmap on(QStringLiteral(":/invoicelists/check_on.png"));
    static const QPixmap off(QStringLiteral(":/invoicelists/check_off.png"));
    const QPixmap& image = checked ? on : off;
    const QSize size = image.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(cell.center() - QPoint(size.width() / 2, size.height() / 2), size), image);
}

} // namespace Clientinvoicelists
