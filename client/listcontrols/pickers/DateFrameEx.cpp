/*
 * Holds a date and a whole-month flag, and rewrites the text of the read-only box through
 * DateToStrEx when either is set. A day picked in the popup and a click on the month button store
 * the new state first and then end in Changed, so an owner reading Date() or Continuous() in
 * OnChange finds the new values. Whole-month mode affects only the text; FDate keeps its day.
 */
#include "client/listcontrols/pickers/DateFrameEx.h"

#include "client/framework/forms/DateTexts.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "shared/foundation/dates/DateUtils.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace Listcontrols {

// Starts at today without the time: floor turns 45000.75 into 45000.
TDateFrameEx::TDateFrameEx(QWidget* parent)
    : QWidget(parent), FDateEdit(new QLineEdit(this)), FDateButton(new QToolButton(this)),
      FContinuousButton(new QToolButton(this)),
      FDate(std::floor(Velmocommons::Now()))
{
    FDateEdit->setObjectName(QStringLiteral("EDate"));
    FDateEdit->setReadOnly(true);
    FDateEdit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = FDateEdit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    FDateEdit->setPalette(palette);
    FDateButton->setObjectName(QStringLiteral("SBDateOfSale"));
    FDateButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    FContinuousButton->setObjectName(QStringLiteral("SBContinuous"));
    FContinuousButton->setText(QStringLiteral("M"));
    FContinuousButton->setToolTip(QStringLiteral("Cały miesiąc"));
    FContinuousButton->setCheckable(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(FDateEdit, 1);
    row->addWidget(FDateButton);
    row->addWidget(FContinuousButton);
    setFocusProxy(FDateButton);
    FDateEdit->setText(DateToStrEx(FDate, false));
    connect(FDateButton, &QToolButton::clicked, this, &TDateFrameEx::PickDate);
    // clicked comes from the user, not from setChecked, so SetContinuous cannot reach this handler
    // and raise OnChange.
    connect(FContinuousButton, &QToolButton::clicked, this, [this](bool down) {
        FContinuous = down;
        FDateEdit->setText(DateToStrEx(FDate, FContinuous));
        Changed();
    });
}

QString TDateFrameEx::DateToStrEx(Velmocommons::TDateTime value, bool continuous)
{
    const QDate date = TSmartListCellValues::ToQDateTime(value).date();
    if (continuous)
        return QLocale().standaloneMonthName(date.month()) + u' ' + QString::number(date.year());
    return Velmocommons::ShownDate(QLocale(), date);
}

void TDateFrameEx::SetDate(Velmocommons::TDateTime value)
{
    FDate = value;
    FDateEdit->setText(DateToStrEx(FDate, FContinuous));
}

void TDateFrameEx::SetContinuous(bool value)
{
    FContinuous = value;
    FDateEdit->setText(DateToStrEx(FDate, FContinuous));
    const QSignalBlocker blocker(FContinuousButton);
    FContinuousButton->setChecked(value);
}

void TDateFrameEx::PickDate()
{
    // Created on first use and connected only then, so a pick is handled once however often the
    // popup is opened. The frame owns it as its Qt parent.
    if (!FPopup) {
        FPopup = new Velmocommons::TCalendarPopup(this);
        connect(FPopup, &Velmocommons::TCalendarPopup::DatePicked, this, [this](QDate date) {
            SetDate(TSmartListCellValues::FromQDateTime(QDateTime(date, QTime(0, 0))));
            Changed();
        });
    }
    FPopup->Open(*FDateEdit, TSmartListCellValues::ToQDateTime(FDate).date());
}

void TDateFrameEx::Changed()
{
    if (OnChange)
        OnChange(*this);
}

} // namespace Listcontrols
