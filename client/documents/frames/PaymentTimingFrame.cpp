#include "client/documents/frames/PaymentTimingFrame.h"

#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/PaymentChoices.h"

#include <QComboBox>
#include <QEvent>

namespace Clientdocuments {

TPaymentTimingFrame::TPaymentTimingFrame(QWidget* parent)
    : QWidget(parent), FTimings(Velmocommons::AddChoiceCombo(*this, "CBPaymentTiming", 8))
{
    setObjectName(QStringLiteral("PaymentTimingFrame"));
    ApplyTexts();
    connect(FTimings, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TPaymentTimingFrame::GetTiming() const
{
    return TimingOfEntry(FTimings->currentIndex());
}

void TPaymentTimingFrame::SetTiming(std::uint32_t timing)
{
    if (const std::optional<int> entry = EntryOfTiming(timing))
        FTimings->setCurrentIndex(*entry);
}

void TPaymentTimingFrame::SetDate(Velmocommons::TDateTime date)
{
    FDate = date;
    ShowDate();
}

QWidget& TPaymentTimingFrame::Field() const
{
    return *FTimings;
}

void TPaymentTimingFrame::ApplyTexts()
{
    FillComboFromList(*FTimings, "PAYMENTTIMINGFRAME", "CBPaymentTiming");
    ShowDate();
}

void TPaymentTimingFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        FTimings->setEnabled(isEnabled());
}

void TPaymentTimingFrame::ShowDate()
{
    if (FDate == 0 || FTimings->count() == 0)
        return;
    Velmocommons::TDateFieldRules rules;
    FTimings->setItemText(0, rules.SetDate(FDate));
}

} // namespace Clientdocuments
