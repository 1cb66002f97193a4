/*
 * Parses integer text and passes integers through the digit limit, the range, the enumeration and
 * the store, in that order. Text becomes a 64-bit number first and then joins the path that typed
 * values take. A failed check throws or, when the report is waived, returns, and the value goes on
 * to the next step.
 */
#include "shared/xmlschema/values/XsdNumericalBase.h"

#include "shared/xmlschema/values/XsdWhiteSpace.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Xsd {

using Velmocommons::TMultiVar;

void TXsdNumericalBase::SetIntegerDefaults()
{
    static const TMultiVar zero = 0;
    Value = 0;
    MinValue.Share(zero);
    MaxValue.Share(zero);
    Coerce = false;
}

void TXsdNumericalBase::CheckRange(TMultiVar& value)
{
    // A value raised to MinValue here is still compared with MaxValue below.
    if ((RangeMode == XsdRangeMin || RangeMode == XsdRangeBoth) && value < MinValue) {
        if (Coerce)
            value = MinValue;
        else
            RaiseOutOfRange(TextOf(value));
    }
    if ((RangeMode == XsdRangeMax || RangeMode == XsdRangeBoth) && value > MaxValue) {
        if (Coerce)
            value = MaxValue;
        else
            RaiseOutOfRange(TextOf(value));
    }
}

void TXsdNumericalBase::ParseIntegerText(const std::string& text)
{
    const std::string number = XsdCollapseWhiteSpace(text);
    std::string_view digits(number);
    // from_chars reads a minus but no plus, so the plus is dropped here; "+-5" would then read as
    // -5 and is refused below.
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus)
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || end != digits.data() + digits.size() || (plus && digits.front() == '-')) {
        RaiseInvalidFormat(text);
        return;
    }
    // from_chars passes over all the digits even when the number is too large, so twenty nines
    // arrive here as out of range, while the same digits followed by "x" were already a format
    // error.
    if (error == std::errc::result_out_of_range) {
        RaiseOutOfRange(text);
        return;
    }
    if (error != std::errc()) {
        RaiseInvalidFormat(text);
        return;
    }
    TMultiVar typed;
    typed.SetInt64(value);
    StoreIntegerValue(std::move(typed));
}

namespace {

// 10 to the power of digits; exact up to 10^27, which long double holds whole.
long double PowerOfTen(int digits)
{
    static const auto powers = [] {
        std::array<long double, 28> made{};
        long double power = 1;
        for (long double& entry : made) {
            entry = power;
            power *= 10;
        }
        return made;
    }();
    return digits < static_cast<int>(powers.size()) ? powers[static_cast<std::size_t>(digits)]
                                                     : std::pow(10.0L, static_cast<long double>(digits));
}

} // namespace

void TXsdNumericalBase::StoreIntegerValue(TMultiVar value)
{
    // With TotalDigits 3, 999 passes and 1000 is reported.
    if (TotalDigits >= 0 && value.AsFloat() >= PowerOfTen(TotalDigits))
        RaiseOutOfRange(TextOf(value));
    CheckRange(value);
    CheckEnumeration(value);
    Value = std::move(value);
}

} // namespace Xsd
