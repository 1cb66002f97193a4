/*
 * Picks the direction of a currency conversion from the header's base currency.
 */
#include "shared/datamodel/documents/OtherCurrencyAmount.h"

#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

Velmocommons::Currency AmountInOtherCurrency(Velmocommons::Currency amount, const TBasicDocumentData& header)
{
    const double rate = header.Prop<"exchange_rate">().GetValue();
    const int denominator = header.Prop<"denominator">().GetValue();
    // Written as a negation so that a NaN rate also returns the amount unchanged.
    if (!(rate > 0.0) || denominator <= 0)
        return amount;
    // At rate 4.00 and denominator 1, 100.00 zloty gives 25.00, and 100.00 foreign gives 400.00
    // below.
    if (header.Prop<"base_currency">().GetValue() == TBasicDocument::HomeCurrency)
        return Velmocommons::ProportionalAmount(amount, 2, rate, denominator);
    return Velmocommons::ScaledAmount(amount, 2, rate, denominator);
}

} // namespace Gxdataspace
