/*
 * Shows and edits the weekly backup schedule, turning a TScheduleValues into check boxes and times
 * and back. The constructor builds the rows and wires them, LoadFromValues fills them from a
 * stored schedule, and Values reads them out again. Edits in the boxes and time frames all end in
 * DoChange, which passes them on as Changed unless FLoading is set. UpdateTimeControls has to run
 * after any change of a time box, whether by the user or by code.
 */
#include "manager/windows/AutobackupSchedulerFrame.h"

#include "manager/windows/TimeFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Kvmanager {

namespace {

struct TDay
{
    const char* name;
    const char* caption;
};
// The position in this table is also the bit number in DaysOfWeek, Monday being bit 0, so
// reordering the entries would change the meaning of stored schedules.
constexpr std::array<TDay, 7> Days = {{{"CBMonday", "Pn"},
                                       {"CBTuesday", "Wt"},
                                       {"CBWednesday", "Śr"},
                                       {"CBThursday", "Cz"},
                                       {"CBFriday", "Pt"},
                                       {"CBSaturday", "Sb"},
                                       {"CBSunday", "Nd"}}};

} // namespace

TAutobackupSchedulerFrame::TAutobackupSchedulerFrame(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(
        QStringLiteral("Wykonuj automatyczną kopię zapasową danych wg następującego harmonogramu*:"), this));
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("Dni tygodnia:"), this));
    for (std::size_t n = 0; n < Days.size(); ++n) {
        DayBoxes[n] = new QCheckBox(QString::fromUtf8(Days[n].caption), this);
        DayBoxes[n]->setObjectName(QLatin1String(Days[n].name));
        days->addWidget(DayBoxes[n]);
        // QCheckBox emits clicked for user actions but not for setChecked, so ticking a box from
        // code does not reach DoChange.
        connect(DayBoxes[n], &QCheckBox::clicked, this, &TAutobackupSchedulerFrame::DoChange);
    }
    days->addStretch();
    layout->addLayout(days);
    auto* rows = new QGridLayout;
    for (std::size_t n = 0; n < TimeBoxes.size(); ++n) {
        const QString number = QString::number(n + 1);
        TimeBoxes[n] = new QCheckBox(QStringLiteral("Godzina %1:").arg(number), this);
        TimeBoxes[n]->setObjectName(QStringLiteral("CBAutobackupTime") + number);
        TimeFrames[n] = new TTimeFrame(this);
        TimeFrames[n]->setObjectName(QStringLiteral("AutobackupTimeFrame") + number);
        rows->addWidget(TimeBoxes[n], static_cast<int>(n), 0);
        rows->addWidget(TimeFrames[n], static_cast<int>(n), 1);
        connect(TimeBoxes[n], &QCheckBox::clicked, this, [this] {
            UpdateTimeControls();
            DoChange();
        });
        connect(TimeFrames[n], &TTimeFrame::Changed, this, &TAutobackupSchedulerFrame::DoChange);
    }
    rows->setColumnStretch(2, 1);
    layout->addLayout(rows);
    auto* note = new QLabel(QStringLiteral("*) Jeśli w zadanym dniu i godzinie usługa serwera nie będzie "
                                           "uruchomiona, kopia danych zostanie wykonana przy kolejnym jej "
                                           "uruchomieniu."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    // A frame that has not been loaded yet starts with its first time row active;
    // UpdateTimeControls then disables the other two times.
    TimeBoxes[0]->setChecked(true);
    UpdateTimeControls();
}

void TAutobackupSchedulerFrame::LoadFromValues(const TScheduleValues& values)
{
    // TTimeFrame::Changed is wired straight to DoChange, so the flag has to be up before the hours
    // and minutes are set.
    FLoading = true;
    for (std::size_t n = 0; n < DayBoxes.size(); ++n) {
        // Monday and Wednesday give 1 + 4 = 5: bits 0 and 2 tick DayBoxes[0] and DayBoxes[2], and
        // the other five are cleared.
        DayBoxes[n]->setChecked((values.DaysOfWeek & (1u << n)) != 0);
    }
    for (std::size_t n = 0; n < TimeBoxes.size(); ++n) {
        TimeFrames[n]->SetHour(values.Rows[n].Hour);
        TimeFrames[n]->SetMinute(values.Rows[n].Minute);
        TimeBoxes[n]->setChecked(values.Rows[n].Active);
    }
    // setChecked emitted no clicked above, so the enabled state of the times has to be brought in
    // line by hand.
    UpdateTimeControls();
    FLoading = false;
}

TScheduleValues TAutobackupSchedulerFrame::Values() const
{
    TScheduleValues values;
    for (std::size_t n = 0; n < DayBoxes.size(); ++n) {
        if (DayBoxes[n]->isChecked()) {
            values.DaysOfWeek |= 1u << n;
        }
    }
    for (std::size_t n = 0; n < TimeBoxes.size(); ++n) {
        // The time of an unchecked row is returned too, so switching a row off does not lose its
        // hour and minute.
        values.Rows[n] = {TimeBoxes[n]->isChecked(), TimeFrames[n]->GetHour(), TimeFrames[n]->GetMinute()};
    }
    return values;
}

void TAutobackupSchedulerFrame::UpdateTimeControls()
{
    for (std::size_t n = 0; n < TimeBoxes.size(); ++n) {
        TimeFrames[n]->setEnabled(TimeBoxes[n]->isChecked());
    }
}

void TAutobackupSchedulerFrame::DoChange()
{
    if (!FLoading) {
        Q_EMIT Changed();
    }
}

} // namespace Kvmanager
