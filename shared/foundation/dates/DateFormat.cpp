#include "shared/foundation/dates/DateFormat.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace Velmocommons {

namespace {

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (UpperAscii(text[i]) != UpperAscii(prefix[i]))
            return false;
    return true;
}

class TDatePatternWriter
{
public:
    TDatePatternWriter(std::string_view pattern, TDateTime value, const TFormatSettings& fs,
                       std::span<const std::string> monthNames)
        : pattern_(pattern), date_(DecodeDate(value)), time_(DecodeTime(value)), fs_(fs),
          monthNames_(monthNames)
    {
    }

    std::string Write()
    {
        Append(pattern_.empty() ? std::string_view("c") : pattern_, false);
        return std::move(text_);
    }

private:
    [[noreturn]] void RaiseUnsupported() const
    {
        throw EConvertError("The date pattern \"" + std::string(pattern_) +
                            "\" holds letters that cannot be used.");
    }

    const std::string& MonthName() const
    {
        if (monthNames_.size() != 12)
            throw EConvertError("The date pattern \"" + std::string(pattern_) +
                                "\" needs the twelve month names.");
        return monthNames_[date_.month - 1];
    }

    bool HasTimeOfDay() const
    {
        return time_.hour != 0 || time_.minute != 0 || time_.second != 0 || time_.millisecond != 0;
    }

    // nested: inside the formats that "c" stands for, where another "c" would never end.
    void Append(std::string_view pattern, bool nested)
    {
        char lastToken = '\0';
        std::size_t i = 0;
        while (i < pattern.size()) {
            const char c = pattern[i];
            if (c == '\'' || c == '"') {
                const std::size_t close = std::min(pattern.find(c, i + 1), pattern.size());
                text_.append(pattern.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            if (c == '/' || c == ':') {
                text_ += c == '/' ? fs_.dateSeparator : fs_.timeSeparator;
                ++i;
                continue;
            }
            char token = UpperAscii(c);
            if (token < 'A' || token > 'Z') {
                text_ += c;
                ++i;
                continue;
            }
            std::size_t count = 1;
            while (i + count < pattern.size() && UpperAscii(pattern[i + count]) == token)
                ++count;
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            lastToken = token;
            switch (token) {
            case 'D':
                if (count > 2)
                    RaiseUnsupported();
                text_ += Utf8PadLeft(std::to_string(date_.day), count, U'0');
                break;
            case 'M':
                if (count == 3)
                    RaiseUnsupported();
                if (count > 3)
                    text_ += MonthName();
                else
                    text_ += Utf8PadLeft(std::to_string(date_.month), count, U'0');
                break;
            case 'Y':
                if (count <= 2)
                    text_ += Utf8PadLeft(std::to_string(date_.year % 100), 2, U'0');
                else
                    text_ += Utf8PadLeft(std::to_string(date_.year), 4, U'0');
                break;
            case 'H':
                text_ += Utf8PadLeft(std::to_string(time_.hour), std::min<std::size_t>(count, 2), U'0');
                break;
            case 'N':
                text_ += Utf8PadLeft(std::to_string(time_.minute), std::min<std::size_t>(count, 2), U'0');
                break;
            case 'S':
                text_ += Utf8PadLeft(std::to_string(time_.second), std::min<std::size_t>(count, 2), U'0');
                break;
            case 'Z':
                text_ +=
                    Utf8PadLeft(std::to_string(time_.millisecond), std::min<std::size_t>(count, 3), U'0');
                break;
            case 'C':
                if (nested)
                    RaiseUnsupported();
                Append(fs_.shortDateFormat, true);
                if (HasTimeOfDay()) {
                    text_ += ' ';
                    Append(fs_.longTimeFormat, true);
                }
                break;
            case 'A':
                // Only the twelve-hour markers are letters here; any other "a" is text.
                for (std::string_view marker : {"am/pm", "a/p", "ampm"})
                    if (StartsWithNoCase(pattern.substr(i), marker))
                        RaiseUnsupported();
                text_ += c;
                count = 1;
                break;
            case 'E':
            case 'G':
            case 'T':
                RaiseUnsupported();
            default:
                text_ += c;
                count = 1;
                break;
            }
            i += count;
        }
    }

    std::string_view pattern_;
    TDateParts date_;
    TTimeParts time_;
    const TFormatSettings& fs_;
    std::span<const std::string> monthNames_;
    std::string text_;
};

} // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value, const TFormatSettings& fs,
                           std::span<const std::string> monthNames)
{
    return TDatePatternWriter(pattern, value, fs, monthNames).Write();
}

} // namespace Velmocommons
