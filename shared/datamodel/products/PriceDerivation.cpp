/*
 * Runs the invoice line calculation for a single unit and keeps just the unit price; the line
 * totals are discarded.
 */
#include "shared/datamodel/products/PriceDerivation.h"

#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <algorithm>

namespace Gxdataspace {

void DeriveDependentPrice(unsigned calcBy, double rate, unsigned resolution, Velmocommons::Currency& net,
                          Velmocommons::Currency& gross)
{
    // Special rates are negative and would otherwise enter the calculation as a negative tax.
    rate = std::max(rate, 0.0);
    Velmocommons::Currency lineNet, lineVat, lineGross, unitPrice;
    switch (calcBy) {
    case 1:
        Velmocommons::CalcLineFromNetPrice(net, rate, 1, 0, lineNet, lineVat, lineGross, unitPrice, resolution);
        gross = unitPrice;
        break;
    case 2:
        Velmocommons::CalcLineFromGrossPrice(gross, rate, 1, 0, lineNet, lineVat, lineGross, unitPrice, resolution);
        net = unitPrice;
        break;
    // Any other basis leaves both prices as they came in.
    default:
        break;
    }
}

} // namespace Gxdataspace
