/*
 * Exercises the CSV exchange from date patterns and number texts up to complete exports and
 * imports. The plain tests use a local catalogue each. The fixtures add a recording connection: a
 * test queues the server's reply first, runs the exchange, then inspects both the result and the
 * request that was sent. Expected lines are spelled out byte by byte, so they also pin quoting,
 * line breaks and the charset conversion.
 */
#include "shared/datacore/csv/CsvDateFormat.h"
#include "shared/datacore/csv/CsvExchangeUtility.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/Errors.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Datacore;
using DatacoreTest::TRecordingConnection;
using Fields = std::vector<TRequest::TField>;
using Ids = std::vector<unsigned>;
using Lines = std::vector<std::string>;

namespace {

// A date-time is the sum of its date and time parts. Both encoders' results are dereferenced
// unchecked, so the arguments must form a real date and time.
Velmocommons::TDateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second, int ms)
{
    return *Velmocommons::TryEncodeDate(year, month, day) +
           *Velmocommons::TryEncodeTime(hour, minute, second, ms);
}

TEST(CsvExchangeTest, DatePatterns)
{
    // Month, day, minute and second all differ, so a swapped field shows, and each has one digit,
    // so missing zero padding shows too.
    const Velmocommons::TDateTime value = MakeDateTime(2024, 3, 5, 14, 7, 9, 45);
    struct Case
    {
        const char* pattern;
        const char* text;
    };
    // In "MM hh MM ss MM" the first MM is the month 03, the second follows an hour and gives the
    // minutes 07, and the third follows seconds and is the month again. In "YYYYY" the first four
    // letters form the year and the fifth is copied.
    const Case cases[] = {
        {"YYYYMMDD", "20240305"},
        {"DD.MM.YYYY", "05.03.2024"},
        {"mm/dd/yy", "03/05/24"},
        {"YYYY-MM-DD", "2024-03-05"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        // Right after an hour MM means minutes, also across separators.
        {"hh:mm:ss.zzz", "14:07:09.045"},
        {"MM hh MM ss MM", "03 14 07 09 03"},
        {"YYYY-MM-DDThh:nn:ss", "2024-03-05T14:07:09"},
        // Letters that form no pattern are copied.
        {"D-M-Y h", "D-M-Y h"},
        {"YYYYY", "2024Y"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatCsvDateTime(c.pattern, value), c.text);
    }
}

TEST(CsvExchangeTest, FloatsInPositionalNotation)
{
    TCsvExchangeUtility catalogue;
    // The separator is an argument of FloatToCsvText, so the catalogue's settings play no part; it
    // is needed only to create the item.
    const TCsvExchangeItem& item = *catalogue.AddItem(16);
    struct Case
    {
        double value;
        char separator;
        const char* text;
    };
    // The cases cover rounding to 15 digits, a zero without decimals, and magnitudes such as 1e20
    // and 1.5e-7 that general number formatting would tend to write with an exponent.
    const Case cases[] = {
        {-1234.5, ',', "-1234,5"},
        {1234.5, '.', "1234.5"},
        {0.1 + 0.2, '.', "0.3"},
        {0, ',', "0"},
        {1e20, ',', "100000000000000000000"},
        {1.5e-7, ',', "0,00000015"},
        {-2.0 / 3.0, '.', "-0.666666666666667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(item.FloatToCsvText(c.value, c.separator), c.text);
    }
    EXPECT_THROW(item.FloatToCsvText(std::nan(""), ','), Velmocommons::EConvertError);
    EXPECT_THROW(item.FloatToCsvText(-std::numeric_limits<double>::infinity(), ','),
                 Velmocommons::EConvertError);
}

TEST(CsvExchangeTest, Selection)
{
    TCsvExchangeUtility catalogue;
    TCsvExchangeItem& item = *catalogue.AddItem(16);
    EXPECT_EQ(&item.Owner(), &catalogue);
    EXPECT_TRUE(item.IsSelectionEmpty());

    item.SelectColumn(7);
    // Selecting a column again neither adds it twice nor moves it.
    item.SelectColumn(7);
    TColsRange set;
    set.Include(9);
    set.Include(3);
    set.Include(7);
    // The set yields 3, 7, 9; since 7 is already selected, 3 and 9 are appended behind it.
    item.SelectColumns(set);
    EXPECT_EQ(item.SelectedColumns, (Ids{7, 3, 9}));
    item.DeselectColumn(3);
    // Deselecting a column that is not selected has no effect.
    item.DeselectColumn(42);
    EXPECT_EQ(item.SelectedColumns, (Ids{7, 9}));
    EXPECT_TRUE(item.IsColumnSelected(9));
    EXPECT_FALSE(item.IsColumnSelected(3));

    // The second 30 is ignored and the others keep their order of insertion.
    item.PossibleColumns.Add(30).Add(10).Add(30).Add(20);
    EXPECT_EQ(item.PossibleColumns.Values(), (Ids{30, 10, 20}));
    // Replaces the earlier selection of 7 and 9 instead of adding to it.
    item.SelectAllColumns();
    EXPECT_EQ(item.SelectedColumns, (Ids{10, 20, 30}));
    item.ClearSelection();
    EXPECT_TRUE(item.IsSelectionEmpty());

    item.SetQueryParameters({"2024", "A"});
    EXPECT_EQ(item.QueryParameters, (Lines{"2024", "A"}));
}

// Wraps object texts in a document. An object may be a single string, since the lines are joined
// before parsing; the root name can be changed to build a document that must be refused.
Lines Capabilities(const std::vector<std::string>& objects, std::string_view root = "csvcapabilities")
{
    Lines lines{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<" + std::string(root) + ">"};
    lines.insert(lines.end(), objects.begin(), objects.end());
    lines.push_back("</" + std::string(root) + ">");
    return lines;
}

TEST(CsvExchangeTest, ReadCapabilities)
{
    TCsvExchangeUtility catalogue;
    // Of the six elements the first and the last become entries. The "other" element is complete
    // inside, but is passed over for its name.
    const Lines document = Capabilities({
        "<object><type>16</type><import>1</import><export>0</export><query>18</query>"
        "<possiblecolumns>5;5;7</possiblecolumns><selectedcolumns>7;9;7</selectedcolumns><note>x</note></"
        "object>",
        // Dropped: no query, no possible columns, no type.
        "<object><type>17</type><query>0</query><possiblecolumns>1</possiblecolumns></object>",
        "<object><type>17</type><query>19</query><possiblecolumns></possiblecolumns></object>",
        "<object><query>19</query><possiblecolumns>1</possiblecolumns></object>",
        "<other><type>17</type><query>19</query><possiblecolumns>1</possiblecolumns></other>",
        // A later element overwrites an earlier one; missing flags are false.
        "<object><type>28</type><type>45</type><query>50</query><possiblecolumns>2;1</possiblecolumns></"
        "object>",
    });
    ASSERT_TRUE(catalogue.ReadCapabilities(document));
    EXPECT_TRUE(catalogue.CapabilitiesLoaded);
    ASSERT_EQ(catalogue.GetItemCount(), 2);
    const TCsvExchangeItem& first = *catalogue.GetItem(0);
    EXPECT_EQ(first.ObjectType, 16);
    EXPECT_TRUE(first.ImportAllowed);
    EXPECT_FALSE(first.ExportAllowed);
    EXPECT_EQ(first.QueryId, 18u);
    // From "5;5;7": the repeated id is kept once.
    EXPECT_EQ(first.PossibleColumns.Values(), (Ids{5, 7}));
    // From "7;9;7": the repeat is dropped, while 9 stays selected although it is not among the
    // possible columns.
    EXPECT_EQ(first.SelectedColumns, (Ids{7, 9}));
    const TCsvExchangeItem& second = *catalogue.GetItem(1);
    EXPECT_EQ(second.ObjectType, 45);
    // The object has no import or export element, and the reader's false replaces the true that a
    // new item starts with.
    EXPECT_FALSE(second.ImportAllowed);
    EXPECT_FALSE(second.ExportAllowed);
    EXPECT_EQ(second.PossibleColumns.Values(), (Ids{2, 1}));
    EXPECT_TRUE(second.SelectedColumns.empty());

    // Documents that are refused leave the catalogue as it was.
    const Lines refused[] = {
        Capabilities({}, "CSVCapabilities"),
        Lines{"<csvcapabilities><object>"},
        Lines{},
        Capabilities(
            {"<object><type>16</type><query>18</query><possiblecolumns>1;x2.5</possiblecolumns></object>"}),
    };
    for (const Lines& lines : refused) {
        SCOPED_TRACE(lines.empty() ? "" : lines.back());
        // The fresh catalogue shows that a refusal does not set the flag; the filled one shows
        // that its two entries survive.
        TCsvExchangeUtility fresh;
        EXPECT_FALSE(fresh.ReadCapabilities(lines));
        EXPECT_FALSE(fresh.CapabilitiesLoaded);
        EXPECT_FALSE(catalogue.ReadCapabilities(lines));
        EXPECT_EQ(catalogue.GetItemCount(), 2);
    }

    // A valid document without entries still counts as read; clearing keeps the flag.
    ASSERT_TRUE(catalogue.ReadCapabilities(Capabilities({})));
    EXPECT_EQ(catalogue.GetItemCount(), 0);
    catalogue.Clear();
    EXPECT_TRUE(catalogue.CapabilitiesLoaded);
}

TEST(CsvExchangeTest, CapabilitiesRoundTripDropsIncompleteEntries)
{
    TCsvExchangeUtility server;
    TCsvExchangeItem& kept = *server.AddItem(16);
    kept.QueryId = 18;
    kept.ImportAllowed = false;
    kept.PossibleColumns.Add(3).Add(1);
    kept.SelectColumn(1);
    // Column 99 is not among the possible ones, yet it must come through the XML.
    kept.SelectColumn(99);
    // Parameters have no element in the XML, so the client's entry ends up without them.
    kept.SetQueryParameters({"x"});
    server.AddItem(17)->PossibleColumns.Add(1); // query 0
    TCsvExchangeItem& noColumns = *server.AddItem(18);
    // This entry has a query but no possible columns, so it is written and then dropped by the
    // reader.
    noColumns.QueryId = 5;

    Lines lines;
    server.WriteCapabilities(lines);
    EXPECT_EQ(lines[7], "\t\t<possiblecolumns>3;1</possiblecolumns>");
    EXPECT_EQ(lines[8], "\t\t<selectedcolumns>1;99</selectedcolumns>");
    EXPECT_EQ(lines[2 + 8 * 2 + 5], "\t\t<possiblecolumns></possiblecolumns>");

    TCsvExchangeUtility client;
    ASSERT_TRUE(client.ReadCapabilities(lines));
    // Three entries were written, but only the first has a query and possible columns.
    ASSERT_EQ(client.GetItemCount(), 1);
    const TCsvExchangeItem& read = *client.GetItem(0);
    EXPECT_EQ(read.ObjectType, 16);
    EXPECT_EQ(read.QueryId, 18u);
    EXPECT_FALSE(read.ImportAllowed);
    EXPECT_TRUE(read.ExportAllowed);
    EXPECT_EQ(read.PossibleColumns, kept.PossibleColumns);
    EXPECT_EQ(read.SelectedColumns, kept.SelectedColumns);
    EXPECT_TRUE(read.QueryParameters.empty());
}

// An export and an import as the CSV window sends them, through a recording connection.
class CsvRequestTest : public ::testing::Test
{
protected:
    // The order is fixed: the id and parameters must be set before Select sends the query, and the
    // result is there to be written only afterwards. If Select throws, the lines stay untouched.
    void ExportTo(const TCsvExchangeItem& item, Lines& lines)
    {
        TSelectQuery query;
        item.PrepareExportQuery(query);
        connection.Select(query);
        item.WriteExportLines(query.result, lines);
    }
    // Sends the request and reads the count from the reply text. A refusal by the server and a
    // malformed count both reach the test as exceptions.
    int ImportFrom(const TCsvExchangeItem& item, const Lines& lines)
    {
        return TCsvExchangeItem::ImportedCount(connection.Text(item.ImportRequest(lines)));
    }

    TRecordingConnection connection;
    TCsvExchangeUtility catalogue;
};

// A query's reply: columns of every kind that an export transforms, and rows with empty and
// multi-line values. Column 642 of the selection below is not in it.
Lines ExportReply(bool withRows = true)
{
    // The values of a record follow the order of these columns. That order differs from the
    // selection in CsvExportTest, where 1757 comes first, so an export has to look fields up by
    // symbol.
    Lines lines{R"(<?xml version="1.0" encoding="UTF-8"?>)",
                "<select>",
                "<columns>",
                R"(<column symbol="1793" alias="Numer" type="6" />)",
                R"(<column symbol="1795" alias="Data wystawienia" type="8" />)",
                R"(<column symbol="1766" alias="Wystawiono" type="7" />)",
                R"(<column symbol="1767" alias="Godzina" type="9" />)",
                R"(<column symbol="2703" alias="Netto" type="5" />)",
                R"(<column symbol="1805" alias="Kurs" type="4" />)",
                R"(<column symbol="1801" alias="Uwagi&#13;&#10;do dokumentu" type="10" />)",
                R"(<column symbol="2766" alias="Odbiorca" type="6" />)",
                R"(<column symbol="1757" alias="Pozycje" type="2" />)",
                "</columns>"};
    if (withRows) {
        // Line breaks are written as character references because an XML parser turns a literal
        // one inside an attribute into a space. The second record pairs empty values, which must
        // give empty fields, with zeros, which must not.
        const Lines rows = {"<record>",
                            R"(<fld value="FV 1/2024" />)",
                            R"(<fld value="2024-03-05" />)",
                            R"(<fld value="2024-03-05 14:07:09" />)",
                            R"(<fld value="08:30:00" />)",
                            R"(<fld value="1234.500000" />)",
                            R"(<fld value="4.3125" />)",
                            R"(<fld value="Pierwsza&#13;&#10;druga&#10;trzecia" />)",
                            R"(<fld value="Łódź, &quot;Zakład&quot;&#13;&#10;Sp. z o.o." />)",
                            R"(<fld value="-3" />)",
                            "</record>",
                            "<record>",
                            R"(<fld value="FV 2/2024" />)",
                            R"(<fld value="" />)",
                            R"(<fld value="" />)",
                            R"(<fld value="" />)",
                            R"(<fld value="0.000000" />)",
                            R"(<fld value="" />)",
                            R"(<fld value="" />)",
                            R"(<fld value="Kowalski; Jan" />)",
                            R"(<fld value="0" />)",
                            "</record>"};
        lines.insert(lines.end(), rows.begin(), rows.end());
    }
    lines.push_back("</select>");
    return lines;
}

class CsvExportTest : public CsvRequestTest
{
protected:
    CsvExportTest()
    {
        item.QueryId = 52;
        item.SetQueryParameters({"2024-01-01", "2024-12-31"});
        // The order here is the expected field order. Column 642 is missing from the reply, so ten
        // selected columns give nine fields per line.
        for (const unsigned column : {1757u, 1793u, 642u, 1795u, 1766u, 1767u, 2703u, 1805u, 1801u, 2766u})
            item.SelectColumn(column);
    }

    Lines Export(const Lines& reply)
    {
        // The reply has to be queued before ExportTo sends the query.
        connection.client.AddReply(reply);
        Lines lines;
        ExportTo(item, lines);
        return lines;
    }

    // The catalogue is a base class member and so exists before this initialiser runs; the
    // constructor body then fills the entry. The catalogue owns it, which is why a reference is
    // enough.
    TCsvExchangeItem& item = *catalogue.AddItem(32);
};

TEST_F(CsvExportTest, DefaultSettings)
{
    const Lines lines = Export(ExportReply());
    ASSERT_EQ(connection.client.posts.size(), 1u);
    // The parameters are sent under their positions, "0" and "1". The item supplies just the id
    // and the parameters; the ordering fields come from the query object.
    EXPECT_EQ(connection.client.LastRequest().Fields(), (Fields{{"action", "3"},
                                                                {"query", "52"},
                                                                {"0", "2024-01-01"},
                                                                {"1", "2024-12-31"},
                                                                {"ascending", "1"},
                                                                {"orderbyindex", "1"}}));
    // In the multi-line text column the CR LF becomes a space, while the lone LF stays and makes
    // the field quoted. The Odbiorca column has another type, so its CR LF is kept; its inner
    // quotes are doubled. "Kowalski; Jan" needs no quotes while the separator is a comma.
    const Lines expected = {
        "Pozycje,Numer,Data wystawienia,Wystawiono,Godzina,Netto,Kurs,Uwagi do dokumentu,Odbiorca",
        "-3,FV 1/2024,20240305,20240305 14:07:09.000,08:30:00.000,1234.500000,4.3125,"
        "\"Pierwsza druga\ntrzecia\",\"Łódź, \"\"Zakład\"\"\r\nSp. z o.o.\"",
        "0,FV 2/2024,,,,0.000000,,,Kowalski; Jan",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(CsvExportTest, CustomSettings)
{
    catalogue.FieldSeparator = ';';
    catalogue.DecimalSeparator = ',';
    catalogue.DateFormat = "DD.MM.YYYY";
    // Here mm follows an hour and so means minutes: 14:07:09 is written as "14:07".
    catalogue.TimeFormat = "hh:mm";
    catalogue.Encoding = 11; // Windows-1250
    catalogue.IncludesHeaders = false;
    catalogue.FlattenMultiLineText = false;
    const Lines lines = Export(ExportReply());
    // No header now, so two lines. With ";" as separator the decimal commas need no quotes, but
    // "Kowalski; Jan" does. The byte strings are split after some escapes because a following "d"
    // or "a" would be read as a further hex digit.
    const Lines expected = {
        "-3;FV 1/2024;05.03.2024;05.03.2024 14:07;08:30;1234,500000;4,3125;"
        "\"Pierwsza\r\ndruga\ntrzecia\";\"\xA3\xF3"
        "d\x9F, \"\"Zak\xB3"
        "ad\"\"\r\nSp. z o.o.\"",
        "0;FV 2/2024;;;;0,000000;;;\"Kowalski; Jan\"",
    };
    EXPECT_EQ(lines, expected);

    // A pattern of its own makes the date-time column independent of DateFormat and TimeFormat.
    // Those are cleared next, so the date and time columns fall back to "yyyy-mm-dd" and
    // "hh:nn:ss.zzz".
    catalogue.DateTimeFormat = "YYYY/MM/DD hh.nn";
    catalogue.TimeFormat.clear();
    catalogue.DateFormat.clear();
    const Lines defaults = Export(ExportReply());
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_TRUE(defaults[0].starts_with("-3;FV 1/2024;2024-03-05;2024/03/05 14.07;08:30:00.000;"))
        << defaults[0];
}

TEST_F(CsvExportTest, NothingToExport)
{
    // An empty result still gets its header.
    EXPECT_EQ(
        Export(ExportReply(false)),
        (Lines{"Pozycje,Numer,Data wystawienia,Wystawiono,Godzina,Netto,Kurs,Uwagi do dokumentu,Odbiorca"}));

    // The query's errors reach the caller, with the lines added so far kept.
    Lines lines{"earlier"};
    // A failure reply has three lines: the word FAIL, the error code and the message.
    connection.client.AddReply({"FAIL", std::to_string(Protocol::ERROR_DBQUERY_FAILED), "Błąd zapytania"});
    EXPECT_THROW(ExportTo(item, lines), EDatabaseError);
    // A reply without columns is refused before anything is written, so not even a header is added
    // to the lines.
    connection.client.AddReply({"<select><columns></columns></select>"});
    EXPECT_THROW(ExportTo(item, lines), EInvalidResponse);
    EXPECT_EQ(lines, Lines{"earlier"});
}

TEST_F(CsvExportTest, ImportSendsTheExportedLines)
{
    catalogue.FieldSeparator = ';';
    catalogue.DecimalSeparator = ',';
    catalogue.DateFormat = "DD.MM.YYYY";
    catalogue.Encoding = 11;
    catalogue.ImportMode = 4;
    const Lines lines = Export(ExportReply());
    // The header and the two records; line breaks inside quoted values do not split a line.
    ASSERT_EQ(lines.size(), 3u);

    // Queued after the export, since the connection is shared and each exchange uses up one reply.
    connection.client.AddReply({"2"});
    EXPECT_EQ(ImportFrom(item, lines), 2);
    // Each line, the last included, ends with CR LF in the data, while breaks inside quoted fields
    // stay as exported. The headers field is present with an empty value.
    const Fields expected = {
        {"action", "15"},
        {"objecttype", "32"},
        {"columns", "1757;1793;642;1795;1766;1767;2703;1805;1801;2766"},
        {"csvfieldseparator", ";"},
        {"csvdecimalseparator", ","},
        {"csvdateformat", "DD.MM.YYYY"},
        {"csvimportmode", "4"},
        {"csvincludesheaders", ""},
        {"csvcharset", "Windows-1250"},
        // The exported Windows-1250 bytes as they are: "\xA3\xF3" "d\x9F" is "Łódź", "\xB3" "ł".
        {"csvdata",
         "Pozycje;Numer;Data wystawienia;Wystawiono;Godzina;Netto;Kurs;Uwagi do dokumentu;Odbiorca\r\n"
         "-3;FV 1/2024;05.03.2024;05.03.2024 14:07:09.000;08:30:00.000;1234,500000;4,3125;"
         "\"Pierwsza druga\ntrzecia\";\"\xA3\xF3" "d\x9F, \"\"Zak\xB3" "ad\"\"\r\nSp. z o.o.\"\r\n"
         "0;FV 2/2024;;;;0,000000;;;\"Kowalski; Jan\"\r\n"},
    };
    EXPECT_EQ(connection.client.LastRequest().Fields(), expected);

    // Without headers the field is left out altogether; defaults otherwise.
    TCsvExchangeUtility defaults;
    // This catalogue has settings of its own, so the changes made to the fixture's catalogue above
    // do not reach it.
    defaults.IncludesHeaders = false;
    TCsvExchangeItem& products = *defaults.AddItem(17);
    products.SelectColumn(462);
    products.SelectColumn(463);
    // Blanks around the count are trimmed, and zero imported rows is a valid answer.
    connection.client.AddReply({" 0 "});
    EXPECT_EQ(ImportFrom(products, {"Młotek,M-1"}), 0);
    EXPECT_EQ(connection.client.LastRequest().Fields(), (Fields{{"action", "15"},
                                                                {"objecttype", "17"},
                                                                {"columns", "462;463"},
                                                                {"csvfieldseparator", ","},
                                                                {"csvdecimalseparator", "."},
                                                                {"csvdateformat", "YYYYMMDD"},
                                                                {"csvimportmode", "1"},
                                                                {"csvcharset", "UTF-8"},
                                                                {"csvdata", "Młotek,M-1\r\n"}}));
}

TEST_F(CsvExportTest, ImportReplies)
{
    connection.client.AddReply(
        {"FAIL", std::to_string(Protocol::ERROR_CSV_INVALID_COLUMN_COUNT), "Nieprawidłowa liczba kolumn"});
    try {
        ImportFrom(item, {"a"});
        // Reached only if nothing was thrown; it records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (const EDatabaseError& error) {
        // The server's error code must arrive unchanged in the exception.
        EXPECT_EQ(error.Code(), Protocol::ERROR_CSV_INVALID_COLUMN_COUNT);
    }
    // None of these is a count: a word, an empty reply, digits followed by letters, a negative
    // number, and a number too large for an int.
    for (const Lines& reply : {Lines{"OK"}, Lines{}, Lines{"12abc"}, Lines{"-1"}, Lines{"99999999999"}}) {
        SCOPED_TRACE(reply.empty() ? "" : reply[0]);
        connection.client.AddReply(reply);
        EXPECT_THROW(ImportFrom(item, {"a"}), EInvalidResponse);
    }
}

} // namespace
