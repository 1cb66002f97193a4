#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the overdue invoices pick asks the server, free of Qt: the six parameters of the sales
// documents query (all kinds, the period, the payment columns, only unpaid overdue or only paid
// late documents as the mode and the status box say), the status box's text key by mode, and a VAT
// number as the filter compares it (letters and digits only). Pure functions, any thread.
namespace Clientaccountingdocs {

enum class TOverduePickMode {
    Unpaid = 0,   // a reminder's records
    PaidLate = 1, // an interest note's records
};

std::vector<std::string> OverduePickParameters(TOverduePickMode mode, bool statusFilter, const std::string& from,
                                               const std::string& to);
const char* OverduePickStatusKey(TOverduePickMode mode);
std::string NormalizeVatNumber(std::string_view text);

} // namespace Clientaccountingdocs
