/*
 * Prepares cell texts and filter values as lower-case code points and compares them by mode. Both
 * LowerInto forms give the same representation, so a UTF-8 cell can be matched against a value
 * typed as a QString. MatchesByMode does no case folding of its own, so both sides must be lowered
 * first.
 */
#include "client/listcontrols/filters/rules/FilterText.h"

#include "shared/foundation/text/Utf8.h"

#include <QChar>

namespace Listcontrols {

void LowerInto(std::u32string& out, std::string_view utf8)
{
    out.clear();
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto point = Velmocommons::DecodeUtf8(utf8, pos);
        // An invalid byte keeps its decoded value and is not lowered.
        out.push_back(point.valid ? QChar::toLower(point.value) : point.value);
        pos += point.length;
    }
}

void LowerInto(std::u32string& out, QStringView text)
{
    out.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(text.size());) {
        char32_t point = text[i].unicode();
        std::size_t length = 1;
        // A surrogate pair is two QChars but one code point, so it is joined before lowering; a
        // lone surrogate goes through as it is.
        if (QChar::isHighSurrogate(point) && i + 1 < static_cast<std::size_t>(text.size()) &&
            text[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        out.push_back(QChar::toLower(point));
        i += length;
    }
}

bool IsBlank(std::u32string_view text)
{
    for (const char32_t point : text) {
        if (!QChar::isSpace(point))
            return false;
    }
    return true;
}

namespace {

bool OneLineEquals(std::u32string_view cell, std::u32string_view value)
{
    constexpr std::u32string_view lineBreak = U"\r\n";
    for (std::size_t start = 0;;) {
        // For the cell "ab", CR LF, "cd" and the value "cd", the first break is at 2 and "ab"
        // differs; the search resumes at 4, finds no break and compares the rest, "cd". A lone CR
        // or LF does not split a line.
        const auto end = cell.find(lineBreak, start);
        if (cell.substr(start, end == std::u32string_view::npos ? end : end - start) == value)
            return true;
        if (end == std::u32string_view::npos)
            return false;
        start = end + lineBreak.size();
    }
}

} // namespace

bool MatchesByMode(std::u32string_view cell, std::u32string_view value, int mode)
{
    switch (mode) {
    case 0:
        return !value.empty() && cell.find(value) != std::u32string_view::npos;
    case 1:
        // An empty value matches every cell here and in mode 2, unlike in mode 0.
        return cell.starts_with(value);
    case 2:
        return cell.ends_with(value);
    case 3:
        return OneLineEquals(cell, value);
    default:
        return false;
    }
}

} // namespace Listcontrols
