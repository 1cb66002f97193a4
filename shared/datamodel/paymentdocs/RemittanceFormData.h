#pragma once

// The remittance level of a remittance form (tb_remittanceformdata), held on 822: how the money
// goes, the two accounts, the direction and whom the printed form is for. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

// payment_mode: 1 bank transfer ("przelew"), 0 cash deposit ("wpłata"). transaction_type: 1 outgoing
// ("wychodzący (własny)"), 0 incoming ("przychodzący"). purpose: 0 for the counterparty ("dla
// kontrahenta"), 1 for the post office or courier ("dla poczty/kuriera").
inline constexpr TColumn RemittanceFormDataColumns[] = {
    {802, "payment_mode", TColumnKind::UnsignedInteger, "1"},
    {803, "remitters_account", TColumnKind::Varchar},
    {804, "recipients_account", TColumnKind::Varchar},
    {805, "transaction_type", TColumnKind::UnsignedInteger},
    {806, "purpose", TColumnKind::UnsignedInteger},
};

class TRemittanceFormData : public TTableObject<50, RemittanceFormDataColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
