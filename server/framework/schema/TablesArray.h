#pragma once

#include "shared/schema/SchemaTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Velmoserver {

struct TDBTable
{
    std::uint32_t Id = 0;
    std::string Name;
    bool Core = false; // one of the framework's own tables
};

// The table catalog: table names by id 0..512. The framework's tables (ids 1 to 10) come from
// FillCore, which reads them from the declarative core tables (shared/schema); the business catalog derives
// and adds its own (ids from 16) in FillCustom.
class TTablesArray
{
public:
    static constexpr std::uint32_t MaxId = 512;

    TTablesArray() = default;
    TTablesArray(const TTablesArray&) = delete;
    TTablesArray& operator=(const TTablesArray&) = delete;
    virtual ~TTablesArray() = default;

    void Fill();

    int GetEntryCount() const;
    // The n-th table present, from 0 in ascending id order; nullptr for n out of range.
    const TDBTable* GetEntry(int n) const;
    // Ignored for an id above MaxId.
    void AddTable(std::uint32_t id, std::string_view name, bool core);
    // The main table of a declared type.
    void AddTypeTable(const Kvschema::TTypeTable& table, bool core);
    // Empty for an id without a table.
    const std::string& GetTableName(std::uint32_t id) const;

protected:
    virtual void FillCore();
    virtual void FillCustom() = 0;

private:
    std::array<std::unique_ptr<TDBTable>, MaxId + 1> FEntries;
};

} // namespace Velmoserver
