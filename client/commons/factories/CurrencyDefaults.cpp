/*
 * Sets the currency fields of a document's header in one pass: the currency id first, then the
 * rate fields if the list knows that id, and last the recalculation into the home currency. With a
 * null list or an unknown id the four rate fields keep the values they had.
 */
#include "client/commons/factories/CurrencyDefaults.h"

namespace Clientcommons {

void ApplyBaseCurrency(Gxdataspace::TBasicDocument& document, std::uint32_t currencyId,
                       const Gxdataspace::TCurrenciesList* currencies)
{
    document.Header<"base_currency">().SetValue(currencyId);
    const auto* currency =
        currencies != nullptr ? dynamic_cast<const Gxdataspace::TCurrency*>(currencies->FindById(currencyId)) : nullptr;
    // The four fields describe one rate and are set together or not at all, so a rate never stands
    // beside another rate's denominator or table.
    if (currency != nullptr) {
        document.Header<"exchange_rate">().SetValue(currency->Prop<"current_rate">().GetValue());
        document.Header<"denominator">().SetValue(static_cast<std::int32_t>(currency->Prop<"denominator">().GetValue()));
        document.Header<"exchange_rate_date">().SetValue(currency->Prop<"rate_date">().GetValue());
        document.Header<"exchange_rate_table_no">().SetValue(currency->Prop<"current_table_no">().GetValue());
    }
    document.Header<"recalc_currency">().SetValue(Gxdataspace::TBasicDocument::HomeCurrency);
}

} // namespace Clientcommons
