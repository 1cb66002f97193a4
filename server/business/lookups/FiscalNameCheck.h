#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 29: "YES" when another fiscal product of the product dictionary (any id but
// "referentialproductid"; 0 for a product not yet stored) already has the fiscal name "fiscalname",
// compared in lower case (Polish letters included) and without trimming; "NO" otherwise. A missing
// field is error 7, a failed query error 5. Runs on the request's thread; reads only.
void CheckFiscalName(TGxRequest& request, int scope);

} // namespace Gxserver
