/*
 * Translates between list entries and timing codes, and lets entry 0 double as a date field. A
 * change of entry runs UpdateEditable, which opens the field only while entry 0 is chosen and
 * OnDateTyped is set. When editing ends, DateEdited asks TypedDate: a new date is held, shown and
 * reported, and other text is replaced by entry 0's own. FDate holds the date, with 0 for none.
 */
#include "client/documents/frames/PaymentTimingFrame.h"

#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/PaymentChoices.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <cmath>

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
    connect(FTimings, &QComboBox::currentIndexChanged, this, &TPaymentTimingFrame::UpdateEditable);
}

std::uint32_t TPaymentTimingFrame::GetTiming() const
{
    return TimingOfEntry(FTimings->currentIndex());
}

void TPaymentTimingFrame::SetTiming(std::uint32_t timing)
{
    if (const std::optional<int> entry = EntryOfTiming(timing))
        FTimings->setCurrentIndex(*entry);
    // Choosing the entry that is already current sends no signal, and OnDateTyped may have been
    // set since, so the field is checked here as well.
    UpdateEditable();
}

void TPaymentTimingFrame::SetDate(Velmocommons::TDateTime date)
{
    FDate = date;
    ShowDate();
}

std::optional<Velmocommons::TDateTime> TPaymentTimingFrame::TypedDate() const
{
    if (!FTimings->isEditable() || FTimings->currentIndex() != 0)
        return std::nullopt;
    Velmocommons::TDateFieldRules rules;
    rules.SetEditable(true);
    rules.SetDate(0);
    rules.Typed(FTimings->currentText());
    // Only whole days count: with 45000.75 held, typing the same day gives 45000 and is not new.
    // With nothing held, a date that reads is taken.
    if (rules.Date() == 0 || (FDate != 0 && std::floor(rules.Date()) == std::floor(FDate)))
        return std::nullopt;
    return rules.Date();
}

void TPaymentTimingFrame::UpdateEditable()
{
    const bool dateField = OnDateTyped && FTimings->currentIndex() == 0;
    // Leaving when nothing changes keeps one line edit from being connected twice. Each switch to
    // a date field creates a new line edit, which needs its own set-up below.
    if (FTimings->isEditable() == dateField)
        return;
    FTimings->setEditable(dateField);
    if (!dateField)
        return;
    // A date is no entry to complete or to add.
    FTimings->setInsertPolicy(QComboBox::NoInsert);
    FTimings->setCompleter(nullptr);
    connect(FTimings->lineEdit(), &QLineEdit::editingFinished, this, &TPaymentTimingFrame::DateEdited);
}

void TPaymentTimingFrame::DateEdited()
{
    if (FTimings->currentIndex() != 0)
        return;
    if (const std::optional<Velmocommons::TDateTime> typed = TypedDate()) {
        // Held before it is reported, so when editing ends again on the same day TypedDate finds
        // nothing new and the owner is not told twice.
        SetDate(*typed);
        OnDateTyped(*this, *typed);
        return;
    }
    FTimings->setEditText(FTimings->itemText(0));
}

QWidget& TPaymentTimingFrame::Field() const
{
    return *FTimings;
}

void TPaymentTimingFrame::ApplyTexts()
{
    FillComboFromList(*FTimings, "PAYMENTTIMINGFRAME", "CBPaymentTiming");
    // Refilling the list put entry 0's own text back, so a held date has to be written over it
    // again.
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
