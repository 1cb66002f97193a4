#include "shared/xmlschema/types/XsdDecimal.h"

#include "shared/xmlschema/values/XsdPlainDecimal.h"
#include "shared/xmlschema/values/XsdWhiteSpace.h"

#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/application/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Xsd {

using Velmocommons::TMultiVar;

namespace {

bool IsDecimalText(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    return whole.size() + fraction.size() > 0 && digits(whole) && digits(fraction);
}

int SignificantDigits(const std::string& number)
{
    int count = 0;
    bool leading = true;
    for (const char c : number) {
        if (c == 'e' || c == 'E')
            break;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++count;
    }
    return count;
}

// Decimals of a number's shortest text, which takes the exponent form where that is shorter
// ("1e-07" has seven).
int DecimalsOf(const std::string& number)
{
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = std::string_view(number).substr(0, exponentAt);
    const std::size_t point = mantissa.find('.');
    int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (exponentAt != std::string::npos)
        decimals -= std::stoi(number.substr(exponentAt + 1));
    return std::max(decimals, 0);
}

// An amount of money (ten-thousandths) rounded to 0..4 decimals, halves away from zero, in units of
// the last decimal; none for other values and for amounts beyond 15 digits, where the general path
// decides. Below that the amount's double reads back as the amount's own decimal, so both paths
// round the same decimal.
std::optional<std::int64_t> MoneyUnits(const TMultiVar& value, int decimals)
{
    constexpr std::int64_t Divisors[] = {10000, 1000, 100, 10, 1};
    constexpr std::int64_t Limit = 1'000'000'000'000'000;
    if (value.Kind() != Velmocommons::TMultiVarKind::Money || decimals < 0 || decimals > 4)
        return std::nullopt;
    const std::int64_t scaled = value.AsCurrency().Scaled();
    if (scaled <= -Limit || scaled >= Limit)
        return std::nullopt;
    const std::int64_t divisor = Divisors[decimals];
    std::int64_t units = scaled / divisor;
    const std::int64_t remainder = scaled % divisor;
    if (2 * (remainder < 0 ? -remainder : remainder) >= divisor)
        units += scaled < 0 ? -1 : 1;
    return units;
}

} // namespace

TXsdDecimal::TXsdDecimal(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    static const TMultiVar zero = 0.0;
    Value = 0.0;
    MinValue.Share(zero);
    MaxValue.Share(zero);
}

void TXsdDecimal::ParseText(const std::string& text)
{
    // A plain text within the digit facets reads straight to its number: it passes every check
    // of the general path below, which would only find that out through two texts of the number.
    if (const std::optional<TXsdPlainDecimal> plain = XsdPlainDecimalOf(text);
        plain && (TotalDigits < 0 || plain->Digits <= TotalDigits) &&
        (FractionDigits < 0 || plain->Decimals <= FractionDigits)) {
        if (Coerce)
            StoreChecked(plain->Number(), true);
        else
            StoreValue(plain->Number());
        return;
    }
    std::string number = XsdCollapseWhiteSpace(text);
    if (!IsDecimalText(number)) {
        RaiseInvalidFormat(text);
        return;
    }
    if (number.front() == '+')
        number.erase(0, 1);
    double x = 0;
    try {
        x = Velmocommons::SqlTextToFloat(number);
    } catch (const Velmocommons::EConvertError&) {
        RaiseInvalidFormat(text);
        return;
    }
    // The shortest text of the number answers every digit check, and tells whether rounding to the
    // fraction digits could change it at all.
    const std::string shortest = Velmocommons::FloatToSqlText(x, -1);
    if (TotalDigits >= 0 && SignificantDigits(shortest) > TotalDigits)
        RaiseInvalidFormat(shortest);
    const bool fractionFits = FractionDigits < 0 || DecimalsOf(shortest) <= FractionDigits;
    if (Coerce) {
        StoreChecked(x, fractionFits);
        return;
    }
    // Reported here for the text and again by the value's own path.
    if (!fractionFits)
        RaiseInvalidFormat(shortest);
    StoreValue(x);
}

void TXsdDecimal::CheckFractionDigits(double value)
{
    if (FractionDigits < 0)
        return;
    const std::string shortest = Velmocommons::FloatToSqlText(value, -1);
    if (DecimalsOf(shortest) > FractionDigits)
        RaiseInvalidFormat(shortest);
}

void TXsdDecimal::StoreValue(TMultiVar value)
{
    if (!Coerce)
        CheckFractionDigits(static_cast<double>(value.AsFloat()));
    StoreChecked(std::move(value), false);
}

void TXsdDecimal::StoreChecked(TMultiVar value, bool fractionFits)
{
    if (Coerce && !fractionFits && FractionDigits >= 0) {
        // Rounded on the decimal the number shows, so 1.005 gives 1.01 as people expect.
        const std::optional<std::int64_t> money = MoneyUnits(value, FractionDigits);
        const std::int64_t units =
            money ? *money
                  : Velmocommons::TExactQuotient(
                        Velmocommons::ExactDecimalOf(static_cast<double>(value.AsFloat())))
                        .RoundedUnits(FractionDigits, Velmocommons::TRounding::HalfAwayFromZero);
        value = Velmocommons::ToDouble(Velmocommons::TExactDecimal{units, -FractionDigits});
    }
    CheckRange(value);
    CheckEnumeration(value);
    Value = std::move(value);
}

std::string TXsdDecimal::FormatValue(const TMultiVar& value) const
{
    const auto number = static_cast<double>(value.AsFloat());
    if (std::optional<std::string> text = XsdPlainDecimalText(number, FractionDigits))
        return *std::move(text);
    return Velmocommons::FloatToSqlText(number, FractionDigits);
}

} // namespace Xsd
