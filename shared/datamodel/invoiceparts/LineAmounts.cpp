/*
 * Adds one net/VAT/gross triple into a running sum; the gross is summed by itself, never worked
 * out from net and VAT.
 */
#include "shared/datamodel/invoiceparts/LineAmounts.h"

#include "shared/foundation/numbers/ExactDecimal.h"

namespace Gxdataspace {

void AddAmounts(TLineAmounts& sum, const TLineAmounts& amounts)
{
    sum.net = Velmocommons::MoneySum(sum.net, amounts.net);
    sum.vat = Velmocommons::MoneySum(sum.vat, amounts.vat);
    sum.gross = Velmocommons::MoneySum(sum.gross, amounts.gross);
}

} // namespace Gxdataspace
