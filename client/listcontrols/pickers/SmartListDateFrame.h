#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace Velmocommons {
class TCalendarPopup;
} // namespace Velmocommons

// The in-place date editors of the smart list and the mass change frame: the value's text (empty
// for 0) and a button that opens the calendar: the date frame the client's calendar popup, the
// date-time frame the date-and-time dialog. SetDate and a pick both emit dateChanged; a dismissed
// pick changes nothing. The date frame can show its date as a whole month ("continuous"), switched
// by its second button without an event. GUI thread only.
namespace Listcontrols {

class TSmartListDateFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TSmartListDateFrame(QWidget* parent = nullptr);

    Velmocommons::TDateTime Date() const { return FDate; }
    void SetDate(Velmocommons::TDateTime value);
    bool Continuous() const { return FContinuous; }
    void SetContinuous(bool value);
    void SetShowContinuous(bool value);
    void SetAlignment(Qt::Alignment value);
    // Empty for 0; "month year" when continuous; else the short date.
    QString FormatDate(Velmocommons::TDateTime value) const;
    QLabel* DatePanel() const { return FDatePanel; }
    QToolButton* DateButton() const { return FDateButton; }
    // Made on the first pick.
    Velmocommons::TCalendarPopup* Popup() const { return FPopup; }

Q_SIGNALS:
    void dateChanged(double value);

private:
    void UpdateInterface();
    void PickDate();

    Velmocommons::TCalendarPopup* FPopup = nullptr;
    QLabel* FDatePanel;
    QToolButton* FDateButton;
    QToolButton* FContinuousButton;
    Velmocommons::TDateTime FDate;
    bool FContinuous = false;
    bool FShowContinuous = false;
};

class TSmartListDateTimeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TSmartListDateTimeFrame(QWidget* parent = nullptr);

    Velmocommons::TDateTime Date() const { return FDate; }
    void SetDate(Velmocommons::TDateTime value);
    void SetAlignment(Qt::Alignment value);
    // Empty for 0; else " <short date> hh:mm".
    static QString Format(Velmocommons::TDateTime value);
    QLabel* DatePanel() const { return FDatePanel; }
    QToolButton* DateButton() const { return FDateButton; }

Q_SIGNALS:
    void dateChanged(double value);

private:
    void PickDateTime();

    QLabel* FDatePanel;
    QToolButton* FDateButton;
    Velmocommons::TDateTime FDate;
};

} // namespace Listcontrols
