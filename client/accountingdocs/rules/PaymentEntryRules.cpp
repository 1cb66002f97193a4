#include "client/accountingdocs/rules/PaymentEntryRules.h"

#include "client/commons/numbers/TypedNumbers.h"

namespace Clientaccountingdocs {

namespace {

bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}

// What TTypedNumbers would silently drop: letters, a second minus, a minus after a digit.
bool IsAmountText(std::string_view text)
{
    bool digits = false;
    bool started = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= '0' && c <= '9') {
            digits = true;
            started = true;
        } else if (c == '-') {
            if (started) {
                return false;
            }
            started = true;
        } else if (c == '.' || c == ',') {
            started = true;
        } else if (IsBlank(c)) {
            continue;
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            // A no-break space as grouping.
            ++i;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

std::optional<Velmocommons::Currency> ReadTypedAmount(std::string_view text)
{
    if (!IsAmountText(text)) {
        return std::nullopt;
    }
    return Clientcommons::TTypedNumbers::StrToCurrEx(text);
}

TKsefPaymentFlags AfterDownpaymentSet(TKsefPaymentFlags flags)
{
    if (flags.downpayment) {
        flags.onInvoice = true;
    }
    return flags;
}

TKsefPaymentFlags AfterOnInvoiceSet(TKsefPaymentFlags flags)
{
    if (!flags.onInvoice) {
        flags.downpayment = false;
    }
    return flags;
}

} // namespace Clientaccountingdocs
