#pragma once

// The statement that reads the members of the lists of several owners at once: in id order, each
// row followed by the id of its owner; ownerCondition matches the owners' ids (parameter 1), an
// owner type column, when the list has one, the owners' type (parameter 2).
//
// The type's term stays out of the planner's choice of index (the unary plus): for several owners
// it would otherwise take the owner type's index, which gives the rows in id order without a sort
// but walks every member of every owner of that type.

#include <string>

namespace Velmoserver {

inline std::string ListMembersSql(const std::string& table, bool allColumns, const std::string& linkColumn,
                                  const std::string& ownerCondition, const std::string& ownerTypeColumn)
{
    std::string sql = std::string("SELECT ") + (allColumns ? "*" : "id") + ", " + linkColumn + " FROM " + table +
                      " WHERE " + ownerCondition;
    if (!ownerTypeColumn.empty()) {
        sql += " AND +" + ownerTypeColumn + " = ?2";
    }
    return sql + " ORDER BY id";
}

} // namespace Velmoserver
