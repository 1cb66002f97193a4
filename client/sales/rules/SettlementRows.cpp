/*
 * Turns the two texts typed for a settlement row into an exact amount, a trimmed reason and at
 * most one fault. ReadSettlementRow hands the amount text to ReadSettlementAmount, which settles
 * blank input as 0 and has PlainAmountText normalise the rest before TextToCurrencyRounded parses
 * it. An empty optional travels back up this chain and becomes the NoAmount fault.
 */
#include "client/sales/rules/SettlementRows.h"

#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <cctype>

namespace Clientsales {

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// The text as digits with "." as the one decimal separator, or nullopt when it is no amount.
std::optional<std::string> PlainAmountText(std::string_view text)
{
    std::string plain;
    bool digits = false;
    for (char ch : text) {
        if (IsBlank(ch))
            continue;
        // The sign counts only before any digit or separator, so "- 5" gives "-5" while "5-" ends
        // in the refusal below.
        if (ch == '-' && plain.empty()) {
            plain += ch;
        } else if (std::isdigit(static_cast<unsigned char>(ch)) != 0) {
            plain += ch;
            digits = true;
        } else if (ch == '.' || ch == ',') {
            plain += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    // Separators before the last one group the digits.
    const std::size_t decimal = plain.rfind('.');
    // "1.234,56" arrives here as "1.234.56" and leaves as "1234.56". A lone separator is always
    // the decimal one, so "1,234" means 1.234.
    std::string result;
    for (std::size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != '.' || i == decimal)
            result += plain[i];
    return result;
}

} // namespace

std::optional<Velmocommons::Currency> ReadSettlementAmount(std::string_view text)
{
    if (Velmocommons::AnsiTrimText(text).empty())
        return Velmocommons::Currency();
    const std::optional<std::string> plain = PlainAmountText(text);
    if (!plain)
        return std::nullopt;
    Velmocommons::TFormatSettings point;
    point.decimalSeparator = ".";
    point.thousandSeparator = "";
    const Velmocommons::Currency amount = Velmocommons::TextToCurrencyRounded(*plain, 2, point);
    // The reader answers 0 beyond the range of money: whole units that are not all zeros.
    const std::string units = plain->substr(0, plain->find('.'));
    // A zero result with a nonzero digit in the whole part is an overflow, whereas "0,004" has
    // units "0" and is a true zero after rounding.
    if (amount == Velmocommons::Currency() && units.find_first_of("123456789") != std::string::npos)
        return std::nullopt;
    return amount;
}

TSettlementRow ReadSettlementRow(std::string_view reasonText, std::string_view amountText, bool strict)
{
    TSettlementRow row;
    row.amount = ReadSettlementAmount(amountText);
    row.reason = Velmocommons::AnsiTrimText(reasonText);
    if (!row.amount)
        row.fault = TSettlementFault::NoAmount;
    else if (strict && row.reason.empty())
        row.fault = TSettlementFault::NoReason;
    return row;
}

} // namespace Clientsales
