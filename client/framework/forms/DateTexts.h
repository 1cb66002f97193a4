#pragma once

#include <QString>

class QDate;
class QLocale;

// Dates as the program shows them: the locale's short date with two-digit days and months, so that
// a Polish date reads "02.12.2026", not the locale's own "2.12.2026", and dates line up in a column.
// GUI thread or any thread with its own locale.
namespace Velmocommons {

// The pattern with each single day or month letter doubled ("d.MM.yyyy" -> "dd.MM.yyyy", "M/d/yy"
// -> "MM/dd/yy"); quoted text and the other fields as they were.
QString WithTwoDigitDayAndMonth(const QString& pattern);
QString ShownDatePattern(const QLocale& locale);
QString ShownDate(const QLocale& locale, const QDate& date);
// Reads a typed date by the shown pattern, or by the locale's own short one ("2.12.2026" too);
// invalid when neither reads it.
QDate DateOfShown(const QLocale& locale, const QString& text);

} // namespace Velmocommons
