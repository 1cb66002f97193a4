#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>

namespace Renderengine {

// One side of a frame: width in mm (0 = none), colour and pen style.
struct BorderSide
{
    double width = 0;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;

    bool visible() const { return width > 0 && style != Qt::NoPen; }

    void paint(QPainter& painter, QPointF from, QPointF to) const
    {
        if (!visible()) {
            return;
        }
        QPen pen(color, width, style, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(from, to);
    }
};

// The four sides of a frame, painted on the edges of a rectangle.
struct Borders
{
    BorderSide top, right, bottom, left;

    // Sets the painter's pen as it goes (no state saved: PDF output would write every save).
    void paint(QPainter& painter, const QRectF& rect) const
    {
        top.paint(painter, rect.topLeft(), rect.topRight());
        right.paint(painter, rect.topRight(), rect.bottomRight());
        bottom.paint(painter, rect.bottomLeft(), rect.bottomRight());
        left.paint(painter, rect.topLeft(), rect.bottomLeft());
    }
};

// Space around content, in mm.
struct Edges
{
    double top = 0, right = 0, bottom = 0, left = 0;
};

// "dot", "dash", "solid" and the like as a pen style; anything else is solid.
inline Qt::PenStyle penStyleOf(const QString& value)
{
    const QString text = value.trimmed().toLower();
    if (text == u"dot" || text == u"dotted") return Qt::DotLine;
    if (text == u"dash" || text == u"dashed") return Qt::DashLine;
    if (text == u"dashdot") return Qt::DashDotLine;
    if (text == u"none" || text == u"clear") return Qt::NoPen;
    return Qt::SolidLine;
}

}  // namespace Renderengine
