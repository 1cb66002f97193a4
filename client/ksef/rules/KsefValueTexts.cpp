/*
 * Formats moments with fixed patterns and picks the receipt's first non-empty identifier in the
 * order NIP, EU VAT, internal.
 */
#include "client/ksef/rules/KsefValueTexts.h"

#include "shared/foundation/dates/DateFormat.h"

namespace Ksefrules {

std::string KsefDateTimeText(Velmocommons::TDateTime utc)
{
    // The suffix is only appended and nothing is converted, so the moment passed in must already
    // be in UTC.
    return utc == 0 ? std::string() : Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn:ss", utc, {}) + " UTC";
}

std::string KsefDateText(Velmocommons::TDateTime date)
{
    return date == 0 ? std::string() : Velmocommons::FormatDateTime("yyyy-mm-dd", date, {});
}

TUpoContext UpoContextOf(std::string_view nip, std::string_view vatUe, std::string_view internal)
{
    if (!nip.empty()) {
        return {"NIP", std::string(nip)};
    }
    if (!vatUe.empty()) {
        return {"NIP-VATUE", std::string(vatUe)};
    }
    if (!internal.empty()) {
        return {"wewnętrzny", std::string(internal)};
    }
    return {};
}

} // namespace Ksefrules
