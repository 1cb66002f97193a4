#pragma once

// When and how a document is to be paid: a payment form and a due date, fixed or a number of days,
// weeks or months after a reference date (tb_paymentterms). Owned by sale headers, orders,
// interest notes and accounting notes on their payment-terms link column. The free functions turn
// terms into a due date and into words for layouts and the e-invoice builder.
// Not thread-safe (like every data object); the free functions only read the active translation.

#include "shared/datamodel/core/TableObject.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <optional>
#include <string>
#include <string_view>

namespace Gxdataspace {

inline constexpr TColumn PaymentTermsColumns[] = {
    // 0 fixed date, 1 counter days, 2 counter weeks, 3 counter months after the reference date.
    {2792, "timing", TColumnKind::UnsignedInteger},
    {2793, "counter", TColumnKind::Integer, "1"},
    {2794, "date", TColumnKind::Date},
    // The payment form; 7 gives none.
    {2795, "mode", TColumnKind::UnsignedInteger, "7"},
};

inline constexpr unsigned PaymentFormCash = 0;
inline constexpr unsigned PaymentFormTransfer = 1;
inline constexpr unsigned PaymentFormNone = 7;

class TPaymentTerms : public TTableObject<24, PaymentTermsColumns>
{
public:
    // New terms fall due today.
    explicit TPaymentTerms(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool light = false, bool referential = false);
};

// The translated name of a payment form (section "PAYMENTS") in the given translation shell, the
// active one when negative; empty outside the codes 0-12.
std::string PaymentFormName(unsigned formCode, int language = -1);

// The date of a timing: the fixed date (0), counter days (1), weeks (2) or calendar months (3, the
// day clipped to the month's end) after the reference; the empty date for another timing. Shared by
// every object that states a date as a timing and a counter.
Velmocommons::TDateTime DateByTiming(unsigned timing, int counter, Velmocommons::TDateTime fixedDate,
                                     Velmocommons::TDateTime reference);
// The wording language the active translation names (section "Payments", key "PaymentDateToWords"),
// lower-cased.
std::string PaymentDateWordingLanguage();
// The counter and its unit word for timing 1-3 by the grammar of the wording language ("pl", "en",
// "de", "nl"): "1 tydzień", "22 tygodnie", "0 days"; none for another language or timing.
std::optional<std::string> CounterInWords(std::string_view language, unsigned timing, int counter);

// The due date by the timing; the empty date for an unknown timing.
Velmocommons::TDateTime DueDateFromTerms(const TPaymentTerms& terms, Velmocommons::TDateTime reference);
// The empty date without terms or unless paid in cash or by transfer.
Velmocommons::TDateTime DueDateOrEmpty(const TPaymentTerms* terms, Velmocommons::TDateTime reference);
// "14 dni", "2 months" in the wording language the translation names (section "Payments", key
// "PaymentDateToWords": pl, en, de or nl); the due date as a date text for a fixed date, when asked
// to, or without a wording language.
std::string PaymentTermToText(const TPaymentTerms& terms, Velmocommons::TDateTime reference, bool alwaysAsDate);

} // namespace Gxdataspace
