#include "shared/statutory/ksef/generator/KsefNumberDecimals.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <string>

namespace KsefGenerator {

int SignificantDecimals(double number)
{
    const std::string text =
        Velmocommons::TrimTrailingZeros(Velmocommons::FloatToSqlText(Velmocommons::RoundTo(number, 6), 6));
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

int QuantityDecimals(const Gxdataspace::TProductQuantity& quantity, bool mimicRender)
{
    if (!mimicRender)
        return 6;
    const int resolution = quantity.Prop<"resolution">().GetValue();
    if (quantity.Prop<"is_decimal">().GetValue() && resolution >= 0)
        return std::min(resolution, 6);
    return SignificantDecimals(quantity.Prop<"value">().GetValue());
}

int PriceDecimals(unsigned resolution, bool mimicRender)
{
    if (!mimicRender)
        return 8;
    return resolution == 0 ? 2 : static_cast<int>(std::min(resolution, 8u));
}

} // namespace KsefGenerator
