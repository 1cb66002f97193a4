#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/foundation/numbers/FloatToLiteral.h"

namespace Gxdataspace {

inline constexpr TColumn CurrencyColumns[] = {
    {322, "name_pl", TColumnKind::Varchar},
    {323, "name_pl_plural_24", TColumnKind::Varchar},
    {324, "name_pl_plural_59", TColumnKind::Varchar},
    {325, "name_en", TColumnKind::Varchar},
    {326, "iso", TColumnKind::Varchar},
    {327, "sign", TColumnKind::Varchar},
    {328, "nbp_table", TColumnKind::Varchar},
    {329, "denominator", TColumnKind::UnsignedInteger, "1"},
    {330, "current_rate", TColumnKind::Double, "1"},
    {331, "rate_date", TColumnKind::Date},
    {332, "current_table_no", TColumnKind::Varchar, "", "GX390ORV23", "KV170ORV23"},
};

// One currency of the currency dictionary (tb_currencies); id 1 is the zloty. Its operations come
// with the currency windows.
class TCurrency : public TTableObject<31, CurrencyColumns>
{
public:
    using TTableObject::TTableObject;

    // Its names and signs as amounts in words take them.
    Velmocommons::TCurrencyData Words() const
    {
        return {Prop<"name_pl">().GetValue(), Prop<"name_pl_plural_24">().GetValue(),
                Prop<"name_pl_plural_59">().GetValue(), Prop<"name_en">().GetValue(), Prop<"iso">().GetValue(),
                Prop<"sign">().GetValue()};
    }
};

} // namespace Gxdataspace
