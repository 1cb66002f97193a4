/*
 * Turns a locale's short date pattern into one with two-digit days and months, which both showing
 * and reading use.
 */
#include "client/framework/forms/DateTexts.h"

#include <QDate>
#include <QLocale>

namespace Velmocommons {

QString WithTwoDigitDayAndMonth(const QString& pattern)
{
    QString result;
    bool quoted = false;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at];
        qsizetype end = at + 1;
        // Equal letters are taken as one run, but quotes one at a time, so that each flips the
        // state.
        while (!quoted && end < pattern.size() && pattern[end] == letter && letter != u'\'')
            ++end;
        if (letter == u'\'')
            quoted = !quoted;
        // In "d.MM.yyyy" the run "d" has length 1 and becomes "dd"; "MM" has length 2 and is
        // copied.
        const bool single = end - at == 1 && !quoted && (letter == u'd' || letter == u'M');
        result += single ? QString(2, letter) : pattern.mid(at, end - at);
        at = end;
    }
    return result;
}

QString ShownDatePattern(const QLocale& locale)
{
    return WithTwoDigitDayAndMonth(locale.dateFormat(QLocale::ShortFormat));
}

QString ShownDate(const QLocale& locale, const QDate& date)
{
    return locale.toString(date, ShownDatePattern(locale));
}

QDate DateOfShown(const QLocale& locale, const QString& text)
{
    const QDate shown = locale.toDate(text, ShownDatePattern(locale));
    return shown.isValid() ? shown : locale.toDate(text, QLocale::ShortFormat);
}

} // namespace Velmocommons
