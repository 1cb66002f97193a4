#pragma once

// The net, VAT and gross of a line, of a VAT rate or of a whole document.

#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

struct TLineAmounts
{
    Velmocommons::Currency net;
    Velmocommons::Currency vat;
    Velmocommons::Currency gross;
};

} // namespace Gxdataspace
