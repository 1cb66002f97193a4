#include "client/settings/pages/StockScopeFrames.h"

namespace Companysettingspages {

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

} // namespace Companysettingspages
