#include "shared/xmlschema/types/XsdDecimal.h"

#include "shared/xmlschema/values/XsdWhiteSpace.h"

#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/application/Exceptions.h"

#include <algorithm>
#include <cctype>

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

int DecimalsOf(const std::string& number)
{
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

} // namespace

TXsdDecimal::TXsdDecimal(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    Value = 0.0;
    MinValue = 0.0;
    MaxValue = 0.0;
}

void TXsdDecimal::ParseText(const std::string& text)
{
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
    const std::string shortest = Velmocommons::FloatToSqlText(x, -1);
    if (TotalDigits >= 0 && SignificantDigits(shortest) > TotalDigits)
        RaiseInvalidFormat(shortest);
    if (!Coerce)
        CheckFractionDigits(x);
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
    if (FractionDigits >= 0) {
        const double number = static_cast<double>(value.AsFloat());
        if (Coerce) {
            // Rounded on the decimal the number shows, so 1.005 gives 1.01 as people expect.
            const std::int64_t units =
                Velmocommons::TExactQuotient(Velmocommons::ExactDecimalOf(number))
                    .RoundedUnits(FractionDigits, Velmocommons::TRounding::HalfAwayFromZero);
            value = Velmocommons::ToDouble(Velmocommons::TExactDecimal{units, -FractionDigits});
        } else {
            CheckFractionDigits(number);
        }
    }
    CheckRange(value);
    CheckEnumeration(value);
    Value = std::move(value);
}

std::string TXsdDecimal::FormatValue(const TMultiVar& value) const
{
    return Velmocommons::FloatToSqlText(static_cast<double>(value.AsFloat()), FractionDigits);
}

} // namespace Xsd
