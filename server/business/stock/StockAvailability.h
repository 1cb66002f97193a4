#pragma once

// Extended action 22: for product names, the stock item of the dictionary product of that name and
// its availability (AvailabilityOptions.h), unit, purchase price and price resolution.
// Field "productnames" (required, else error 7; error 7 too when it is not Base64): one reply line
// per name, in order, "stock item id;availability;unit;purchase price;resolution"
// ("0;0.000000;;0.000000;0" when the name is empty or names no dictionary product with a stock item).
// When the availability counts orders or supplies, the product links are rebuilt first
// (ProductLinks.h). Threads: the request's. Failures: error 5, no lines.

namespace Gxserver {

class TGxRequest;

void GetStockAvailability(TGxRequest& request, int scope);

} // namespace Gxserver
