/*
 * Offers the payment timings in a combo box and turns the chosen entry into a timing code and
 * back. The first entry shows the date given to SetDate in place of its list text. OnChange
 * follows the user's picks; SetTiming moves the entry without it, because the combo's activated
 * signal comes from user action alone.
 */
#include "client/sales/frames/PaymentTimingFrame.h"

#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/PaymentChoices.h"

#include <QComboBox>
#include <QEvent>

namespace Clientsales {

TPaymentTimingFrame::TPaymentTimingFrame(QWidget* parent)
    : QWidget(parent), CBPaymentTiming(Velmocommons::AddChoiceCombo(*this, "CBPaymentTiming", 8))
{
    setObjectName(QStringLiteral("PaymentTimingFrame"));
    ApplyTexts();
    connect(CBPaymentTiming, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TPaymentTimingFrame::GetTiming() const
{
    return TimingOfEntry(CBPaymentTiming->currentIndex());
}

void TPaymentTimingFrame::SetTiming(std::uint32_t timing)
{
    // A code with no entry leaves the current choice as it is.
    if (const std::optional<int> entry = EntryOfTiming(timing))
        CBPaymentTiming->setCurrentIndex(*entry);
}

void TPaymentTimingFrame::SetDate(Velmocommons::TDateTime date)
{
    FDate = date;
    ShowDate();
}

void TPaymentTimingFrame::ApplyTexts()
{
    FillComboFromList(*CBPaymentTiming, "PAYMENTTIMINGFRAME", "CBPaymentTiming");
    // Filling the combo brings back the list's own texts, so the date goes over entry 0 again
    // afterwards.
    ShowDate();
}

void TPaymentTimingFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        CBPaymentTiming->setEnabled(isEnabled());
}

void TPaymentTimingFrame::ShowDate()
{
    if (FDate == 0 || CBPaymentTiming->count() == 0)
        return;
    Velmocommons::TDateFieldRules rules;
    CBPaymentTiming->setItemText(0, rules.SetDate(FDate));
}

} // namespace Clientsales
