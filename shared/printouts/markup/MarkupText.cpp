/*
 * Builds tags, attributes and lengths by plain concatenation, with no escaping or checks.
 */
#include "shared/printouts/markup/MarkupText.h"

#include "shared/printouts/markup/RenderMarkup.h"

namespace Docoutput::Markup {

std::string StartTag(std::string_view name)
{
    return "<" + std::string(name) + ">";
}

std::string EndTag(std::string_view name)
{
    return "</" + std::string(name) + ">";
}

std::string Attr(std::string_view name, std::string_view value)
{
    std::string text = " ";
    text.append(name);
    text += "=\"";
    // A double quote inside value would end the attribute early, so data has to be escaped before
    // it gets here.
    text.append(value);
    text += '"';
    return text;
}

std::string_view OnOff(bool value)
{
    // Both views refer to literals, so the result never dangles.
    return value ? ValOn : ValOff;
}

std::string Length(long long value, std::string_view unit)
{
    return std::to_string(value) + std::string(unit);
}

} // namespace Docoutput::Markup
