#pragma once

#include <cstdint>

// The departments of the business and who may read or change their data, as the login reply grants
// them. Any thread.
namespace Network {

// Bits of the login reply's "departments".
enum class TDepartment : std::int32_t {
    Invoicing = 2,
    Accountance = 4,
    Inventory = 8,
    Vindication = 16,
    Orders = 32,
};

// Privileges of an administrator, who passes every check.
inline constexpr std::int32_t AdministratorPrivileges = 1;
// The "actions" of a user who may change data in his departments; other values read only.
inline constexpr std::int32_t WriteActions = 2;

// Whether a user with these login values may read (write false) or change (write true) the
// department's data.
constexpr bool HasDepartmentAccess(std::int32_t privileges, std::int32_t departments, std::int32_t actions,
                                   TDepartment department, bool write)
{
    if (privileges == AdministratorPrivileges) {
        return true;
    }
    if ((departments & static_cast<std::int32_t>(department)) == 0) {
        return false;
    }
    return !write || actions == WriteActions;
}

} // namespace Network
