/*
 * Runs TNbpClient against an HTTP server on the local machine and checks both the answers and the
 * exact requests sent. NbpFake serves fixed bodies by path and records what was asked, so a test
 * can prove which addresses were tried and in what order. The cases go from a direct hit through
 * the fallback to tables and the stepping back by date ranges to failures, whose reason must be
 * left in the client's fields. A late answer must come out as an exception instead.
 */
#include "server/registers/nbp/NbpClient.h"

#include "server/registers/transport/ConnectError.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <cmath>
#include <map>

using namespace Nbpclient;
using namespace RegisterTest;
using Velmocommons::SqlTextToDate;

namespace {

// What the fake server sends for one path.
struct TNbpAnswer
{
    int Status;
    std::string Body;
};

// Sent with each 404 of the fake; TenEmptyRangesFindNoTable expects to find it unchanged in
// ResponseText.
const std::string NoData = "404 NotFound - Not Found - Brak danych";

// Rows as NBP's API gives them: "mid" is the converted rate for one unit, also for the currencies
// whose printed tables quote 100 units (HUF, JPY).
const std::string TableA0201 = R"json({"table":"A","no":"023/A/NBP/2024","effectiveDate":"2024-02-01","rates":[
  {"currency":"dolar amerykański","code":"USD","mid":4.0081},
  {"currency":"forint (Węgry)","code":"HUF","mid":0.011301},
  {"currency":"jen (Japonia)","code":"JPY","mid":0.027267}]})json";
// Its rates differ from those of TableA0201 and it has one row more, so a test can tell which of
// the two was read.
const std::string TableA0202 = R"json({"table":"A","no":"024/A/NBP/2024","effectiveDate":"2024-02-02","rates":[
  {"currency":"dolar amerykański","code":"USD","mid":3.9962},
  {"currency":"euro","code":"EUR","mid":4.3316},
  {"currency":"forint (Węgry)","code":"HUF","mid":0.011234},
  {"currency":"jen (Japonia)","code":"JPY","mid":0.027181}]})json";
// Its two codes are in neither table A above, so finding one proves that table B was searched.
const std::string TableB0131 = R"json({"table":"B","no":"005/B/NBP/2024","effectiveDate":"2024-01-31","rates":[
  {"currency":"afgani (Afganistan)","code":"AFN","mid":0.054321},
  {"currency":"dram (Armenia)","code":"AMD","mid":0.009936}]})json";

// NBP's API on 127.0.0.1: the answers by path (the query "?format=json" is checked), 404 with NBP's
// text for every other path.
class NbpFake
{
public:
    // Starts the server with a handler that looks up the path alone, without the query. The
    // handler holds this, so the object must stay in place while the server runs.
    explicit NbpFake(std::map<std::string, TNbpAnswer> answers)
        : FAnswers(std::move(answers)),
          FServer([this](const httplib::Request& request, httplib::Response& response) {
              const auto found = FAnswers.find(request.path);
              // A request without format=json gets the 404 even for a known path, so a client that
              // dropped the query would fail the tests.
              const TNbpAnswer answer = request.get_param_value("format") != "json" || found == FAnswers.end()
                                            ? TNbpAnswer{404, NoData}
                                            : found->second;
              response.status = answer.Status;
              // NBP's errors are plain text, not JSON; the content type follows the status.
              response.set_content(answer.Body, answer.Status == 200 ? "application/json; charset=utf-8"
                                                                     : "text/plain; charset=utf-8");
          })
    {
    }

    Registers::TRegisterSettings Settings(long timeoutMs = 2000) const { return LoopbackSettings(FServer, timeoutMs); }
    // The recorded targets with their query, so expected values end in "/?format=json".
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const TRecordedRequest& request : FServer.Requests()) {
            paths.push_back(request.Target);
        }
        return paths;
    }

private:
    // Declared before the server, whose handler reads it: the answers exist before the server
    // starts and are destroyed after it.
    std::map<std::string, TNbpAnswer> FAnswers;
    TFakeHttpServer FServer;
};

// A request for a rate; table 0 means that no letter is given.
TNbpCurr Currency(char table, const std::string& code, const char* date)
{
    TNbpCurr currency;
    currency.TableType = table;
    currency.Code = code;
    currency.EffectiveDate = SqlTextToDate(date);
    return currency;
}

