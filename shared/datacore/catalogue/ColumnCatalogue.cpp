/*
 * Holds the process-wide table of column entries and its slow path, where a new entry is built and
 * published without a lock. Threads racing for one column all end up with the same entry.
 */
#include "shared/datacore/catalogue/ColumnCatalogue.h"

#include "shared/foundation/application/Exceptions.h"

namespace Datacore {

std::array<std::atomic<TObjectMetaProperty*>, TObjectPropertiesIndex::TableSize>
    TObjectPropertiesIndex::s_table{};

std::uint16_t CheckedColumnId(std::int64_t column)
{
    // The range is tested on the wide signed value, before narrowing: 65536 cast first would pass
    // as column 0.
    if (column < 0 || column >= static_cast<std::int64_t>(TObjectPropertiesIndex::TableSize))
        throw Velmocommons::EConvertError("Column id " + std::to_string(column) + " lies outside 0..4096.");
    return static_cast<std::uint16_t>(column);
}

TObjectPropertiesIndex::~TObjectPropertiesIndex()
{
    for (auto& entry : s_table)
        delete entry.exchange(nullptr);
}

const TObjectMetaProperty* TObjectPropertiesIndex::RegisterNewColumn(unsigned column, std::int32_t typeCode,
                                                                     std::string_view sinceVersion,
                                                                     std::string_view untilVersion)
{
    std::atomic<TObjectMetaProperty*>& slot = s_table[CheckedColumnId(column)];
    // Acquire pairs with the release of the publishing exchange, so the entry's strings are
    // complete when seen.
    TObjectMetaProperty* existing = slot.load(std::memory_order_acquire);
    if (existing != nullptr)
        return existing;
    auto* created = new TObjectMetaProperty{typeCode, std::string(sinceVersion), std::string(untilVersion)};
    // Another thread may have registered the column meanwhile: its entry wins and ours goes.
    if (!slot.compare_exchange_strong(existing, created, std::memory_order_acq_rel,
                                      std::memory_order_acquire)) {
        // The failed exchange has loaded the winner's pointer into existing.
        delete created;
        return existing;
    }
    return created;
}

TObjectPropertiesIndex& GetObjectPropertiesIndex()
{
    static TObjectPropertiesIndex index;
    return index;
}

} // namespace Datacore
