#pragma once

#include <string>
#include <string_view>

// Small pieces of markup text shared by the writers of the renderer markup, XHTML and SpreadsheetML.
// Names and values are put in as given: escape data with StrForRender first.
namespace Docoutput::Markup {

// "<name>" and "</name>".
std::string StartTag(std::string_view name);
std::string EndTag(std::string_view name);
// An attribute with its leading blank: ` name="value"`.
std::string Attr(std::string_view name, std::string_view value);
// "on" or "off".
std::string_view OnOff(bool value);
// A whole number and its unit: "25mm", "-10mm", "100%".
std::string Length(long long value, std::string_view unit);

} // namespace Docoutput::Markup
