#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The columns of a reminder's records, free of Qt: eight for a reminder, ten for a demand (its
// interest rate and amount), with their title keys, alignments and width shares; the indexes of the
// interest columns, -1 where the kind has none, taken before every row is shown or read so that no
// cell lands in another column; the rate cell's text and which cells may be typed into; and the
// sort menu's keys. Pure functions, any thread.
namespace Clientaccountingdocs {

enum class TRecordAlignment { Left, Centre, Right };

struct TRecordColumn
{
    // The title's key in the frame's section; empty for the check column.
    const char* key;
    TRecordAlignment alignment;
    double width;
};

struct TReminderColumnIndexes
{
    int check = 0;
    int number = 1;
    int date = 2;
    int amount = 3;
    int paid = 4;
    int pending = 5;
    int maturity = 6;
    int delay = 7;
    int interestRate = -1;
    int interestAmount = -1;
};

TReminderColumnIndexes ReminderColumnIndexes(std::uint32_t kind);
// In index order; the widths sum to 1.
std::vector<TRecordColumn> ReminderColumns(std::uint32_t kind);

// "auto" in the statutory mode, else the row's rate (mode 2) or the document's (mode 1).
std::string InterestRateCell(std::uint32_t interestMode, double rowRate, double documentRate);

struct TRecordEditing
{
    // A row typed by hand names its invoice itself; a linked one keeps the invoice's number.
    bool number = false;
    bool rate = false;
};

TRecordEditing RecordEditing(bool linked, std::uint32_t interestMode);

// The sort menu's entries by key (the record columns' ids, with 1231-1233 for the computed
// pending amount, delay and interest).
enum class TRecordSortKey : std::uint32_t {
    Number = 1224,
    Date = 1225,
    Amount = 1226,
    Paid = 1228,
    Pending = 1231,
    Maturity = 1227,
    Delay = 1232,
    InterestRate = 1229,
    InterestAmount = 1233,
};

struct TSortEntry
{
    const char* name;
    TRecordSortKey key;
};

const std::vector<TSortEntry>& ReminderSortEntries();
// Whether the entry is offered: the interest entries on a demand only, the rate not in the
// statutory mode.
bool ReminderSortEnabled(TRecordSortKey key, std::uint32_t kind, std::uint32_t interestMode);

// The swaps of an exchange sort of the rows' keys, in order, as index pairs: each row is swapped
// with every later row whose key is smaller than the one it holds then; equal keys are never
// swapped, so the result is ascending and the rows of one key keep their order.
template <typename TKey, typename TLess>
std::vector<std::pair<int, int>> ExchangeSortSwaps(std::vector<TKey> keys, TLess less)
{
    std::vector<std::pair<int, int>> swaps;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (less(keys[j], keys[i])) {
                std::swap(keys[i], keys[j]);
                swaps.emplace_back(static_cast<int>(i), static_cast<int>(j));
            }
        }
    }
    return swaps;
}

} // namespace Clientaccountingdocs
