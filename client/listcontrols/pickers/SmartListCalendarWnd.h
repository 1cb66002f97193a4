#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

// The date and the date-and-time dialogs of the smart list's date cells: a month calendar with
// ISO week numbers, OK (focused, so Enter confirms) and "Anuluj" (Esc). On OK the value and the
// given panel's text change; on cancel nothing does. The time dialog checks the typed hour and
// minute on OK and stays open with an error when one is out of range. GUI thread only.
namespace Listcontrols {

class TSmartListCalendarWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TSmartListCalendarWnd(QWidget* parent = nullptr);

    // panel shows " dd-mm-yyyy" of the picked date.
    bool PickDateToEditField(Velmocommons::TDateTime& date, QLabel* panel);
    QCalendarWidget* Calendar() const { return FCalendar; }

protected:
    QCalendarWidget* FCalendar;
    QPushButton* FOk;
    QPushButton* FCancel;
    QWidget* FTimeRow = nullptr;
};

class TSmartListTimeCalendarWnd : public TSmartListCalendarWnd
{
    Q_OBJECT

public:
    explicit TSmartListTimeCalendarWnd(QWidget* parent = nullptr);

    // Seconds are dropped; panel shows " <short date> hh:mm".
    bool PickDateTimeToEditField(Velmocommons::TDateTime& value, QLabel* panel);
    void SetHours(int v);
    void SetMinutes(int v);
    QLineEdit* Hours() const { return FHours; }
    QLineEdit* Minutes() const { return FMinutes; }

    void accept() override;

private:
    QLineEdit* FHours;
    QLineEdit* FMinutes;
};

} // namespace Listcontrols
