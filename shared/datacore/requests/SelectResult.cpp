/*
 * Holds a query's reply as a table of texts: three parallel lists describe the columns, and the
 * records keep their fields in column order. Values stay text and are converted when a typed
 * getter is called. A field does not store its column; it finds its own position in its record and
 * asks the result for the column there, so columns and fields must stay aligned by position.
 * Loading builds columns and records aside and swaps them in through Replace; sorting rearranges
 * the record pointers without touching the fields.
 */
#include "shared/datacore/requests/SelectResult.h"

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <functional>

namespace Datacore {

using namespace Velmocommons;

std::int32_t TSelectField::AsInteger() const
{
    return WholeNumberOfText<std::int32_t>(m_text);
}

std::uint32_t TSelectField::AsUnsigned() const
{
    return WholeNumberOfText<std::uint32_t>(m_text);
}

double TSelectField::AsFloat() const
{
    return SqlTextToFloat(m_text);
}

bool TSelectField::AsBoolean() const
{
    return AsInteger() != 0;
}

TDateTime TSelectField::AsDate() const
{
    return SqlTextToDate(m_text);
}

TDateTime TSelectField::AsTime() const
{
    return SqlTextToTime(m_text);
}

TDateTime TSelectField::AsDateTime() const
{
    return SqlTextToDateTime(m_text);
}

std::string TSelectField::AsUtf8() const
{
    return UnicodeToUTF8(m_text);
}

// The column is found through the field's place in its record. A field that is not in the record
// gives position -1, for which the result answers symbol 0, type 0 and alias "0".
std::uint32_t TSelectField::GetColumnSymbol() const
{
    return m_owner->GetOwner()->GetColumnSymbol(m_owner->IndexOf(this));
}

std::uint32_t TSelectField::GetColumnType() const
{
    return m_owner->GetOwner()->GetColumnType(m_owner->IndexOf(this));
}

std::string TSelectField::GetColumnAlias() const
{
    return m_owner->GetOwner()->GetColumnAlias(m_owner->IndexOf(this));
}

// An index out of range gives null, which lets the lookups below pass on a -1 from a failed column
// search unchecked.
TSelectField* TSelectRecord::GetField(int index)
{
    return index >= 0 && index < GetFieldCount() ? &m_fields[static_cast<std::size_t>(index)] : nullptr;
}

const TSelectField* TSelectRecord::GetField(int index) const
{
    return index >= 0 && index < GetFieldCount() ? &m_fields[static_cast<std::size_t>(index)] : nullptr;
}

int TSelectRecord::GetIndex() const
{
    return m_owner->IndexOfRecord(this);
}

// The alias matches without regard to letter case, and the first matching column wins. The result
// is also null when the column exists but this record has no field at that position yet.
TSelectField* TSelectRecord::FindFieldByAlias(std::string_view alias)
{
    const std::string wanted = AnsiLowerText(alias);
    for (int i = 0; i < m_owner->GetColumnCount(); ++i)
        if (AnsiLowerText(m_owner->GetColumnAlias(i)) == wanted)
            return GetField(i);
    return nullptr;
}

TSelectField* TSelectRecord::FindFieldBySymbol(std::uint32_t symbol)
{
    return GetField(m_owner->IndexOfColumn(symbol));
}

int TSelectRecord::IndexOf(const TSelectField* field) const
{
    // The fields are held in one block, so a field's place is its distance from the first.
    const std::less<const TSelectField*> before;
    const TSelectField* first = m_fields.data();
    // std::less orders pointers into unrelated blocks consistently, which the built-in comparison
    // does not promise; a field of another record therefore gives -1.
    if (before(field, first) || !before(field, first + m_fields.size()))
        return -1;
    return static_cast<int>(field - first);
}

// The returned pointer is short-lived: adding or inserting another field can move the block and
// leave earlier field pointers dangling.
TSelectField* TSelectRecord::AddField(std::string text)
{
    return &m_fields.emplace_back(*this, std::move(text));
}

TSelectField* TSelectRecord::InsertField(int position, std::string text)
{
    // A position equal to the field count, or outside the range, appends instead of failing.
    if (position < 0 || position >= GetFieldCount())
        return AddField(std::move(text));
    return &*m_fields.emplace(m_fields.begin() + position, *this, std::move(text));
}

void TSelectResult::Clear()
{
    CommonContainer::Clear();
    m_columns = {};
}

TSelectRecord* TSelectResult::GetRecord(int index) const
{
    return index >= 0 && index < Count() ? (*this)[static_cast<std::uint32_t>(index)] : nullptr;
}

std::uint32_t TSelectResult::GetColumnSymbol(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_columns.symbols[static_cast<std::size_t>(index)] : 0;
}

std::uint32_t TSelectResult::GetColumnType(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_columns.types[static_cast<std::size_t>(index)] : 0;
}

std::string TSelectResult::GetColumnAlias(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_columns.aliases[static_cast<std::size_t>(index)] : "0";
}

void TSelectResult::SetColumnSymbol(int index, std::uint32_t symbol)
{
    if (index >= 0 && index < GetColumnCount())
        m_columns.symbols[static_cast<std::size_t>(index)] = symbol;
}

void TSelectResult::SetColumnType(int index, std::uint32_t type)
{
    if (index >= 0 && index < GetColumnCount())
        m_columns.types[static_cast<std::size_t>(index)] = type;
}

void TSelectResult::SetColumnAlias(int index, std::string alias)
{
    if (index >= 0 && index < GetColumnCount())
        m_columns.aliases[static_cast<std::size_t>(index)] = std::move(alias);
}

// The symbol is turned into a position once, here; Sort and CompareRecords work with the stored
// position. Symbol 0 or an unknown symbol is remembered too, but leaves the records in their
// present order.
void TSelectResult::SetSort(std::uint32_t symbol, bool ascending)
{
    m_sortColumn = symbol;
    m_sortIndex = IndexOfColumn(symbol);
    m_sortAscending = ascending;
    Sort();
}

void TSelectResult::Sort()
{
    if (m_sortColumn == 0 || m_sortIndex < 0 || Count() == 0)
        return;
    std::vector<TSelectRecord*> records;
    records.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        records.push_back((*this)[static_cast<std::uint32_t>(i)]);
    // Sorted aside, so that a value that does not convert leaves the order as it was.
    std::stable_sort(records.begin(), records.end(), [this](const TSelectRecord* a, const TSelectRecord* b) {
        return CompareRecords(*a, *b) < 0;
    });
    // The sorted pointers are written back into the container's slots. Each record appears once in
    // the sorted list, so afterwards the container holds the same records in a new order.
    for (int i = 0; i < Count(); ++i)
        CommonIterator<TSelectRecord>(*this, i).SetCurrent(records[static_cast<std::size_t>(i)]);
}

int TSelectResult::CompareRecords(const TSelectRecord& a, const TSelectRecord& b) const
{
    if (m_sortColumn == 0 || &a == &b || m_sortIndex < 0)
        return 0;
    // A record too short to have the sort column compares as if its text were empty.
    const auto text = [this](const TSelectRecord& record) -> std::string_view {
        const TSelectField* field = record.GetField(m_sortIndex);
        return field != nullptr ? std::string_view(field->GetText()) : std::string_view();
    };
    const int order = CompareSqlValues(text(a), text(b), static_cast<int>(GetColumnType(m_sortIndex)));
    // Descending order flips the sign instead of reversing the list, so with the stable sort equal
    // records keep their relative order in both directions.
    return m_sortAscending ? order : -order;
}

int TSelectResult::IndexOfColumn(std::uint32_t symbol) const
{
    const auto found = std::find(m_columns.symbols.begin(), m_columns.symbols.end(), symbol);
    return found == m_columns.symbols.end() ? -1 : static_cast<int>(found - m_columns.symbols.begin());
}

// The text must match exactly, with no conversion: "1" does not find "01". Among several matches
// the first in the current order is returned, so sorting can change the answer.
TSelectRecord* TSelectResult::FindRecord(std::uint32_t symbol, std::string_view text) const
{
    const int column = IndexOfColumn(symbol);
    if (column < 0)
        return nullptr;
    for (int i = 0; i < Count(); ++i) {
        TSelectRecord* record = (*this)[static_cast<std::uint32_t>(i)];
        if (const TSelectField* field = record->GetField(column);
            field != nullptr && field->GetText() == text)
            return record;
    }
    return nullptr;
}

// The new record starts without fields, even when columns exist; the caller adds them in column
// order.
TSelectRecord* TSelectResult::NewRecord()
{
    auto* record = new TSelectRecord(*this);
    Add(record);
    return record;
}

bool TSelectResult::MoveRecord(int from, int to)
{
    const TSelectRecord* record = GetRecord(from);
    // A negative target is refused before the cast, which would turn -1 into 4294967295.
    return record != nullptr && to >= 0 && Move(record, static_cast<std::uint32_t>(to));
}

bool TSelectResult::InsertColumn(int position, std::uint32_t symbol, std::uint32_t type, std::string alias)
{
    // The place is fixed before the lists grow, so that the three lists and the records use the
    // same one. With three columns, position 1 moves the old columns 1 and 2 to 2 and 3, and
    // position 7 appends at 3.
    const auto at =
        static_cast<std::size_t>(position >= 0 && position < GetColumnCount() ? position : GetColumnCount());
    m_columns.symbols.insert(m_columns.symbols.begin() + static_cast<std::ptrdiff_t>(at), symbol);
    m_columns.types.insert(m_columns.types.begin() + static_cast<std::ptrdiff_t>(at), type);
    m_columns.aliases.insert(m_columns.aliases.begin() + static_cast<std::ptrdiff_t>(at), std::move(alias));
    // Existing records get an empty field at the new column's place; without it their later fields
    // would be read under the wrong columns.
    for (int i = 0; i < Count(); ++i)
        (*this)[static_cast<std::uint32_t>(i)]->InsertField(static_cast<int>(at), std::string());
    return true;
}

bool TSelectResult::InsertColumnAfter(std::uint32_t existing, std::uint32_t symbol, std::uint32_t type,
                                      std::string alias)
{
    const int index = IndexOfColumn(existing);
    // After the last column, index + 1 equals the column count, which InsertColumn treats as
    // appending. An unknown existing column gives false and changes nothing.
    return index >= 0 && InsertColumn(index + 1, symbol, type, std::move(alias));
}

bool TSelectResult::InsertColumnBefore(std::uint32_t existing, std::uint32_t symbol, std::uint32_t type,
                                       std::string alias)
{
    const int index = IndexOfColumn(existing);
    return index >= 0 && InsertColumn(index, symbol, type, std::move(alias));
}

void TSelectResult::LoadFromLists(const std::vector<std::string>& symbols,
                                  const std::vector<std::string>& aliases,
                                  const std::vector<std::string>& types,
                                  const std::vector<std::string>& values)
{
    const std::size_t columnCount = symbols.size();
    // Values come row by row: two columns and six values make three records, while five values are
    // refused. No columns is refused first, which also keeps the remainder from dividing by zero;
    // no values is valid and gives columns without records.
    if (columnCount == 0 || aliases.size() != columnCount || types.size() != columnCount ||
        values.size() % columnCount != 0)
        RaiseInvalidResponse("The column lists differ in length or the values fill no whole records.");

    // Columns and records are built in locals, so a number that fails to convert leaves the
    // present contents untouched, and the unique pointers free the records made so far.
    TColumns columns;
    for (std::size_t i = 0; i < columnCount; ++i) {
        columns.symbols.push_back(WholeNumberOfText<std::uint32_t>(symbols[i]));
        columns.aliases.push_back(UTF8ToUnicode(aliases[i]));
        columns.types.push_back(WholeNumberOfText<std::uint32_t>(types[i]));
    }
    std::vector<std::unique_ptr<TSelectRecord>> records;
    records.reserve(values.size() / columnCount);
    for (std::size_t first = 0; first < values.size(); first += columnCount) {
        auto& record = *records.emplace_back(std::make_unique<TSelectRecord>(*this));
        record.ReserveFields(columnCount);
        for (std::size_t i = 0; i < columnCount; ++i) {
            std::string value = values[first + i];
            // Line breaks are adjusted just for the two text types; values of other types keep
            // theirs as received.
            if (columns.types[i] == ctText || columns.types[i] == ctVarchar) {
                FixLoneLineFeeds(value);
                FixLoneCarriageReturns(value);
            }
            record.AddField(UTF8ToUnicode(value));
        }
    }
    Replace(std::move(columns), std::move(records));
}

void TSelectResult::Replace(TColumns columns, std::vector<std::unique_ptr<TSelectRecord>> records)
{
    // The old contents go first, because Clear also empties the column lists and would wipe the
    // new ones if it ran later.
    Clear();
    m_columns = std::move(columns);
    // Releasing the pointer hands the record over to the container, in the order of the list.
    for (std::unique_ptr<TSelectRecord>& record : records)
        Add(record.release());
}

} // namespace Datacore
