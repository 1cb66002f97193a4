/*
 * Turns a cell's stored value into the text it shows, and typed text back into a value to store.
 * BuildValueStr picks the text by data type and sends dates and times through ToQDateTime;
 * ValueOfTyped is the way back, parsing numbers and taking the other types as plain text. Nothing
 * is kept between calls, so the value, format and locale passed in decide the result.
 */
#include "client/listcontrols/smartlist/SmartListCellValues.h"

#include "client/commons/numbers/TypedNumbers.h"
#include "client/framework/forms/DateTexts.h"

#include <QDateTime>

#include <cmath>

namespace Listcontrols {

namespace {

// Day 0 of the double day count: 1.0 is 31 December 1899 and 1.5 is noon on that day.
const QDate DayZero(1899, 12, 30);

QString NumberText(double value, int digits, const QLocale& locale)
{
    // Negative digits give up to 15 significant digits without padding: 2.5 stays 2.5, where two
    // fixed digits would show 2.50.
    if (digits < 0)
        return locale.toString(value, 'g', 15);
    return locale.toString(value, 'f', digits);
}

double NumberOf(const QVariant& value)
{
    // Money sits in the variant as a Currency object and is taken out by its type; other values
    // use QVariant's own conversion.
    if (value.metaType() == QMetaType::fromType<Velmocommons::Currency>())
        return value.value<Velmocommons::Currency>().ToDouble();
    return value.toDouble();
}

} // namespace

QDateTime TSmartListCellValues::ToQDateTime(Velmocommons::TDateTime value)
{
    // floor keeps the time part between 0 and 1 for negative values too: -1.25 splits into day -2
    // and 0.75 of a day, 18:00.
    const double days = std::floor(value);
    // Rounded, not cut off, because most times have no exact double and could otherwise land one
    // millisecond early.
    const qint64 ms = std::llround((value - days) * 86400000.0);
    return QDateTime(DayZero.addDays(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(ms);
}

Velmocommons::TDateTime TSmartListCellValues::FromQDateTime(const QDateTime& value)
{
    // An invalid date becomes 0, which BuildValueStr shows as an empty cell.
    if (!value.isValid())
        return 0;
    return static_cast<double>(DayZero.daysTo(value.date())) +
           value.time().msecsSinceStartOfDay() / 86400000.0;
}

QString TSmartListCellValues::ShortDate(Velmocommons::TDateTime value, const QLocale& locale)
{
    return Velmocommons::ShownDate(locale, ToQDateTime(value).date());
}

QString TSmartListCellValues::HoursMinutes(Velmocommons::TDateTime value)
{
    return ToQDateTime(value).time().toString(QStringLiteral("hh:mm"));
}

QString TSmartListCellValues::BuildValueStr(const QVariant& value, const TCellFormat& format,
                                            const QLocale& locale)
{
    // Grid mode shows the value's own text on one line; numbers in their shortest form, dates
    // and money as they are.
    const bool ownText = format.dataType == dtStr || format.dataType == dtText || format.dataType == dtBool ||
                         format.dataType == dtInt || format.dataType == dtBitSet;
    // In grid mode an integer leaves here as its number, before the dictionary is looked at. Only
    // the pair \r\n becomes a space.
    if (format.dataType == dtStr || (format.gridMode && ownText))
        return value.toString().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (format.gridMode && (format.dataType == dtFloat || format.dataType == dtCurr))
        return value.isNull() ? QString() : NumberText(NumberOf(value), -1, locale);
    // A dictionary that is set but empty counts as none, so the cell shows the plain number.
    const bool hasDictionary = format.dictionary && format.dictionary->Count() > 0;
    switch (format.dataType) {
    case dtText:
        return value.toString();
    case dtBool:
        return value.toBool() ? QStringLiteral("TAK") : QStringLiteral("NIE");
    case dtInt: {
        if (!hasDictionary)
            return value.isNull() ? QString() : QString::number(value.toInt());
        // An id without an entry shows blank rather than its number.
        const int index = format.dictionary->IndexOf(value.toInt());
        return index < 0 ? QString() : QString::fromStdString(format.dictionary->GetCaptions(index));
    }
    case dtBitSet:
        if (!hasDictionary)
            return value.isNull() ? QString() : QString::number(value.toInt());
        return QString::fromStdString(format.dictionary->GetBitSetCaption(value.toInt()));
    case dtFloat:
    case dtCurr:
        return value.isNull() ? QString() : NumberText(NumberOf(value), format.digits, locale);
    case dtDateTime:
        // A null value converts to 0 as well, so it shows blank just like a stored 0.
        return value.toDouble() == 0
                   ? QString()
                   : ShortDate(value.toDouble(), locale) + u' ' + HoursMinutes(value.toDouble());
    case dtDate:
        return value.toDouble() == 0 ? QString() : ShortDate(value.toDouble(), locale);
    case dtTime:
        return value.toDouble() == 0 ? QString() : HoursMinutes(value.toDouble());
    // Texts have returned above; actions and checks have no text and end in the empty string.
    case dtStr:
    case dtActions:
    case dtCheck:
        break;
    }
    return {};
}

std::optional<QVariant> TSmartListCellValues::ValueOfTyped(const QString& text, const TCellFormat& format)
{
    const std::string utf8 = text.toStdString();
    switch (format.dataType) {
    case dtInt: {
        const auto value = Clientcommons::TTypedNumbers::StrToIntEx(utf8);
        return value ? std::optional<QVariant>(QVariant(static_cast<qint32>(*value))) : std::nullopt;
    }
    case dtFloat: {
        const auto value = Clientcommons::TTypedNumbers::StrToDoubleEx(utf8);
        // A refused number gives nullopt, which the caller must tell apart from a value of 0.
        if (!value)
            return std::nullopt;
        return QVariant(Clientcommons::TTypedNumbers::Approx(*value, format.digits));
    }
    case dtCurr: {
        const auto value = Clientcommons::TTypedNumbers::StrToCurrEx(utf8);
        if (!value)
            return std::nullopt;
        // The negative test must come before the cast to unsigned below, which would turn -1 into
        // a huge count. With 2 digits, 1.2345 is stored as 1.23.
        if (format.digits < 0 || format.digits >= 4)
            return QVariant::fromValue(*value);
        return QVariant::fromValue(value->RoundedTo(static_cast<unsigned>(format.digits)));
    }
    default:
        return QVariant(text);
    }
}

} // namespace Listcontrols
