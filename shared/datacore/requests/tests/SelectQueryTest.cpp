/*
 * Checks which fields a select query sends, in what order, and what an execution does to its
 * result and events. Most tests queue a reply, run the query through connection.Select and compare
 * the request the client recorded, read with Sent(). The CSV form is checked on the built request
 * alone, without a post. A failed execution must leave the earlier result whole, which is tested
 * by comparing its XML before and after.
 */
#include "shared/datacore/requests/SelectQuery.h"

#include "shared/protocol/Errors.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Datacore;
using DatacoreTest::TRecordingConnection;

namespace {

using TFields = std::vector<TRequest::TField>;

// The values carry no column id; their place alone ties 17 to column 421 and the name to 422. The
// escaped ampersand shows that values are unescaped on reading.
const std::vector<std::string> OneRowReply = {
    R"(<?xml version="1.0" encoding="UTF-8"?>)",
    "<select>",
    "<columns>",
    R"(<column symbol="421" alias="Id" type="3" />)",
    R"(<column symbol="422" alias="Nazwa" type="6" />)",
    "</columns>",
    "<record>",
    R"(<fld value="17" />)",
    R"(<fld value="Kowalski &amp; syn" />)",
    "</record>",
    "</select>",
};

// The result as XML lines, so that columns and records can be compared in one step.
std::vector<std::string> ResultLines(const TSelectResult& result)
{
    std::vector<std::string> lines;
    result.WriteXml(lines);
    return lines;
}

class SelectQueryTest : public ::testing::Test
{
protected:
    const TFields& Sent() const { return connection.client.LastRequest().Fields(); }

    // Declared before the query, so it is built first and destroyed last.
    TRecordingConnection connection;
    TSelectQuery query;
};

TEST_F(SelectQueryTest, FreshQueryAsksForOrderingByTheFirstColumnAndReadsTheResult)
{
    const std::vector<std::string> parameters = {"2024-01-01", "Zażółć & co"};
    query.SetQueryId(12);
    query.SetParameters(&parameters);
    connection.client.AddReply(OneRowReply);
    connection.Select(query);

    // Parameters are named by their position, from "0", and come after the query id and before the
    // ordering.
    EXPECT_EQ(Sent(), (TFields{{"action", "3"},
                               {"query", "12"},
                               {"0", "2024-01-01"},
                               {"1", "Zażółć & co"},
                               {"ascending", "1"},
                               {"orderbyindex", "1"}}));
    // ASSERT, because GetRecord(0) is null for an empty result and the next lines use it.
    ASSERT_EQ(query.result.GetRecordCount(), 1);
    EXPECT_EQ(query.result.GetRecord(0)->FindFieldBySymbol(422)->GetText(), "Kowalski & syn");
    EXPECT_EQ(query.result.GetRecord(0)->GetField(0)->AsUnsigned(), 17u);
}

TEST_F(SelectQueryTest, OrderingAndRowWindowFields)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*setUp)(TSelectQuery&);
        // The fields expected after "action" and "query", which the cases have in common.
        TFields tail;
    };
    // The limit is the first row and the row count, joined by a semicolon, and is sent when either
    // is not 0: 100 and 0 gives "100;0", 0 and 0 gives no field. The window cases call Reset
    // first, since a fresh query would add its default ordering.
    const Case cases[] = {
        {"reset: no ordering", [](TSelectQuery& q) { q.Reset(); }, {}},
        {"by column",
         [](TSelectQuery& q) { q.SetOrderByColumn(1766); },
         {{"ascending", "1"}, {"orderbycol", "1766"}}},
        {"by column, descending",
         [](TSelectQuery& q) {
             q.SetOrderByColumn(1766);
             q.SetAscending(false);
         },
         {{"ascending", "0"}, {"orderbycol", "1766"}}},
        {"by index 0 sends the direction alone",
         [](TSelectQuery& q) { q.SetOrderByIndex(0); },
         {{"ascending", "1"}}},
        {"by index 3",
         [](TSelectQuery& q) { q.SetOrderByIndex(3); },
         {{"ascending", "1"}, {"orderbyindex", "3"}}},
        {"empty window",
         [](TSelectQuery& q) {
             q.Reset();
             q.SetLimit(0, 0);
         },
         {}},
        {"first fifty rows",
         [](TSelectQuery& q) {
             q.Reset();
             q.SetLimit(0, 50);
         },
         {{"limit", "0;50"}}},
        {"rows from 100 on",
         [](TSelectQuery& q) {
             q.Reset();
             q.SetLimit(100, 0);
         },
         {{"limit", "100;0"}}},
        {"the index column is for CSV only",
         [](TSelectQuery& q) {
             q.Reset();
             q.SetIndexColumn(421);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new query for each case, so that no setting carries over from the one before.
        TSelectQuery fresh;
        fresh.SetQueryId(7);
        c.setUp(fresh);
        connection.client.AddReply(OneRowReply);
        connection.Select(fresh);
        TFields expected = {{"action", "3"}, {"query", "7"}};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Sent(), expected);
    }
}

