/*
 * Runs the modal date-and-time pick and writes the result back to the caller.
 * PickDateTimeToEditField fills the calendar and the two fields from the value and runs the
 * dialog; accept, called by OK, checks the fields and closes only when both are in range. The pick
 * then reads the same fields again, so TTimeFieldsRule::Read is the one place where typed text
 * becomes numbers. The caller's value and panel stay untouched until the dialog has been accepted.
 */
#include "client/listcontrols/pickers/SmartListTimeCalendarWnd.h"

#include "client/framework/forms/DateTexts.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/TodayDate.h"
#include "client/listcontrols/pickers/TimeFields.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Listcontrols {

namespace {

// Entering a field selects its text, so typing replaces it.
class TSelectOnFocus : public QObject
{
public:
    using QObject::QObject;
    // The selection waits for the next turn of the event loop, because a mouse press that brings
    // the focus goes on to place the cursor and would clear a selection made here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
        // False lets the field handle the event as usual.
        return false;
    }
};

// The filter is a child of the field and is deleted with it.
QLineEdit* MakeTimeField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignCenter);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    field->setPalette(palette);
    field->installEventFilter(new TSelectOnFocus(field));
    return field;
}

// The calendar opens on today for a missing value.
QDateTime ShownOf(Velmocommons::TDateTime value)
{
    // Zero stands for no date, so the fields then start at 0 and 00.
    return value == 0 ? QDateTime(Velmocommons::TodayDate(), QTime(0, 0))
                      : TSmartListCellValues::ToQDateTime(value);
}

} // namespace

TSmartListTimeCalendarWnd::TSmartListTimeCalendarWnd(QWidget* parent)
    : QDialog(parent), FCalendar(Velmocommons::MakeMonthCalendar(this)),
      FHours(MakeTimeField(this, QStringLiteral("MHours"))),
      FMinutes(MakeTimeField(this, QStringLiteral("MMinutes"))),
      FOk(new QPushButton(QStringLiteral("OK"), this)),
      FCancel(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setWindowTitle(QStringLiteral("Wybierz datę..."));
    FOk->setObjectName(QStringLiteral("BOK"));
    FCancel->setObjectName(QStringLiteral("BCancel"));
    FOk->setDefault(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FCalendar);
    auto* time = new QHBoxLayout;
    time->addStretch();
    time->addWidget(new QLabel(QStringLiteral("Godzina:"), this));
    time->addWidget(FHours);
    time->addWidget(new QLabel(QStringLiteral(":"), this));
    time->addWidget(FMinutes);
    time->addStretch();
    column->addLayout(time);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    column->addLayout(buttons);
    // accept is virtual, so this connection runs the override below with its range checks, not the
    // plain QDialog one.
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSmartListTimeCalendarWnd::SetHours(int v)
{
    FHours->setText(QString::number(v));
}

void TSmartListTimeCalendarWnd::SetMinutes(int v)
{
    // Only the minute is padded: 7:05 shows as "7" and "05".
    FMinutes->setText(QString::fromStdString(TTimeFieldsRule::IntToStrEx(v)));
}

void TSmartListTimeCalendarWnd::accept()
{
    const TTimeFields fields =
        TTimeFieldsRule::Read(FHours->text().toStdString(), FMinutes->text().toStdString());
    // The texts are rewritten before the checks, so after an error the user sees what was read:
    // "x" turns into 0, and a number too large for an integer into -1.
    FHours->setText(QString::fromStdString(fields.hoursText));
    FMinutes->setText(QString::fromStdString(fields.minutesText));
    if (fields.error == TTimeFields::HoursRange) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Godzina musi leżeć między 0 a 23."));
        return;
    }
    if (fields.error == TTimeFields::MinutesRange) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Minuty muszą leżeć między 0 a 59."));
        return;
    }
    QDialog::accept();
}

bool TSmartListTimeCalendarWnd::PickDateTimeToEditField(Velmocommons::TDateTime& value, QLabel* panel)
{
    const QDateTime shown = ShownOf(value);
    FCalendar->setSelectedDate(shown.date());
    SetHours(shown.time().hour());
    SetMinutes(shown.time().minute());
    // Set before each run, as an earlier one may have left the focus in a field.
    FOk->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // accept let these texts through, so both numbers are in range and make a valid QTime. Seconds
    // are not passed on: 14:30:45 comes back as 14:30:00.
    const TTimeFields fields =
        TTimeFieldsRule::Read(FHours->text().toStdString(), FMinutes->text().toStdString());
    const QDateTime picked(FCalendar->selectedDate(), QTime(fields.hours, fields.minutes));
    value = TSmartListCellValues::FromQDateTime(picked);
    if (panel)
        panel->setText(u' ' + Velmocommons::ShownDate(QLocale(), picked.date()) + u' ' +
                       picked.time().toString(QStringLiteral("hh:mm")));
    return true;
}

} // namespace Listcontrols
