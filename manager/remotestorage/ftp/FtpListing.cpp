/*
 * Turns listing text into entries in three steps: Lines cuts the text, a parser for one line form
 * reads each line, and Keep drops what must not be shown. A line parser answers nullopt for a line
 * it does not recognise, so a stray line is left out without failing the listing. The steps pass
 * views into the caller's text, and only the finished entries own their strings. MLSD and LIST
 * have separate entry points; for LIST the first character of each line decides between the DOS
 * and the Unix form.
 */
#include "manager/remotestorage/ftp/FtpListing.h"

#include "shared/foundation/dates/DateUtils.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace Remotefilestorage {

namespace {

// The views point into text and are valid only as long as it is. Blank lines are left out, so
// callers may read the first character of a line without a test.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        // The end is tested apart because npos + 1 wraps to 0, which would keep the whole text and
        // loop forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

bool IsSafeName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The whole text must be the number: "12a", an empty text and a value beyond 64 bits all give
// nullopt. A leading minus is accepted.
std::optional<std::int64_t> Number(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Callers pass a fallback that no calendar or clock holds, such as day 0 or hour -1, so that an
// unreadable field does not pass for a real one.
int NumberOr(std::string_view text, int fallback)
{
    const auto value = Number(text);
    return value ? static_cast<int>(*value) : fallback;
}

// A date is a count of days and a time a fraction of one, so the two are added. If either cannot
// be encoded the result is 0, the value for no time.
Velmocommons::TDateTime DateTimeOr0(int year, int month, int day, int hour, int minute, int second)
{
    const auto date = Velmocommons::TryEncodeDate(year, month, day);
    const auto time = Velmocommons::TryEncodeTime(hour, minute, second);
    return date && time ? *date + *time : 0;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        // The cast matters for bytes above 127: tolower is undefined for negative values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The words of a line and where each starts, so that a name keeps its inner spaces.
struct TWord
{
    std::string_view Text;
    std::size_t Start;
};

// Splits at spaces only and stops after most words. The last word's Start then marks where the
// rest of the line begins, so a caller can take a name with its spaces from there.
std::vector<TWord> Words(std::string_view line, std::size_t most)
{
    std::vector<TWord> words;
    std::size_t at = 0;
    while (words.size() < most) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string_view::npos) {
            break;
        }
        // The min turns npos, found for the last word, into the line's length.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back({line.substr(at, end - at), at});
        at = end;
    }
    return words;
}

// The first space parts the facts from the name: "type=file;size=12; a b.txt" gives a file named
// "a b.txt" of 12 bytes. A first part without "=" is not a fact list and the line is refused.
std::optional<TFtpListingEntry> ParseMlsdLine(std::string_view line)
{
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || line.substr(0, space).find('=') == std::string_view::npos) {
        return std::nullopt;
    }
    TFtpListingEntry entry;
    entry.Name = std::string(line.substr(space + 1));
    std::string_view facts = line.substr(0, space);
    while (!facts.empty()) {
        const std::size_t end = facts.find(';');
        const std::string_view fact = facts.substr(0, end);
        facts = end == std::string_view::npos ? std::string_view() : facts.substr(end + 1);
        const std::size_t equals = fact.find('=');
        // Covers pieces that are empty or hold no value, such as one left by a doubled semicolon.
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string name = Lower(fact.substr(0, equals));
        const std::string_view value = fact.substr(equals + 1);
        if (name == "type") {
            const std::string type = Lower(value);
            // These stand for the listed directory itself and its parent, which are not entries of
            // it.
            if (type == "cdir" || type == "pdir") {
                return std::nullopt;
            }
            // Links are compared by prefix because the target may follow, as in
            // "OS.unix=slink:/data". The value still holds its own "=" since the fact was cut at
            // the first one. Without a type fact the entry stays a file.
            entry.Type = type == "dir"                                                    ? fetDirectory
                         : type == "file"                                                 ? fetFile
                         : type.starts_with("os.unix=slink") || type == "os.unix=symlink" ? fetSymLink
                                                                                          : fetOther;
        } else if (name == "size" || name == "sizd") {
            entry.Size = Number(value).value_or(0);
        } else if (name == "modify" && value.size() >= 14) {
            // Reads the fourteen digits YYYYMMDDHHMMSS by position, so a fraction of a second
            // after them is ignored.
            const auto digits = [&](std::size_t at, std::size_t count) {
                return NumberOr(value.substr(at, count), -1);
            };
            const auto utc = DateTimeOr0(digits(0, 4), digits(4, 2), digits(6, 2), digits(8, 2),
                                         digits(10, 2), digits(12, 2));
            // A 0 is passed on unconverted, as shifting it to local time could turn "no time" into
            // a date.
            entry.Modified = utc != 0 ? Velmocommons::UtcToLocal(utc) : 0;
        } else if (name == "perm" || (name == "unix.mode" && entry.Permissions.empty())) {
            entry.Permissions = std::string(value);
        }
    }
    return entry;
}

