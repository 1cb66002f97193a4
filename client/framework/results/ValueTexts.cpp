#include "client/framework/results/ValueTexts.h"

#include "client/framework/forms/DateTexts.h"
#include "client/framework/results/SortKeys.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace Velmocommons {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QDate ToQDate(TDateTime value)
{
    const TDateParts parts = DecodeDate(value);
    return QDate(parts.year, parts.month, parts.day);
}

// The value's digits, at least that many, zeros in front; value not below 0.
void AppendDigits(QString& text, int value, int digits)
{
    char reversed[12];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 12);
    for (int zeros = digits - count; zeros > 0; --zeros)
        text += u'0';
    while (count > 0)
        text += QLatin1Char(reversed[--count]);
}

// Seconds matter in event lists; the locale's long form would add a time zone. Written digit by
// digit: a time pattern is parsed again at every call, which a long list pays for every cell.
void AppendClock(QString& text, TDateTime value)
{
    const TTimeParts parts = DecodeTime(value);
    AppendDigits(text, parts.hour, 2);
    text += u':';
    AppendDigits(text, parts.minute, 2);
    text += u':';
    AppendDigits(text, parts.second, 2);
}

QString ClockText(TDateTime value)
{
    QString text;
    text.reserve(8);
    AppendClock(text, value);
    return text;
}

// The locale's short date pattern read once into its day, month and year fields and the literal
// text between them, so that a date is written without parsing the pattern again. A pattern with
// other fields (names of days or months, quoted text) or a locale without Latin digits is left to
// the locale.
class TShortDatePattern
{
public:
    explicit TShortDatePattern(const QLocale& locale) : FLocale(locale)
    {
        const QString pattern = locale.dateFormat(QLocale::ShortFormat);
        FReadable = locale.zeroDigit() == QStringLiteral("0") && !pattern.isEmpty();
        for (qsizetype at = 0; FReadable && at < pattern.size();) {
            const QChar letter = pattern[at];
            qsizetype end = at;
            while (end < pattern.size() && pattern[end] == letter)
                ++end;
            const int count = static_cast<int>(end - at);
            if (letter == u'd' || letter == u'M')
                FReadable = count <= 2;
            else if (letter == u'y')
                FReadable = count == 2 || count == 4;
            else if (letter.isLetter() || letter == u'\'')
                FReadable = false;
            FParts.push_back({letter, count, pattern.mid(at, count)});
            at = end;
        }
    }

    bool IsFor(const QLocale& locale) const { return FLocale == locale; }

    QString Text(const QDate& date) const
    {
        if (!FReadable || date.year() < 1 || date.year() > 9999)
            return ShownDate(FLocale, date);
        QString text;
        // Room for a time after the date too (a date-time cell).
        text.reserve(24);
        for (const TPart& part : FParts) {
            // Two digits whatever the locale: "02.12.2026", and the dates of a column line up.
            if (part.letter == u'd')
                AppendDigits(text, date.day(), 2);
            else if (part.letter == u'M')
                AppendDigits(text, date.month(), 2);
            else if (part.letter == u'y')
                AppendDigits(text, part.count == 2 ? date.year() % 100 : date.year(), part.count);
            else
                text += part.literal;
        }
        return text;
    }

private:
    struct TPart
    {
        QChar letter;
        int count;
        QString literal;
    };

    QLocale FLocale;
    bool FReadable = false;
    std::vector<TPart> FParts;
};

QString ShortDateText(TDateTime value, const QLocale& locale)
{
    // The list's cells are drawn on the GUI thread, all in one locale.
    thread_local std::optional<TShortDatePattern> pattern;
    if (!pattern || !pattern->IsFor(locale))
        pattern.emplace(locale);
    return pattern->Text(ToQDate(value));
}

// The locale's number symbols, read once: each read of one makes a new string, which a long list
// would pay several times for every number cell.
struct TNumberSymbols
{
    explicit TNumberSymbols(const QLocale& given)
        : locale(given), latinDigits(given.zeroDigit() == QStringLiteral("0")),
          negativeSign(given.negativeSign()), decimalPoint(given.decimalPoint()),
          groupSeparator(given.groupSeparator())
    {
    }

    QLocale locale;
    bool latinDigits;
    QString negativeSign;
    QString decimalPoint;
    QString groupSeparator;
};

const TNumberSymbols& NumberSymbolsOf(const QLocale& locale)
{
    // As the dates: the list's cells are drawn on the GUI thread, all in one locale.
    thread_local std::optional<TNumberSymbols> symbols;
    if (!symbols || symbols->locale != locale)
        symbols.emplace(locale);
    return *symbols;
}

int DecimalsOfText(std::string_view text)
{
    const auto point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// One line: each CR LF, and a lone CR or LF, becomes one space.
QString OneLine(std::string_view text)
{
    QString line = FromUtf8(text);
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QChar(u'\r'), QChar(u' '));
    line.replace(QChar(u'\n'), QChar(u' '));
    return line;
}

} // namespace

