#pragma once

#include "client/render/engine/style/FontCatalog.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

namespace Renderengine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// The inherited formatting in effect at an element (page -> body -> table -> row -> cell ->
// paragraph): font, colours, alignment and line spacing, with the font resolved for measuring.
struct Style
{
    QString fontFace = QStringLiteral("Times New Roman");
    double fontSizePt = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor fontColor = Qt::black;
    HAlign textAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;  // not inherited; set by valign on the element or its column
    double interline = 1.0;       // factor of the font's line spacing
    QColor borderColor = Qt::black;
    QColor cellBorderColor = Qt::black;

    std::shared_ptr<const FontInfo> font;
    double lineMm = 0;  // one line: the font's line spacing times the interline
};

// "left", "center", "right" and "top", "middle", "bottom"; anything else gives an empty optional.
std::optional<HAlign> parseHAlign(const QString& value);
std::optional<VAlign> parseVAlign(const QString& value);

}  // namespace Renderengine
