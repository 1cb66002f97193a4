/*
 * Provides two in-cell editors, one for a date and one for a date with time, each a text panel
 * beside a button that opens a picker. FDate is the value and the panel only shows it, so each
 * path that changes the value also renews the text before dateChanged is emitted. The date editor
 * goes through UpdateInterface and a popup it keeps; the other uses a modal dialog built for each
 * pick. In both, zero means no date and shows as empty text.
 */
#include "client/listcontrols/pickers/SmartListDateFrame.h"

#include "client/framework/forms/DateTexts.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/listcontrols/pickers/SmartListTimeCalendarWnd.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "shared/foundation/dates/DateUtils.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace Listcontrols {

namespace {

QLabel* MakePanel(QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(QStringLiteral("DatePanel"));
    // A label does not paint its own background by default; without this the Base role set next
    // would have no effect.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    panel->setPalette(palette);
    return panel;
}

QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QHBoxLayout* MakeRow(QWidget* frame)
{
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

} // namespace

TSmartListDateFrame::TSmartListDateFrame(QWidget* parent)
    : QWidget(parent), FDatePanel(MakePanel(this)),
      FDateButton(MakeButton(this, QStringLiteral("SBDateOfSale"), QStringLiteral("..."))),
      FContinuousButton(MakeButton(this, QStringLiteral("SBContinuous"), QStringLiteral("M"))), FDate(Velmocommons::Now())
{
    // In its default style a tool button shows the icon instead of the text, so "..." appears only
    // if the style supplies no icon.
    FDateButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    FContinuousButton->setCheckable(true);
    FContinuousButton->setToolTip(QStringLiteral("Cały miesiąc"));
    auto* row = MakeRow(this);
    row->addWidget(FDatePanel, 1);
    row->addWidget(FDateButton);
    row->addWidget(FContinuousButton);
    setFocusProxy(FDateButton);
    connect(FDateButton, &QToolButton::clicked, this, &TSmartListDateFrame::PickDate);
    // Only the text changes here: FDate stays the same and dateChanged is not emitted.
    connect(FContinuousButton, &QToolButton::clicked, this, [this](bool down) {
        FContinuous = down;
        UpdateInterface();
    });
    UpdateInterface();
}

// Emits even when the value is the same, so a slot that calls SetDate back without a check of its
// own would recurse.
void TSmartListDateFrame::SetDate(Velmocommons::TDateTime value)
{
    FDate = value;
    UpdateInterface();
    Q_EMIT dateChanged(value);
}

void TSmartListDateFrame::SetContinuous(bool value)
{
    if (value == FContinuous)
        return;
    FContinuous = value;
    UpdateInterface();
}

void TSmartListDateFrame::SetShowContinuous(bool value)
{
    if (value == FShowContinuous)
        return;
    FShowContinuous = value;
    UpdateInterface();
}

void TSmartListDateFrame::SetAlignment(Qt::Alignment value)
{
    FDatePanel->setAlignment(value | Qt::AlignVCenter);
}

QString TSmartListDateFrame::FormatDate(Velmocommons::TDateTime value) const
{
    // Tested before the month form, so an empty date stays empty in whole-month mode too.
    if (value == 0)
        return {};
    const QDate date = TSmartListCellValues::ToQDateTime(value).date();
    if (FContinuous)
        return QLocale().standaloneMonthName(date.month()) + u' ' + QString::number(date.year());
    return Velmocommons::ShownDate(QLocale(), date);
}

// Brings the button and the panel in line with the fields. Hiding the button does not reset
// FContinuous, so a month text remains while the switch is out of sight.
void TSmartListDateFrame::UpdateInterface()
{
    // setChecked emits toggled; the blocker keeps this refresh from looking like a user action.
    const QSignalBlocker blocker(FContinuousButton);
    FContinuousButton->setVisible(FShowContinuous);
    FContinuousButton->setChecked(FContinuous);
    FDatePanel->setText(FormatDate(FDate));
}

void TSmartListDateFrame::PickDate()
{
    if (!FPopup) {
        FPopup = new Velmocommons::TCalendarPopup(this);
        connect(FPopup, &Velmocommons::TCalendarPopup::DatePicked, this, [this](QDate date) {
            // The popup gives only a day, so the value is set to its midnight and any earlier time
            // is lost.
            FDate = TSmartListCellValues::FromQDateTime(QDateTime(date, QTime(0, 0)));
            UpdateInterface();
            Q_EMIT dateChanged(FDate);
        });
    }
    // With no date set, the popup gets an invalid QDate rather than the day that zero converts to.
    FPopup->Open(*this, FDate == 0 ? QDate() : TSmartListCellValues::ToQDateTime(FDate).date());
}

TSmartListDateTimeFrame::TSmartListDateTimeFrame(QWidget* parent)
    : QWidget(parent), FDatePanel(MakePanel(this)),
      FDateButton(MakeButton(this, QStringLiteral("SBDate"), QStringLiteral("..."))), FDate(Velmocommons::Now())
{
    FDateButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto* row = MakeRow(this);
    row->addWidget(FDatePanel, 1);
    row->addWidget(FDateButton);
    setFocusProxy(FDateButton);
    FDatePanel->setText(Format(FDate));
    connect(FDateButton, &QToolButton::clicked, this, &TSmartListDateTimeFrame::PickDateTime);
}

void TSmartListDateTimeFrame::SetDate(Velmocommons::TDateTime value)
{
    FDate = value;
    FDatePanel->setText(Format(value));
    Q_EMIT dateChanged(value);
}

void TSmartListDateTimeFrame::SetAlignment(Qt::Alignment value)
{
    FDatePanel->setAlignment(value | Qt::AlignVCenter);
}

// The leading space sets the text off from the panel's edge and matches what the dialog writes
// there. Seconds are not shown.
QString TSmartListDateTimeFrame::Format(Velmocommons::TDateTime value)
{
    if (value == 0)
        return {};
    const QDateTime shown = TSmartListCellValues::ToQDateTime(value);
    return u' ' + Velmocommons::ShownDate(QLocale(), shown.date()) + u' ' +
           shown.time().toString(QStringLiteral("hh:mm"));
}

void TSmartListDateTimeFrame::PickDateTime()
{
    TSmartListTimeCalendarWnd dialog(this);
    // On OK the dialog itself changes FDate and the panel's text, so only the signal is left to
    // send; on cancel both stay as they were.
    if (dialog.PickDateTimeToEditField(FDate, FDatePanel))
        Q_EMIT dateChanged(FDate);
}

} // namespace Listcontrols
