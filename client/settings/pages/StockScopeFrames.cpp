/*
 * Holds one process-wide maker in a function-local static, empty until the first registration;
 * registering an empty maker unregisters the previous one.
 */
#include "client/settings/pages/StockScopeFrames.h"

namespace Clientsettings {

namespace {

TStockScopeFrameMaker& Maker()
{
    static TStockScopeFrameMaker maker;
    return maker;
}

} // namespace

void SetStockScopeFrameMaker(TStockScopeFrameMaker maker)
{
    Maker() = std::move(maker);
}

const TStockScopeFrameMaker& StockScopeFrameMaker()
{
    return Maker();
}

} // namespace Clientsettings
