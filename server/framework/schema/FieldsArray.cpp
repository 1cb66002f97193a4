/*
 * Builds the names that SQL texts use for columns, each joined from a table name in the table
 * catalog and a declared column name. Fill stores the framework's fields first and then calls the
 * derived catalog's FillCustom, which can therefore read or replace them. Names are copied as
 * text, so a later change in the table catalog does not reach fields already stored.
 */
#include "server/framework/schema/FieldsArray.h"

#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/TablesArray.h"

namespace Velmoserver {

namespace {

const std::string NoName;

// An expression field after the object history's columns.
constexpr std::uint32_t LastChangeTimeField = 30;

} // namespace

// One slot more than MaxId makes 4096 itself a valid index.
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
    for (const Kvschema::TTypeTable& table : Kvschema::Core::Tables) {
        AddTypeFields(table, tables);
    }
    // The later of the creation and the modification time: the time of an object's last change.
    const std::string& created = GetField(CoreSchema::ObjectHistoryCreationTime);
    // Both references stay valid during SetField, which writes another slot and never resizes the
    // vector.
    const std::string& modified = GetField(CoreSchema::ObjectHistoryModificationTime);
    // With equal times, or when either is NULL, the CASE takes its ELSE branch and gives the
    // creation time.
    SetField(LastChangeTimeField, "(SELECT (CASE (" + modified + " > " + created + ") WHEN 1 THEN " +
                                      modified + " ELSE " + created + " END))");
}

void TFieldsArray::AddTypeFields(const Kvschema::TTypeTable& table, const TTablesArray& tables)
{
    // The table must already be in the catalog: an unknown id gives an empty name, and the field
    // would become ".login" instead of "tb_users.login".
    const std::string& tableName = tables.GetTableName(table.TableId);
    for (const Kvschema::TColumnDef& column : table.Columns) {
        SetField(column.Id, tableName + "." + std::string(column.Name));
    }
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
