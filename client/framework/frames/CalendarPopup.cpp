/*
 * Shows a month calendar as a popup beside a field and reports how it ended. Open clears FPicked,
 * Pick sets it, and hideEvent reads it to tell a choice from a dismissal, so one showing ends in
 * either DatePicked or Dismissed. The popup object outlives its closing and can be opened again.
 */
#include "client/framework/frames/CalendarPopup.h"

#include "client/framework/frames/TodayDate.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace Velmocommons {

QCalendarWidget* MakeMonthCalendar(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(QStringLiteral("Calendar"));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    calendar->setGridVisible(true);
    return calendar;
}

bool OpensCalendar(const QKeyEvent& key)
{
    // The keypad flag is dropped, so Alt with the keypad's Down arrow counts as well.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

TCalendarPopup::TCalendarPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup), FCalendar(MakeMonthCalendar(this))
{
    setObjectName(QStringLiteral("CalendarPopup"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(FCalendar);
    setFocusProxy(FCalendar);
    // A click picks at once; Enter on the grid arrives as activated.
    connect(FCalendar, &QCalendarWidget::clicked, this, &TCalendarPopup::Pick);
    connect(FCalendar, &QCalendarWidget::activated, this, &TCalendarPopup::Pick);
}

void TCalendarPopup::Open(QWidget& anchor, QDate date)
{
    const QDate shown = date.isValid() ? date : Velmocommons::TodayDate();
    FCalendar->setSelectedDate(shown);
    FCalendar->setCurrentPage(shown.year(), shown.month());
    FPicked = false;
    // Has to come before the placing below, which reads width() and height().
    adjustSize();

    QPoint place = anchor.mapToGlobal(QPoint(0, anchor.height()));
    if (const QScreen* screen = anchor.screen()) {
        const QRect area = screen->availableGeometry();
        if (place.y() + height() > area.bottom())
            place.setY(anchor.mapToGlobal(QPoint(0, 0)).y() - height());
        // The inner max keeps the upper bound from falling below the left edge when the popup is
        // wider than the screen; std::clamp requires ordered bounds.
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - width())));
        // Comes last, so the top edge stays visible even when there is too little room above the
        // field.
        place.setY(std::max(place.y(), area.top()));
    }
    move(place);
    show();
    activateWindow();
    FCalendar->setFocus(Qt::PopupFocusReason);
}

void TCalendarPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

void TCalendarPopup::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (!FPicked)
        Q_EMIT Dismissed();
}

void TCalendarPopup::Pick(QDate date)
{
    // One choice may arrive as both clicked and activated; the flag lets only the first through.
    if (!date.isValid() || FPicked)
        return;
    // Must be set before close(), which runs hideEvent at once and would otherwise emit Dismissed.
    FPicked = true;
    close();
    Q_EMIT DatePicked(date);
}

} // namespace Velmocommons
