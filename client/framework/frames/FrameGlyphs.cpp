/*
 * Paints button pictures from lines and small rectangles instead of loading images. FrameGlyphIcon
 * renders a glyph four times, in the normal and the disabled colour at both scales, and collects
 * the pixmaps in one QIcon, which MakeGlyphButton puts on a button. Draw uses the same coordinates
 * at both scales, because the pixmap's device pixel ratio does the enlarging.
 */
#include "client/framework/frames/FrameGlyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <utility>

namespace Velmocommons {

namespace {

// Draws on a 16 x 16 grid.
void Draw(QPainter& painter, TFrameGlyph glyph, const QColor& colour)
{
    painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    switch (glyph) {
    case TFrameGlyph::Add:
        painter.drawLine(QPointF(8, 3), QPointF(8, 13));
        painter.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case TFrameGlyph::Edit:
        painter.drawLine(QPointF(4, 12), QPointF(12, 4));
        painter.drawLine(QPointF(3, 13.5), QPointF(6, 13.5));
        break;
    case TFrameGlyph::Delete:
    case TFrameGlyph::Clear:
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case TFrameGlyph::Calendar:
        // The thinner pen is for the outline only; the header bar and the six day marks are
        // filled. A mark is centred on its point: x = 5.0 gives a square from 4.2 to 5.8.
        painter.setPen(QPen(colour, 1.2));
        painter.drawRect(QRectF(2.5, 3.5, 11, 10));
        painter.fillRect(QRectF(2.5, 3.5, 11, 3), colour);
        for (const qreal x : {5.0, 8.0, 11.0}) {
            for (const qreal y : {8.5, 11.0})
                painter.fillRect(QRectF(x - 0.8, y - 0.8, 1.6, 1.6), colour);
        }
        break;
    }
}

} // namespace

QIcon FrameGlyphIcon(TFrameGlyph glyph, const QColor& colour)
{
    // A disabled button shows its glyph in grey, as the style's own pictures are.
    const std::pair<QIcon::Mode, QColor> modes[] = {{QIcon::Normal, colour}, {QIcon::Disabled, QColor(160, 160, 160)}};
    QIcon icon;
    for (const auto& [mode, modeColour] : modes) {
        for (const int scale : {1, 2}) {
            QPixmap picture(16 * scale, 16 * scale);
            // Has to precede the painter: the 32 x 32 pixmap of scale 2 then measures 16 x 16 to
            // it, so Draw's grid fills the whole picture.
            picture.setDevicePixelRatio(scale);
            // A new pixmap has undefined content, so it is cleared before anything is drawn.
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            Draw(painter, glyph, modeColour);
            // Painting ends before the icon takes the pixmap, which must not be copied while a
            // painter is active on it.
            painter.end();
            icon.addPixmap(picture, mode);
        }
    }
    return icon;
}

QToolButton* MakeGlyphButton(QWidget* parent, const char* name, TFrameGlyph glyph, const QColor& colour)
{
    // The parent owns the button and deletes it; with a null parent that falls to the caller.
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(FrameGlyphIcon(glyph, colour));
    button->setAutoRaise(true);
    button->setFixedSize(22, 22);
    return button;
}

} // namespace Velmocommons
