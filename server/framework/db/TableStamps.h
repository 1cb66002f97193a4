#pragma once

// Process-wide change stamps of tables, for caches of what was read from the database. One count
// (the data generation) moves at every stamp; a table's stamp is the count at the last commit that
// wrote it, and a stamp of all tables stands for commits whose tables are not known. What was read
// from a set of tables while the count stood at g is current while no table of the set (and not
// all tables) has a stamp above g.
//
// Threads: any; stamps are atomics, only a table's first id takes a mutex. Failures: none.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmoserver {

// A table by its name, the same id in every connection. Past MaxTables names share one id, so
// that a write to any of them ends what any of them was read into.
using TTableId = std::uint32_t;
TTableId TableIdOf(std::string_view name);

// A small set of table ids (a load reads a few dozen tables at most).
class TTableSet
{
public:
    void Add(TTableId table);
    void AddAll(const TTableSet& tables);
    void Clear() { FIds.clear(); }
    bool Empty() const { return FIds.empty(); }
    bool Contains(TTableId table) const;
    const std::vector<TTableId>& Ids() const { return FIds; }

private:
    std::vector<TTableId> FIds;
};

// The count now; read it before the snapshot whose results it is to stamp.
std::uint64_t CurrentDataGeneration();

// Moves the count and stamps the tables with it.
void StampTables(const TTableSet& tables);
// Moves the count for a commit whose tables are not known (another program's): every table.
void MoveDataGeneration();

// Whether no table of the set has been stamped since generation.
bool TablesUnchangedSince(const TTableSet& tables, std::uint64_t generation);

} // namespace Velmoserver
