#pragma once

// The XSD whitespace rules, also used by windows to tidy typed texts. Replace turns every TAB, CR
// and LF into one blank; collapse then trims blanks (and other characters up to U+0020) from both
// ends and merges runs of blanks into one. Other space characters (no-break space) stay.

#include <string>
#include <string_view>

namespace Xsd {

std::string XsdReplaceWhiteSpace(std::string_view text);
std::string XsdCollapseWhiteSpace(std::string_view text);

} // namespace Xsd
