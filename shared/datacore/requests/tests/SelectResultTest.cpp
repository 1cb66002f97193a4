/*
 * Exercises TSelectResult as a table of typed columns and text records: reading it from XML,
 * writing it back, sorting, searching and editing it. Most checks compare whole results as text.
 * Written turns a result into lines, Joined makes those lines a document for ReadXml, and
 * ColumnTexts reduces the records to one column so that their order can be compared. Golden is the
 * common document for the round trip, the lookups and the proof that a refused reply changes
 * nothing. FillKeyed builds small results whose second column remembers where each record started.
 */
#include "shared/datacore/requests/SelectResult.h"

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Datacore;
using namespace Velmocommons;

namespace {

// Ends each line with CR LF, the last one included, so {"a", "b"} becomes "a\r\nb\r\n". ReadXml
// must therefore accept line breaks between the elements and after the root.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::vector<std::string> Written(const TSelectResult& result)
{
    // The list starts with a stale line, so each comparison also proves that WriteXml replaces the
    // list's content; if it appended, "left over" would come first and no expected text would
    // match.
    std::vector<std::string> lines{"left over"};
    result.WriteXml(lines);
    return lines;
}

// The texts of one column, record by record.
std::vector<std::string> ColumnTexts(const TSelectResult& result, int column)
{
    std::vector<std::string> texts;
    for (int i = 0; i < result.GetRecordCount(); ++i)
        texts.push_back(result.GetRecord(i)->GetField(column)->GetText());
    return texts;
}

// The exact form WriteXml has to produce: one element per line, no indentation, fixed attribute
// order and a space before "/>". Tabs and line breaks inside values are character references,
// because an XML parser turns raw ones in an attribute into spaces.
const std::vector<std::string> Golden = {
    R"(<?xml version="1.0" encoding="UTF-8"?>)",
    "<select>",
    "<columns>",
    R"(<column symbol="421" alias="Nazwa &amp; &quot;firma&quot;" type="6" />)",
    R"(<column symbol="2702" alias="Data wystawienia" type="8" />)",
    R"(<column symbol="4294967295" alias="Kwota" type="5" />)",
    "</columns>",
    "<record>",
    R"(<fld value="Zażółć &lt;gęślą&gt; &amp; jaźń" />)",
    R"(<fld value="2024-02-29" />)",
    R"(<fld value="-12.500000" />)",
    "</record>",
    "<record>",
    R"(<fld value="Wiersz 1&#13;&#10;Wiersz 2&#9;&apos;cytat&apos;" />)",
    R"(<fld value="" />)",
    R"(<fld value="0.000000" />)",
    "</record>",
    "</select>",
};

TEST(SelectResultTest, ReadsTheDocumentAndWritesItBackIdentically)
{
    TSelectResult result;
    result.ReadXml(Joined(Golden));

    // The counts are asserted, not just expected: GetRecord gives null out of range, and the lines
    // below dereference its result.
    ASSERT_EQ(result.GetColumnCount(), 3);
    EXPECT_EQ(result.GetColumnSymbol(0), 421u);
    EXPECT_EQ(result.GetColumnAlias(0), "Nazwa & \"firma\"");
    EXPECT_EQ(result.GetColumnType(0), 6u);
    // 4294967295 is the largest 32-bit unsigned number, so a symbol read through a signed 32-bit
    // integer would fail here.
    EXPECT_EQ(result.GetColumnSymbol(2), 4294967295u);
    EXPECT_EQ(result.GetColumnType(1), 8u);
    ASSERT_EQ(result.GetRecordCount(), 2);
    EXPECT_EQ(result.GetRecord(0)->GetField(0)->GetText(), "Zażółć <gęślą> & jaźń");
    EXPECT_EQ(result.GetRecord(1)->GetField(0)->GetText(), "Wiersz 1\r\nWiersz 2\t'cytat'");
    EXPECT_TRUE(result.GetRecord(1)->GetField(1)->IsEmpty());
    // Reading must also link each record to the result that now holds it.
    EXPECT_EQ(result.GetRecord(1)->GetOwner(), &result);

    EXPECT_EQ(Written(result), Golden);
}

TEST(SelectResultTest, ValuesSurviveAWriteAndARead)
{
    // Each value strains the escaping in its own way. "&amp; stays text" has to be written as
    // "&amp;amp; stays text" and decoded once, not twice; the lone line feed must stay distinct
    // from CR LF; outer spaces and the empty value must survive; the emoji takes four bytes in
    // UTF-8.
    const std::vector<std::string> values = {
        "<tag attr=\"x\">",
        "a & b; &amp; stays text",
        "'single' \"double\"",
        "&#38; &lt;",
        "line 1\nline 2\r\n\t",
        "ĄĆĘŁŃÓŚŹŻ € 😀",
        "",
        " lead and trail ",
    };
    TSelectResult source;
    // Although the column is of type ctText, ReadXml keeps the lone line feed in it, unlike
    // LoadFromLists, which rewrites line breaks in text columns.
    source.InsertColumn(0, 7, ctText, "Uwagi <&> \"ł\"");
    for (const std::string& value : values)
        source.NewRecord()->AddField(value);

    TSelectResult copy;
    copy.ReadXml(Joined(Written(source)));
    EXPECT_EQ(copy.GetColumnAlias(0), "Uwagi <&> \"ł\"");
    EXPECT_EQ(ColumnTexts(copy, 0), values);
    // Comparing the written forms also covers the column's symbol and type, which are not checked
    // one by one.
    EXPECT_EQ(Written(copy), Written(source));
}

// A result with columns but no records is valid in both directions: nothing stands in for the
// missing records, and reading the text back gives zero records, not an error.
TEST(SelectResultTest, ResultWithoutRecords)
{
    TSelectResult result;
    result.InsertColumn(0, 5, 2, "X");
    result.InsertColumn(1, 6, 6, "Y");
    const std::vector<std::string> expected = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<select>",
        "<columns>",
        R"(<column symbol="5" alias="X" type="2" />)",
        R"(<column symbol="6" alias="Y" type="6" />)",
        "</columns>",
        "</select>",
    };
    EXPECT_EQ(Written(result), expected);

