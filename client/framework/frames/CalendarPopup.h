#pragma once

#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QKeyEvent;

// A month calendar shown as a popup under a field: Monday first, ISO week numbers in the left
// column. A click or Enter on a day picks it (DatePicked, then the popup closes); Esc or a
// click outside closes it without a choice (Dismissed). It never blocks: the caller reacts to the
// signals. Every date field and date picker of the client opens this one. GUI thread only.
namespace Velmocommons {

// The month calendar of every date field and picker: Monday first, ISO week numbers, a grid.
// Owned by parent; named "Calendar".
QCalendarWidget* MakeMonthCalendar(QWidget* parent);

// The keys that open a date field's calendar from the field: F4 and Alt+Down, as on a combo box.
bool OpensCalendar(const QKeyEvent& key);

class TCalendarPopup : public QFrame
{
    Q_OBJECT

public:
    explicit TCalendarPopup(QWidget* parent = nullptr);

    // Shows the popup below anchor (above it when the screen ends), on date, or on today when
    // date is not valid, and gives it the keyboard.
    void Open(QWidget& anchor, QDate date);
    QCalendarWidget& Calendar() const { return *FCalendar; }

Q_SIGNALS:
    void DatePicked(QDate date);
    void Dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Pick(QDate date);

    QCalendarWidget* FCalendar;
    bool FPicked = false;
};

} // namespace Velmocommons
