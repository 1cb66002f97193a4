/*
 * Turns the text settings of a CSV import request into one format value and uses it to rewrite
 * fields and to decode the CSV bytes. CsvImportFormatOf reads the separators, the character set
 * and the date layout, and gives nothing if one of the first two kinds is unusable. The date
 * layout is kept as character positions, which DateValue later uses to cut each date field.
 * DecodeCsvText works apart from that value: it takes only the character set, cuts the bytes into
 * lines and stops at the first line that does not decode.
 */
#include "server/framework/actions/csvimport/CsvImportFormat.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/protocol/RequestFields.h"
#include "server/framework/http/PostArray.h"

#include <algorithm>

namespace Velmoserver {

namespace Fields = Protocol::RequestFields;

namespace {

constexpr std::string_view DefaultDateLayout = "YYYY-MM-DD";

// The 1-based character position of the first token in the text; 0 when absent.
std::int32_t CharacterPosition(std::string_view text, std::string_view token)
{
    // The byte offset is turned into a count of characters because DateValue cuts by characters;
    // the two differ once a letter outside ASCII stands before the token.
    const std::size_t at = text.find(token);
    return at == std::string_view::npos
               ? 0
               : static_cast<std::int32_t>(Velmocommons::Utf8Length(text.substr(0, at)) + 1);
}

// The first character of the field, or the default when it is absent or empty; none when it is
// not ASCII.
std::optional<char> SeparatorOf(const TPostArray& fields, std::string_view name)
{
    const std::string value = fields.GetRaw(name);
    if (value.empty()) {
        return ',';
    }
    // The cast matters where char is signed: there a byte such as 0xC3 is negative and would pass
    // the comparison.
    if (static_cast<unsigned char>(value.front()) >= 0x80) {
        return std::nullopt;
    }
    return value.front();
}

// The code of the character set the field names; UTF-8 when it is absent or empty.
std::optional<Velmocommons::TCharsetCode> CharsetOf(const TPostArray& fields)
{
    const std::string name = Velmocommons::AnsiUpperText(fields.GetText(Fields::CsvCharset));
    if (name.empty()) {
        return Velmocommons::CharsetUtf8;
    }
    for (const Velmocommons::TCharsetCode code : Velmocommons::CsvCharsetOrder) {
        if (Velmocommons::AnsiUpperText(Velmocommons::CodeToCharset(code)) == name) {
            return code;
        }
    }
    return std::nullopt;
}

constexpr std::string_view ImportReplacementCharacter = "\xEF\xBF\xBD";

} // namespace

void TCsvImportFormat::SetDateLayout(std::string_view layout)
{
    // Upper-casing lets "dd.mm.yyyy" work like "DD.MM.YYYY", which gives year 7, month 4, day 1
    // and four year digits.
    const std::string upper = Velmocommons::AnsiUpperText(layout.empty() ? DefaultDateLayout : layout);
    YearPosition = CharacterPosition(upper, "YY");
    MonthPosition = CharacterPosition(upper, "MM");
    DayPosition = CharacterPosition(upper, "DD");
    YearDigits = upper.find("YYYY") != std::string::npos ? 4 : 2;
}

std::string TCsvImportFormat::DateValue(std::string_view value) const
{
    const auto part = [value](std::int32_t position, std::int32_t length) {
        return Velmocommons::Utf8Substr(value, static_cast<std::size_t>(std::max(position, 1) - 1),
                                        static_cast<std::size_t>(length));
    };
    // With the layout "DD.MM.YYYY" the value "31.12.2024" becomes "2024-12-31". Nothing here tests
    // that the parts are digits or form a real date.
    return part(YearPosition, YearDigits) + "-" + part(MonthPosition, 2) + "-" + part(DayPosition, 2);
}

std::string TCsvImportFormat::NumberValue(std::string_view value) const
{
    std::string number(value);
    // Only the decimal separator changes: with "," the value "1234,5" becomes "1234.5", and
    // grouping characters stay as they are.
    std::replace(number.begin(), number.end(), DecimalSeparator, '.');
    return number;
}

std::optional<TCsvImportFormat> CsvImportFormatOf(const TPostArray& fields)
{
    const std::optional<char> fieldSeparator = SeparatorOf(fields, Fields::CsvFieldSeparator);
    const std::optional<char> decimalSeparator = SeparatorOf(fields, Fields::CsvDecimalSeparator);
    const std::optional<Velmocommons::TCharsetCode> charset = CharsetOf(fields);
    if (!fieldSeparator || !decimalSeparator || !charset) {
        return std::nullopt;
    }
    TCsvImportFormat format;
    format.FieldSeparator = *fieldSeparator;
    format.DecimalSeparator = *decimalSeparator;
    // The field counts by being present, whatever its value.
    format.IncludesHeaders = fields.HasField(Fields::CsvIncludesHeaders);
    format.Charset = *charset;
    format.SetDateLayout(fields.GetText(Fields::CsvDateFormat));
    return format;
}

std::vector<std::string> SplitCsvLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        lines.emplace_back(text.substr(start, end - start));
    }
    // The result therefore holds at least one line: an empty text gives one empty line, and
    // "a\r\n" gives "a" and "".
    lines.emplace_back(text.substr(start));
    return lines;
}

TCsvText DecodeCsvText(std::string_view bytes, Velmocommons::TCharsetCode charset)
{
    TCsvText text;
    text.Lines = SplitCsvLines(bytes);
    for (std::size_t i = 0; i < text.Lines.size(); ++i) {
        std::string& line = text.Lines[i];
        const bool utf8 = charset == Velmocommons::CharsetUtf8;
        if (!utf8) {
            line = Velmocommons::ConvertToUnicode(line, charset);
        }
        // A single-byte character set gives U+FFFD only for a byte it does not define.
        if (utf8 ? !Velmocommons::IsValidUtf8(line) : line.find(ImportReplacementCharacter) != std::string::npos) {
            // Lines before this one are already converted and later ones are still raw bytes, so a
            // caller must look at InvalidLine before using Lines.
            text.InvalidLine = i + 1;
            return text;
        }
    }
    return text;
}

} // namespace Velmoserver
