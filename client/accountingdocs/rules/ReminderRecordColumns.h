#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Gxdataspace {
class TVindicationDocument;
} // namespace Gxdataspace

// The reminder records frame as a declaration, free of Qt: the check, the invoice's number and
// date, its amount and what was paid, the pending amount, the due date and the delay, and on a
// demand the interest rate ("auto" in the statutory mode, typed only in the mode of a rate per
// row) and amount; a linked row keeps its invoice's number; every finished cell goes into its row
// at once and the computed cells follow; the checked rows move and go; the widths are ratios of
// the shown columns. The rate cell's text, which cells may be typed into, and the sort menu's keys.
// Pure functions and constant data, any thread.
namespace Clientaccountingdocs {

struct TReminderColumnIndexes
{
    enum : int { check, number, date, amount, paid, pending, maturity, delay, interestRate, interestAmount };
};

// A demand's columns; a reminder shows the first ReminderColumnCount.
const Clientcommons::TItemsFrameSpec& ReminderRecordsSpec();
// Eight columns, ten for a demand.
int ReminderColumnCount(std::uint32_t kind);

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

// A row's key for an entry of a sort menu: a text (compared by the user's collation) or a number.
struct TRecordSortValue
{
    std::string text;
    double number = 0;
};

// What the sort menu of a vindication document's records declares: its entries' names in order,
// whether the document offers an entry now, whether an entry's keys are texts, and a record's key
// for an entry (none: the entry moves nothing now).
struct TRecordSortMenu
{
    std::vector<const char*> names;
    bool (*offered)(std::size_t entry, const Gxdataspace::TVindicationDocument& document);
    bool (*byText)(std::size_t entry);
    std::optional<TRecordSortValue> (*key)(std::size_t entry, const Datacore::TBasicDataObject& record);
};

// The menu of the entries' names, in order, with the kind's functions.
template <typename TEntries>
TRecordSortMenu SortMenuOf(const TEntries& entries, decltype(TRecordSortMenu::offered) offered,
                           decltype(TRecordSortMenu::byText) byText, decltype(TRecordSortMenu::key) key)
{
    TRecordSortMenu menu{{}, offered, byText, key};
    for (const auto& entry : entries)
        menu.names.push_back(entry.name);
    return menu;
}

const TRecordSortMenu& ReminderSortMenu();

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
