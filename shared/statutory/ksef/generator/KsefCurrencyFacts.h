#pragma once

// An invoice in a foreign currency recalculated into PLN: the KSeF structures give its tax in PLN
// too (FA(3) P_14_xW, FA_RR(1) P_11_xW and P_12_1W) and every row's exchange rate, which is the
// price of one unit of the currency.

#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"

#include "shared/datamodel/documents/BasicInvoice.h"

namespace KsefGenerator {

inline bool IsForeignCurrencyWithPln(const Gxdataspace::TBasicInvoice& invoice)
{
    return invoice.Header<"base_currency">().GetValue() != Codes::PlnCurrency &&
           invoice.Header<"recalc_currency">().GetValue() == Codes::PlnCurrency &&
           invoice.Header<"recalc_between_currencies">().GetValue();
}

// A rate quoted for 100 units (HUF, JPY) is divided down to the rate of one.
inline double UnitExchangeRate(const Gxdataspace::TBasicInvoice& invoice)
{
    const double rate = invoice.Header<"exchange_rate">().GetValue();
    const std::int32_t units = invoice.Header<"denominator">().GetValue();
    return units > 1 ? rate / units : rate;
}

} // namespace KsefGenerator
