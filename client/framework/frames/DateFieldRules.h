#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <QDate>
#include <QLocale>
#include <QString>

// What a date field does with its value and with typed text, without widgets. The value is a
// date-time in days (0: no date); the field shows it as a date in the locale's short format and
// reads typed text the same way. A text that is no date leaves the value alone, and the field is
// told to show the held value again once the user leaves it, so it never shows another date than
// the one it holds. GUI thread only.
namespace Velmocommons {

class TDateFieldRules
{
public:
    // The default locale is the system's unless the program set another (the tests pin Polish).
    explicit TDateFieldRules(QLocale locale = QLocale());

    TDateTime Date() const { return FDate; }
    bool Editable() const { return FEditable; }
    void SetEditable(bool editable) { FEditable = editable; }

    // Stores the value (no change is reported) and answers the text to show.
    QString SetDate(TDateTime date);
    // The held value as the field shows it: empty for 0.
    QString Text() const;
    // A text the user typed. False (ignored) when the field is not editable; otherwise true,
    // which reports a change, and the value takes the text when it is a date.
    bool Typed(const QString& text);
    // The day the calendar opens on: the held one, today without a date.
    QDate CalendarDate() const;
    // A day picked in the calendar: the value becomes that day (time of day 0).
    void Picked(QDate day);

    static QDate ToQDate(TDateTime date);
    static TDateTime FromQDate(QDate day);

private:
    QLocale FLocale;
    TDateTime FDate;
    bool FEditable = false;
};

} // namespace Velmocommons
