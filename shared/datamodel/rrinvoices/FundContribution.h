#pragma once

// The contribution to an agricultural promotion fund that the purchaser of farm products deducts
// from the amount paid to the farmer: a rate per unit of the rows' quantities (method 1) or a
// fraction of the net total (method 2), rounded to grosze, and to whole units when approximated.
// Exact decimal arithmetic. Pure values: any thread; EConvertError for amounts out of range.

#include "shared/foundation/numbers/Currency.h"

#include <vector>

namespace Gxdataspace {

struct TFundSettings
{
    bool compensate = false;
    // 1 per unit, 2 net fraction; any other method deducts nothing.
    unsigned method = 1;
    double netFraction = 0.001;
    Velmocommons::Currency perUnitRate;
    bool approximate = true;
};

// 0 when not deducted; quantities are those of the active rows.
Velmocommons::Currency FundContribution(const TFundSettings& settings, Velmocommons::Currency netTotal,
                                        const std::vector<double>& quantities);

} // namespace Gxdataspace
