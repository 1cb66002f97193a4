#pragma once

#include <cstdint>

namespace Gxserver {

// The stored values of a business user's rights (tb_users: privileges, actions, departments).

// privileges
inline constexpr std::int64_t PrivilegesAdministrator = 1;
inline constexpr std::int64_t PrivilegesStandardUser = 2;

// actions
inline constexpr std::int64_t ActionsViewOnly = 1;
inline constexpr std::int64_t ActionsModification = 2;

// departments: a bit set; bits 1 and 64 and above name no department.
inline constexpr std::uint32_t DepartmentSales = 2;
inline constexpr std::uint32_t DepartmentAccountance = 4;
inline constexpr std::uint32_t DepartmentInventory = 8;
inline constexpr std::uint32_t DepartmentVindication = 16;
inline constexpr std::uint32_t DepartmentOrders = 32;
inline constexpr std::uint32_t AllDepartments = 63;

} // namespace Gxserver
