#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 64: "YES" when a customer of the customer dictionary has the tax number "nip"
// (blanks around it ignored, compared by COMPARENIPS: punctuation ignored, a country prefix taking
// part like any other character), "NO" otherwise. Without "nip" error 7; a failed query error 5.
// Runs on the request's thread; reads only, without a transaction.
void FindCustomersByNip(TGxRequest& request, int scope);

} // namespace Gxserver
