#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn BankAccountColumns[] = {
    {2812, "number", TColumnKind::Varchar},
    {2813, "swift", TColumnKind::Varchar},
    {2814, "banks_own_account", TColumnKind::UnsignedInteger},
    {2815, "bank_name", TColumnKind::Varchar},
    {2816, "description", TColumnKind::Varchar},
    // Proposed first.
    {2817, "default", TColumnKind::Boolean},
    // Printed on documents.
    {2818, "render", TColumnKind::Boolean, "1"},
    // Reported in KSeF e-invoices.
    {2819, "ksef", TColumnKind::Boolean, "1"},
    {2820, "parent_id", TColumnKind::UnsignedInteger},
    {2821, "parent_type", TColumnKind::UnsignedInteger},
};

// One bank account of a party (tb_bankaccounts).
class TBankAccount : public TTableObject<122, BankAccountColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
