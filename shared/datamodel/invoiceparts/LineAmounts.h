#pragma once

// The net, VAT and gross of a line or of a sum of lines, exact decimal. Pure values: any thread;
// EConvertError for a sum out of range.

#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

struct TLineAmounts
{
    Velmocommons::Currency net;
    Velmocommons::Currency vat;
    Velmocommons::Currency gross;
};

// Adds the amounts into the sum exactly.
void AddAmounts(TLineAmounts& sum, const TLineAmounts& amounts);

} // namespace Gxdataspace
