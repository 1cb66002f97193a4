#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;

// The timing combo of payment terms (date, days, weeks, months; section PAYMENTTIMINGFRAME). Once
// a fixed date is set, the first entry shows that date in place of "data". With OnDateTyped set, the
// first entry is a date field while chosen: a date typed over it is taken when the user leaves it
// (OnDateTyped), any other text gives way to the held date again. OnChange fires when the user picks
// an entry, never for SetTiming or SetDate. Tests find the combo by name (CBPaymentTiming).
// GUI thread only.
namespace Clientdocuments {

class TPaymentTimingFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TPaymentTimingFrame(QWidget* parent = nullptr);

    // 1-3 for days, weeks, months; 0 (date) otherwise.
    std::uint32_t GetTiming() const;
    // Codes above 3 change nothing.
    void SetTiming(std::uint32_t timing);
    // The empty date (0) keeps the first entry's own text.
    void SetDate(Velmocommons::TDateTime date);
    void ApplyTexts();
    // The timing list: a label's buddy and a step of the owner's tab order.
    QWidget& Field() const;
    // The date typed over the first entry and not yet taken, when its text reads as one.
    std::optional<Velmocommons::TDateTime> TypedDate() const;

    std::function<void(TPaymentTimingFrame& sender)> OnChange;
    // Set before the first SetTiming.
    std::function<void(TPaymentTimingFrame& sender, Velmocommons::TDateTime date)> OnDateTyped;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowDate();
    void UpdateEditable();
    void DateEdited();

    QComboBox* FTimings;
    Velmocommons::TDateTime FDate = 0;
};

} // namespace Clientdocuments
