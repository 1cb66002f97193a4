/*
 * Prepares the overdue invoices query and its labels from the pick's mode, with no state of its
 * own.
 */
#include "client/accountingdocs/rules/OverduePickRules.h"

#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientaccountingdocs {

std::vector<std::string> OverduePickParameters(TOverduePickMode mode, bool statusFilter, const std::string& from,
                                               const std::string& to)
{
    // At most one of the last two flags is set: with the filter on, Unpaid ends in 1, 0 and
    // PaidLate in 0, 1; with it off both are 0.
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    // Every kind, the period, the payment columns, then the two status filters.
    return {"", from, to, "1", flag(statusFilter && mode == TOverduePickMode::Unpaid),
            flag(statusFilter && mode == TOverduePickMode::PaidLate)};
}

const char* OverduePickStatusKey(TOverduePickMode mode)
{
    return mode == TOverduePickMode::Unpaid ? "PendingMode" : "PaidLateMode";
}

std::string NormalizeVatNumber(std::string_view text)
{
    return Velmocommons::StripNonAlphanumericCopy(text);
}

} // namespace Clientaccountingdocs