// The path shows the code trimmed, cut to three characters and in lower case, while the "EUR" in
// the result comes from the reply.
TEST(NbpClient, RateOfADayWithData)
{
    NbpFake nbp({{"/api/exchangerates/rates/a/eur/2024-01-31/",
                  {200, R"({"table":"A","currency":"euro","code":"EUR","rates":[{"no":"022/A/NBP/2024",)"
                        R"("effectiveDate":"2024-01-31","mid":4.3434}]})"}}});
    TNbpClient client(nbp.Settings());
    TNbpCurr currency = Currency('A', "  eurx ", "2024-01-31");
    ASSERT_TRUE(client.GetRate(currency));
    // Exactly one request: a direct hit consults no table.
    EXPECT_EQ(nbp.Paths(), std::vector<std::string>{"/api/exchangerates/rates/a/eur/2024-01-31/?format=json"});
    EXPECT_EQ(currency.Code, "EUR");
    EXPECT_EQ(currency.TableType, 'A');
    EXPECT_EQ(currency.Mid, 4.3434);
    EXPECT_EQ(currency.TableNo, "022/A/NBP/2024");
    EXPECT_EQ(currency.EffectiveDate, SqlTextToDate("2024-01-31"));
    EXPECT_EQ(client.ResponseCode, 200);
}

// A Saturday: NBP answers 404, and the rate comes from the newest table A published before it.
// The HUF and JPY rates stay per one unit (the currency table multiplies by its denominator).
TEST(NbpClient, DayWithoutDataFallsBackToTheNewestTable)
{
    // The single rate has no entry here, so the fake answers it with 404. The range is the first
    // of the search: 14 days up to the date asked for.
    NbpFake nbp({{"/api/exchangerates/tables/a/2024-01-20/2024-02-03/", {200, "[" + TableA0201 + "," + TableA0202 + "]"}}});
    TNbpClient client(nbp.Settings());
    // The second code is in lower case, to show that the row is found whatever the letter case.
    for (const auto& [code, mid] : {std::pair{"HUF", 0.011234}, std::pair{"jpy", 0.027181}}) {
        TNbpCurr currency = Currency('A', code, "2024-02-03");
        ASSERT_TRUE(client.GetRate(currency)) << code;
        EXPECT_EQ(currency.Mid, mid);
        EXPECT_EQ(currency.TableType, 'A');
        EXPECT_EQ(currency.TableNo, "024/A/NBP/2024");
        EXPECT_EQ(currency.EffectiveDate, SqlTextToDate("2024-02-02"));
        // 100 forints cost about 1.12 złoty, never 112.
        EXPECT_NEAR(currency.Mid * 100, code == std::string("HUF") ? 1.1234 : 2.7181, 1e-9);
    }
    const std::vector<std::string> paths = nbp.Paths();
    // Two requests for each of the two currencies: the single rate, then the table range.
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0], "/api/exchangerates/rates/a/huf/2024-02-03/?format=json");
    EXPECT_EQ(paths[1], "/api/exchangerates/tables/a/2024-01-20/2024-02-03/?format=json");
}

// Without a letter no single rate is asked for. Table A is fetched first and has no AMD, so table
// B gives the rate, the letter and the date.
TEST(NbpClient, CurrencyOnlyInTableBComesFromTableB)
{
    NbpFake nbp({{"/api/exchangerates/tables/a/2024-01-20/2024-02-03/", {200, "[" + TableA0202 + "]"}},
                 {"/api/exchangerates/tables/b/2024-01-20/2024-02-03/", {200, "[" + TableB0131 + "]"}}});
    TNbpClient client(nbp.Settings());
    TNbpCurr currency = Currency(0, "AMD", "2024-02-03");
    ASSERT_TRUE(client.GetRate(currency));
    EXPECT_EQ(currency.TableType, 'B');
    EXPECT_EQ(currency.Mid, 0.009936);
    EXPECT_EQ(currency.TableNo, "005/B/NBP/2024");
    EXPECT_EQ(currency.EffectiveDate, SqlTextToDate("2024-01-31"));

    // The single rate gives 404, then both tables arrive without the code. The last status is
    // therefore 200 with no JSON error, and only the false result tells that the currency is
    // unknown.
    TNbpCurr unknown = Currency('A', "XYZ", "2024-02-03");
    EXPECT_FALSE(client.GetRate(unknown));
    EXPECT_EQ(client.ResponseCode, 200);
    EXPECT_FALSE(client.JsonError);
}

