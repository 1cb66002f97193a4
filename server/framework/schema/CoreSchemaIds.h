#pragma once

#include <cstdint>

// Catalog ids of the framework's own tables and columns, through which the server's SQL names them.
namespace Velmoserver::CoreSchema {

inline constexpr std::uint32_t UsersTable = 1;
inline constexpr std::uint32_t HistoryTable = 4;
inline constexpr std::uint32_t SettingsTable = 6;
inline constexpr std::uint32_t ObjectsTable = 7;
inline constexpr std::uint32_t SessionsTable = 8;

inline constexpr std::uint32_t UserId = 1;
inline constexpr std::uint32_t UserLogin = 2;
inline constexpr std::uint32_t UserPassword = 3;
inline constexpr std::uint32_t UserName = 4;
inline constexpr std::uint32_t UserPrivileges = 5;
inline constexpr std::uint32_t UserSignature = 6;
inline constexpr std::uint32_t UserActive = 7;

inline constexpr std::uint32_t ObjectLockId = 11;
inline constexpr std::uint32_t ObjectLockType = 12;
inline constexpr std::uint32_t ObjectLockObjectId = 13;
inline constexpr std::uint32_t ObjectSessionId = 14;

inline constexpr std::uint32_t HistoryEvent = 62;
inline constexpr std::uint32_t HistoryUser = 63;
inline constexpr std::uint32_t HistoryIp = 64;
inline constexpr std::uint32_t HistoryTime = 65;

inline constexpr std::uint32_t SettingsId = 71;
inline constexpr std::uint32_t SettingsSessionTimeout = 72;

inline constexpr std::uint32_t SessionUser = 152;
inline constexpr std::uint32_t SessionSessionId = 153;
inline constexpr std::uint32_t SessionLastAccess = 154;
inline constexpr std::uint32_t SessionUpdateDicts = 155;

// Events of tb_sysevents.
inline constexpr int LoginEvent = 1;
inline constexpr int LogoutEvent = 2;
inline constexpr int TimeoutEvent = 3;

// The user type's privileges: 1 administrator, 2 standard user.
inline constexpr std::int64_t AdministratorPrivileges = 1;

} // namespace Velmoserver::CoreSchema
