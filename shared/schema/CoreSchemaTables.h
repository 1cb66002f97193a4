/*
 * Declares the core tables as compile-time constants: first the column lists, then one TTypeTable
 * for each list with its type id, table id and SQL name, and last the array Tables that gathers
 * them. A TTypeTable holds only a span over its column list, so the lists are defined first and
 * live as long as the program. The constructor of TSchemaRegistry registers Tables and throws when
 * an id repeats, so a field id must be unique across all lists, not just within its own.
 */
#pragma once

// The framework's own object types and their tables, as created by DBCORE_VERSION_100 (and, for
// tb_database, by the server's database life cycle). The server's catalogs are filled from here.
#include "shared/schema/SchemaTable.h"

#include <array>

namespace Kvschema::Core {

// The first number is what ColumnId returns: "login" in Users gives 2.
inline constexpr TColumnDef UsersColumns[] = {
    {1, "id", "integer", ""},
    {2, "login", "varchar(128)", ""},
    {3, "password", "varchar(128)", ""},
    {4, "name", "varchar(128)", ""},
    {5, "privileges", "int", ""},
    {6, "signature", "varchar(128)", ""},
    {7, "active", "boolean", ""},
    {8, "password_expiration", "bigint", ""},
};
inline constexpr TColumnDef ObjectsHistoryColumns[] = {
    {21, "id", "integer", ""},
    {22, "objtype", "int", ""},
    {23, "objid", "int", ""},
    {24, "creation_time", "bigint", ""},
    {25, "modification_time", "bigint", ""},
    {26, "access_time", "bigint", ""},
    {27, "created_by", "int", ""},
    {28, "modified_by", "int", ""},
    {29, "accessed_by", "int", ""},
};
inline constexpr TColumnDef HistoryColumns[] = {
    {61, "id", "integer", ""},     {62, "event", "int", ""},   {63, "user", "int", ""},
    {64, "ip", "varchar(32)", ""}, {65, "time", "bigint", ""},
};
// Field ids need not follow the order of the lists or be contiguous; they only must not repeat.
inline constexpr TColumnDef SysEventsColumns[] = {
    {911, "id", "integer", ""},
    {912, "value", "varchar(128)", ""},
};
inline constexpr TColumnDef SettingsColumns[] = {
    {71, "id", "integer", ""},
    {72, "session_timeout", "int", ""},
};
inline constexpr TColumnDef ObjectsColumns[] = {
    {11, "id", "integer", ""},        {12, "objtype", "int", ""},
    {13, "objid", "int", ""},         {14, "sessionid", "varchar(255)", ""},
    {15, "lastaccess", "bigint", ""},
};
inline constexpr TColumnDef SessionsColumns[] = {
    {151, "id", "integer", ""},
    {152, "user", "int", ""},
    {153, "sessionid", "varchar(255)", ""},
    {154, "lastaccess", "bigint", ""},
    {155, "updatedicts", "boolean", ""},
};
// The id is declared "int" here, while the other lists have "integer".
inline constexpr TColumnDef DatabaseColumns[] = {
    {161, "id", "int", ""},
    {162, "core_version", "varchar(32)", ""},
    {163, "custom_version", "varchar(32)", ""},
};
inline constexpr TColumnDef MemoDictsColumns[] = {
    {171, "id", "integer", ""},
    {172, "dictid", "int", ""},
    {173, "value", "text", ""},
};

// The first number is the type id, the second the table id. They are counted separately and may
// differ: tb_history is type 3 in table 4. Swapping them would make FindType return the wrong
// table.
inline constexpr TTypeTable Users{1, 1, "tb_users", UsersColumns};
inline constexpr TTypeTable ObjectsHistory{2, 2, "tb_objectshistory", ObjectsHistoryColumns};
inline constexpr TTypeTable History{3, 4, "tb_history", HistoryColumns};
inline constexpr TTypeTable SysEvents{4, 5, "tb_sysevents", SysEventsColumns};
inline constexpr TTypeTable Settings{5, 6, "tb_settings", SettingsColumns};
inline constexpr TTypeTable Objects{6, 7, "tb_objects", ObjectsColumns};
// Type id 7 is not used, so FindType(7) gives null in a registry with only the core tables; 10 is
// likewise free as a type id, though it is the table id of tb_memodicts.
inline constexpr TTypeTable Sessions{8, 8, "tb_sessions", SessionsColumns};
inline constexpr TTypeTable Database{9, 9, "tb_database", DatabaseColumns};
inline constexpr TTypeTable MemoDicts{11, 10, "tb_memodicts", MemoDictsColumns};

// The size has to grow with the list: too many entries do not compile, but too few leave a zeroed
// entry without name or columns. The order here is the order in which the registry lists the core
// tables.
inline constexpr std::array<TTypeTable, 9> Tables = {Users,   ObjectsHistory, History,  SysEvents, Settings,
                                                     Objects, Sessions,       Database, MemoDicts};

} // namespace Kvschema::Core
