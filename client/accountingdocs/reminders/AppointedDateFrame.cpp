/*
 * Edits a payment term that belongs to the caller, as a counter with a timing or as a fixed date
 * from a calendar. Values reach the widgets in LoadFromObject and return in SaveToObject, except
 * the date, which the calendar's handler writes straight into the object. A timing the user picks
 * and a picked date both end in TimingChosen, which rearranges the controls before it tells the
 * owner. SetObject and SetZeroAllowed belong before LoadFromObject, because loading reads both.
 */
#include "client/accountingdocs/reminders/AppointedDateFrame.h"

#include "client/accountingdocs/rules/AppointedDateRules.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/documents/frames/PaymentTimingFrame.h"
#include "shared/datamodel/vindication/AppointedDate.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "ui_AppointedDateFrame.h" // made by uic from AppointedDateFrame.ui

namespace Clientaccountingdocs {

TAppointedDateFrame::TAppointedDateFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TAppointedDateFrame>())
{
    FUi->setupUi(this);
    FUi->EPaymentTimingCounter->setRange(AppointedCounterMinimum(false), AppointedCounterMaximum);
    FUi->EPaymentTimingCounter->setValue(1);
    // Tab comes to the first control the timing shows: the list alone skipped the date button.
    Velmocommons::FocusFirstShown(
        *this, {FUi->EPaymentTimingCounter, FUi->SBPaymentMaturity, &FUi->PaymentTimingFrame->Field()});
    FUi->PaymentTimingFrame->OnChange = [this](Clientdocuments::TPaymentTimingFrame&) { TimingChosen(); };
    connect(FUi->SBPaymentMaturity, &QToolButton::clicked, this, &TAppointedDateFrame::OpenCalendar);
    Arrange();
}

// Defaulted here, where the uic class is complete; the header has only its forward declaration,
// which the unique_ptr could not delete.
TAppointedDateFrame::~TAppointedDateFrame() = default;

void TAppointedDateFrame::SetZeroAllowed(bool allowed)
{
    FUi->EPaymentTimingCounter->setMinimum(AppointedCounterMinimum(allowed));
}

bool TAppointedDateFrame::IsZeroAllowed() const
{
    // The spin box's minimum is the only record of the permission, so there is no separate flag to
    // keep in step.
    return FUi->EPaymentTimingCounter->minimum() == 0;
}

void TAppointedDateFrame::LoadFromObject()
{
    if (FObject == nullptr)
        return;
    FUi->EPaymentTimingCounter->setValue(
        AppointedCounterShown(FObject->Prop<"counter">().GetValue(), IsZeroAllowed()));
    FUi->PaymentTimingFrame->SetTiming(FObject->Prop<"timing">().GetValue());
    FUi->PaymentTimingFrame->SetDate(FObject->Prop<"date">().GetValue());
    // Needed after SetTiming, since the loaded timing decides whether the counter or the date
    // button is visible.
    Arrange();
}

void TAppointedDateFrame::SaveToObject()
{
    if (FObject == nullptr)
        return;
    FObject->Prop<"counter">().SetValue(FUi->EPaymentTimingCounter->value());
    FObject->Prop<"timing">().SetValue(FUi->PaymentTimingFrame->GetTiming());
}

void TAppointedDateFrame::ApplyTexts()
{
    FUi->PaymentTimingFrame->ApplyTexts();
}

void TAppointedDateFrame::Arrange()
{
    const TAppointedDateControls controls = AppointedDateControls(FUi->PaymentTimingFrame->GetTiming());
    FUi->EPaymentTimingCounter->setVisible(controls.counterShown);
    FUi->SBPaymentMaturity->setVisible(controls.dateButtonShown);
}

void TAppointedDateFrame::TimingChosen()
{
    Arrange();
    if (OnChange)
        OnChange(*this);
}

void TAppointedDateFrame::OpenCalendar()
{
    if (FObject == nullptr)
        return;
    // Made at the first opening and connected once; connecting at each opening would handle one
    // pick several times.
    if (FCalendar == nullptr) {
        FCalendar = new Velmocommons::TCalendarPopup(this);
        connect(FCalendar, &Velmocommons::TCalendarPopup::DatePicked, this, [this](QDate day) {
            // The popup is reused, so the object is looked up at the moment of the pick, not kept
            // from the opening.
            if (FObject == nullptr)
                return;
            const std::optional<Velmocommons::TDateTime> date =
                Velmocommons::TryEncodeDate(day.year(), day.month(), day.day());
            if (!date)
                return;
            FObject->Prop<"date">().SetValue(*date);
            FUi->PaymentTimingFrame->SetDate(*date);
            // Timing 0 is the date entry. The object keeps its old timing until the owner calls
            // SaveToObject, for example from OnChange.
            FUi->PaymentTimingFrame->SetTiming(0);
            TimingChosen();
        });
    }
    FCalendar->Open(*FUi->SBPaymentMaturity,
                    Velmocommons::TDateFieldRules::ToQDate(FObject->Prop<"date">().GetValue()));
}

} // namespace Clientaccountingdocs