// The first range with a table gives its last (newest) table; ranges step back 14 days each.
TEST(NbpClient, DateRangeSearchStepsBackAndTakesTheLastTable)
{
    // The first range, 2024-01-20 to 2024-02-03, is not listed and gives 404; the second gives an
    // empty array. Both must lead on to the next range.
    NbpFake nbp({{"/api/exchangerates/tables/a/2024-01-06/2024-01-20/", {200, "[]"}},
                 {"/api/exchangerates/tables/a/2023-12-23/2024-01-06/", {200, "[" + TableA0201 + "," + TableA0202 + "]"}}});
    TNbpClient client(nbp.Settings());
    TNbpTable table;
    table.TableType = 'A';
    table.EffectiveDate = SqlTextToDate("2024-02-03");
    ASSERT_TRUE(client.GetTableForDate(table));
    EXPECT_EQ(table.TableNo, "024/A/NBP/2024");
    // Four rows are those of TableA0202, the last in the array; TableA0201 has three.
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_EQ(table.FindRate("eur")->Mid, 4.3316);
    EXPECT_EQ(table.FindRate("GBP"), nullptr);
    EXPECT_EQ(nbp.Paths(), (std::vector<std::string>{
                               "/api/exchangerates/tables/a/2024-01-20/2024-02-03/?format=json",
                               "/api/exchangerates/tables/a/2024-01-06/2024-01-20/?format=json",
                               "/api/exchangerates/tables/a/2023-12-23/2024-01-06/?format=json",
                           }));
}

// With no answers at all the search must stop after ten requests and leave the last 404 in the
// client.
TEST(NbpClient, TenEmptyRangesFindNoTable)
{
    NbpFake nbp({});
    TNbpClient client(nbp.Settings());
    TNbpTable table;
    table.TableType = 'B';
    table.EffectiveDate = SqlTextToDate("2010-06-30");
    EXPECT_FALSE(client.GetTableForDate(table));
    const std::vector<std::string> paths = nbp.Paths();
    ASSERT_EQ(paths.size(), 10u);
    // The tenth range ends 9 x 14 = 126 days before 2010-06-30, which is 2010-02-24, and starts 14
    // days earlier.
    EXPECT_EQ(paths.back(), "/api/exchangerates/tables/b/2010-02-10/2010-02-24/?format=json");
    EXPECT_EQ(client.ResponseCode, 404);
    EXPECT_EQ(client.ResponseText, NoData);
}

TEST(NbpClient, TodayOrLaterAsksForTheCurrentTable)
{
    NbpFake nbp({{"/api/exchangerates/tables/a/", {200, "[" + TableA0202 + "]"}}});
    TNbpClient client(nbp.Settings());
    TNbpTable table;
    table.TableType = 'A';
    // Three days ahead, so the test does not depend on the day it runs.
    table.EffectiveDate = std::floor(Velmocommons::Now()) + 3;
    ASSERT_TRUE(client.GetTableForDate(table));
    // The date asked for is replaced by the one in the reply.
    EXPECT_EQ(table.EffectiveDate, SqlTextToDate("2024-02-02"));
    EXPECT_EQ(nbp.Paths(), std::vector<std::string>{"/api/exchangerates/tables/a/?format=json"});
}

// The rate in table C gives 404, so the current table A is asked. The request has no date in it:
// the 2024-01-01 set by the caller is ignored.
TEST(NbpClient, CurrentRateWithout404FallsBackToCurrentTables)
{
    NbpFake nbp({{"/api/exchangerates/tables/a/", {200, "[" + TableA0202 + "]"}}});
    TNbpClient client(nbp.Settings());
    TNbpCurr currency = Currency('C', "usd", "2024-01-01");
    ASSERT_TRUE(client.GetCurrentRate(currency));
    EXPECT_EQ(currency.TableType, 'A');
    EXPECT_EQ(currency.Mid, 3.9962);
    EXPECT_EQ(nbp.Paths(), (std::vector<std::string>{"/api/exchangerates/rates/c/usd/?format=json",
                                                      "/api/exchangerates/tables/a/?format=json"}));
}

