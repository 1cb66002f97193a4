#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Datacore {

// What the process knows of one column id: its property type code and the data-version tags since
// and until which the column exists.
struct TObjectMetaProperty
{
    std::int32_t typeCode = 0;
    std::string sinceVersion;
    std::string untilVersion;
};

// The column id of a number read from outside (XML, stream, request). EConvertError for a value
// outside 0..MaxColumnId, so that nothing ever indexes past the catalogue or a column set.
std::uint16_t CheckedColumnId(std::int64_t column);

// The process-wide catalogue of columns, indexed directly by column id. It fills as classes are
// first constructed, also on server request threads at the same time: every entry is published
// once with an atomic compare-and-swap, so the first registration of a column id wins and readers
// never see a half-built entry. Entries are never replaced while the process runs.
class TObjectPropertiesIndex
{
public:
    static constexpr std::size_t TableSize = 4097; // column ids 0..4096

    TObjectPropertiesIndex() = default;
    TObjectPropertiesIndex(const TObjectPropertiesIndex&) = delete;
    TObjectPropertiesIndex& operator=(const TObjectPropertiesIndex&) = delete;
    // Deletes every entry; the table keeps its size.
    ~TObjectPropertiesIndex();

    // The entry of the column id, created from the arguments when the column is new; an existing
    // entry is returned unchanged whatever the arguments. EConvertError for an id above 4096.
    // Every property's constructor asks this, and after a class's first object the entry is there:
    // that answer stays inline.
    const TObjectMetaProperty* RegisterColumn(unsigned column, std::int32_t typeCode,
                                              std::string_view sinceVersion, std::string_view untilVersion)
    {
        const TObjectMetaProperty* existing = GetMetaProperty(column);
        return existing != nullptr ? existing
                                   : RegisterNewColumn(column, typeCode, sinceVersion, untilVersion);
    }
    // Null when the column id was never registered or lies outside the table.
    const TObjectMetaProperty* GetMetaProperty(unsigned column) const
    {
        return column < TableSize ? s_table[column].load(std::memory_order_acquire) : nullptr;
    }

private:
    const TObjectMetaProperty* RegisterNewColumn(unsigned column, std::int32_t typeCode,
                                                 std::string_view sinceVersion,
                                                 std::string_view untilVersion);

    // Constant-initialised, so it is ready before any static object registers its columns.
    static std::array<std::atomic<TObjectMetaProperty*>, TableSize> s_table;
};

TObjectPropertiesIndex& GetObjectPropertiesIndex();

} // namespace Datacore
