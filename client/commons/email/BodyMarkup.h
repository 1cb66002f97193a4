#pragma once

#include <string>
#include <string_view>

// The bracket markup users write e-mail bodies and message templates in ([B], [LI], [SIZE="12"],
// [URL="..."], [IMAGE]...[/IMAGE]; upper case only) turned into one HTML document. Typed text is
// escaped; values go into attributes escaped for them; only http, https, mailto, cid and data
// addresses become links, and only http, https, cid and data ones images: any other stays text,
// and a link without an address. No Qt.
namespace Clientcommons {

// Replaces the first occurrence from the start again and again until none is left; the
// replacement must not contain what it replaces. An empty find text changes nothing.
void ReplaceAll(std::string& text, std::string_view find, std::string_view replacement);

std::string MarkupToHtml(std::string_view body, std::string_view fontFamily, unsigned fontSize);

// Whether a link clicked in the preview may open outside the program: http, https and mailto only.
bool OpensFromPreview(std::string_view address);

} // namespace Clientcommons
