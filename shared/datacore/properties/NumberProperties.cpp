#include "shared/datacore/properties/NumberProperties.h"

#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

using Velmocommons::Currency;

namespace Datacore {

std::string TBooleanProperty::AsString() const
{
    return value ? "1" : "0";
}

void TBooleanProperty::SetAsString(std::string_view text)
{
    SetValue(Velmocommons::TextToInt64(text, WireFormatSettings()) != 0);
}

std::string TDoubleProperty::AsString() const
{
    return Velmocommons::FloatToFormatText(value, -1);
}

void TDoubleProperty::AppendXmlValue(std::string& text) const
{
    Velmocommons::AppendFloatFormatText(text, value, -1);
}

void TDoubleProperty::SetAsString(std::string_view text)
{
    SetValue(Velmocommons::SqlTextToFloat(text));
}

void TDoubleProperty::Round(unsigned decimals)
{
    value = Velmocommons::RoundTo(value, decimals);
}

void TCurrencyProperty::Add(Currency amount)
{
    value = Velmocommons::MoneySum(value, amount);
}

void TCurrencyProperty::Subtract(Currency amount)
{
    value = Velmocommons::MoneyDifference(value, amount);
}

Currency TCurrencyProperty::Minus(Currency amount) const
{
    return Velmocommons::MoneyDifference(value, amount);
}

} // namespace Datacore
