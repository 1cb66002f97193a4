/*
 * Edits the payment terms of a document through a mode combo, a day counter, a timing frame and a
 * calendar button. TermsToControls loads the attached FTerms and ControlsToTerms writes back mode,
 * counter and timing, while the date goes straight into the terms through SetFixedDate. Changes of
 * mode or timing pass through UpdateLayout, which decides the visible fields, before the owner's
 * callback runs. While FTerms is null, loading, storing and date picking do nothing.
 */
#include "client/sales/frames/PaymentTermsFrame.h"

#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "client/sales/frames/PaymentTimingFrame.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/PaymentChoices.h"
#include "shared/datamodel/documents/PaymentTerms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

namespace Clientsales {

namespace {

constexpr std::string_view PaymentTermsSection = "PAYMENTTERMSFRAME";

} // namespace

TPaymentTermsFrame::TPaymentTermsFrame(QWidget* parent)
    : QWidget(parent)
    , LPaymentType(new QLabel(this))
    , LPaymentTiming(new QLabel(this))
    , CBPaymentMode(new QComboBox(this))
    , PaymentTimingFrame(new TPaymentTimingFrame(this))
    , EPaymentTimingCounter(new QSpinBox(this))
    , SBPaymentMaturity(new QToolButton(this))
{
    setObjectName(QStringLiteral("PaymentTermsFrame"));
    LPaymentType->setObjectName(QStringLiteral("LPaymentType"));
    LPaymentTiming->setObjectName(QStringLiteral("LPaymentTiming"));
    CBPaymentMode->setObjectName(QStringLiteral("CBPaymentMode"));
    CBPaymentMode->setMaxVisibleItems(13);
    EPaymentTimingCounter->setObjectName(QStringLiteral("EPaymentTimingCounter"));
    // The spin box clamps to this range: a counter of 1200 in the terms would show as 999, and
    // ControlsToTerms would then store 999.
    EPaymentTimingCounter->setRange(0, 999);
    EPaymentTimingCounter->setValue(1);
    SBPaymentMaturity->setObjectName(QStringLiteral("SBPaymentMaturity"));
    SBPaymentMaturity->setIcon(Velmocommons::FrameGlyphIcon(Velmocommons::TFrameGlyph::Calendar, Qt::darkBlue));
    LPaymentType->setBuddy(CBPaymentMode);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(LPaymentType, 0, 0);
    grid->addWidget(LPaymentTiming, 0, 1, 1, 3);
    grid->addWidget(CBPaymentMode, 1, 0);
    grid->addWidget(EPaymentTimingCounter, 1, 1);
    grid->addWidget(PaymentTimingFrame, 1, 2);
    grid->addWidget(SBPaymentMaturity, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 2);
    setFocusProxy(CBPaymentMode);

    ApplyTexts();
    connect(CBPaymentMode, &QComboBox::activated, this, [this] {
        // The fields are rearranged first, so the owner's handler finds the layout of the new
        // mode.
        UpdateLayout();
        if (OnPaymentModeChange)
            OnPaymentModeChange(*this);
    });
    PaymentTimingFrame->OnChange = [this](TPaymentTimingFrame&) { TimingChanged(); };
    connect(SBPaymentMaturity, &QToolButton::clicked, this, &TPaymentTermsFrame::MaturityClicked);
    UpdateLayout();
}

// Visibility depends on mode and timing together, so this must run after either is set from code
// as well as after a user's change.
void TPaymentTermsFrame::UpdateLayout()
{
    const TPaymentTermsLayout layout = PaymentTermsLayoutFor(GetPaymentMode(), PaymentTimingFrame->GetTiming());
    PaymentTimingFrame->setVisible(layout.dueDate);
    LPaymentTiming->setVisible(layout.dueDate);
    EPaymentTimingCounter->setVisible(layout.counter);
    SBPaymentMaturity->setVisible(layout.calendar);
    // The label's shortcut should lead to a visible field: the counter when shown, else the timing
    // combo.
    LPaymentTiming->setBuddy(layout.counter ? static_cast<QWidget*>(EPaymentTimingCounter)
                                            : PaymentTimingFrame->CBPaymentTiming);
}

std::uint32_t TPaymentTermsFrame::GetPaymentMode() const
{
    return PaymentModeOfEntry(CBPaymentMode->currentIndex());
}

void TPaymentTermsFrame::SetPaymentMode(std::uint32_t mode)
{
    if (const std::optional<int> entry = EntryOfPaymentMode(mode))
        CBPaymentMode->setCurrentIndex(*entry);
}

bool TPaymentTermsFrame::IsModeLocked() const
{
    // Qt counts disabled parents too, so this is also true while the whole frame is disabled.
    return !CBPaymentMode->isEnabled();
}

void TPaymentTermsFrame::LockMode(bool locked)
{
    // Blocks the user only; SetPaymentMode still changes a locked combo.
    CBPaymentMode->setEnabled(!locked);
}

void TPaymentTermsFrame::TermsToControls()
{
    if (FTerms == nullptr)
        return;
    SetPaymentMode(FTerms->Prop<"mode">().GetValue());
    EPaymentTimingCounter->setValue(FTerms->Prop<"counter">().GetValue());
    PaymentTimingFrame->SetTiming(FTerms->Prop<"timing">().GetValue());
    PaymentTimingFrame->SetDate(FTerms->Prop<"date">().GetValue());
    // Setting the combo's index emits no activated signal, so the layout has to be refreshed by
    // hand.
    UpdateLayout();
}

// The date is left out because SetFixedDate has already stored it.
void TPaymentTermsFrame::ControlsToTerms()
{
    if (FTerms == nullptr)
        return;
    FTerms->Prop<"mode">().SetValue(GetPaymentMode());
    FTerms->Prop<"counter">().SetValue(EPaymentTimingCounter->value());
    FTerms->Prop<"timing">().SetValue(PaymentTimingFrame->GetTiming());
}

void TPaymentTermsFrame::SetFixedDate(Velmocommons::TDateTime date)
{
    if (FTerms == nullptr)
        return;
    // Terms and control are set together, which keeps the two dates equal without a call of
    // ControlsToTerms.
    FTerms->Prop<"date">().SetValue(date);
    PaymentTimingFrame->SetDate(date);
}

void TPaymentTermsFrame::ApplyTexts()
{
    ApplyFrameTexts(*this, PaymentTermsSection);
    FillComboFromList(*CBPaymentMode, PaymentTermsSection, "CBPaymentMode");
    PaymentTimingFrame->ApplyTexts();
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
    // The popup is made on the first click and reused; the frame owns it as its Qt parent, and
    // connecting once avoids repeated picks.
    if (FCalendar == nullptr) {
        FCalendar = new Velmocommons::TCalendarPopup(this);
        connect(FCalendar, &Velmocommons::TCalendarPopup::DatePicked, this, &TPaymentTermsFrame::MaturityPicked);
    }
    FCalendar->Open(*SBPaymentMaturity, Velmocommons::TDateFieldRules::ToQDate(FTerms->Prop<"date">().GetValue()));
}

void TPaymentTermsFrame::MaturityPicked(const QDate& day)
{
    // Checked again because the pick arrives later than the click, and the terms may have been
    // detached in between.
    if (FTerms == nullptr)
        return;
    SetFixedDate(Velmocommons::TDateFieldRules::FromQDate(day));
    // A picked day switches the timing to 0, but only in the control; the terms receive it with
    // the next ControlsToTerms.
    PaymentTimingFrame->SetTiming(0);
    UpdateLayout();
    if (OnTimingChange)
        OnTimingChange(*this);
}

} // namespace Clientsales
