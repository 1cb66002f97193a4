/*
 * Turns a timing code, a counter and a date into a due date or a short phrase such as "3 Wochen".
 * DateByTiming does the date arithmetic, while CounterInWords picks a unit word from a constant
 * table. PaymentTermToText tries the words first and falls back on the date. DueDateOrEmpty puts a
 * null check and a payment form check in front of DueDateFromTerms. Only the constructor writes to
 * the terms.
 */
#include "shared/datamodel/documents/PaymentTerms.h"

#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Gxdataspace {

namespace {

// The payment form code is the index, so the order is fixed: code 7 picks "Skip". Inserting a key
// in the middle would give later codes another form's name.
constexpr std::array<std::string_view, 13> PaymentFormKeys = {
    "Cash",           "Transfer",     "PaidInCash", "PaidByTransfer", "CreditCard", "CashOnDelivery", "Compensation",
    "Skip",           "Voucher",      "Cheque",     "Credit",         "Online",     "Mobile",
};

// The unit words of one timing: singular, plural after 2-4 (Polish only), other plural.
struct TUnitWords
{
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

struct TWordingLanguage
{
    // Compared exactly, so it has to stay lower-case like the result of
    // PaymentDateWordingLanguage.
    std::string_view code;
    bool polishPlural;
    // Indexed by timing - 1, which ties the order of the units to the timing codes 1, 2 and 3.
    std::array<TUnitWords, 3> units; // days, weeks, months
};

// Each word starts with a space because CounterInWords appends it straight to the digits. Without
// polishPlural the middle form is not read and merely repeats the plural.
constexpr TWordingLanguage WordingLanguages[] = {
    {"pl", true, {{{" dzień", " dni", " dni"}, {" tydzień", " tygodnie", " tygodni"}, {" miesiąc", " miesiące", " miesięcy"}}}},
    {"en", false, {{{" day", " days", " days"}, {" week", " weeks", " weeks"}, {" month", " months", " months"}}}},
    {"de", false, {{{" Tag", " Tage", " Tage"}, {" Woche", " Wochen", " Wochen"}, {" Monat", " Monate", " Monate"}}}},
    {"nl", false, {{{" dag", " dagen", " dagen"}, {" week", " weken", " weken"}, {" maand", " maanden", " maanden"}}}},
};

// Polish takes the 2-4 form for numbers ending in 2-4 except 12-14, and the "many" form for the
// rest (0, 5-21, 25 ...); the other languages are singular only for exactly one.
std::string_view UnitWord(const TWordingLanguage& language, const TUnitWords& words, int counter)
{
    // Only exactly 1 is singular: 21 and -1 pass on and take the "many" form in Polish.
    if (counter == 1)
        return words.one;
    if (!language.polishPlural)
        return words.many;
    // The remainder of a negative number is negative in C++, so without the absolute value -3
    // would miss the range 2-4.
    const long magnitude = std::labs(counter);
    const long lastDigit = magnitude % 10;
    const long lastTwo = magnitude % 100;
    // 22 has last digit 2 and last two digits 22, so it takes "few"; 112 ends in 12 and takes
    // "many".
    if (lastDigit >= 2 && lastDigit <= 4 && !(lastTwo >= 12 && lastTwo <= 14))
        return words.few;
    return words.many;
}

} // namespace

TPaymentTerms::TPaymentTerms(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                             bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // Rounding down drops the time of day, leaving a whole-day date.
    Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
}

std::string PaymentFormName(unsigned formCode, int language)
{
    // Keeps the index inside the key array; the code is unsigned, so the upper bound is enough.
    if (formCode >= PaymentFormKeys.size())
        return {};
    const Velmocommons::TShellIndex shell =
        language < 0 ? Velmocommons::GTL_GetActiveShell() : static_cast<Velmocommons::TShellIndex>(language);
    return Velmocommons::GTL_LngStr_2(shell, "PAYMENTS", PaymentFormKeys[formCode]);
}

Velmocommons::TDateTime DateByTiming(unsigned timing, int counter, Velmocommons::TDateTime fixedDate,
                                     Velmocommons::TDateTime reference)
{
    switch (timing) {
    case 0:
        return fixedDate;
    case 1:
        return reference + counter;
    case 2:
        // The factor 7.0 makes this a floating-point product, so a large counter cannot overflow
        // an int.
        return reference + 7.0 * counter;
    case 3:
        // Months differ in length, so this step needs calendar arithmetic: one month after 31
        // January is the last day of February.
        return Velmocommons::IncMonth(reference, counter);
    default:
        return Datacore::EmptyDate;
    }
}

std::string PaymentDateWordingLanguage()
{
    return Velmocommons::AnsiLowerText(Velmocommons::GTL_LngStr("Payments", "PaymentDateToWords"));
}

std::optional<std::string> CounterInWords(std::string_view language, unsigned timing, int counter)
{
    // Has to come before the table lookup: timing 0 would wrap timing - 1 to a huge unsigned
    // index.
    if (timing < 1 || timing > 3)
        return std::nullopt;
    for (const TWordingLanguage& wording : WordingLanguages)
        if (wording.code == language)
            return std::to_string(counter) + std::string(UnitWord(wording, wording.units[timing - 1], counter));
    return std::nullopt;
}

Velmocommons::TDateTime DueDateFromTerms(const TPaymentTerms& terms, Velmocommons::TDateTime reference)
{
    return DateByTiming(terms.Prop<"timing">().GetValue(), terms.Prop<"counter">().GetValue(),
                        terms.Prop<"date">().GetValue(), reference);
}

Velmocommons::TDateTime DueDateOrEmpty(const TPaymentTerms* terms, Velmocommons::TDateTime reference)
{
    if (terms == nullptr)
        return Datacore::EmptyDate;
    const unsigned mode = terms->Prop<"mode">().GetValue();
    // New terms have mode 7 by default, so they give the empty date here even though they carry
    // today's date.
    if (mode != PaymentFormCash && mode != PaymentFormTransfer)
        return Datacore::EmptyDate;
    return DueDateFromTerms(*terms, reference);
}

std::string PaymentTermToText(const TPaymentTerms& terms, Velmocommons::TDateTime reference, bool alwaysAsDate)
{
    const unsigned timing = terms.Prop<"timing">().GetValue();
    // A fixed date, and a timing without words (above 3), is written as its due date.
    const std::optional<std::string> words =
        timing == 0 || alwaysAsDate
            ? std::nullopt
            : CounterInWords(PaymentDateWordingLanguage(), timing, terms.Prop<"counter">().GetValue());
    // The reference date matters only in the fallback; a phrase is the same for any reference.
    return words ? *words : Velmocommons::DateToLongText(DueDateFromTerms(terms, reference), false);
}

} // namespace Gxdataspace
