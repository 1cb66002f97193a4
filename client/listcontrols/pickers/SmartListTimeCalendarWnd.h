#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

// The date-and-time dialog of the smart list's date-time cells: a month calendar with ISO week
// numbers, the hour and the minute, OK (focused, so Enter confirms) and "Anuluj" (Esc). OK checks
// the typed hour and minute and stays open with an error when one is out of range; then the value
// (seconds dropped) and the given panel's text change. Cancel changes nothing. GUI thread only.
namespace Listcontrols {

class TSmartListTimeCalendarWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TSmartListTimeCalendarWnd(QWidget* parent = nullptr);

    // panel shows " <short date> hh:mm" of the picked value.
    bool PickDateTimeToEditField(Velmocommons::TDateTime& value, QLabel* panel);
    void SetHours(int v);
    void SetMinutes(int v);
    QCalendarWidget* Calendar() const { return FCalendar; }
    QLineEdit* Hours() const { return FHours; }
    QLineEdit* Minutes() const { return FMinutes; }
    QPushButton* OkButton() const { return FOk; }

    void accept() override;

private:
    QCalendarWidget* FCalendar;
    QLineEdit* FHours;
    QLineEdit* FMinutes;
    QPushButton* FOk;
    QPushButton* FCancel;
};

} // namespace Listcontrols
