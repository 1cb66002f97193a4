/*
 * Lays out report lines for display and joins them into one text, leaving text measurement to the
 * caller's function.
 */
#include "client/jpk/rules/JpkReportRows.h"

namespace Clientjpk {

namespace {

const std::string Ellipsis = "…";

} // namespace

// Multiplying first keeps the fraction: 120 dpi gives 4320 / 96 = 45.
int JpkReportRowHeight(int dotsPerInch) { return dotsPerInch * 36 / 96; }

std::string ElidedAtWord(const std::string& line, const std::function<bool(std::string_view)>& fits)
{
    if (fits(line))
        return line;
    // Cut before a blank, dropping the blanks before the cut; the longest that fits wins.
    std::string best = Ellipsis;
    for (std::size_t blank = line.find(' '); blank != std::string::npos; blank = line.find(' ', blank + 1)) {
        std::size_t end = blank;
        while (end > 0 && line[end - 1] == ' ')
            --end;
        // Leading blanks leave nothing to keep.
        if (end == 0)
            continue;
        const std::string candidate = line.substr(0, end) + Ellipsis;
        // Candidates only grow, so the first that does not fit ends the search; without any fit
        // the ellipsis alone remains.
        if (!fits(candidate))
            break;
        best = candidate;
    }
    return best;
}

std::string JpkReportText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace Clientjpk