    TSelectResult read;
    read.ReadXml(Joined(expected));
    EXPECT_EQ(read.GetColumnCount(), 2);
    EXPECT_EQ(read.GetRecordCount(), 0);
    EXPECT_EQ(Written(read), expected);
}

TEST(SelectResultTest, AcceptedDocumentForms)
{
    struct Case
    {
        const char* name;
        std::string text;
        int columns;
        int records;
    };
    // The order matters, since cases 0 and 4 are read again by index below. In the prefix case the
    // skipped elements would otherwise break the count: p:fld would be a second field under the
    // single column, and such a record is refused.
    const Case cases[] = {
        {"no type gives type 0", R"(<select><columns><column symbol="5" alias="X"/></columns></select>)", 1,
         0},
        {"any root name, unknown elements and children skipped",
         R"(<?xml version="1.0"?><odp><meta/><columns><x/><column symbol="1" alias="A" type="2"><y/></column>)"
         R"(</columns><record><fld value="1"><z/></fld><note/></record><record><fld value="2"/></record></odp>)",
         1, 2},
        {"elements with a prefix are other elements",
         R"(<select xmlns:p="urn:p"><columns><column symbol="1" alias="A"/><p:column symbol="2" alias="B"/>)"
         R"(</columns><record><fld value="1"/><p:fld value="2"/></record><p:record/></select>)",
         1, 1},
        {"a later columns element replaces the columns",
         R"(<select><columns><column symbol="1" alias="A"/></columns>)"
         R"(<columns><column symbol="2" alias="B"/><column symbol="3" alias="C"/></columns>)"
         R"(<record><fld value="1"/><fld value="2"/></record></select>)",
         2, 1},
        {"another encoding",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><select><columns><column symbol=\"1\" "
         "alias=\"\xA3\xF3"
         "d\xBC\"/></columns></select>",
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSelectResult result;
        // Each case gets a fresh result, so the counts come from this document alone.
        result.ReadXml(c.text);
        EXPECT_EQ(result.GetColumnCount(), c.columns);
        EXPECT_EQ(result.GetRecordCount(), c.records);
    }
    // The loop compares counts only; the two documents whose values matter are read once more. A
    // missing type attribute is not an error and gives type 0, whereas a missing symbol or alias
    // is refused.
    TSelectResult untyped;
    untyped.ReadXml(cases[0].text);
    EXPECT_EQ(untyped.GetColumnSymbol(0), 5u);
    EXPECT_EQ(untyped.GetColumnAlias(0), "X");
    EXPECT_EQ(untyped.GetColumnType(0), 0u);
    // The alias arrives as single ISO-8859-2 bytes and must come out as UTF-8, so the encoding
    // named in the XML declaration has to be honoured. The literal is split before the "d" because
    // that letter is a hex digit and would extend the \xF3 escape.
    TSelectResult encoded;
    encoded.ReadXml(cases[4].text);
    EXPECT_EQ(encoded.GetColumnAlias(0), "Łódź");
}

TEST(SelectResultTest, BadReplyRaisesAndLeavesTheResultAsItWas)
{
    // Covers text that is not XML as well as well-formed XML with the wrong content. The fields of
    // a record must match the columns in number, so one field under two columns fails just like
    // two under one. A record ahead of the columns is refused even when empty, although its zero
    // fields would fit the zero columns known so far. An entity declaration is refused too.
    const std::pair<const char*, std::string> cases[] = {
        {"empty text", ""},
        {"no XML", "FAIL\r\n3\r\nsomething"},
        {"cut short", R"(<select><columns><column symbol="1" alias="A"/></columns><record><fld value="1"/>)"},
        {"no columns element", R"(<select><record/></select>)"},
        {"columns element without column",
         R"(<select><columns><col symbol="1" alias="A"/></columns></select>)"},
        {"column without alias", R"(<select><columns><column symbol="1" type="2"/></columns></select>)"},
        {"column without symbol", R"(<select><columns><column alias="A"/></columns></select>)"},
        {"symbol that is no number", R"(<select><columns><column symbol="-" alias="A"/></columns></select>)"},
        {"field without value",
         R"(<select><columns><column symbol="1" alias="A"/></columns><record><fld text="1"/></record></select>)"},
        {"two fields under one column", R"(<select><columns><column symbol="1" alias="A"/></columns>)"
                                        R"(<record><fld value="1"/><fld value="2"/></record></select>)"},
        {"too few fields",
         R"(<select><columns><column symbol="1" alias="A"/><column symbol="2" alias="B"/></columns>)"
         R"(<record><fld value="1"/></record></select>)"},
        {"record with a field before the columns",
         R"(<select><record><fld value="1"/></record><columns><column symbol="1" alias="A"/></columns></select>)"},
        {"empty record before the columns",
         R"(<select><record/><columns><column symbol="1" alias="A"/></columns></select>)"},
        {"entity declaration",
         "<!DOCTYPE select [<!ENTITY e \"x\">]><select><columns><column symbol=\"1\" alias=\"&e;\"/>"
         "</columns></select>"},
    };
    // Filled once and not refilled between the cases, so a partial change made by one bad reply
    // would show in that case's comparison with Golden.
    TSelectResult result;
    result.ReadXml(Joined(Golden));
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Caught by hand because the error itself is examined: the message is the same for each
        // case, and Detail has to say something more.
        try {
            result.ReadXml(text);
            ADD_FAILURE() << "read without error";
        } catch (const EInvalidResponse& error) {
            EXPECT_STREQ(error.what(), "Nieprawidłowa odpowiedź serwera.");
            EXPECT_FALSE(error.Detail().empty());
        }
        // ReadXmlText reports by its return value what ReadXml reports by throwing, and must keep
        // the old content just the same.
        EXPECT_FALSE(result.ReadXmlText(text));
        EXPECT_EQ(Written(result), Golden);
    }
    // After all the refusals a good reply still gets through, and it replaces the old columns and
    // records instead of adding to them.
    EXPECT_TRUE(result.ReadXmlText(R"(<select><columns><column symbol="9" alias="Z"/></columns></select>)"));
    EXPECT_EQ(result.GetColumnSymbol(0), 9u);
    EXPECT_EQ(result.GetRecordCount(), 0);
}

