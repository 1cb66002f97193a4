#pragma once

#include "manager/ConfigurationValues.h"

#include <QWidget>

#include <array>

class QCheckBox;

namespace Kvmanager {

class TTimeFrame;

// The weekly schedule of the automatic backups: seven day boxes and three rows of a check box and a
// time; a row's time is enabled exactly while its box is checked. Changed fires on every change
// the user makes, never while LoadFromValues fills the frame. GUI thread only.
class TAutobackupSchedulerFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TAutobackupSchedulerFrame(QWidget* parent = nullptr);

    void LoadFromValues(const TScheduleValues& values);
    TScheduleValues Values() const;

    // Monday first.
    std::array<QCheckBox*, 7> DayBoxes;
    std::array<QCheckBox*, 3> TimeBoxes;
    std::array<TTimeFrame*, 3> TimeFrames;

Q_SIGNALS:
    void Changed();

private:
    void UpdateTimeControls();
    void DoChange();

    bool FLoading = false;
};

} // namespace Kvmanager
