/*
 * Checks TSessionUser::HasDepartmentAccess over a table of users and departments, once for reading
 * and once for writing. No connection is needed, as UserWith fills the three fields the decision
 * takes.
 */
#include "client/commons/connection/ServerConnection.h"

#include <gtest/gtest.h>

namespace {

using Clientcommons::TDepartment;
using Clientcommons::TSessionUser;

// The three parameters share one type, so a swapped pair still compiles. UserWith(0, 10, 2) means
// departments 10 and actions 2, although the struct declares Actions before Departments.
TSessionUser UserWith(std::int32_t privileges, std::int32_t departments, std::int32_t actions)
{
    TSessionUser user;
    user.Privileges = privileges;
    user.Departments = departments;
    user.Actions = actions;
    return user;
}

struct TAccessCase
{
    TSessionUser user;
    TDepartment department;
    bool canRead;
    bool canWrite;
};

class DepartmentAccess : public testing::TestWithParam<TAccessCase>
{};

TEST_P(DepartmentAccess, FollowsPrivilegesDepartmentsAndActions)
{
    const TAccessCase& c = GetParam();
    // Both modes are checked for each row, so a read-only row also proves that writing is refused.
    EXPECT_EQ(c.user.HasDepartmentAccess(c.department, false), c.canRead);
    EXPECT_EQ(c.user.HasDepartmentAccess(c.department, true), c.canWrite);
}

// Departments 10 is the bits 2 and 8. With actions 1 it gives reading in those two departments,
// with actions 2 changing as well, and other departments stay closed either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, DepartmentAccess,
    testing::Values(
        // An administrator may do everything, whatever his departments and actions.
        TAccessCase{UserWith(1, 0, 0), TDepartment::Orders, true, true},
        TAccessCase{UserWith(1, 2, 1), TDepartment::Vindication, true, true},
        // Invoicing and inventory (10), read only.
        TAccessCase{UserWith(0, 10, 1), TDepartment::Invoicing, true, false},
        TAccessCase{UserWith(0, 10, 1), TDepartment::Inventory, true, false},
        TAccessCase{UserWith(0, 10, 1), TDepartment::Vindication, false, false},
        TAccessCase{UserWith(0, 10, 1), TDepartment::Accountance, false, false},
        TAccessCase{UserWith(0, 10, 1), TDepartment::Orders, false, false},
        // The same with the right to change data.
        TAccessCase{UserWith(0, 10, 2), TDepartment::Invoicing, true, true},
        TAccessCase{UserWith(0, 10, 2), TDepartment::Inventory, true, true},
        TAccessCase{UserWith(0, 10, 2), TDepartment::Orders, false, false},
        // No departments in the login reply: nothing.
        TAccessCase{UserWith(0, 0, 2), TDepartment::Invoicing, false, false}));

} // namespace
