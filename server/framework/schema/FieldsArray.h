#pragma once

#include "shared/schema/SchemaTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {

class TTablesArray;

struct TDBField
{
    std::uint32_t Id = 0;
    std::string Name; // "table.column", or an SQL expression
};

// The field catalog: qualified column names (or SQL expressions) by field id 0..4096. The names are
// made from the table catalog's names when the catalog is filled, so the tables come first. The
// framework's fields come from the declarative core tables (shared/schema).
class TFieldsArray
{
public:
    static constexpr std::uint32_t MaxId = 4096;

    TFieldsArray();
    TFieldsArray(const TFieldsArray&) = delete;
    TFieldsArray& operator=(const TFieldsArray&) = delete;
    virtual ~TFieldsArray() = default;

    void Fill(const TTablesArray& tables);

    // Every column of a declared type as "table.column", the table named by the table catalog.
    void AddTypeFields(const Kvschema::TTypeTable& table, const TTablesArray& tables);
    // Ignored for an id above MaxId.
    void SetField(std::uint32_t id, std::string_view name);
    // Empty for an id beyond the catalog or never set.
    const std::string& GetField(std::uint32_t id) const;
    // What follows the first "." of the name; the whole name when it has none.
    std::string GetColumnName(std::uint32_t id) const;

protected:
    virtual void FillCore(const TTablesArray& tables);
    virtual void FillCustom(const TTablesArray& tables) = 0;

private:
    std::vector<TDBField> FFields;
};

} // namespace Velmoserver
