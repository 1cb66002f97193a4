/*
 * Turns a stored payment term into a date or into words for print. ComputeDate hands the timing,
 * counter and fixed date to DateByTiming. GetDateText tries CounterInWords first and otherwise
 * formats what ComputeDate returns.
 */
#include "shared/datamodel/vindication/AppointedDate.h"

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>
#include <string_view>

namespace Gxdataspace {

namespace {

constexpr unsigned TimingFixed = 0;
constexpr unsigned TimingMonths = 3;

// Reminders are worded in these languages only; a Dutch one shows the date.
bool IsReminderWordingLanguage(std::string_view language)
{
    return language == "pl" || language == "en" || language == "de";
}

} // namespace

TAppointedDate::TAppointedDate(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                               bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // Floored because a TDateTime carries the time of day in its fraction.
    Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
}

Velmocommons::TDateTime TAppointedDate::ComputeDate(Velmocommons::TDateTime base) const
{
    const unsigned timing = Prop<"timing">().GetValue();
    // Only a month term drops the base's time: noon on 2024-01-31 plus 1 month gives 2024-02-29 at
    // midnight, plus 7 days gives noon on 2024-02-07.
    return DateByTiming(timing, Prop<"counter">().GetValue(), Prop<"date">().GetValue(),
                        timing == TimingMonths ? std::floor(base) : base);
}

std::string TAppointedDate::GetDateText(Velmocommons::TDateTime base, bool dateOnly) const
{
    const unsigned timing = Prop<"timing">().GetValue();
    const std::string language = PaymentDateWordingLanguage();
    // A term that CounterInWords cannot word falls through to the date text.
    if (timing != TimingFixed && !dateOnly && IsReminderWordingLanguage(language))
        if (const std::optional<std::string> words = CounterInWords(language, timing, Prop<"counter">().GetValue()))
            return *words;
    return Velmocommons::DateToLongText(ComputeDate(base), false);
}

} // namespace Gxdataspace