TEST_F(SelectQueryTest, CsvFormAsksForTheServersCsvWithItsIndexColumn)
{
    query.SetQueryId(30);
    query.SetIndexColumn(421);
    EXPECT_EQ(query.Request(true).Fields(), (TFields{{"action", "3"},
                                                     {"query", "30"},
                                                     {"ascending", "1"},
                                                     {"orderbyindex", "1"},
                                                     {"csv", ""},
                                                     {"indexcol", "421"}}));
    // The index column is for the CSV form only.
    EXPECT_EQ(query.Request(false).Fields(),
              (TFields{{"action", "3"}, {"query", "30"}, {"ascending", "1"}, {"orderbyindex", "1"}}));
    // 0 means no index column: "indexcol" is left out and "csv" becomes the last field.
    query.SetIndexColumn(0);
    EXPECT_EQ(query.Request(true).Fields().back(), (TRequest::TField{"csv", ""}));
}

TEST_F(SelectQueryTest, EventsRunAroundASuccessfulExecution)
{
    std::vector<std::string> calls;
    query.OnBeforeExecute = [&](TSelectQuery& q) {
        calls.push_back("before");
        // Changed inside the event to show that the request is built after it: 99 is what gets
        // sent.
        q.SetQueryId(99);
    };
    query.OnAfterExecute = [&](TSelectQuery& q) {
        // The count of 1 shows that the result is already filled when this event runs.
        calls.push_back("after " + std::to_string(q.result.GetRecordCount()));
    };
    connection.client.AddReply(OneRowReply);
    connection.Select(query);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after 1"}));
    EXPECT_EQ(Sent()[1], (TRequest::TField{"query", "99"}));
}

TEST_F(SelectQueryTest, FailedExecutionLeavesTheResultAndSkipsTheAfterEvent)
{
    connection.client.AddReply(OneRowReply);
    connection.Select(query);
    const std::vector<std::string> before = ResultLines(query.result);
    int afterCalls = 0;
    // Set after the successful run, so the counter sees only the three failures below.
    query.OnAfterExecute = [&](TSelectQuery&) { ++afterCalls; };

    connection.client.AddReply({"FAIL", std::to_string(Protocol::ERROR_DBQUERY_FAILED), "Błąd zapytania"});
    EXPECT_THROW(connection.Select(query), EDatabaseError);
    // A select result without columns is refused as well, not taken as an empty one.
    connection.client.AddReply({"<select>", "<columns>", "</columns>", "</select>"});
    EXPECT_THROW(connection.Select(query), EInvalidResponse);
    connection.client.AddReply({"OK"});
    EXPECT_THROW(connection.Select(query), EInvalidResponse);

    EXPECT_EQ(afterCalls, 0);
    EXPECT_EQ(ResultLines(query.result), before);
}

TEST_F(SelectQueryTest, SettingsKeptForCallers)
{
    EXPECT_EQ(query.GetQueryId(), 0u);
    EXPECT_EQ(query.GetOrderMode(), TSelectQuery::TOrderMode::ByIndex);
    EXPECT_EQ(query.GetOrder(), 1u);
    EXPECT_TRUE(query.GetAscending());

    query.AddColumn(5, "pięć");
    query.AddColumn(-2, "minus dwa");
    // The same symbol may be added twice; the search then finds the first, at 0.
    query.AddColumn(5, "drugie pięć");
    EXPECT_EQ(query.IndexOfColumn(5), 0);
    EXPECT_EQ(query.IndexOfColumn(-2), 1);
    EXPECT_EQ(query.IndexOfColumn(6), -1);
    query.SetText("opis");
    EXPECT_EQ(query.GetText(), "opis");

    query.SetOrderByColumn(1766);
    EXPECT_EQ(query.GetOrder(), 1766u);
    query.SetOrderMode(TSelectQuery::TOrderMode::None);
    // Without an ordering mode the order reads 0, not the column set before.
    EXPECT_EQ(query.GetOrder(), 0u);

    std::vector<std::string> parameters = {"a"};
    query.SetQueryId(4);
    query.SetParameters(&parameters);
    query.SetIndexColumn(9);
    // Added after SetParameters, so "b" must not appear in the request below.
    parameters.push_back("b");
    // Clears the columns, the text and the ordering, but keeps the query id.
    query.Reset();
    EXPECT_TRUE(query.GetColumns().empty());
    EXPECT_EQ(query.GetText(), "");
    EXPECT_EQ(query.GetOrderMode(), TSelectQuery::TOrderMode::None);
    EXPECT_EQ(query.GetQueryId(), 4u);

    // The parameters are the query's own copy, and survive a reset.
    connection.client.AddReply(OneRowReply);
    connection.Select(query);
    EXPECT_EQ(Sent(), (TFields{{"action", "3"}, {"query", "4"}, {"0", "a"}}));
    // Null removes the parameters, so the next request ends after the query id.
    query.SetParameters(nullptr);
    connection.client.AddReply(OneRowReply);
    connection.Select(query);
    EXPECT_EQ(Sent(), (TFields{{"action", "3"}, {"query", "4"}}));
}

} // namespace
