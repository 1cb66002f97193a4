#pragma once

// What one FA(3) row is written from: the product, the quantity and options, the name and unit in
// the document's language, the unit prices and the values. A row of an invoice is one source; a
// changed row of a correction is two, its state before (Before set) and its state after, each with
// its own quantity, prices, values and rate; an unchanged correction row is one, valued 0.

#include "shared/foundation/numbers/Currency.h"

#include <string>

namespace Gxdataspace {
class TInvoiceItemOptions;
class TProduct;
class TProductQuantity;
} // namespace Gxdataspace

namespace KsefGenerator {

struct TRowSource
{
    const Gxdataspace::TProduct* Product = nullptr;
    const Gxdataspace::TProductQuantity* Quantity = nullptr;
    const Gxdataspace::TInvoiceItemOptions* Options = nullptr;
    std::string Name, Unit;
    // Only rows of invoices and corrections have prices and values.
    bool Priced = false;
    Velmocommons::Currency NetPrice, GrossPrice, NetValue, GrossValue, VatValue;
    // The state of a correction row before the correction.
    bool Before = false;
};

} // namespace KsefGenerator
