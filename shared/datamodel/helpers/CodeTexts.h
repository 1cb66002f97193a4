#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

// The texts behind the business server's SQL functions (FISCALPAYMENTMODEDESC,
// REMITTANCEPAYMENTMODEDESC, REMITTANCEPURPOSEDESC, TAXRATETOCSVVALUE, PRICETOCSVVALUE). The names
// come from the shell's "DBALIASES": a negative language is the active shell, any other a shell
// index. The manager build answers fixed Polish names whatever the language. A code without a
// name gives an empty text.

// 1 cash ... 6 other; 0 (skip) has no name.
std::string FiscalPaymentFormName(std::uint32_t mode, int language);
// 0 cash deposit, 1 bank transfer.
std::string RemittanceKindName(std::uint32_t code, int language);
// 0 for the counterparty, 1 for the post office or courier.
std::string RemittanceCopyKindName(std::uint32_t code, int language);

// A tax rate in percent as the fraction's shortest "." text ("0.23"); a negative special code as
// its whole number ("-1").
std::string HundredthsToText(double value);
// The amount with that many decimals (2 for 0 or less), "." and no grouping.
std::string CurrencyValueToText(Velmocommons::Currency value, int decimals);

} // namespace Gxdataspace
