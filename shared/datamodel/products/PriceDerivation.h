#pragma once

#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

// The price that the other one follows, for one unit: with calcBy 1 the gross price from the net
// one, with 2 the net price from the gross one, otherwise nothing. A negative (special) VAT rate
// counts as 0; a resolution of 0 counts as 2 decimals.
void DeriveDependentPrice(unsigned calcBy, double rate, unsigned resolution, Velmocommons::Currency& net,
                          Velmocommons::Currency& gross);

} // namespace Gxdataspace
