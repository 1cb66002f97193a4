/*
 * Shows a time of day as two drop-down lists in which an entry's index equals its number, so the
 * getters and setters work on list indexes without parsing text. The frame passes keyboard focus
 * on to the hour list.
 */
#include "manager/windows/TimeFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace Kvmanager {

namespace {

QComboBox* NumberList(QWidget* parent, const char* name, int count, int shown)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    for (int n = 0; n < count; ++n) {
        // Pads to two digits, so 5 is listed as "05" at index 5.
        list->addItem(QString::number(n).rightJustified(2, QLatin1Char('0')));
    }
    list->setMaxVisibleItems(shown);
    return list;
}

} // namespace

TTimeFrame::TTimeFrame(QWidget* parent)
    : QWidget(parent), CBHours(NumberList(this, "CBHours", 24, 24)),
      LColon(new QLabel(QStringLiteral(":"), this)), CBMinutes(NumberList(this, "CBMinutes", 60, 30))
{
    CBHours->setCurrentIndex(8);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBHours);
    layout->addWidget(LColon);
    layout->addWidget(CBMinutes);
    layout->addStretch();
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(CBHours);
    // activated comes from the user's choice and not from setCurrentIndex, so SetHour and
    // SetMinute raise no Changed.
    connect(CBHours, &QComboBox::activated, this, &TTimeFrame::Changed);
    connect(CBMinutes, &QComboBox::activated, this, &TTimeFrame::Changed);
}

int TTimeFrame::GetHour() const
{
    return CBHours->currentIndex();
}

int TTimeFrame::GetMinute() const
{
    return CBMinutes->currentIndex();
}

void TTimeFrame::SetHour(int hour)
{
    // Negative hours are ignored too; index -1 would clear the selection and make GetHour return
    // -1.
    if (hour >= 0 && hour <= 23) {
        CBHours->setCurrentIndex(hour);
    }
}

void TTimeFrame::SetMinute(int minute)
{
    if (minute >= 0 && minute < 60) {
        CBMinutes->setCurrentIndex(minute);
    }
}

void TTimeFrame::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    CBHours->setFocus();
}

} // namespace Kvmanager
