/*
 * Turns the declarative core tables into compile-time numbers, so code can refer to a framework
 * table or column without a name lookup at run time. A table id is read straight from its
 * declaration, and a column id is found by the column's name in that declaration. The numbers
 * become SQL text only through the catalogs: TTablesArray maps a table id to its name,
 * TFieldsArray a column id to "table.column". Both are filled from the same declarations, which
 * keeps the numbers and the names in step.
 */
#pragma once

#include "shared/schema/CoreSchemaTables.h"

#include <cstdint>

// Catalog ids of the framework's own tables and columns, through which the server's SQL names them.
// Derived from the declarative core tables: a column missing there fails to compile here.
namespace Velmoserver::CoreSchema {

// Table ids and column ids are separate numberings that overlap: 1 is tb_users in the table
// catalog and tb_users.id in the field catalog. Both are plain std::uint32_t, so the compiler does
// not notice when one is passed for the other.
inline constexpr std::uint32_t UsersTable = Kvschema::Core::Users.TableId;
inline constexpr std::uint32_t ObjectsHistoryTable = Kvschema::Core::ObjectsHistory.TableId;
inline constexpr std::uint32_t HistoryTable = Kvschema::Core::History.TableId;
inline constexpr std::uint32_t SettingsTable = Kvschema::Core::Settings.TableId;
inline constexpr std::uint32_t ObjectsTable = Kvschema::Core::Objects.TableId;
inline constexpr std::uint32_t SessionsTable = Kvschema::Core::Sessions.TableId;
inline constexpr std::uint32_t DatabaseTable = Kvschema::Core::Database.TableId;

// The string must match the declared column name, while the constant's own name is free. For
// example "login" gives 2, and TFieldsArray::GetField(2) then returns "tb_users.login".
inline constexpr std::uint32_t UserId = Kvschema::ColumnId(Kvschema::Core::Users, "id");
inline constexpr std::uint32_t UserLogin = Kvschema::ColumnId(Kvschema::Core::Users, "login");
inline constexpr std::uint32_t UserPassword = Kvschema::ColumnId(Kvschema::Core::Users, "password");
inline constexpr std::uint32_t UserName = Kvschema::ColumnId(Kvschema::Core::Users, "name");
inline constexpr std::uint32_t UserPrivileges = Kvschema::ColumnId(Kvschema::Core::Users, "privileges");
inline constexpr std::uint32_t UserSignature = Kvschema::ColumnId(Kvschema::Core::Users, "signature");
inline constexpr std::uint32_t UserActive = Kvschema::ColumnId(Kvschema::Core::Users, "active");
inline constexpr std::uint32_t UserPasswordExpiration =
    Kvschema::ColumnId(Kvschema::Core::Users, "password_expiration");

inline constexpr std::uint32_t ObjectLockId = Kvschema::ColumnId(Kvschema::Core::Objects, "id");
inline constexpr std::uint32_t ObjectLockType = Kvschema::ColumnId(Kvschema::Core::Objects, "objtype");
inline constexpr std::uint32_t ObjectLockObjectId = Kvschema::ColumnId(Kvschema::Core::Objects, "objid");
// A column of Objects like the three above, although its name lacks their ObjectLock prefix; its
// id is 14, "tb_objects.sessionid".
inline constexpr std::uint32_t ObjectSessionId = Kvschema::ColumnId(Kvschema::Core::Objects, "sessionid");

// ObjectsHistory repeats the column names id, objtype and objid of Objects under ids of its own,
// so the two groups are not interchangeable.
inline constexpr std::uint32_t ObjectHistoryId = Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "id");
inline constexpr std::uint32_t ObjectHistoryType =
    Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "objtype");
inline constexpr std::uint32_t ObjectHistoryObjectId =
    Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "objid");
inline constexpr std::uint32_t ObjectHistoryCreationTime =
    Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "creation_time");
// TFieldsArray::FillCore combines this column with the creation time into the expression field for
// an object's last change.
inline constexpr std::uint32_t ObjectHistoryModificationTime =
    Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "modification_time");
inline constexpr std::uint32_t ObjectHistoryAccessTime =
    Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "access_time");
inline constexpr std::uint32_t ObjectHistoryModifiedBy =
    Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "modified_by");
inline constexpr std::uint32_t ObjectHistoryAccessedBy =
    Kvschema::ColumnId(Kvschema::Core::ObjectsHistory, "accessed_by");

inline constexpr std::uint32_t HistoryEvent = Kvschema::ColumnId(Kvschema::Core::History, "event");
inline constexpr std::uint32_t HistoryUser = Kvschema::ColumnId(Kvschema::Core::History, "user");
inline constexpr std::uint32_t HistoryIp = Kvschema::ColumnId(Kvschema::Core::History, "ip");
inline constexpr std::uint32_t HistoryTime = Kvschema::ColumnId(Kvschema::Core::History, "time");

inline constexpr std::uint32_t SettingsId = Kvschema::ColumnId(Kvschema::Core::Settings, "id");
inline constexpr std::uint32_t SettingsSessionTimeout =
    Kvschema::ColumnId(Kvschema::Core::Settings, "session_timeout");

// The row's own key, from column "id"; SessionSessionId below is the separate column "sessionid".
inline constexpr std::uint32_t SessionRowId = Kvschema::ColumnId(Kvschema::Core::Sessions, "id");
inline constexpr std::uint32_t SessionUser = Kvschema::ColumnId(Kvschema::Core::Sessions, "user");
inline constexpr std::uint32_t SessionSessionId = Kvschema::ColumnId(Kvschema::Core::Sessions, "sessionid");
inline constexpr std::uint32_t SessionLastAccess = Kvschema::ColumnId(Kvschema::Core::Sessions, "lastaccess");
inline constexpr std::uint32_t SessionUpdateDicts =
    Kvschema::ColumnId(Kvschema::Core::Sessions, "updatedicts");

inline constexpr std::uint32_t DatabaseId = Kvschema::ColumnId(Kvschema::Core::Database, "id");
inline constexpr std::uint32_t DatabaseCoreVersion =
    Kvschema::ColumnId(Kvschema::Core::Database, "core_version");
inline constexpr std::uint32_t DatabaseCustomVersion =
    Kvschema::ColumnId(Kvschema::Core::Database, "custom_version");

// Events of tb_sysevents.
inline constexpr int LoginEvent = 1;
// Event numbers are values, not catalog ids: GetField(2) would name tb_users.login.
inline constexpr int LogoutEvent = 2;
inline constexpr int TimeoutEvent = 3;

// The user type's privileges: 1 administrator, 2 standard user.
inline constexpr std::int64_t AdministratorPrivileges = 1;

} // namespace Velmoserver::CoreSchema
