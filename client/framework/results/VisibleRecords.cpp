/*
 * Picks pointers to the records that pass the filters and rearranges those pointers; the records
 * are neither copied nor deleted here. Fill starts the list afresh in result order. Sort and
 * SortBy first work out an order of positions and then hand it to ApplyOrder, which rebuilds the
 * list and notes where each position went. Remove and Swap edit the list directly and leave the
 * noted moves as the last sort made them.
 */
#include "client/framework/results/VisibleRecords.h"

#include "client/framework/results/SortKeys.h"
#include "shared/datacore/requests/SelectResult.h"

#include <QString>

#include <algorithm>
#include <numeric>

namespace Velmocommons {

namespace {

using Datacore::TSelectRecord;

// A missing field reads as empty text, so the record still gets a key and takes part in the sort.
std::string_view FieldText(const TSelectRecord& record, int columnIndex)
{
    const Datacore::TSelectField* field = record.GetField(columnIndex);
    return field != nullptr ? std::string_view(field->GetText()) : std::string_view();
}

// The positions 0..n-1 ordered by their keys; stable, so equal records keep their order.
template <typename TKey, typename TCompare>
std::vector<int> OrderByKeys(const std::vector<TKey>& keys, bool ascending, TCompare compare)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending turns the test round instead of reversing the result, which would also reverse
    // equal records. Keys {2, 1, 2} give {1, 0, 2} ascending and {0, 2, 1} descending: 0 stays
    // before 2 both times.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compare(keys[a], keys[b]);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

// Each key is made once per record, so the sort's many comparisons don't read the texts again.
// keys[i] must belong to records[i], because OrderByKeys returns indexes into the keys that
// ApplyOrder uses on the records.
template <typename TKey, typename TMake>
std::vector<TKey> KeysOf(const std::vector<TSelectRecord*>& records, TMake make)
{
    std::vector<TKey> keys;
    keys.reserve(records.size());
    for (const TSelectRecord* record : records) {
        keys.push_back(make(*record));
    }
    return keys;
}

template <typename T> int CompareKeys(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

void TVisibleRecords::Fill(const Datacore::TSelectResult& result,
                           const std::vector<TResultRowFilter*>& filters)
{
    // Every filter is bound before the first IsShown call. With no filters all_of is true, so the
    // whole result is shown.
    for (TResultRowFilter* filter : filters) {
        filter->BindResult(result);
    }
    m_records.clear();
    m_records.reserve(static_cast<std::size_t>(result.GetRecordCount()));
    // The old moves speak of positions in the previous list.
    m_moves.clear();
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        TSelectRecord* record = result.GetRecord(i);
        const bool shown = std::all_of(filters.begin(), filters.end(),
                                       [record](const TResultRowFilter* f) { return f->IsShown(*record); });
        if (shown) {
            m_records.push_back(record);
        }
    }
}

Datacore::TSelectRecord* TVisibleRecords::At(int position) const
{
    return position >= 0 && position < Count() ? m_records[static_cast<std::size_t>(position)] : nullptr;
}

// Compares addresses, not values, and walks the list from the front, so the cost grows with the
// number of shown records.
int TVisibleRecords::IndexOf(const Datacore::TSelectRecord* record) const
{
    const auto found = std::find(m_records.begin(), m_records.end(), record);
    return found == m_records.end() ? -1 : static_cast<int>(found - m_records.begin());
}

void TVisibleRecords::Sort(int columnIndex, std::uint32_t columnType, bool ascending)
{
    std::vector<int> order;
    switch (SortKindOfType(columnType)) {
    case TSortKind::Number:
        // Integers keep 64-bit keys: a double can't tell 9007199254740993 from 9007199254740992,
        // and the two would count as equal.
        if (IsIntegerType(columnType)) {
            order = OrderByKeys(KeysOf<std::int64_t>(m_records,
                                                     [&](const TSelectRecord& r) {
                                                         return IntegerSortKey(FieldText(r, columnIndex));
                                                     }),
                                ascending, CompareKeys<std::int64_t>);
        } else {
            order =
                OrderByKeys(KeysOf<double>(m_records,
                                           [&](const TSelectRecord& r) {
                                               return NumberSortKey(FieldText(r, columnIndex), columnType);
                                           }),
                            ascending, CompareKeys<double>);
        }
        break;
    case TSortKind::Text:
        order = OrderByKeys(KeysOf<QString>(m_records,
                                            [&](const TSelectRecord& r) {
                                                const std::string_view t = FieldText(r, columnIndex);
                                                return QString::fromUtf8(t.data(),
                                                                         static_cast<qsizetype>(t.size()));
                                            }),
                            ascending, CompareTexts);
        break;
    // No order for this type: the identity order still goes through ApplyOrder, so LastMoves maps
    // each position to itself instead of keeping an earlier sort's moves.
    case TSortKind::None:
        order.resize(m_records.size());
        std::iota(order.begin(), order.end(), 0);
        break;
    }
    ApplyOrder(order);
}

// The comparison runs on the records themselves, with no keys made beforehand, so its cost is paid
// at every step of the sort. The list changes only in ApplyOrder, after the sorting is done.
void TVisibleRecords::SortBy(const TCompare& compare, bool ascending)
{
    std::vector<int> order(m_records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c =
            compare(*m_records[static_cast<std::size_t>(a)], *m_records[static_cast<std::size_t>(b)]);
        return ascending ? c < 0 : c > 0;
    });
    ApplyOrder(order);
}

// The order must name each old position exactly once. It maps new to old, m_moves old to new:
// order {2, 0, 1} gives moves {1, 2, 0}.
void TVisibleRecords::ApplyOrder(const std::vector<int>& order)
{
    std::vector<TSelectRecord*> sorted;
    sorted.reserve(m_records.size());
    m_moves.assign(m_records.size(), 0);
    for (std::size_t position = 0; position < order.size(); ++position) {
        const auto old = static_cast<std::size_t>(order[position]);
        sorted.push_back(m_records[old]);
        m_moves[old] = static_cast<int>(position);
    }
    m_records.swap(sorted);
}

bool TVisibleRecords::Remove(const Datacore::TSelectRecord* record)
{
    const int position = IndexOf(record);
    if (position < 0) {
        return false;
    }
    m_records.erase(m_records.begin() + position);
    return true;
}

bool TVisibleRecords::Swap(int first, int second)
{
    // Both positions are checked before anything moves. Equal valid positions succeed and change
    // nothing.
    if (At(first) == nullptr || At(second) == nullptr) {
        return false;
    }
    std::swap(m_records[static_cast<std::size_t>(first)], m_records[static_cast<std::size_t>(second)]);
    return true;
}

} // namespace Velmocommons
