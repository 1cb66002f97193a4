/*
 * Tells whether tables have changed since an earlier moment by comparing numbers instead of
 * reading data. One process-wide counter gives a new generation for each stamping, and a table's
 * stamp is the highest generation given to it. A reader has to take CurrentDataGeneration before
 * it reads, so that a later stamp shows as newer in TablesUnchangedSince. Stamps are atomics read
 * without a lock; the mutex guards only the map from names to ids.
 */
#include "server/framework/db/TableStamps.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Velmoserver {

namespace {

constexpr std::size_t MaxTables = 1024;
// The id that the names past MaxTables share.
constexpr TTableId SharedId = MaxTables - 1;

std::atomic<std::uint64_t> g_generation{0};
std::atomic<std::uint64_t> g_allTablesStamp{0};
std::array<std::atomic<std::uint64_t>, MaxTables> g_stamps{};

struct TNameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

std::mutex g_namesMutex;
std::unordered_map<std::string, TTableId, TNameHash, std::equal_to<>> g_names;

std::uint64_t NextGeneration()
{
    return g_generation.fetch_add(1, std::memory_order_acq_rel) + 1;
}

// Stamps only rise: the after-commit stamp of one writer may come after the before-commit stamp of
// the next.
void Raise(std::atomic<std::uint64_t>& stamp, std::uint64_t generation)
{
    std::uint64_t now = stamp.load(std::memory_order_acquire);
    // A failed exchange reloads now, and the loop ends once the stamp is high enough: raising 7 to
    // 5 leaves 7.
    while (now < generation && !stamp.compare_exchange_weak(now, generation, std::memory_order_acq_rel)) {
    }
}

} // namespace

TTableId TableIdOf(std::string_view name)
{
    const std::lock_guard lock(g_namesMutex);
    const auto found = g_names.find(name);
    if (found != g_names.end()) {
        return found->second;
    }
    // Ids count up from 0 and are not given back. The first 1023 names get 0 to 1022; all later
    // ones share 1023, where a write to one makes the others look changed too.
    const auto id = static_cast<TTableId>(std::min(g_names.size(), std::size_t{SharedId}));
    g_names.emplace(std::string(name), id);
    return id;
}

void TTableSet::Add(TTableId table)
{
    if (!Contains(table)) {
        FIds.push_back(table);
    }
}

void TTableSet::AddAll(const TTableSet& tables)
{
    for (const TTableId table : tables.FIds) {
        Add(table);
    }
}

bool TTableSet::Contains(TTableId table) const
{
    return std::find(FIds.begin(), FIds.end(), table) != FIds.end();
}

std::uint64_t CurrentDataGeneration()
{
    return g_generation.load(std::memory_order_acquire);
}

void StampTables(const TTableSet& tables)
{
    const std::uint64_t generation = NextGeneration();
    for (const TTableId table : tables.Ids()) {
        Raise(g_stamps[table], generation);
    }
}

void MoveDataGeneration()
{
    // Covers every table at once, even those that have no id yet.
    Raise(g_allTablesStamp, NextGeneration());
}

bool TablesUnchangedSince(const TTableSet& tables, std::uint64_t generation)
{
    // An equal stamp still counts as unchanged: against generation 10, a stamp of 10 passes and 11
    // does not. For an empty set this check alone decides.
    if (g_allTablesStamp.load(std::memory_order_acquire) > generation) {
        return false;
    }
    return std::all_of(tables.Ids().begin(), tables.Ids().end(), [generation](TTableId table) {
        return g_stamps[table].load(std::memory_order_acquire) <= generation;
    });
}

} // namespace Velmoserver
