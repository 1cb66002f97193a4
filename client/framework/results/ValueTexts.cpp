#include "client/framework/results/ValueTexts.h"

#include "client/framework/results/SortKeys.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <exception>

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

QTime ToQTime(TDateTime value)
{
    const TTimeParts parts = DecodeTime(value);
    return QTime(parts.hour, parts.minute, parts.second);
}

// Seconds matter in event lists; the locale's long form would add a time zone.
QString TimeFormat()
{
    return QStringLiteral("HH:mm:ss");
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

QString FormatNumberText(std::string_view text, int decimals, const QLocale& locale)
{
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
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = plain.toString(value, 'f', decimals);
    const qsizetype digitsStart = text.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 0;
    qsizetype digitsEnd = text.indexOf(locale.decimalPoint());
    if (digitsEnd < 0) {
        digitsEnd = text.size();
    }
    for (qsizetype at = digitsEnd - 3; at > digitsStart; at -= 3) {
        text.insert(at, locale.groupSeparator());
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
            return date == 0 ? QString() : locale.toString(ToQDate(date), QLocale::ShortFormat);
        }
        case ctDateTime: {
            const TDateTime moment = SqlTextToDateTime(text);
            return moment == 0 ? QString()
                               : locale.toString(ToQDate(moment), QLocale::ShortFormat) + QChar(u' ') +
                                     ToQTime(moment).toString(TimeFormat());
        }
        case ctTime: {
            const TDateTime time = SqlTextToTime(text);
            return time == 0 ? QString() : ToQTime(time).toString(TimeFormat());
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
