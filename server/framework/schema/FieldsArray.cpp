#include "server/framework/schema/FieldsArray.h"

#include "server/framework/schema/TablesArray.h"

#include <initializer_list>

namespace Velmoserver {

namespace {

const std::string NoName;

// The framework's fields of one table: consecutive ids from the first, in column order.
struct TCoreTableFields
{
    std::uint32_t table;
    std::uint32_t firstField;
    std::initializer_list<const char*> columns;
};

const TCoreTableFields CoreFields[] = {
    {1, 1, {"id", "login", "password", "name", "privileges", "signature", "active", "password_expiration"}},
    {7, 11, {"id", "objtype", "objid", "sessionid", "lastaccess"}},
    {2,
     21,
     {"id", "objtype", "objid", "creation_time", "modification_time", "access_time", "created_by",
      "modified_by", "accessed_by"}},
    {4, 61, {"id", "event", "user", "ip", "time"}},
    {6, 71, {"id", "session_timeout"}},
    {8, 151, {"id", "user", "sessionid", "lastaccess", "updatedicts"}},
    {9, 161, {"id", "core_version", "custom_version"}},
    {10, 171, {"id", "dictid", "value"}},
    {5, 911, {"id", "value"}},
};

constexpr std::uint32_t CreationTimeField = 24;
constexpr std::uint32_t ModificationTimeField = 25;
constexpr std::uint32_t LastChangeTimeField = 30;

} // namespace

TFieldsArray::TFieldsArray() : FFields(MaxId + 1)
{
    for (std::uint32_t id = 0; id <= MaxId; ++id) {
        FFields[id].Id = id;
    }
}

void TFieldsArray::Fill(const TTablesArray& tables)
{
    FillCore(tables);
    FillCustom(tables);
}

void TFieldsArray::FillCore(const TTablesArray& tables)
{
    for (const TCoreTableFields& table : CoreFields) {
        std::uint32_t id = table.firstField;
        for (const char* column : table.columns) {
            SetField(id++, tables.GetTableName(table.table) + "." + column);
        }
    }
    // The later of the creation and the modification time: the time of an object's last change.
    const std::string& created = GetField(CreationTimeField);
    const std::string& modified = GetField(ModificationTimeField);
    SetField(LastChangeTimeField, "(SELECT (CASE (" + modified + " > " + created + ") WHEN 1 THEN " +
                                      modified + " ELSE " + created + " END))");
}

void TFieldsArray::SetField(std::uint32_t id, std::string_view name)
{
    if (id <= MaxId) {
        FFields[id].Name = name;
    }
}

const std::string& TFieldsArray::GetField(std::uint32_t id) const
{
    return id <= MaxId ? FFields[id].Name : NoName;
}

std::string TFieldsArray::GetColumnName(std::uint32_t id) const
{
    const std::string& name = GetField(id);
    const std::size_t point = name.find('.');
    return point == std::string::npos ? name : name.substr(point + 1);
}

} // namespace Velmoserver