namespace {

// A plain decimal text ([-]digits[.digits]) of 15 significant digits at most and no more decimals
// than shown is its own fixed form: the double read from it is written back with the same digits,
// zeros added. Written here from the text, grouped as GroupedNumberText groups; none for any other
// text (a sign of zero among them), which goes through the double.
std::optional<QString> PlainNumberText(std::string_view text, int decimals, const QLocale& locale)
{
    const TNumberSymbols& symbols = NumberSymbolsOf(locale);
    const bool negative = text.starts_with('-');
    std::string_view digits = negative ? text.substr(1) : text;
    const std::size_t point = digits.find('.');
    std::string_view integer = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!symbols.latinDigits || integer.empty() || !allDigits(integer) || !allDigits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    const int shown = decimals >= 0 ? decimals : static_cast<int>(fraction.size());
    while (integer.size() > 1 && integer.front() == '0')
        integer.remove_prefix(1);
    const int integerDigits = integer == "0" ? 1 : static_cast<int>(integer.size());
    const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string_view::npos;
    if (static_cast<int>(fraction.size()) > shown || integerDigits + shown > 15 || (negative && zero))
        return std::nullopt;
    QString shownText;
    shownText.reserve(
        static_cast<qsizetype>(integer.size() + integer.size() / 3 + static_cast<std::size_t>(shown) + 3));
    if (negative)
        shownText += symbols.negativeSign;
    for (std::size_t at = 0; at < integer.size(); ++at) {
        if (at > 0 && (integer.size() - at) % 3 == 0)
            shownText += symbols.groupSeparator;
        shownText += QLatin1Char(integer[at]);
    }
    if (shown > 0) {
        shownText += symbols.decimalPoint;
        shownText += QLatin1String(fraction.data(), static_cast<qsizetype>(fraction.size()));
        for (int zeros = shown - static_cast<int>(fraction.size()); zeros > 0; --zeros)
            shownText += u'0';
    }
    return shownText;
}

} // namespace

QString FormatNumberText(std::string_view text, int decimals, const QLocale& locale)
{
    if (std::optional<QString> plain = PlainNumberText(text, decimals, locale))
        return *std::move(plain);
    const double value = SqlTextToFloat(text);
    int shown = decimals >= 0 ? decimals : DecimalsOfText(text);
    // 15 significant digits at most: the integer digits leave the rest for decimals.
    const double magnitude = std::fabs(value);
    const int integerDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    shown = std::clamp(std::min(shown, 15 - integerDigits), 0, 15);
    return GroupedNumberText(value, shown, locale);
}

QString GroupedNumberText(double value, int decimals, const QLocale& locale)
{
    // Every three integer digits are grouped: the locale's own rule leaves four-digit numbers whole.
    // With Latin digits the C form takes the locale's sign and point: a copy of the locale with
    // other options would cost an allocation at every cell.
    const TNumberSymbols& symbols = NumberSymbolsOf(locale);
    QString text;
    if (symbols.latinDigits) {
        text = QString::number(value, 'f', decimals);
        if (text.startsWith(u'-'))
            text.replace(0, 1, symbols.negativeSign);
        if (const qsizetype point = text.indexOf(u'.'); point >= 0)
            text.replace(point, 1, symbols.decimalPoint);
    } else {
        QLocale plain = locale;
        plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        text = plain.toString(value, 'f', decimals);
    }
    const qsizetype digitsStart = text.startsWith(symbols.negativeSign) ? symbols.negativeSign.size() : 0;
    qsizetype digitsEnd = text.indexOf(symbols.decimalPoint);
    if (digitsEnd < 0) {
        digitsEnd = text.size();
    }
    for (qsizetype at = digitsEnd - 3; at > digitsStart; at -= 3) {
        text.insert(at, symbols.groupSeparator);
    }
    return text;
}

QString ValueDisplayText(std::string_view text, std::uint32_t columnType, std::optional<int> decimals,
                         const QLocale& locale)
{
    try {
        switch (columnType) {
        case ctText:
        case ctVarchar:
            return OneLine(text);
        case ctDouble:
        case ctCurrency:
            return decimals.has_value() && !text.empty() ? FormatNumberText(text, *decimals, locale)
                                                         : FromUtf8(text);
        case ctDate: {
            const TDateTime date = SqlTextToDate(text);
            return date == 0 ? QString() : ShortDateText(date, locale);
        }
        case ctDateTime: {
            const TDateTime moment = SqlTextToDateTime(text);
            if (moment == 0)
                return QString();
            QString shown = ShortDateText(moment, locale);
            shown += u' ';
            AppendClock(shown, moment);
            return shown;
        }
        case ctTime: {
            const TDateTime time = SqlTextToTime(text);
            return time == 0 ? QString() : ClockText(time);
        }
        case ctBoolean: {
            return FromUtf8(YesNoText(IntegerSortKey(text) != 0));
        }
        default:
            return FromUtf8(text);
        }
    } catch (const std::exception&) {
        return FromUtf8(text);
    }
}

} // namespace Velmocommons
