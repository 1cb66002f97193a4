#include "client/render/engine/style/StyleResolver.h"

namespace Renderengine {

std::optional<HAlign> parseHAlign(const QString& value)
{
    const QString text = value.trimmed().toLower();
    if (text == u"left" || text == u"justify") return HAlign::Left;
    if (text == u"center" || text == u"centre" || text == u"middle") return HAlign::Center;
    if (text == u"right") return HAlign::Right;
    return std::nullopt;
}

std::optional<VAlign> parseVAlign(const QString& value)
{
    const QString text = value.trimmed().toLower();
    if (text == u"top") return VAlign::Top;
    if (text == u"middle" || text == u"center") return VAlign::Middle;
    if (text == u"bottom") return VAlign::Bottom;
    return std::nullopt;
}

StyleResolver::StyleResolver(const MarkupNode* styleElement, FontCatalog& fonts) : fonts_(fonts)
{
    if (styleElement == nullptr) {
        return;
    }
    for (const auto& node : styleElement->children) {
        const QString name = node->attribute(QStringLiteral("name"));
        if (node->name != u"class" || name.isEmpty()) {
            continue;
        }
        QHash<QString, QString> values;
        for (const auto& [key, value] : node->attributes) {
            if (key != u"name") {
                values.insert(key, value);
            }
        }
        classes_.insert(name, values);
    }
}

Style StyleResolver::derive(const Style& parent, const ElementAttributes& attributes) const
{
    Style style = parent;
    style.vAlign = VAlign::Top;
    if (attributes.has(QStringLiteral("fontface")) && !attributes.value(QStringLiteral("fontface")).trimmed().isEmpty()) {
        style.fontFace = attributes.value(QStringLiteral("fontface"));
    }
    if (const auto size = parseFontSizePt(attributes.value(QStringLiteral("fontsize")))) {
        style.fontSizePt = *size;
    }
    style.bold = attributes.flag(QStringLiteral("fontbold")).value_or(style.bold);
    style.italic = attributes.flag(QStringLiteral("fontitalic")).value_or(style.italic);
    style.underline = attributes.flag(QStringLiteral("fontunderline")).value_or(style.underline);
    style.fontColor = attributes.color(QStringLiteral("fontcolor")).value_or(style.fontColor);
    style.textAlign = parseHAlign(attributes.value(QStringLiteral("textalign"))).value_or(style.textAlign);
    style.vAlign = parseVAlign(attributes.value(QStringLiteral("valign"))).value_or(style.vAlign);
    style.interline = parsePercentFactor(attributes.value(QStringLiteral("interln"))).value_or(style.interline);
    if (const auto color = attributes.color(QStringLiteral("bordercolor"))) {
        style.borderColor = *color;
        style.cellBorderColor = *color;
    }
    style.cellBorderColor = attributes.color(QStringLiteral("cellbordercolor")).value_or(style.cellBorderColor);
    resolveFont(style);
    return style;
}

void StyleResolver::resolveFont(Style& style) const
{
    style.font = fonts_.font(style.fontFace, style.fontSizePt, style.bold, style.italic, style.underline);
    style.lineMm = style.font->lineSpacingMm * style.interline;
}

}  // namespace Renderengine
