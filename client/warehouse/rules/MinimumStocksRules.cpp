/*
 * Trims each minimum's text, parses it with the data model's quantity rule and stops at the first
 * below zero, so empty texts pass.
 */
#include "client/warehouse/rules/MinimumStocksRules.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <algorithm>

namespace Clientwarehouse {

bool AnyMinimumStockNegative(const TMinimumStockTexts& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return Gxdataspace::ParseTimeText(Velmocommons::AnsiTrimText(text)) < 0;
    });
}

} // namespace Clientwarehouse