// Two columns: the key of the sort and the record's original place.
void FillKeyed(TSelectResult& result, std::uint32_t type, const std::vector<std::string>& keys)
{
    // Clear drops the columns too, so the two inserted below are the only ones.
    result.Clear();
    result.InsertColumn(0, 10, type, "Klucz");
    result.InsertColumn(1, 11, ctInteger, "Miejsce");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // AddField appends, so the key has to be added before the place to land under its own
        // column.
        TSelectRecord* record = result.NewRecord();
        record->AddField(keys[i]);
        record->AddField(std::to_string(i));
    }
}

TEST(SelectResultTest, SortsByTheValueOrderOfEachColumnTypeKeepingEqualRecordsInOrder)
{
    struct Case
    {
        std::uint32_t type;
        std::vector<std::string> keys;
        // Original places, ascending.
        std::vector<std::string> order;
    };
    // Integers sort by value: -3 (place 2), 0 (place 4), the two nines (places 1 and 3), then 10
    // (place 0), whereas text order would put "10" before "9". 4000000000 would turn negative in a
    // signed 32-bit integer and come first. "2.5" and "2.50" are equal keys and keep places 0 and
    // 3. Empty currency and date keys come before the filled ones, and for ctVarchar the capital
    // "B" comes before "a".
    const Case cases[] = {
        {ctInteger, {"10", "9", "-3", "9", "0"}, {"2", "4", "1", "3", "0"}},
        {ctUnsignedInteger, {"4000000000", "17", "17"}, {"1", "2", "0"}},
        {ctBoolean, {"1", "0", "1", "0"}, {"1", "3", "0", "2"}},
        {ctDouble, {"2.5", "10", "-0.25", "2.50"}, {"2", "0", "3", "1"}},
        {ctCurrency, {"100.000000", "99.990000", "", "100.0000"}, {"2", "1", "0", "3"}},
        {ctVarchar, {"b", "B", "a", "b"}, {"1", "2", "0", "3"}},
        {ctDate, {"2024-03-01", "", "2023-12-31", "2024-03-01"}, {"1", "2", "0", "3"}},
        {ctDateTime, {"2024-03-01 10:00:00", "2024-03-01 09:59:59", "2024-03-01 10:00:00"}, {"1", "0", "2"}},
        {ctTime, {"23:00:00", "08:05:00", "08:05:00", "00:00:01"}, {"3", "1", "2", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TSelectResult result;
        FillKeyed(result, c.type, c.keys);
        // SetSort takes the column's symbol, 10, and sorts at once; GetSortIndex then gives that
        // column's position, 0.
        result.SetSort(10, true);
        EXPECT_EQ(result.GetSortIndex(), 0);
        EXPECT_EQ(ColumnTexts(result, 1), c.order);

        // Descending reverses the comparison; equal keys still keep their order.
        TSelectResult descending;
        FillKeyed(descending, c.type, c.keys);
        descending.SetSort(10, false);
        std::vector<std::string> reversed = ColumnTexts(descending, 1);
        // No descending order is written out; each pair of neighbours is checked instead.
        // CompareRecords already allows for the direction, so a correct order never gives a
        // positive result. Writing i + 1 < size also avoids the wrap of size - 1 on an empty list.
        for (std::size_t i = 0; i + 1 < reversed.size(); ++i) {
            const TSelectRecord& a = *descending.GetRecord(static_cast<int>(i));
            const TSelectRecord& b = *descending.GetRecord(static_cast<int>(i + 1));
            EXPECT_LE(descending.CompareRecords(a, b), 0);
            if (descending.CompareRecords(a, b) == 0) {
                // Equal keys must keep ascending places. For the integer case the descending
                // places are 0, 1, 3, 4, 2; simply reversing the ascending list would give 0, 3,
                // 1, 4, 2 and fail on the two nines.
                EXPECT_LT(std::stoi(reversed[i]), std::stoi(reversed[i + 1]));
            }
        }
    }
}

TEST(SelectResultTest, SortThatCannotRunLeavesTheOrder)
{
    const std::vector<std::string> original = {"0", "1", "2"};
    TSelectResult result;
    FillKeyed(result, ctInteger, {"3", "2", "1"});
    // No column has symbol 99. The symbol is still remembered, but its index is -1 and all records
    // compare as equal, so nothing moves.
    result.SetSort(99, true);
    EXPECT_EQ(result.GetSortColumn(), 99u);
    EXPECT_EQ(result.GetSortIndex(), -1);
    EXPECT_EQ(ColumnTexts(result, 1), original);
    EXPECT_EQ(result.CompareRecords(*result.GetRecord(0), *result.GetRecord(1)), 0);

    TSelectResult bad;
    FillKeyed(bad, ctDouble, {"3", "x", "1"});
    // "x" cannot be read as a number, so the sort throws, and it must not leave the records half
    // rearranged.
    EXPECT_THROW(bad.SetSort(10, true), EConvertError);
    EXPECT_EQ(ColumnTexts(bad, 1), original);

    // Sort settings survive a reload, but the records are sorted only when asked.
    TSelectResult reloaded;
    FillKeyed(reloaded, ctInteger, {"2", "1"});
    reloaded.SetSort(10, true);
    // The reply has the same column symbols as the result it replaces, so the kept sort symbol 10
    // still finds its column after the reload.
    TSelectResult reply;
    FillKeyed(reply, ctInteger, {"5", "4"});
    reloaded.ReadXml(Joined(Written(reply)));
    EXPECT_EQ(reloaded.GetSortColumn(), 10u);
    EXPECT_EQ(ColumnTexts(reloaded, 0), (std::vector<std::string>{"5", "4"}));
    // Sort takes no arguments and works from the settings kept by the earlier SetSort: 5, 4
    // becomes 4, 5.
    reloaded.Sort();
    EXPECT_EQ(ColumnTexts(reloaded, 0), (std::vector<std::string>{"4", "5"}));
}

// Positions outside the range are answered, not raised as errors. The alias getter gives the text
// "0", not an empty string; symbols and types give 0, records and fields give null.
TEST(SelectResultTest, ColumnsAndRecordsOutOfRange)
{
    TSelectResult result;
    FillKeyed(result, ctVarchar, {"a", "b"});
    EXPECT_EQ(result.GetColumnAlias(5), "0");
    EXPECT_EQ(result.GetColumnAlias(-1), "0");
    EXPECT_EQ(result.GetColumnSymbol(2), 0u);
    EXPECT_EQ(result.GetColumnType(-1), 0u);
    EXPECT_EQ(result.GetRecord(2), nullptr);
    EXPECT_EQ(result.GetRecord(-1), nullptr);
    EXPECT_EQ(result.GetRecord(0)->GetField(2), nullptr);
    // Setters outside the range do nothing; the count of 2 afterwards shows that they do not add a
    // column either.
    result.SetColumnAlias(2, "nic");
    result.SetColumnSymbol(-1, 3);
    result.SetColumnType(2, 3);
    EXPECT_EQ(result.GetColumnCount(), 2);
    result.SetColumnAlias(1, "Nowy");
    EXPECT_EQ(result.GetColumnAlias(1), "Nowy");

    // This record names the result as its owner but was never put into it. Membership depends on
    // the list of records, not on the owner, so its index is -1 and Remove refuses it. It lives on
    // the stack, so the result must not delete it.
    TSelectRecord stranger(result);
    EXPECT_EQ(result.IndexOfRecord(&stranger), -1);
    EXPECT_EQ(stranger.GetIndex(), -1);
    EXPECT_FALSE(result.Remove(&stranger));
    EXPECT_FALSE(result.Delete(2));
    EXPECT_FALSE(result.MoveRecord(2, 0));
    // The field exists but belongs to another record, so it is not found here.
    EXPECT_EQ(result.GetRecord(0)->IndexOf(stranger.AddField("x")), -1);

    EXPECT_TRUE(result.Delete(0));
    EXPECT_EQ(result.GetRecordCount(), 1);
    // Clear takes the columns away along with the remaining record.
    result.Clear();
    EXPECT_EQ(result.GetRecordCount(), 0);
    EXPECT_EQ(result.GetColumnCount(), 0);
}

TEST(SelectResultTest, FindsRecordsFieldsAndColumns)
{
    TSelectResult result;
    result.ReadXml(Joined(Golden));
    EXPECT_EQ(result.IndexOfColumn(2702), 1);
    EXPECT_EQ(result.IndexOfColumn(1), -1);
    EXPECT_EQ(result.FindRecord(2702, "2024-02-29"), result.GetRecord(0));
    EXPECT_EQ(result.FindRecord(4294967295u, "0.000000"), result.GetRecord(1));
    // FindRecord compares the exact text: only the case of the first letter differs here, and that
    // is enough to miss. The lookup by alias below ignores case.
    EXPECT_EQ(result.FindRecord(421, "zażółć <gęślą> & jaźń"), nullptr);
    // An unknown column gives null even when the text sought is empty.
    EXPECT_EQ(result.FindRecord(1, ""), nullptr);

    TSelectRecord& record = *result.GetRecord(1);
    EXPECT_EQ(record.GetIndex(), 1);
    EXPECT_EQ(record.FindFieldByAlias("DATA WYSTAWIENIA"), record.GetField(1));
    EXPECT_EQ(record.FindFieldByAlias("nazwa & \"FIRMA\""), record.GetField(0));
    // The whole alias has to match; "Data" is only the beginning of "Data wystawienia".
    EXPECT_EQ(record.FindFieldByAlias("Data"), nullptr);
    EXPECT_EQ(record.FindFieldBySymbol(4294967295u), record.GetField(2));
    EXPECT_EQ(record.FindFieldBySymbol(7), nullptr);

    // A field answers for the column at its own position in the record, so field 1 reports symbol
    // 2702, type 8 and that column's alias.
    const TSelectField& field = *record.GetField(1);
    EXPECT_EQ(record.IndexOf(&field), 1);
    EXPECT_EQ(field.GetOwner(), &record);
    EXPECT_EQ(field.GetColumnSymbol(), 2702u);
    EXPECT_EQ(field.GetColumnType(), 8u);
    EXPECT_EQ(field.GetColumnAlias(), "Data wystawienia");

    TSelectResult polish;
    // Ignoring case has to work beyond ASCII: these letters take two bytes each in UTF-8, and
    // folding single bytes would miss them.
    polish.InsertColumn(0, 1, ctVarchar, "ŁÓDŹ");
    EXPECT_NE(polish.NewRecord()->AddField("x"), nullptr);
    EXPECT_EQ(polish.GetRecord(0)->FindFieldByAlias("łódź"), polish.GetRecord(0)->GetField(0));
}

TEST(SelectResultTest, InsertedColumnsGetEmptyFieldsAndRecordsMove)
{
    TSelectResult result;
    FillKeyed(result, ctVarchar, {"a", "b", "c"});
    EXPECT_TRUE(result.InsertColumnBefore(11, 20, ctDate, "Przed"));
    EXPECT_TRUE(result.InsertColumnAfter(10, 21, ctTime, "Po"));
    // With an unknown neighbour nothing is inserted, so symbol 22 must not appear in the list
    // below.
    EXPECT_FALSE(result.InsertColumnAfter(99, 22, ctTime, "Brak"));
    EXPECT_FALSE(result.InsertColumnBefore(99, 22, ctTime, "Brak"));
    EXPECT_TRUE(result.InsertColumn(17, 23, ctText, "Koniec"));
    EXPECT_TRUE(result.InsertColumn(0, 24, ctText, "Początek"));
    EXPECT_TRUE(result.InsertColumn(-4, 25, ctText, "Na końcu"));

    // Traced from 10, 11: 20 before 11 gives 10, 20, 11; 21 after 10 gives 10, 21, 20, 11.
    // Position 17 lies past the end and appends 23, position 0 puts 24 first, and the negative
    // position appends 25.
    const std::vector<std::uint32_t> symbols = {24, 10, 21, 20, 11, 23, 25};
    ASSERT_EQ(result.GetColumnCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(result.GetColumnSymbol(i), symbols[static_cast<std::size_t>(i)]);
    EXPECT_EQ(result.GetColumnAlias(2), "Po");
    EXPECT_EQ(result.GetColumnType(3), static_cast<std::uint32_t>(ctDate));
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        const TSelectRecord& record = *result.GetRecord(i);
        ASSERT_EQ(record.GetFieldCount(), 7);
        // The keys moved with their column from position 0 to 1 and the places from 1 to 4; under
        // each inserted column every record got an empty field.
        EXPECT_EQ(record.GetField(1)->GetText(), std::string(1, static_cast<char>('a' + i)));
        EXPECT_EQ(record.GetField(4)->GetText(), std::to_string(i));
        for (const int empty : {0, 2, 3, 5, 6})
            EXPECT_TRUE(record.GetField(empty)->IsEmpty());
    }

    // The pointer is kept across the move to show that the record itself changes place and is not
    // copied. The target position counts after removal: taking "a" out leaves b, c, and putting it
    // at 2 gives b, c, a.
    TSelectRecord* first = result.GetRecord(0);
    EXPECT_TRUE(result.MoveRecord(0, 2));
    EXPECT_EQ(result.GetRecord(2), first);
    EXPECT_EQ(ColumnTexts(result, 1), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(first->InsertField(1, "wstawione")->GetText(), "wstawione");
    EXPECT_EQ(first->GetField(1)->GetText(), "wstawione");
    // A negative position appends, as it does for InsertColumn.
    const TSelectField* last = first->InsertField(-1, "koniec");
    EXPECT_EQ(first->IndexOf(last), first->GetFieldCount() - 1);
}

TEST(SelectResultTest, FieldsReadTheirTextAsTypedValues)
{
    TSelectResult result;
    result.InsertColumn(0, 1, ctVarchar, "");
    TSelectRecord& record = *result.NewRecord();
    // The plain auto return type drops the reference, so each call gives a copy of the new field.
    // The record meanwhile collects all the fields, though the result has a single column.
    const auto field = [&record](const char* text) { return *record.AddField(text); };

    EXPECT_EQ(field("-12").AsInteger(), -12);
    EXPECT_EQ(field("").AsInteger(), 0);
    EXPECT_EQ(field("4294967295").AsUnsigned(), 4294967295u);
    EXPECT_DOUBLE_EQ(field("12.50").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(field("").AsFloat(), 0.0);
    // The decimal separator is a point; a comma raises an error instead of being cut off at 12.
    EXPECT_THROW(field("12,50").AsFloat(), EConvertError);
    EXPECT_TRUE(field("1").AsBoolean());
    EXPECT_FALSE(field("0").AsBoolean());
    EXPECT_DOUBLE_EQ(field("2024-02-29").AsDate(), *TryEncodeDate(2024, 2, 29));
    // An incomplete date gives 0 and does not throw, unlike a malformed number.
    EXPECT_DOUBLE_EQ(field("2024-02").AsDate(), 0.0);
    // Times are fractions of a day: 6 of 24 hours is 0.25, and 18 of 24 adds 0.75 to the day
    // number.
    EXPECT_DOUBLE_EQ(field("06:00:00").AsTime(), 0.25);
    EXPECT_DOUBLE_EQ(field("2024-02-29 18:00:00").AsDateTime(), *TryEncodeDate(2024, 2, 29) + 0.75);
    EXPECT_EQ(field("Żółw").AsUtf8(), "Żółw");
    EXPECT_TRUE(field("").IsEmpty());
    EXPECT_FALSE(field(" ").IsEmpty());
}

TEST(SelectResultTest, LoadsFromParallelLists)
{
    TSelectResult result;
    // The values run record by record, so six values over three columns make two records: the
    // first three, then "x", "" and "7".
    result.LoadFromLists({"1", "2", "3"}, {"Nazwa", "Uwagi", "Ilość"}, {"6", "10", "2"},
                         {"a\nb", "c\rd\r\ne\n", "1\n", "x", "", "7"});
    ASSERT_EQ(result.GetColumnCount(), 3);
    EXPECT_EQ(result.GetColumnAlias(2), "Ilość");
    EXPECT_EQ(result.GetColumnType(1), static_cast<std::uint32_t>(ctText));
    ASSERT_EQ(result.GetRecordCount(), 2);
    EXPECT_EQ(result.GetRecord(0)->GetField(0)->GetText(), "a\r\nb");
    // A lone CR and a lone LF each become CR LF, while the pair already present is not doubled.
    EXPECT_EQ(result.GetRecord(0)->GetField(1)->GetText(), "c\r\nd\r\ne\r\n");
    // Only the text columns get their line breaks mended.
    EXPECT_EQ(result.GetRecord(0)->GetField(2)->GetText(), "1\n");
    EXPECT_EQ(result.GetRecord(1)->GetField(2)->GetText(), "7");

    const std::vector<std::string> before = Written(result);
    const std::vector<std::string> one = {"1"};
    const std::vector<std::string> two = {"1", "2"};
    // Four refusals: no columns at all, fewer aliases than symbols, fewer types than symbols, and
    // three values that do not divide into records of two. None of them may touch the result
    // loaded before.
    EXPECT_THROW(result.LoadFromLists({}, {}, {}, {}), EInvalidResponse);
    EXPECT_THROW(result.LoadFromLists(two, one, two, two), EInvalidResponse);
    EXPECT_THROW(result.LoadFromLists(two, two, one, two), EInvalidResponse);
    EXPECT_THROW(result.LoadFromLists(two, two, two, {"1", "2", "3"}), EInvalidResponse);
    EXPECT_EQ(Written(result), before);

    // No values at all is valid, since zero divides by any number of columns, and the load
    // replaces the earlier content.
    result.LoadFromLists(one, {"A"}, one, {});
    EXPECT_EQ(result.GetColumnCount(), 1);
    EXPECT_EQ(result.GetRecordCount(), 0);
}

} // namespace
