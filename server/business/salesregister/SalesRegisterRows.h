#pragma once

// The rows of the sales register: one per VAT rate of a listed document, with the document's
// number, dates, buyer and totals on each, and the columns the reply sends of them (column id and
// select-result type code, in reply order). Not thread-safe, like the data objects it fills.

#include "shared/datamodel/salesregister/SalesRegisterRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
class TSalesRegisterRecordsList;
} // namespace Gxdataspace

namespace Gxserver {

struct TRegisterColumn
{
    std::uint32_t id;
    int typeCode;
};

// Code 12 on the rate column: clients compare the rate as text.
inline constexpr std::array<TRegisterColumn, 13> RegisterColumns{{
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"serial_no">(), 6},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"date_of_issue">(), 8},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"date_of_sale">(), 8},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"customer_name">(), 6},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"customer_address">(), 6},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"customer_nip">(), 6},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"total_net">(), 5},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"total_tax">(), 5},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"total_gross">(), 5},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"tax_rate">(), 12},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"net_value">(), 5},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"tax_amount">(), 5},
    {Gxdataspace::TSalesRegisterRecord::ColumnId<"gross_value">(), 5},
}};

// One new record per VAT rate of the document, amounts in złoty: its own when its currency is
// złoty, else the recalculated ones.
void AddRegisterRows(const Gxdataspace::TBasicInvoice& document,
                     Gxdataspace::TSalesRegisterRecordsList& records);

// The wire texts of the reply columns of each record, record after record.
void AppendRegisterValues(const Gxdataspace::TSalesRegisterRecordsList& records,
                          std::vector<std::string>& values);

} // namespace Gxserver
