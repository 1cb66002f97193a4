/*
 * Finds rows that share a document number and lets one row per number count in each pass. Rebuild
 * must run first over the shown rows, then StartColumn before every pass of Counts. Rebuild gives
 * each shared number a slot in m_taken and maps the address of each row carrying it to that slot,
 * so the rows must stay in place until the next Rebuild. HasSingleCurrency stands apart and uses
 * none of this state.
 */
#include "client/invoicelists/display/InvoiceSumBans.h"

#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"

#include "shared/foundation/numbers/VatRateTexts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Clientinvoicelists {

namespace {

// Numbers are mostly ASCII; only others go through the Unicode lower case.
void LowerNumber(const std::string& number, std::string& lower)
{
    lower.assign(number);
    for (char& c : lower) {
        // One byte outside ASCII discards the partly lowered copy and converts the whole number
        // again from the original.
        if (static_cast<unsigned char>(c) >= 0x80) {
            lower = Velmocommons::AnsiLowerText(number);
            return;
        }
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
}

constexpr std::uint32_t NotBanned = UINT32_MAX;

std::size_t TableSize(std::size_t entries)
{
    // The size is a power of two, so size - 1 works as a mask, and at least twice the entries, so
    // a probe always reaches a free place. 8 entries give 16, 20 give 64.
    std::size_t size = 16;
    while (size < entries * 2) {
        size *= 2;
    }
    return size;
}

std::size_t PointerHash(const void* pointer)
{
    // The shift drops low address bits, which alignment tends to make equal and which would crowd
    // rows together under the mask.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(pointer) >> 4) * 0x9E3779B97F4A7C15ull);
}

} // namespace

void TInvoiceSumBans::AddRowSlot(const Datacore::TSelectRecord* row, std::uint32_t slot)
{
    std::size_t at = PointerHash(row) & m_rowMask;
    // Steps to the next free place, wrapping at the end; Counts must probe the same way to find
    // the row again.
    while (m_rowSlots[at].row != nullptr) {
        at = (at + 1) & m_rowMask;
    }
    m_rowSlots[at] = {row, slot};
}

void TInvoiceSumBans::Rebuild(std::span<Datacore::TSelectRecord* const> shown)
{
    m_taken.clear();
    // An empty table that Counts can still search: if the early return below is taken, every row
    // counts.
    m_rowSlots.assign(16, {});
    m_rowMask = 15;
    if (shown.empty() || FieldOf(*shown.front(), InvoiceListColumn::Number) == nullptr) {
        return;
    }
    const int numberIndex = shown.front()->GetOwner()->IndexOfColumn(InvoiceListColumn::Number);
    // A hash set of the lower-case numbers: each entry keeps the hash, the first row that carries
    // the number and, once a second row does, its slot. Equal hashes compare the texts.
    struct TNumber
    {
        std::size_t hash = 0;
        const Datacore::TSelectRecord* first = nullptr;
        std::uint32_t slot = NotBanned;
    };
    std::vector<TNumber> numbers(TableSize(shown.size()));
    const std::size_t mask = numbers.size() - 1;
    std::vector<std::pair<const Datacore::TSelectRecord*, std::uint32_t>> shared;
    std::string lower;
    std::string other;
    const std::hash<std::string> hash;
    for (const Datacore::TSelectRecord* row : shown) {
        LowerNumber(row->GetField(numberIndex)->GetText(), lower);
        const std::size_t code = hash(lower);
        std::size_t at = code & mask;
        for (; numbers[at].first != nullptr; at = (at + 1) & mask) {
            // Comparing hashes first avoids lowering the stored row's number again for most
            // mismatches. The loop stops at the matching entry or at a free one, which the code
            // below tells apart by first.
            if (numbers[at].hash == code) {
                LowerNumber(numbers[at].first->GetField(numberIndex)->GetText(), other);
                if (other == lower) {
                    break;
                }
            }
        }
        TNumber& number = numbers[at];
        if (number.first == nullptr) {
            number = {code, row, NotBanned};
            continue;
        }
        // For "A1", "a1", "A1" the first row is only remembered, the second opens slot 0 and
        // enters both rows, and the third joins slot 0.
        if (number.slot == NotBanned) {
            number.slot = static_cast<std::uint32_t>(m_taken.size());
            m_taken.push_back(false);
            shared.emplace_back(number.first, number.slot);
        }
        shared.emplace_back(row, number.slot);
    }
    // Only rows with a shared number are entered, so the table stays small when numbers rarely
    // repeat.
    m_rowSlots.assign(TableSize(shared.size()), {});
    m_rowMask = m_rowSlots.size() - 1;
    for (const auto& [row, slot] : shared) {
        AddRowSlot(row, slot);
    }
}

void TInvoiceSumBans::StartColumn()
{
    // Clears the marks but keeps the slots, so one Rebuild serves several passes.
    m_taken.assign(m_taken.size(), false);
}

bool TInvoiceSumBans::Counts(const Datacore::TSelectRecord& row)
{
    for (std::size_t at = PointerHash(&row) & m_rowMask; m_rowSlots[at].row != nullptr; at = (at + 1) & m_rowMask) {
        if (m_rowSlots[at].row == &row) {
            // Asking changes the answer: the first row of a number gets true, and later ones get
            // false until StartColumn.
            char& taken = m_taken[m_rowSlots[at].slot];
            const bool counts = taken == 0;
            taken = 1;
            return counts;
        }
    }
    // A row not in the table has a number of its own, or was not among the shown rows, and always
    // counts.
    return true;
}

bool HasSingleCurrency(std::span<Datacore::TSelectRecord* const> rows, std::uint32_t currencyColumn)
{
    const std::uint32_t column = currencyColumn != 0 ? currencyColumn : InvoiceListColumn::CurrencyIso;
    if (rows.empty()) {
        return false;
    }
    // Points into the first filled currency cell instead of copying it. Cells that are empty or
    // missing are skipped, so rows with no currency at all still pass as single.
    const std::string* currency = nullptr;
    for (const Datacore::TSelectRecord* row : rows) {
        const Datacore::TSelectField* field = FieldOf(*row, column);
        if (field == nullptr || field->IsEmpty()) {
            continue;
        }
        if (currency == nullptr) {
            currency = &field->GetText();
        } else if (field->GetText() != *currency) {
            return false;
        }
    }
    return true;
}

} // namespace Clientinvoicelists
