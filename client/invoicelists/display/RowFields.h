#pragma once

#include "shared/datacore/requests/SelectResult.h"

#include <cstdint>

// The field of a result row by column id, read only. Any thread.
namespace Clientinvoicelists {

// Null when the row's result has no such column.
inline const Datacore::TSelectField* FieldOf(const Datacore::TSelectRecord& row, std::uint32_t columnId)
{
    const Datacore::TSelectResult* result = row.GetOwner();
    return result == nullptr ? nullptr : row.GetField(result->IndexOfColumn(columnId));
}

} // namespace Clientinvoicelists
