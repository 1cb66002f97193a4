#pragma once

#include "shared/companysettings/MySettings.h"

#include <cstdint>

// The company's VAT regime in a new document's data level (the invoice level of invoices, the
// order data of orders: both carry these columns). Territoriality and the exemption, reverse
// charge and split payment switches are written only where the kind has them; exemption and
// reverse charge exclude each other, so with both set the company meant neither. No failures.
namespace Clientcommons {

template <class TData>
void ApplyVatRegimeDefaults(TData& data, const Companysettings::TMySettings& settings, bool hasTerritoriality,
                            bool allowsExemption)
{
    if (hasTerritoriality) {
        data.template Prop<"territoriality">().SetValue(static_cast<std::uint32_t>(settings.Territoriality));
        data.template Prop<"taxated_by_customer">().SetValue(settings.TaxatedByCustomer);
        data.template Prop<"oss">().SetValue(settings.Oss);
        data.template Prop<"isg">().SetValue(settings.Isg);
    }
    data.template Prop<"eu_transaction_rate">().SetValue(settings.EuTransactionRate);
    data.template Prop<"export_transaction_rate">().SetValue(settings.ExportTransactionRate);
    data.template Prop<"exemption_title">().SetValue(static_cast<std::uint32_t>(settings.ExemptionTitle));
    data.template Prop<"exemption_title_description">().SetValue(settings.ExemptionTitleDescription);
    if (allowsExemption) {
        data.template Prop<"exempted">().SetValue(settings.Exempted);
        data.template Prop<"reverse_charge">().SetValue(settings.ReverseCharge);
        data.template Prop<"split_payment">().SetValue(settings.SplitPayment);
    }
    if (data.template Prop<"exempted">().GetValue() && data.template Prop<"reverse_charge">().GetValue()) {
        data.template Prop<"exempted">().SetValue(false);
        data.template Prop<"reverse_charge">().SetValue(false);
    }
}

} // namespace Clientcommons
