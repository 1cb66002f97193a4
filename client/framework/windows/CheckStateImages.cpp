/*
 * Paints the three check-state pictures in code and places them in cells. DrawCheckStateImage
 * works out the place with CheckStateImagePlace and hands it to DrawCheckStateImageAt, which
 * fetches the picture from CheckStateImage. The first call of CheckStateImage makes all three, so
 * it needs a running GUI application.
 */
#include "client/framework/windows/CheckStateImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace Velmocommons {

namespace {

constexpr int ImageSide = 15;
// Drawn at twice the size, so they stay sharp on high-density screens.
constexpr qreal PixelRatio = 2.0;

QPixmap MakeImage(int state)
{
    // 15 by 15 at ratio 2 gives 30 by 30 real pixels. With the ratio set before the painter opens,
    // the coordinates below still run from 0 to 15.
    QPixmap image(QSize(ImageSide, ImageSide) * PixelRatio);
    image.setDevicePixelRatio(PixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, ImageSide - 2, ImageSide - 2);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (state == CheckStateChecked) {
        QPainterPath tick;
        tick.moveTo(3.5, 7.5);
        tick.lineTo(6.5, 10.5);
        tick.lineTo(11.5, 4.0);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else if (state == CheckStateHalfChecked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x80, 0x80, 0x80));
        // The box spans 1 to 14, so taking 3 off each side leaves a 7 by 7 square from 4 to 11.
        painter.drawRect(box.adjusted(3, 3, -3, -3));
    }
    return image;
}

} // namespace

const QPixmap* CheckStateImage(int state)
{
    // Kept to the end of the process: pixmaps must not be freed after the application object.
    static const QPixmap* const checked = new QPixmap(MakeImage(CheckStateChecked));
    static const QPixmap* const halfChecked = new QPixmap(MakeImage(CheckStateHalfChecked));
    static const QPixmap* const unchecked = new QPixmap(MakeImage(CheckStateUnchecked));
    switch (state) {
    case CheckStateChecked:
        return checked;
    case CheckStateHalfChecked:
        return halfChecked;
    case CheckStateUnchecked:
        return unchecked;
    default:
        return nullptr;
    }
}

QSize CheckStateImageSize()
{
    return {ImageSide, ImageSide};
}

QPoint CheckStateImagePlace(const QRect& cell)
{
    const QSize image = CheckStateImageSize();
    // A cell 40 wide and 20 high puts the picture 12 from the left and 2 from the top; in a cell
    // 10 wide the negative offset becomes 0.
    return {cell.left() + std::max(0, (cell.width() - image.width()) / 2),
            cell.top() + std::max(0, (cell.height() - image.height()) / 2)};
}

void DrawCheckStateImageAt(QPainter& painter, QPoint topLeft, int state)
{
    // An unknown state gives nullptr here and draws nothing.
    if (const QPixmap* image = CheckStateImage(state)) {
        painter.drawPixmap(topLeft, *image);
    }
}

void DrawCheckStateImage(QPainter& painter, const QRect& cell, int state)
{
    DrawCheckStateImageAt(painter, CheckStateImagePlace(cell), state);
}

} // namespace Velmocommons
