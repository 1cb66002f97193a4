#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// The sums of the invoices list count each document number once: a number that two or more shown
// rows carry (compared in lower case, so "FV/1" and "fv/1" are one number) adds the values of its
// first summed row only. Rebuild over the shown rows, then for each column StartColumn and ask
// Counts for each summed row in display order. The shown rows must outlive the next Rebuild. Any
// thread, one at a time.
namespace Clientinvoicelists {

class TInvoiceSumBans
{
public:
    void Rebuild(std::span<Datacore::TSelectRecord* const> shown);
    void StartColumn();
    // False for a row whose number was already counted in this column.
    bool Counts(const Datacore::TSelectRecord& row);
    // Numbers carried by more than one shown row.
    std::size_t BannedCount() const { return m_taken.size(); }

private:
    // An open-addressing table of the rows whose number is shared, each with its number's slot in
    // m_taken; a sum asks it once per row, so it neither hashes texts nor allocates.
    struct TRowSlot
    {
        const Datacore::TSelectRecord* row = nullptr;
        std::uint32_t slot = 0;
    };
    void AddRowSlot(const Datacore::TSelectRecord* row, std::uint32_t slot);

    std::vector<TRowSlot> m_rowSlots;
    std::size_t m_rowMask = 0;
    std::vector<char> m_taken;
};

// Whether the rows (the selected ones, in display order) all have one currency; rows without a
// currency column or value are skipped, and no rows at all have none. The currency is read from
// currencyColumn, the invoices list's currency code unless another list names its own.
bool HasSingleCurrency(std::span<Datacore::TSelectRecord* const> rows, std::uint32_t currencyColumn = 0);

} // namespace Clientinvoicelists
