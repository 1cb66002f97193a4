#pragma once

#include "shared/datacore/objects/TypedContainers.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Datacore {

class TSelectRecord;
class TSelectResult;

// One value of a result row, kept as the text the server sent; the typed readers convert it on
// each call. A field knows its column by its place in the record.
class TSelectField
{
public:
    TSelectField(TSelectRecord& owner, std::string text) : m_text(std::move(text)), m_owner(&owner) {}

    const std::string& GetText() const { return m_text; }
    // A shown text in place of the stored one (a code's caption).
    void SetText(std::string text) { m_text = std::move(text); }
    TSelectRecord* GetOwner() const { return m_owner; }

    // Digits and a leading minus of the text (0 when empty); EConvertError beyond 32 bits.
    std::int32_t AsInteger() const;
    std::uint32_t AsUnsigned() const;
    // EConvertError for a text that is no number.
    double AsFloat() const;
    bool AsBoolean() const;
    // 0 for a text that is no such value.
    Velmocommons::TDateTime AsDate() const;
    Velmocommons::TDateTime AsTime() const;
    Velmocommons::TDateTime AsDateTime() const;
    std::string AsUtf8() const;
    bool IsEmpty() const { return m_text.empty(); }

    // The result's column at this field's place (0, 0 and "0" when there is none).
    std::uint32_t GetColumnSymbol() const;
    std::uint32_t GetColumnType() const;
    std::string GetColumnAlias() const;

private:
    friend class TSelectRecord;

    std::string m_text;
    TSelectRecord* m_owner;
};

// One row of a result: one field per column, in column order. The fields are held by value, so a
// field pointer stays valid only until fields are added to or inserted into its record.
class TSelectRecord
{
public:
    explicit TSelectRecord(TSelectResult& owner) : m_owner(&owner) {}
    TSelectRecord(const TSelectRecord&) = delete;
    TSelectRecord& operator=(const TSelectRecord&) = delete;
    virtual ~TSelectRecord() = default;

    TSelectResult* GetOwner() const { return m_owner; }
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    // Null out of range.
    TSelectField* GetField(int index);
    const TSelectField* GetField(int index) const;
    // The record's position in its result.
    int GetIndex() const;
    // The field of the first column whose alias equals the given one in lower case; null when none.
    TSelectField* FindFieldByAlias(std::string_view alias);
    // The field of the column; null when the result has no such column.
    TSelectField* FindFieldBySymbol(std::uint32_t symbol);
    // -1 when the field is not one of this record's.
    int IndexOf(const TSelectField* field) const;
    TSelectField* AddField(std::string text);
    // A position that is not a field's appends.
    TSelectField* InsertField(int position, std::string text);
    void ReserveFields(std::size_t count) { m_fields.reserve(count); }

    // A check mark of the list frames; the record never reads it.
    bool marked = false;

private:
    TSelectResult* m_owner;
    std::vector<TSelectField> m_fields;
};

// The answer to a predefined query: columns (catalogue column id, caption, property type code) and
// records of text values, which it owns. Every record holds one field per column.
class TSelectResult : public CommonContainer<TSelectRecord>
{
public:
    TSelectResult() = default;

    // Frees every record and empties the columns.
    void Clear() override;

    int GetRecordCount() const { return Count(); }
    int GetColumnCount() const { return static_cast<int>(m_columns.symbols.size()); }
    // Null out of range.
    TSelectRecord* GetRecord(int index) const;
    // 0 out of range.
    std::uint32_t GetColumnSymbol(int index) const;
    std::uint32_t GetColumnType(int index) const;
    // "0" out of range.
    std::string GetColumnAlias(int index) const;
    // Ignored out of range.
    void SetColumnSymbol(int index, std::uint32_t symbol);
    void SetColumnType(int index, std::uint32_t type);
    void SetColumnAlias(int index, std::string alias);

    std::uint32_t GetSortColumn() const { return m_sortColumn; }
    int GetSortIndex() const { return m_sortIndex; }
    bool GetSortAscending() const { return m_sortAscending; }
    // Stores the sort column (its index is -1 when it is not a column) and the direction, then sorts.
    void SetSort(std::uint32_t symbol, bool ascending);
    // Orders the records by the sort column, by the value order of its type; records that compare
    // equal keep their order. Nothing without a sort column. EConvertError for a value that does not
    // read as its column's type, leaving the order as it was.
    void Sort();
    // Below, equal to or above 0 as a sorts before, with or after b; 0 without a sort column.
    int CompareRecords(const TSelectRecord& a, const TSelectRecord& b) const;

    // -1 when absent.
    int IndexOfColumn(std::uint32_t symbol) const;
    int IndexOfRecord(const TSelectRecord* record) const { return IndexOf(record); }
    // The first record whose field in the column equals the text exactly; null when none.
    TSelectRecord* FindRecord(std::uint32_t symbol, std::string_view text) const;
    // An empty record, appended.
    TSelectRecord* NewRecord();
    // False when there is no record at from.
    bool MoveRecord(int from, int to);

    // Adds the column at the position (appended when the position is not a column's, as the
    // containers insert) and an empty field there in every record.
    bool InsertColumn(int position, std::uint32_t symbol, std::uint32_t type, std::string alias);
    // False, nothing changed, when the existing symbol is not a column.
    bool InsertColumnAfter(std::uint32_t existing, std::uint32_t symbol, std::uint32_t type,
                           std::string alias);
    bool InsertColumnBefore(std::uint32_t existing, std::uint32_t symbol, std::uint32_t type,
                            std::string alias);

    // Select-result XML. The reader replaces the whole result, or raises EInvalidResponse for a
    // reply that is no select result and leaves the result as it was.
    void ReadXml(std::string_view stream);
    // False instead of the exception.
    bool ReadXmlText(std::string_view text);
    // Replaces the lines with the document, one element per line, UTF-8.
    void WriteXml(std::vector<std::string>& lines) const;

    // Fills the result from parallel lists: column symbols, aliases and types (of one length n > 0)
    // and the values of all records, n per record. Varchar and Text values get CR LF line breaks.
    // EInvalidResponse, the result unchanged, when the lengths do not fit.
    void LoadFromLists(const std::vector<std::string>& symbols, const std::vector<std::string>& aliases,
                       const std::vector<std::string>& types, const std::vector<std::string>& values);

private:
    class TXmlReader;

    // Always of one length.
    struct TColumns
    {
        std::vector<std::uint32_t> symbols;
        std::vector<std::string> aliases;
        std::vector<std::uint32_t> types;
    };

    // Replaces columns and records with those given, which must be this result's records.
    void Replace(TColumns columns, std::vector<std::unique_ptr<TSelectRecord>> records);

    TColumns m_columns;
    std::uint32_t m_sortColumn = 0;
    int m_sortIndex = -1;
    bool m_sortAscending = true;
};

} // namespace Datacore
