#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace Kvmanager {

// An hour and minute picker: two drop-down lists "00".."23" and "00".."59" (initially 08:00).
// Changed fires on the user's choice only. Disabling the frame disables both lists and the colon.
// GUI thread only.
class TTimeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TTimeFrame(QWidget* parent = nullptr);

    int GetHour() const;
    int GetMinute() const;
    // An hour over 23 is ignored.
    void SetHour(int hour);
    // A minute of 60 or more is ignored.
    void SetMinute(int minute);

    QComboBox* CBHours;
    QLabel* LColon;
    QComboBox* CBMinutes;

Q_SIGNALS:
    void Changed();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace Kvmanager
