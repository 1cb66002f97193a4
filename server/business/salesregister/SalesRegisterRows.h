#pragma once

// The rows of the sales register: one per VAT rate of a listed document, with the document's
// number, dates, buyer and totals on each, and the columns the reply sends of them (column id and
// select-result type code, in reply order). Not thread-safe, like the data objects it fills.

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
    {864, 6},
    {865, 8},
    {866, 8},
    {867, 6},
    {868, 6},
    {869, 6},
    {874, 5},
    {875, 5},
    {876, 5},
    {870, 12},
    {871, 5},
    {872, 5},
    {873, 5},
}};

// One new record per VAT rate of the document, amounts in złoty: its own when its currency is
// złoty, else the recalculated ones.
void AddRegisterRows(const Gxdataspace::TBasicInvoice& document,
                     Gxdataspace::TSalesRegisterRecordsList& records);

// The wire texts of the reply columns of each record, record after record.
void AppendRegisterValues(const Gxdataspace::TSalesRegisterRecordsList& records,
                          std::vector<std::string>& values);

} // namespace Gxserver
