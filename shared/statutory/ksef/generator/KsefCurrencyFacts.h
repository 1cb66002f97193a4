#pragma once

// An invoice in a foreign currency recalculated into PLN: the KSeF structures give its tax in PLN
// too (FA(3) P_14_xW, FA_RR(1) P_11_xW and P_12_1W) and every row's exchange rate.

#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"

#include "shared/datamodel/documents/BasicInvoice.h"

namespace KsefGenerator {

inline bool IsForeignCurrencyWithPln(const Gxdataspace::TBasicInvoice& invoice)
{
    return invoice.Header<"base_currency">().GetValue() != Codes::PlnCurrency &&
           invoice.Header<"recalc_currency">().GetValue() == Codes::PlnCurrency &&
           invoice.Header<"recalc_between_currencies">().GetValue();
}

} // namespace KsefGenerator
