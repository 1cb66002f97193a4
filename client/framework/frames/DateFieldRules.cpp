/*
 * Keeps a date field's value and converts it to and from shown text and calendar days. A new
 * object holds the present moment, not "no date". A time of day passed to SetDate survives until a
 * typed or picked day replaces it.
 */
#include "client/framework/frames/DateFieldRules.h"

#include "client/framework/forms/DateTexts.h"
#include "client/framework/frames/TodayDate.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Velmocommons {

TDateFieldRules::TDateFieldRules(QLocale locale) : FLocale(std::move(locale)), FDate(Now()) {}

QString TDateFieldRules::SetDate(TDateTime date)
{
    FDate = date;
    return Text();
}

QString TDateFieldRules::Text() const
{
    if (FDate == 0)
        return {};
    return ShownDate(FLocale, ToQDate(FDate));
}

bool TDateFieldRules::Typed(const QString& text)
{
    if (!FEditable)
        return false;
    const QDate day = DateOfShown(FLocale, text.trimmed());
    // Half-typed text keeps the old value, yet the answer is still true.
    if (day.isValid())
        FDate = FromQDate(day);
    return true;
}

QDate TDateFieldRules::CalendarDate() const
{
    return FDate == 0 ? TodayDate() : ToQDate(FDate);
}

void TDateFieldRules::Picked(QDate day)
{
    if (day.isValid())
        FDate = FromQDate(day);
}

QDate TDateFieldRules::ToQDate(TDateTime date)
{
    // Drops the time of day: 45000.75 decodes as day 45000.
    const TDateParts parts = DecodeDate(std::floor(date));
    return QDate(parts.year, parts.month, parts.day);
}

TDateTime TDateFieldRules::FromQDate(QDate day)
{
    // A day that cannot be encoded becomes 0, the value for no date.
    return TryEncodeDate(day.year(), day.month(), day.day()).value_or(0);
}

} // namespace Velmocommons
