/*
 * Edits an appointed date as either a day counter or a calendar date, with the timing list
 * deciding which of the two controls is shown. Loading copies counter, timing and date from the
 * bound object into the controls, and saving writes back the counter and timing. The date takes
 * another path: picking a day in the calendar writes it to the object at once and switches the
 * timing. Without an object, loading, saving and opening the calendar do nothing.
 */
#include "client/accountingdocs/vindicationframes/AppointedDateFrame.h"

#include "client/accountingdocs/rules/AppointedDateRules.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/sales/frames/PaymentTimingFrame.h"
#include "shared/datamodel/vindication/AppointedDate.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QToolButton>

namespace Clientaccountingdocs {

TAppointedDateFrame::TAppointedDateFrame(QWidget* parent)
    : QWidget(parent), EPaymentTimingCounter(new QSpinBox(this)), SBPaymentMaturity(new QToolButton(this)),
      PaymentTimingFrame(new Clientsales::TPaymentTimingFrame(this))
{
    setObjectName(QStringLiteral("AppointedDateFrame"));
    EPaymentTimingCounter->setObjectName(QStringLiteral("EPaymentTimingCounter"));
    EPaymentTimingCounter->setRange(AppointedCounterMinimum(false), AppointedCounterMaximum);
    EPaymentTimingCounter->setValue(1);
    SBPaymentMaturity->setObjectName(QStringLiteral("SBPaymentMaturity"));
    SBPaymentMaturity->setText(QStringLiteral("..."));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(EPaymentTimingCounter);
    row->addWidget(SBPaymentMaturity);
    row->addWidget(PaymentTimingFrame, 1);
    // Tab comes to the first control the timing shows: the list alone skipped the date button.
    Velmocommons::FocusFirstShown(
        *this, {EPaymentTimingCounter, SBPaymentMaturity, PaymentTimingFrame->CBPaymentTiming});
    PaymentTimingFrame->OnChange = [this](Clientsales::TPaymentTimingFrame&) { TimingChosen(); };
    connect(SBPaymentMaturity, &QToolButton::clicked, this, &TAppointedDateFrame::OpenCalendar);
    // Puts the controls in line with the initial timing, before an object is loaded.
    Arrange();
}

void TAppointedDateFrame::SetZeroAllowed(bool allowed)
{
    // QSpinBox raises a value that lies below a new minimum, so forbidding zero can also change
    // the number shown.
    EPaymentTimingCounter->setMinimum(AppointedCounterMinimum(allowed));
}

bool TAppointedDateFrame::IsZeroAllowed() const
{
    // The spin box's minimum is the only place this setting is kept.
    return EPaymentTimingCounter->minimum() == 0;
}

void TAppointedDateFrame::LoadFromObject()
{
    if (FObject == nullptr)
        return;
    // The stored counter is adapted to whether zero is allowed, so SetZeroAllowed belongs before
    // loading.
    EPaymentTimingCounter->setValue(AppointedCounterShown(FObject->Prop<"counter">().GetValue(), IsZeroAllowed()));
    PaymentTimingFrame->SetTiming(FObject->Prop<"timing">().GetValue());
    PaymentTimingFrame->SetDate(FObject->Prop<"date">().GetValue());
    Arrange();
}

void TAppointedDateFrame::SaveToObject()
{
    if (FObject == nullptr)
        return;
    FObject->Prop<"counter">().SetValue(EPaymentTimingCounter->value());
    FObject->Prop<"timing">().SetValue(PaymentTimingFrame->GetTiming());
}

void TAppointedDateFrame::ApplyTexts()
{
    PaymentTimingFrame->ApplyTexts();
}

void TAppointedDateFrame::Arrange()
{
    // Visibility follows the timing in the list, not the object's, so it is right before saving
    // too.
    const TAppointedDateControls controls = AppointedDateControls(PaymentTimingFrame->GetTiming());
    EPaymentTimingCounter->setVisible(controls.counterShown);
    SBPaymentMaturity->setVisible(controls.dateButtonShown);
}

void TAppointedDateFrame::TimingChosen()
{
    // The controls are rearranged first, so the OnChange handler sees the frame in its new layout.
    Arrange();
    if (OnChange)
        OnChange(*this);
}

void TAppointedDateFrame::OpenCalendar()
{
    if (FObject == nullptr)
        return;
    // The popup is made on first use and kept as a child of the frame, so its signal is connected
    // just once.
    if (FCalendar == nullptr) {
        FCalendar = new Velmocommons::TCalendarPopup(this);
        connect(FCalendar, &Velmocommons::TCalendarPopup::DatePicked, this, [this](QDate day) {
            // Checked again because the handler outlives this call and the object may have been
            // unset by the time a day is picked.
            if (FObject == nullptr)
                return;
            const std::optional<Velmocommons::TDateTime> date =
                Velmocommons::TryEncodeDate(day.year(), day.month(), day.day());
            // A day that can't be encoded leaves object and controls as they were.
            if (!date)
                return;
            FObject->Prop<"date">().SetValue(*date);
            PaymentTimingFrame->SetDate(*date);
            // A picked day implies timing 0. TimingChosen then updates the controls and tells the
            // owner, as a choice from the list does.
            PaymentTimingFrame->SetTiming(0);
            TimingChosen();
        });
    }
    FCalendar->Open(*SBPaymentMaturity, Velmocommons::TDateFieldRules::ToQDate(FObject->Prop<"date">().GetValue()));
}

} // namespace Clientaccountingdocs
