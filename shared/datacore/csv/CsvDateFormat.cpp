/*
 * Writes a date and time by a pattern, going through it from left to right: at each position the
 * first matching token is replaced by its padded number, and any other character is copied.
 * Letters match in either case. MM is ambiguous and is settled by the token before it.
 */
#include "shared/datacore/csv/CsvDateFormat.h"

#include <array>
#include <cctype>

namespace Datacore {

namespace {

enum class TPart { Year4, Year2, Month, Day, Hour, Minute, Second, Millisecond };

struct TToken
{
    std::string_view letters;
    TPart part;
};

// Longer tokens first, so that YYYY is not read as YY twice.
constexpr std::array<TToken, 8> Tokens = {{{"YYYY", TPart::Year4},
                                           {"YY", TPart::Year2},
                                           {"MM", TPart::Month},
                                           {"DD", TPart::Day},
                                           {"HH", TPart::Hour},
                                           {"NN", TPart::Minute},
                                           {"SS", TPart::Second},
                                           {"ZZZ", TPart::Millisecond}}};

// Only the text is raised to upper case, so the letters passed in must already be upper case. The
// cast is needed because toupper is undefined for negative char values.
bool StartsWithLetters(std::string_view text, std::string_view letters)
{
    if (text.size() < letters.size())
        return false;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != letters[i])
            return false;
    }
    return true;
}

// Drops the sign and pads with zeros but never shortens: 7 at width 3 gives 007, and 12345 at
// width 4 stays 12345.
void AppendDigits(std::string& text, int value, int width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    text += digits;
}

} // namespace

std::string FormatCsvDateTime(std::string_view pattern, Velmocommons::TDateTime value)
{
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(value);
    const Velmocommons::TTimeParts time = Velmocommons::DecodeTime(value);
    std::string text;
    bool afterHour = false;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::string_view rest = pattern.substr(pos);
        const TToken* token = nullptr;
        for (const TToken& candidate : Tokens) {
            if (StartsWithLetters(rest, candidate.letters)) {
                token = &candidate;
                break;
            }
        }
        if (token == nullptr) {
            // Leaves afterHour as it is, so the colon in HH:MM does not break the link. Leftover
            // letters land here too: YYY gives a two-digit year and a plain Y.
            text += pattern[pos++];
            continue;
        }
        pos += token->letters.size();
        TPart part = token->part;
        // In YYYY-MM-DD HH:MM the first MM is the month and the second the minutes.
        if (part == TPart::Month && afterHour)
            part = TPart::Minute;
        switch (part) {
        case TPart::Year4:
            AppendDigits(text, date.year, 4);
            break;
        case TPart::Year2:
            AppendDigits(text, date.year % 100, 2);
            break;
        case TPart::Month:
            AppendDigits(text, date.month, 2);
            break;
        case TPart::Day:
            AppendDigits(text, date.day, 2);
            break;
        case TPart::Hour:
            AppendDigits(text, time.hour, 2);
            break;
        case TPart::Minute:
            AppendDigits(text, time.minute, 2);
            break;
        case TPart::Second:
            AppendDigits(text, time.second, 2);
            break;
        case TPart::Millisecond:
            AppendDigits(text, time.millisecond, 3);
            break;
        }
        // Any token other than the hour ends the link, so in HH:SS:MM the MM is the month again.
        afterHour = part == TPart::Hour;
    }
    return text;
}

} // namespace Datacore
