// Predefined select queries (ActionSelectQuery) over HTTP: the select result XML (golden file next to
// this test; KV_UPDATE_GOLDEN=1 rewrites it), parameters, ordering, row windows and refusals.
#include "testsupport/files/TestFiles.h"
#include "testsupport/server/DataRequestSupport.h"

#include "shared/datacore/requests/SelectResult.h"

using namespace ServerTest;

namespace {

// Line breaks, quotes, markup characters, a tab and Polish letters.
const std::string TrickyText =
    "linia 1\r\nlinia 2\n\"cytat\" 'x' <b>&amp; & \ttab\rZażółć gęślą jaźń ĄĘŁŃÓŚŹŻ";

// Adds an admin and a clerk session to the data server fixture. Tests send a form through Select,
// then either compare the reply's lines or read them back with TSelectResult.
class ServerSelectQueryTest : public DataServerFixture
{
protected:
    void SetUp() override
    {
        DataServerFixture::SetUp();
        FAdmin = LoginAs("admin");
        FClerk = LoginAs("clerk");
    }

    // The fields are appended as they stand, so they begin with "&" and are already URL-encoded:
    // "%3B" for a semicolon, "%25" for a percent sign.
    std::vector<std::string> Select(const std::string& session, const std::string& fields)
    {
        return Request(ActionForm(Protocol::ActionSelectQuery) + "&sessionid=" + session + fields);
    }

    // The names a query 2 reply holds, in order, joined by ",".
    static std::string Names(const std::vector<std::string>& reply)
    {
        Datacore::TSelectResult result;
        // An unreadable reply is returned as a text instead of failing here, so the caller's
        // comparison shows it beside the expected names.
        if (!result.ReadXmlText(JoinStrings(reply))) {
            return "not a select result: " + testing::PrintToString(reply);
        }
        std::string names;
        for (int i = 0; i < result.GetRecordCount(); ++i) {
            // Fields count from 0, and query 2 returns the id first, so field 1 is the name.
            names += (i == 0 ? "" : ",") + result.GetRecord(i)->GetField(1)->GetText();
        }
        return names;
    }

    // Puts back the line ends that the list of reply lines lacks, after the last line too, as the
    // golden file comparison needs them.
    static std::string JoinStrings(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    }

    // The rows of the golden file: every kind of stored value.
    void AddGoldenFileRows() const
    {
        // The first row fills every column, with 4000000000 lying beyond a signed 32-bit integer.
        // The second brings NULL and an empty text, the third zeros, a text where seconds are
        // expected and a time past the end of the day.
        Sql("INSERT INTO tb_dataitems VALUES (1, 'Młotek \"duży\" <b>&', 'K-1', 1, -5, 4000000000, 0.25, "
            "'12.5000', "
            "1735689599, 1735603200, 3661, 'linia 1' || char(13, 10) || 'linia 2' || char(9) || 'ąęłńóśźż', "
            "x'00ff41', 200, 65535);"
            "INSERT INTO tb_dataitems (id, name, created, due, at) VALUES (2, 'Pusty', NULL, '', NULL);"
            "INSERT INTO tb_dataitems (id, name, created, due, at) VALUES (3, 'Zera', 0, 'abc', 90000);");
    }

    void AddNames(std::initializer_list<const char*> names) const
    {
        for (const char* name : names) {
            // The name goes into the statement unescaped, so it must not hold an apostrophe. The
            // ids follow the order of the list, which the ordering test relies on.
            Sql("INSERT INTO tb_dataitems (name) VALUES ('" + std::string(name) + "')");
        }
    }

    std::string FAdmin;
    std::string FClerk;
};

} // namespace

TEST_F(ServerSelectQueryTest, EveryKindOfValueAsTheGoldenFileHoldsIt)
{
    AddGoldenFileRows();
    const std::vector<std::string> reply = Select(FClerk, "&query=1");
    const std::string text = JoinStrings(reply);
    TestSupport::ExpectMatchesGoldenFile(text, TestSupport::SourceFolder() + "/ServerSelectQueryTest.golden.xml");

    // The client's reader takes it back.
    Datacore::TSelectResult result;
    result.ReadXml(text);
    // The counts are asserted, not just expected, because the lines below reach for column 10 and
    // record 0.
    ASSERT_EQ(result.GetColumnCount(), 16);
    ASSERT_EQ(result.GetRecordCount(), 3);
    EXPECT_EQ(result.GetColumnAlias(10), "Uwagi \"&\" <opis>");
    // The 10 in the call is the column's index from 0, the 10u its type code.
    EXPECT_EQ(result.GetColumnType(10), 10u);
    EXPECT_EQ(result.GetRecord(0)->GetField(1)->GetText(), "Młotek \"duży\" <b>&");
    // The row was stored with char(13, 10) and char(9); getting them back shows that the breaks
    // and the tab survive the XML.
    EXPECT_EQ(result.GetRecord(0)->GetField(10)->GetText(), "linia 1\r\nlinia 2\tąęłńóśźż");
}