// One unusable answer and the fields it must leave in the client.
struct TFailureCase
{
    const char* Name;
    TNbpAnswer Answer;
    int ResponseCode;
    bool JsonError;
};

// Carries only the parameter; each case builds its own server and client.
class NbpClientFailure : public testing::TestWithParam<TFailureCase>
{
};

// Neither a rate of a day nor a current table comes from an answer that is no rate.
TEST_P(NbpClientFailure, LeavesTheReasonInTheClient)
{
    const TFailureCase& c = GetParam();
    // The same answer stands on both paths, so GetRate and GetCurrentTable meet the same failure.
    NbpFake nbp({{"/api/exchangerates/rates/a/usd/2024-01-31/", c.Answer}, {"/api/exchangerates/tables/a/", c.Answer}});
    TNbpClient client(nbp.Settings());
    TNbpCurr currency = Currency('A', "USD", "2024-01-31");
    EXPECT_FALSE(client.GetRate(currency));
    EXPECT_EQ(client.ResponseCode, c.ResponseCode);
    EXPECT_EQ(client.JsonError, c.JsonError);
    // The error text must be there exactly when JsonError is set.
    EXPECT_EQ(!client.JsonErrorText.empty(), c.JsonError);
    // Still the initial value, because no reply was read into the currency.
    EXPECT_EQ(currency.Mid, 0);
    TNbpTable table;
    table.TableType = 'A';
    EXPECT_FALSE(client.GetCurrentTable(table));
    EXPECT_EQ(table.GetCount(), 0);
}

// The last two cases both have status 200: the cut-off body fails in the parser and sets
// JsonError, while the empty one returns before parsing and does not. The names become part of the
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, NbpClientFailure,
    testing::Values(TFailureCase{"BadRequest", {400, "400 BadRequest - Błędny zakres dat / Invalid date range"}, 400, false},
                    TFailureCase{"ServerError", {500, "<html>error</html>"}, 500, false},
                    TFailureCase{"Malformed", {200, R"({"table":"A",)"}, 200, true},
                    TFailureCase{"EmptyBody", {200, ""}, 200, false}),
    [](const testing::TestParamInfo<TFailureCase>& param) { return param.param.Name; });

// An empty array is valid JSON, so the operation fails without a JSON error.
TEST(NbpClient, EmptyTableArrayIsNoTable)
{
    NbpFake nbp({{"/api/exchangerates/tables/b/", {200, "[]"}}});
    TNbpClient client(nbp.Settings());
    TNbpTable table;
    table.TableType = 'B';
    EXPECT_FALSE(client.GetCurrentTable(table));
    EXPECT_FALSE(client.JsonError);
}

// A 200 with parsable JSON counts as success even when members are missing. The text "x" is no
// number and reads as 0, the letter asked for is kept, and the date asked for is overwritten by 0.
TEST(NbpClient, MissingMembersReadAsEmpty)
{
    NbpFake nbp({{"/api/exchangerates/rates/a/usd/2024-01-31/", {200, R"({"code":"USD","rates":[{"mid":"x"}]})"}}});
    TNbpClient client(nbp.Settings());
    TNbpCurr currency = Currency('A', "USD", "2024-01-31");
    ASSERT_TRUE(client.GetRate(currency));
    EXPECT_EQ(currency.TableType, 'A');
    EXPECT_EQ(currency.Mid, 0);
    EXPECT_EQ(currency.EffectiveDate, 0);
    EXPECT_EQ(currency.TableNo, "");
}

// The client waits 200 ms here instead of the fake's usual 2000, and the exception must pass
// through GetRate uncaught.
TEST(NbpClient, SlowAnswerRaisesConnectError)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) { AnswerLate(response); });
    TNbpClient client(LoopbackSettings(server, 200));
    TNbpCurr currency = Currency('A', "USD", "2024-01-31");
    EXPECT_THROW(client.GetRate(currency), Registers::EConnectError);
}

} // namespace
