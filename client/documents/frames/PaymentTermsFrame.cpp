/*
 * Copies payment terms to the controls and back, and shows only the controls that the mode and
 * timing call for. A date from the calendar or typed over the first timing entry ends in
 * FixedDateChosen, which writes it to the terms at once, sets timing 0, renews the layout and
 * tells the owner. Without terms the copying and the date handling do nothing, while the layout
 * still follows the controls.
 */
#include "client/documents/frames/PaymentTermsFrame.h"

#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "client/documents/frames/PaymentTimingFrame.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/PaymentChoices.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "ui_PaymentTermsFrame.h" // made by uic from PaymentTermsFrame.ui

namespace Clientdocuments {

namespace {

constexpr std::string_view PaymentTermsSection = "PAYMENTTERMSFRAME";

} // namespace

TPaymentTermsFrame::TPaymentTermsFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TPaymentTermsFrame>())
{
    FUi->setupUi(this);
    FUi->SBPaymentMaturity->setIcon(
        Velmocommons::FrameGlyphIcon(Velmocommons::TFrameGlyph::Calendar, Qt::darkBlue));
    setFocusProxy(FUi->CBPaymentMode);

    ApplyTexts();
    // This signal comes only from the user's own pick, so SetPaymentMode never calls the owner
    // back. The layout is renewed first, and the owner's handler finds it settled.
    connect(FUi->CBPaymentMode, &QComboBox::activated, this, [this] {
        UpdateLayout();
        if (OnPaymentModeChange)
            OnPaymentModeChange(*this);
    });
    FUi->PaymentTimingFrame->OnChange = [this](TPaymentTimingFrame&) { TimingChanged(); };
    // Having this handler is what lets the timing list turn its first entry into a date field.
    FUi->PaymentTimingFrame->OnDateTyped = [this](TPaymentTimingFrame&, Velmocommons::TDateTime date) {
        FixedDateChosen(date);
    };
    connect(FUi->SBPaymentMaturity, &QToolButton::clicked, this, &TPaymentTermsFrame::MaturityClicked);
    UpdateLayout();
}

TPaymentTermsFrame::~TPaymentTermsFrame() = default;

void TPaymentTermsFrame::UpdateLayout()
{
    const TPaymentTermsLayout layout =
        PaymentTermsLayoutFor(GetPaymentMode(), FUi->PaymentTimingFrame->GetTiming());
    FUi->PaymentTimingFrame->setVisible(layout.dueDate);
    FUi->LPaymentTiming->setVisible(layout.dueDate);
    FUi->EPaymentTimingCounter->setVisible(layout.counter);
    FUi->SBPaymentMaturity->setVisible(layout.calendar);
    // A hidden counter cannot take the focus, so the label's shortcut then leads to the timing
    // list.
    FUi->LPaymentTiming->setBuddy(layout.counter ? static_cast<QWidget*>(FUi->EPaymentTimingCounter)
                                                 : &FUi->PaymentTimingFrame->Field());
}

std::uint32_t TPaymentTermsFrame::GetPaymentMode() const
{
    return PaymentModeOfEntry(FUi->CBPaymentMode->currentIndex());
}

// A mode without an entry leaves the earlier choice standing, and GetPaymentMode goes on reporting
// that one.
void TPaymentTermsFrame::SetPaymentMode(std::uint32_t mode)
{
    if (const std::optional<int> entry = EntryOfPaymentMode(mode))
        FUi->CBPaymentMode->setCurrentIndex(*entry);
}

// The lock is nothing but the combo's enabled state, so the mode also reads as locked while the
// whole frame is disabled.
bool TPaymentTermsFrame::IsModeLocked() const
{
    return !FUi->CBPaymentMode->isEnabled();
}

void TPaymentTermsFrame::LockMode(bool locked)
{
    FUi->CBPaymentMode->setEnabled(!locked);
}

void TPaymentTermsFrame::TermsToControls()
{
    if (FTerms == nullptr)
        return;
    SetPaymentMode(FTerms->Prop<"mode">().GetValue());
    FUi->EPaymentTimingCounter->setValue(FTerms->Prop<"counter">().GetValue());
    FUi->PaymentTimingFrame->SetTiming(FTerms->Prop<"timing">().GetValue());
    FUi->PaymentTimingFrame->SetDate(FTerms->Prop<"date">().GetValue());
    // The setters above do not raise the user-choice signals that normally renew the layout.
    UpdateLayout();
}

// The date is not copied like the other three values, since a picked or typed date is already in
// the terms. Only a date still being edited is fetched, through TypedDate.
void TPaymentTermsFrame::ControlsToTerms()
{
    if (FTerms == nullptr)
        return;
    FTerms->Prop<"mode">().SetValue(GetPaymentMode());
    FTerms->Prop<"counter">().SetValue(FUi->EPaymentTimingCounter->value());
    FTerms->Prop<"timing">().SetValue(FUi->PaymentTimingFrame->GetTiming());
    // A date typed and saved before the field was left.
    if (const std::optional<Velmocommons::TDateTime> typed = FUi->PaymentTimingFrame->TypedDate())
        SetFixedDate(*typed);
}

// Changes the terms and the shown entry together and fires no handler, so an owner can call it
// from its own handlers without a loop.
void TPaymentTermsFrame::SetFixedDate(Velmocommons::TDateTime date)
{
    if (FTerms == nullptr)
        return;
    FTerms->Prop<"date">().SetValue(date);
    FUi->PaymentTimingFrame->SetDate(date);
}

void TPaymentTermsFrame::ApplyTexts()
{
    ApplyFrameTexts(*this, PaymentTermsSection);
    FillComboFromList(*FUi->CBPaymentMode, PaymentTermsSection, "CBPaymentMode");
    FUi->PaymentTimingFrame->ApplyTexts();
}

void TPaymentTermsFrame::TimingChanged()
{
    UpdateLayout();
    if (OnTimingChange)
        OnTimingChange(*this);
}

void TPaymentTermsFrame::MaturityClicked()
{
    if (FTerms == nullptr)
        return;
    // Made at the first click and then reused, so the signal is connected once; the frame owns it
    // as its parent.
    if (FCalendar == nullptr) {
        FCalendar = new Velmocommons::TCalendarPopup(this);
        connect(FCalendar, &Velmocommons::TCalendarPopup::DatePicked, this, &TPaymentTermsFrame::MaturityPicked);
    }
    FCalendar->Open(*FUi->SBPaymentMaturity,
                    Velmocommons::TDateFieldRules::ToQDate(FTerms->Prop<"date">().GetValue()));
}

void TPaymentTermsFrame::MaturityPicked(const QDate& day)
{
    FixedDateChosen(Velmocommons::TDateFieldRules::FromQDate(day));
}

void TPaymentTermsFrame::FixedDateChosen(Velmocommons::TDateTime date)
{
    if (FTerms == nullptr)
        return;
    SetFixedDate(date);
    // Picking a date while the timing is 2 (weeks) moves it to 0, so the date applies. SetTiming
    // does not fire OnChange, which is why the layout and the owner's handler follow explicitly.
    FUi->PaymentTimingFrame->SetTiming(0);
    UpdateLayout();
    if (OnTimingChange)
        OnTimingChange(*this);
}

} // namespace Clientdocuments