TEST_F(ServerSelectQueryTest, AReplyWrittenIntoTheLastReplysRoomHoldsTheSameBytes)
{
    // The first reply of query 1 is large; the next ones reserve its size and hold less.
    AddGoldenFileRows();
    // The recursion yields 1 to 500, so the added ids are 101 to 600 and the deletion below leaves
    // just the three golden rows.
    Sql("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 500) "
        "INSERT INTO tb_dataitems (id, name) SELECT 100 + v, 'Wiersz ' || v FROM n");
    // Makes sure the first reply really is much larger than the next; otherwise the test would
    // prove nothing about reused room.
    ASSERT_GT(JoinStrings(Select(FClerk, "&query=1")).size(), 50000u);
    Sql("DELETE FROM tb_dataitems WHERE id >= 100");
    const std::vector<std::string> reply = Select(FClerk, "&query=1");
    TestSupport::ExpectMatchesGoldenFile(JoinStrings(reply), TestSupport::SourceFolder() + "/ServerSelectQueryTest.golden.xml");
    // This request follows a small reply instead of a large one and must still give the same
    // lines.
    EXPECT_EQ(Select(FClerk, "&query=1"), reply);
}

TEST_F(ServerSelectQueryTest, TextComesBackUnchanged)
{
    // As a bound parameter and as a stored value alike.
    Sql("INSERT INTO tb_dataitems (id, name, note) VALUES (1, 'x', '" + EscapeSqlQuotes(TrickyText) + "')");
    // Query 3 returns its parameter in column 0, query 1 the stored note in column 10; both give
    // one record.
    for (const auto& [fields, column] :
         {std::pair{"&query=3" + Field("0", TrickyText), 0}, std::pair{std::string("&query=1"), 10}}) {
        SCOPED_TRACE(column);
        const std::vector<std::string> reply = Select(FClerk, fields);
        Datacore::TSelectResult result;
        ASSERT_TRUE(result.ReadXmlText(JoinStrings(reply))) << testing::PrintToString(reply);
        ASSERT_EQ(result.GetRecordCount(), 1);
        EXPECT_EQ(result.GetRecord(0)->GetField(column)->GetText(), TrickyText);
        // One line per element: the breaks travel as character references.
        EXPECT_EQ(reply.size(), 2 * static_cast<std::size_t>(result.GetColumnCount()) + 7);
    }
}

// Parameters are named 0, 1, 2 and so on, and reading stops at the first gap: "&0=a&1=b&3=d"
// passes a and b but drops d, and "&1=b" passes nothing. Those not passed come back as empty
// texts.
TEST_F(ServerSelectQueryTest, ParametersEndAtTheFirstMissingIndex)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {"", "", "", ""}},
        {"&0=a&1=b&3=d", {"a", "b", "", ""}},
        {"&1=b", {"", "", "", ""}},
        // A text field ends at a NUL; a control character cannot travel in XML.
        {"&0=%27%3B+DROP+TABLE+tb_dataitems%3B--&1=x%01%00y",
         {"'; DROP TABLE tb_dataitems;--", "x\uFFFD", "", ""}},
    };
    for (const auto& [fields, values] : cases) {
        SCOPED_TRACE(fields);
        Datacore::TSelectResult result;
        ASSERT_TRUE(result.ReadXmlText(JoinStrings(Select(FClerk, "&query=3" + fields))));
        ASSERT_EQ(result.GetRecordCount(), 1);
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i) {
            texts.push_back(result.GetRecord(0)->GetField(i)->GetText());
        }
        EXPECT_EQ(texts, values);
    }
    // The table still exists and can be counted, so the DROP TABLE text was handled as a value and
    // not run.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_dataitems"), std::vector<std::string>{"0"});
}

