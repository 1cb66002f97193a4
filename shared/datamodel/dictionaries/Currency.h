#pragma once

#include "shared/datamodel/core/TableObject.h"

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
};

} // namespace Gxdataspace