// Compares the first three letters without case, so "Jan" and "JANUARY" both give 1; 0 means no
// month was recognised.
int MonthOf(std::string_view name)
{
    static constexpr std::array<std::string_view, 12> Months{"jan", "feb", "mar", "apr", "may", "jun",
                                                             "jul", "aug", "sep", "oct", "nov", "dec"};
    const std::string lower = Lower(name.substr(0, 3));
    for (std::size_t i = 0; i < Months.size(); ++i) {
        if (lower == Months[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// "drwxr-xr-x 2 user group 4096 Jan 15 14:30 name": eight words, then the name.
std::optional<TFtpListingEntry> ParseUnixLine(std::string_view line, Velmocommons::TDateTime today)
{
    const std::vector<TWord> words = Words(line, 9);
    // Also makes sure that the mode text has a first character and that the fixed word positions
    // below exist.
    if (words.size() < 9 || words[0].Text.size() < 10) {
        return std::nullopt;
    }
    TFtpListingEntry entry;
    entry.Permissions = std::string(words[0].Text);
    // Taken from the line and not from the word, so "my  file.txt" keeps both spaces.
    entry.Name = std::string(line.substr(words[8].Start));
    switch (words[0].Text[0]) {
    case 'd':
        entry.Type = fetDirectory;
        break;
    case '-':
        entry.Type = fetFile;
        break;
    case 'l': {
        entry.Type = fetSymLink;
        const std::size_t arrow = entry.Name.find(" -> ");
        if (arrow != std::string::npos) {
            // The slash at the end of the target is looked at before the name is cut: "latest ->
            // daily/" becomes the directory link "latest", while "latest -> daily" stays a plain
            // link.
            if (entry.Name.back() == '/') {
                entry.Type = fetSymLinkDir;
            }
            entry.Name.resize(arrow);
        }
        break;
    }
    default:
        entry.Type = fetOther;
        break;
    }
    entry.Size = Number(words[4].Text).value_or(0);
    const int month = MonthOf(words[5].Text);
    const int day = NumberOr(words[6].Text, 0);
    const std::string_view yearOrTime = words[7].Text;
    if (yearOrTime.find(':') == std::string_view::npos) {
        entry.Modified = DateTimeOr0(NumberOr(yearOrTime, 0), month, day, 0, 0, 0);
    } else {
        const int hour = NumberOr(yearOrTime.substr(0, yearOrTime.find(':')), -1);
        const int minute = NumberOr(yearOrTime.substr(yearOrTime.find(':') + 1), -1);
        const int year = Velmocommons::DecodeDate(today).year;
        entry.Modified = DateTimeOr0(year, month, day, hour, minute, 0);
        // With today at 10 January 2026, "Dec 31 23:50" is first read as December 2026, lies more
        // than a day ahead and becomes 2025. The day of slack keeps a file in the current year
        // when the server's clock runs some hours ahead.
        if (entry.Modified > today + 1) {
            entry.Modified = DateTimeOr0(year - 1, month, day, hour, minute, 0);
        }
    }
    return entry;
}

// "01-15-26  02:30PM  <DIR>  name" or "01-15-2026  14:30  1234  name".
std::optional<TFtpListingEntry> ParseDosLine(std::string_view line)
{
    const std::vector<TWord> words = Words(line, 4);
    // The length test comes before the look at the third character and lets the month, day and
    // year be cut from fixed positions.
    if (words.size() < 4 || words[0].Text.size() < 8 || words[0].Text[2] != '-') {
        return std::nullopt;
    }
    TFtpListingEntry entry;
    entry.Name = std::string(line.substr(words[3].Start));
    if (words[2].Text == "<DIR>") {
        entry.Type = fetDirectory;
    } else {
        const auto size = Number(words[2].Text);
        // The third column has to be "<DIR>" or a number; other text means the line has a
        // different form.
        if (!size) {
            return std::nullopt;
        }
        entry.Size = *size;
    }
    const std::string_view date = words[0].Text;
    int year = NumberOr(date.substr(6), 0);
    // Eight characters mean a two-digit year: 26 becomes 2026, 69 becomes 2069 and 70 becomes
    // 1970.
    if (date.size() == 8) {
        year += year < 70 ? 2000 : 1900;
    }
    std::string_view time = words[1].Text;
    int hour = NumberOr(time.substr(0, 2), -1);
    const int minute = NumberOr(time.substr(3, 2), -1);
    const std::string suffix = Lower(time.substr(std::min<std::size_t>(5, time.size())));
    // "02:30PM" becomes 14:30 and "12:05AM" becomes 0:05, while 12 PM stays 12. A 24-hour time has
    // no suffix and is left alone.
    if (suffix == "pm" && hour < 12) {
        hour += 12;
    } else if (suffix == "am" && hour == 12) {
        hour = 0;
    }
    entry.Modified =
        DateTimeOr0(year, NumberOr(date.substr(0, 2), 0), NumberOr(date.substr(3, 2), 0), hour, minute, 0);
    return entry;
}

// Both listing forms pass through here, so the rules for kinds and names hold for either.
void Keep(std::vector<TFtpListingEntry>& entries, std::optional<TFtpListingEntry> entry)
{
    if (entry && entry->Type != fetOther && IsSafeName(entry->Name)) {
        entries.push_back(std::move(*entry));
    }
}

} // namespace

std::vector<TFtpListingEntry> ParseMlsdListing(std::string_view text)
{
    std::vector<TFtpListingEntry> entries;
    for (const std::string_view line : Lines(text)) {
        Keep(entries, ParseMlsdLine(line));
    }
    return entries;
}

std::vector<TFtpListingEntry> ParseListListing(std::string_view text, Velmocommons::TDateTime today)
{
    std::vector<TFtpListingEntry> entries;
    for (const std::string_view line : Lines(text)) {
        // Unix servers may put this line with the block count ahead of the entries.
        if (line.starts_with("total ")) {
            continue;
        }
        // DOS lines open with the digits of a date, Unix lines with a type character such as "d"
        // or "-".
        Keep(entries, std::isdigit(static_cast<unsigned char>(line[0])) ? ParseDosLine(line)
                                                                        : ParseUnixLine(line, today));
    }
    return entries;
}

} // namespace Remotefilestorage
