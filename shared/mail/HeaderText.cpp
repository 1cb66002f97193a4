/*
 * Trims, unquotes and splits header text. Trimmed returns a view into the caller's text, so that
 * text must outlive it, while the other two return copies. A caller cuts with SplitOutsideQuotes
 * first and unquotes the pieces afterwards, since the quotes are what shields a separator inside a
 * name.
 */
#include "shared/mail/HeaderText.h"

#include <cctype>

namespace Mail {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Unquoted(std::string_view value)
{
    value = Trimmed(value);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::string(value);
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash right before the closing quote has nothing to escape and is kept.
        if (value[i] == '\\' && i + 2 < value.size()) {
            ++i;
        }
        out += value[i];
    }
    return out;
}

std::vector<std::string> SplitOutsideQuotes(std::string_view text, std::string_view separators)
{
    // Even an empty text gives one piece, so a caller may take front().
    std::vector<std::string> pieces(1);
    bool quoted = false;
    int angle = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && quoted && i + 1 < text.size()) {
            pieces.back() += c;
            pieces.back() += text[++i];
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '<') {
            ++angle;
        } else if (!quoted && c == '>' && angle > 0) {
            --angle;
        } else if (!quoted && angle == 0 && separators.find(c) != std::string_view::npos) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += c;
    }
    return pieces;
}

} // namespace Mail
