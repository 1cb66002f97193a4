#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Datacore {
class TBasicDataObject;
class TObjectProperty;
} // namespace Datacore

namespace Gxserver {

// A row as a save leaves it, read without writing it: the sent row's values in the columns the save
// stores (every column of an insert, the save columns of an update), the stored row's in the others;
// its parts likewise, and of a list the stored members the save does not delete (a changed member
// taking its written columns) followed by the new ones. A side may be missing: an insert has no
// stored row, a member the save leaves alone no sent one. Both rows are of one type.
class TWrittenRow
{
public:
    TWrittenRow(const Datacore::TBasicDataObject* sent, const Datacore::TBasicDataObject* stored);

    // The stored row as it is.
    static TWrittenRow Unwritten(const Datacore::TBasicDataObject& stored) { return {nullptr, &stored}; }

    // The row that gives the columns and parts: the sent one where there is one.
    const Datacore::TBasicDataObject& Row() const;
    bool Writes(std::uint32_t column) const;
    // The value the column holds after the save; null for a column the row does not have.
    const Datacore::TObjectProperty* Value(std::uint32_t column) const;
    // Whether the boolean column holds true after the save.
    bool IsSet(std::uint32_t column) const;
    // The part at the index of Row()'s parts, and the members of the list there.
    TWrittenRow Part(int index) const;
    std::vector<TWrittenRow> Members(int index) const;
    // The part of Row() at any depth of its owned plain parts; none when it is none of them.
    std::optional<TWrittenRow> PartOf(const Datacore::TBasicDataObject& part) const;
    // The stored side as it is; only of a row that has one.
    TWrittenRow Before() const { return Unwritten(*FStored); }

private:
    const Datacore::TBasicDataObject* FSent;
    const Datacore::TBasicDataObject* FStored;
};

} // namespace Gxserver
