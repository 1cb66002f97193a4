// The select reply written from a statement's rows is the data core's select result XML, byte for
// byte, for every kind of stored value.
#include "server/framework/actions/select/SelectReplyText.h"

#include "shared/datacore/requests/SelectResult.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velmoserver;

namespace {

using TConnection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using TStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The reply's text for the statement's rows.
std::string ReplyText(sqlite3* connection, const std::string& sql)
{
    sqlite3_stmt* prepared = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr), SQLITE_OK);
    const TStatement statement(prepared, &sqlite3_finalize);
    std::optional<TSelectReplyText> reply;
    for (int step = sqlite3_step(prepared);; step = sqlite3_step(prepared)) {
        // Built after the first step even when that step is SQLITE_DONE, as SelectQuery does, so a
        // result without rows still has its columns.
        if (!reply) {
            reply.emplace(prepared);
        }
        if (step != SQLITE_ROW) {
            EXPECT_EQ(step, SQLITE_DONE);
            return reply->Finish();
        }
        reply->AppendRow(prepared);
    }
}

// WriteXml gives lines without their endings, so each gets the CR LF that the reply text carries.
std::string JoinedLines(const Datacore::TSelectResult& result)
{
    std::vector<std::string> lines;
    result.WriteXml(lines);
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

class SelectReplyTextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &connection), SQLITE_OK);
        FConnection.reset(connection);
    }

    // The deleter has to be named at construction; it is not called while the pointer is null, so
    // a test whose SetUp failed to open a connection closes nothing.
    TConnection FConnection{nullptr, &sqlite3_close};
};

} // namespace

TEST_F(SelectReplyTextTest, RowsAreTheSelectResultsXml)
{
    // The same text that the SQL below assembles with char() calls and doubled single quotes; the
    // two must be changed together.
    const std::string tricky = "linia 1\r\nlinia 2\n\"cytat\" 'x' <b>&amp; & \ttab\rZażółć gęślą jaźń";
    const std::string sql =
        "SELECT v AS '12#Wartość <&\"x\">#6', n AS '13#Liczba#5', d AS '14#Data#8', t AS '15#Czas#9', "
        "s AS '16#Chwila#7', b AS '17#Plik#11', v AS 'bez etykiety' FROM (SELECT 1 AS k, '" +
        std::string("linia 1' || char(13, 10) || 'linia 2' || char(10) || '\"cytat\" ''x'' <b>&amp; & ' || "
                    "char(9) || 'tab' || char(13) || 'Zażółć gęślą jaźń") +
        "' AS v, 12.5 AS n, 1735689599 AS d, 3661 AS t, NULL AS s, x'00ff' AS b UNION ALL SELECT 2, NULL, -7, "
        "'', 90000, 0, 'tekst' UNION ALL SELECT 3, '', NULL, '2024', NULL, 253402300800, NULL) ORDER BY k";

    Datacore::TSelectResult expected;
    // Ids and types as the labels give them. The last label, 'bez etykiety', has no "#" and no
    // digits, so it stands for id 0, type 0 and an empty alias.
    const std::pair<std::uint32_t, std::uint32_t> columns[] = {{12, 6}, {13, 5}, {14, 8}, {15, 9},
                                                               {16, 7}, {17, 11}, {0, 0}};
    const std::string aliases[] = {"Wartość <&\"x\">", "Liczba", "Data", "Czas", "Chwila", "Plik", ""};
    for (int i = 0; i < 7; ++i) {
        expected.InsertColumn(i, columns[i].first, columns[i].second, aliases[i]);
    }
    // Row one: 1735689599 is the last second of 2024-12-31, 3661 seconds are 01:01:01, and a NULL
    // date-time is the zero date-time. Row two: an empty text is the zero date, 90000 is cut to
    // 86399 and so 23:59:59, and the text stored in the blob column is left out. Row three: '2024'
    // is read as seconds and falls on 1970-01-01, a NULL time is midnight, and 253402300800, one
    // second past the year 9999, reads as 0.
    const std::vector<std::vector<std::string>> rows = {
        {tricky, "12.5", "2024-12-31", "01:01:01", "1899-12-30 00:00:00", "", tricky},
        {"", "-7", "1899-12-30", "23:59:59", "1970-01-01 00:00:00", "", ""},
        {"", "", "1970-01-01", "00:00:00", "1970-01-01 00:00:00", "", ""},
    };
    for (const std::vector<std::string>& row : rows) {
        Datacore::TSelectRecord& record = *expected.NewRecord();
        for (const std::string& value : row) {
            record.AddField(value);
        }
    }
    EXPECT_EQ(ReplyText(FConnection.get(), sql), JoinedLines(expected));
}

TEST_F(SelectReplyTextTest, AnEmptyResultListsItsColumns)
{
    Datacore::TSelectResult expected;
    expected.InsertColumn(0, 1, 3, "Id");
    expected.InsertColumn(1, 2, 6, "Nazwa");
    // WHERE 0 lets no row through, so the first step already returns SQLITE_DONE and only the
    // column list is left to compare.
    EXPECT_EQ(ReplyText(FConnection.get(), "SELECT 1 AS '1#Id#3', 'a' AS '2#Nazwa#6' WHERE 0"), JoinedLines(expected));
}