// A limit is written as offset, semicolon, count. Over the sorted names "1;2" skips alfa and takes
// bravo and charlie. A missing offset counts as 0, a missing count gives no rows, and an offset
// past the end gives an empty result, not an error.
TEST_F(ServerSelectQueryTest, OrderingAndRowWindows)
{
    AddNames({"delta", "alfa", "echo", "charlie", "bravo"});
    struct TCase
    {
        std::string fields;
        std::string names; // or the error code as "FAIL n"
    };
    // orderbyindex counts columns from 1, while orderbycol takes a column's symbol, such as 4002
    // for the name. Order is ascending unless ascending=0, which has no effect without a column to
    // order by. Malformed numbers and limits give 28, a well-formed position outside the columns
    // 35, and an unknown symbol 11.
    const TCase cases[] = {
        {"", "delta,alfa,echo,charlie,bravo"},
        {"&orderbyindex=2", "alfa,bravo,charlie,delta,echo"},
        {"&orderbyindex=2&ascending=0", "echo,delta,charlie,bravo,alfa"},
        {"&orderbyindex=2&ascending=1", "alfa,bravo,charlie,delta,echo"},
        {"&orderbycol=4002&ascending=0", "echo,delta,charlie,bravo,alfa"},
        // The column wins over the position.
        {"&orderbycol=4001&orderbyindex=2", "delta,alfa,echo,charlie,bravo"},
        {"&ascending=0", "delta,alfa,echo,charlie,bravo"},
        {"&orderbyindex=2&limit=1%3B2", "bravo,charlie"},
        {"&orderbyindex=2&limit=%3B2", "alfa,bravo"},
        {"&orderbyindex=2&limit=3%3B", ""},
        {"&orderbyindex=2&limit=20%3B10", ""},
        {"&limit=3", "FAIL 28"},
        {"&limit=1%3B2%3B3", "FAIL 28"},
        {"&limit=", "FAIL 28"},
        {"&limit=-1%3B2", "FAIL 28"},
        {"&limit=1%3Bx", "FAIL 28"},
        {"&limit=1+%3B2", "FAIL 28"},
        {"&limit=99999999999999999999%3B1", "FAIL 28"},
        {"&orderbyindex=2%3B+DROP+TABLE+tb_dataitems", "FAIL 28"},
        {"&orderbyindex=", "FAIL 28"},
        {"&orderbyindex=1.5", "FAIL 28"},
        // A column the result lacks is the request's mistake (before, a failed statement: 5).
        {"&orderbyindex=7", "FAIL 35"},
        {"&orderbyindex=0", "FAIL 35"},
        {"&orderbyindex=-1", "FAIL 35"},
        {"&orderbycol=4002+DESC", "FAIL 11"},
        {"&orderbycol=4090", "FAIL 11"},
        {"&orderbycol=0", "FAIL 11"},
        {"&orderbycol=5000", "FAIL 11"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.fields);
        // The encoded "%" is the parameter of query 2 and lets all five names through.
        const std::vector<std::string> reply = Select(FClerk, "&query=2&0=%25" + test.fields);
        const int code = ErrorCode(reply);
        // Code 0 means that the request succeeded, so one expected string can hold either the
        // names or the failure.
        EXPECT_EQ(code != 0 ? "FAIL " + std::to_string(code) : Names(reply), test.names);
    }
    // The five rows are still there after the case that carries DROP TABLE in its order position.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_dataitems"), std::vector<std::string>{"5"});
}

TEST_F(ServerSelectQueryTest, AnEmptyResultStillListsTheColumns)
{
    // The table is empty in this test, so no line stands between the end of the columns and the
    // end of the select. Clients can still learn the columns from such a reply.
    const std::vector<std::string> expected = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<select>",
        "<columns>",
        R"(<column symbol="4001" alias="Id" type="3" />)",
        R"(<column symbol="4002" alias="Nazwa" type="6" />)",
        "</columns>",
        "</select>",
    };
    EXPECT_EQ(Select(FClerk, "&query=2&0=nothing"), expected);
}

TEST_F(ServerSelectQueryTest, RefusalsAndFailures)
{
    // The viewer may run query 2 but not query 1; the reader may not run query 2.
    const std::string viewer = LoginAs("viewer");
    const std::string reader = LoginAs("reader");
    struct TCase
    {
        std::string session;
        std::string fields;
        int code;
    };
    // Privileges are answered before existence: for the unknown query 77 the clerk is told of
    // missing privileges, and just the admin learns that it does not exist. A query number that is
    // not a number is refused to the clerk in the same way, while one too large to hold is an
    // invalid parameter.
    const TCase cases[] = {
        {FClerk, "", ERROR_INVALID_REQUEST},
        {FClerk, "&query=77", ERROR_NO_PRIVILEGES},
        {FAdmin, "&query=77", ERROR_QUERY_DOESNT_EXIST},
        {FAdmin, "&query=4", ERROR_INVALID_QUERY_PARAMS},
        {FAdmin, "&query=5", ERROR_DBQUERY_FAILED},
        {FAdmin, "&query=10", ERROR_NO_DATA_FOUND},
        {FAdmin, "&query=11", ERROR_OPERATION_NOT_AVAILABLE},
        {FClerk, "&query=600", ERROR_NO_PRIVILEGES},
        {FAdmin, "&query=600", 0},
        {viewer, "&query=1", ERROR_NO_PRIVILEGES},
        {viewer, "&query=2&0=%25", 0},
        {reader, "&query=2&0=%25", ERROR_NO_PRIVILEGES},
        {FClerk, "&query=abc", ERROR_NO_PRIVILEGES},
        {FAdmin, "&query=99999999999999999999", ERROR_INVALID_REQUEST_PARAM},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.session + test.fields);
        const std::vector<std::string> reply = Select(test.session, test.fields);
        // Must stop the test here, because back() below is undefined on an empty reply.
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(ErrorCode(reply), test.code) << testing::PrintToString(reply);
        if (test.code == 0) {
            // The closing line shows that the result was written to its end, which the missing
            // error code alone does not.
            EXPECT_EQ(reply.back(), "</select>");
        }
    }
}
