#pragma once

// How the execution report shows and saves its lines, without Qt: the row height at a resolution,
// a line cut after its last whole word that fits (with an ellipsis), and the saved text (UTF-8, every
// line ended by CR LF, no byte-order mark). Any thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Clientjpk {

// 36 pixels at 96 dpi, in proportion elsewhere.
int JpkReportRowHeight(int dotsPerInch);
// The line as it fits: whole, or cut after a whole word with "…"; fits tells whether a text fits.
std::string ElidedAtWord(const std::string& line, const std::function<bool(std::string_view)>& fits);
std::string JpkReportText(const std::vector<std::string>& lines);

} // namespace Clientjpk
