/*
 * Calculates in exact decimals and rounds once to grosze, then, if asked, to whole units.
 */
#include "shared/datamodel/rrinvoices/FundContribution.h"

#include "shared/foundation/numbers/ExactDecimal.h"

namespace Gxdataspace {

using Velmocommons::Currency;
using Velmocommons::ExactDecimalOf;

Currency FundContribution(const TFundSettings& settings, Currency netTotal,
                          const std::vector<double>& quantities)
{
    if (!settings.compensate)
        return {};
    Currency amount;
    if (settings.method == 2) {
        amount = (ExactDecimalOf(netTotal) * ExactDecimalOf(settings.netFraction)).RoundedMoney(2);
    } else if (settings.method == 1) {
        // Quantities are summed before rounding: three rows of 4 at 0.001 give 0.012, so 0.01,
        // where rounding by row would give 0.
        Velmocommons::TExactDecimal units = ExactDecimalOf(0.0);
        for (const double quantity : quantities)
            units = units + ExactDecimalOf(quantity);
        amount = (ExactDecimalOf(settings.perUnitRate) * units).RoundedMoney(2);
    }
    // Rounds the amount already in grosze: 1.50 becomes 2.00.
    return settings.approximate ? amount.RoundedTo(0) : amount;
}

} // namespace Gxdataspace
