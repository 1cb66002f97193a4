#pragma once

#include "shared/datamodel/documents/KsefOperationColumns.h"
#include "shared/fieldnames/FieldIds.h"

#include <cstdint>
#include <span>
#include <vector>

// The KSeF columns of an invoice that each operation writes: the set it stores on the server.
namespace Ksef2operations {

template <Gxdataspace::TColumnName Name> constexpr std::uint32_t InvoiceDataColumn()
{
    return Fieldnames::ColumnId<Gxdataspace::TBasicInvoiceData, Name>();
}

inline std::vector<std::uint32_t> ColumnList(std::span<const std::uint32_t> columns)
{
    return {columns.begin(), columns.end()};
}

inline std::vector<std::uint32_t> SendColumns()
{
    return ColumnList(Gxdataspace::KsefSendColumns);
}

inline std::vector<std::uint32_t> StatusColumns()
{
    return ColumnList(Gxdataspace::KsefStatusColumns);
}

inline std::vector<std::uint32_t> UpoColumns()
{
    return ColumnList(Gxdataspace::KsefUpoColumns);
}

inline std::vector<std::uint32_t> OfflineColumns()
{
    return ColumnList(Gxdataspace::KsefOfflineColumns);
}

// A number typed in the status window.
inline std::vector<std::uint32_t> KsefNumberColumns()
{
    return ColumnList(Gxdataspace::KsefNumberColumns);
}

// What an offline invoice's reset clears: its number, receipt and reference numbers stay.
inline std::vector<std::uint32_t> OfflineResetColumns()
{
    return ColumnList(Gxdataspace::KsefOfflineResetColumns);
}

} // namespace Ksef2operations
