#pragma once

namespace Gxdataspace {

class TBasicDocument;
class TCustomer;

// A party whose name or address is blank (or no party): what the missing-data checks report.
bool LacksNameOrAddress(const TCustomer* party);

// A document derived from another takes its issuer, recipient and currency (light documents must
// not be passed).
void CopyPartiesAndCurrency(const TBasicDocument& from, TBasicDocument& to);

} // namespace Gxdataspace
