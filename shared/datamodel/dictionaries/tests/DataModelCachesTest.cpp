// The business model's cached dictionaries and lists over a recording connection.

#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/dictionaries/PublicList.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/protocol/Errors.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Gxdataspace;
using namespace GxdataspaceTest;

namespace {

// Runs the caches against a connection that records requests and plays back queued replies, so the
// tests can count what was really asked.
class DataModelCachesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
    DataModelCachesTest()
    {
        // The caches outlive a single test. Marking them stale makes the next use ask the server
        // again, whichever test ran before.
        Datacore::InvalidatePublicDictionaries();
        Datacore::InvalidatePublicLists();
    }

    // The second field of a request holds the query number.
    std::string LastQuery() const { return connection.client.LastRequest().Fields().at(1).second; }
    std::size_t Posts() const { return connection.client.posts.size(); }
    void ReplyWithMeta(const std::string& element)
    {
        // Sends an unrelated statement whose reply carries the meta block, as any reply may. It
        // adds one request to the count.
        connection.client.AddReply({"<meta>", element, "</meta>", "OK"});
        EXPECT_EQ(connection.client.ExecuteText(), "OK");
    }

    DatacoreTest::TRecordingConnection connection;
};

// One dictionary function with the query and the two columns it is expected to ask for.
struct TDictionaryCase
{
    Datacore::TDictionary* (*function)();
    const char* query;
    unsigned idColumn;
    unsigned textColumn;
};

// Covers the whole life of a cached dictionary: one request on first use, none on the second, none
// after a change of lists, and one more after a change of dictionaries.
TEST_F(DataModelCachesTest, DictionariesLoadOnceAndReloadAfterTheMetaBlock)
{
    const TDictionaryCase cases[] = {
        {PriceListsDictionary, "108", 2291, 2292},  {CustomerAssistantsDictionary, "111", 2351, 2352},
        {CountriesDictionary, "119", 2581, 2582},   {PartyCountriesDictionary, "120", 2581, 2582},
        {CountriesDictionaryPl, "125", 2581, 2583}, {CountriesDictionaryEn, "126", 2581, 2584},
        {CountriesDictionaryDe, "127", 2581, 2585}, {CountriesDictionaryNl, "128", 2581, 2586},
    };
    for (const TDictionaryCase& c : cases) {
        SCOPED_TRACE(c.query);
        // The text contains the query number (T108 for query 108), so a dictionary filled from
        // another one's reply would be noticed.
        connection.client.AddReply(
            SelectReply({c.idColumn, c.textColumn}, {{"7", std::string("T") + c.query}}));
        Datacore::TDictionary* dictionary = c.function();
        EXPECT_EQ(LastQuery(), c.query);
        EXPECT_EQ(dictionary->GetText(7), std::string("T") + c.query);
        const std::size_t posts = Posts();
        // The second call must return the same object without a request.
        EXPECT_EQ(c.function(), dictionary);
        EXPECT_EQ(Posts(), posts);
    }

    // Lists changed: the dictionaries stay.
    ReplyWithMeta("<updatelists/>");
    const std::size_t posts = Posts();
    for (const TDictionaryCase& c : cases)
        c.function();
    EXPECT_EQ(Posts(), posts);

    // Dictionaries changed: each asks its query again.
    ReplyWithMeta("<updatedicts/>");
    for (const TDictionaryCase& c : cases) {
        // A different id and text prove that the contents come from the new reply and not from the
        // old cache.
        connection.client.AddReply(SelectReply({c.idColumn, c.textColumn}, {{"8", "nowy"}}));
        EXPECT_EQ(c.function()->GetText(8), "nowy");
        EXPECT_EQ(LastQuery(), c.query);
    }
}

TEST_F(DataModelCachesTest, ListsComeFromTheListFactory)
{
    // With no ids in the reply there are no objects to fetch, so one reply is enough for an empty
    // list.
    connection.client.AddReply(SelectReply({2051}, {}));
    TInterestRatesList* rates = InterestRatesList();
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(LastQuery(), "95");
    connection.client.AddReply(SelectReply({2351}, {}));
    TCustomerAssistantsList* assistants = CustomerAssistantsList();
    ASSERT_NE(assistants, nullptr);
    EXPECT_EQ(LastQuery(), "110");
    const std::size_t posts = Posts();
    EXPECT_EQ(InterestRatesList(), rates);
    EXPECT_EQ(Posts(), posts);

    ReplyWithMeta("<updatelists/>");
    connection.client.AddReply(SelectReply({2051}, {}));
    InterestRatesList();
    EXPECT_EQ(LastQuery(), "95");
    // One request carried the meta block and the other reloaded the rates.
    EXPECT_EQ(Posts(), posts + 2);
}

// The currencies do not follow the meta block; only an explicit reload replaces them, so this test
// drives that path, including a failure.
TEST_F(DataModelCachesTest, CurrenciesLoadOnceAndReload)
{
    TCurrenciesList stored;
    TCurrency* euro = stored.AddNew();
    euro->SetId(2);
    euro->Prop<"iso">().SetValue("EUR");
    euro->Prop<"sign">().SetValue("€");
    // Loading takes two requests: the first returns the ids, the second the objects as XML. The
    // replies must be queued in that order.
    const auto replyWithTheEuro = [&] {
        connection.client.AddReply(SelectReply({321}, {{"2"}}));
        connection.client.AddReply(XmlLines(stored));
    };
    // The currencies are the process's: an earlier test may have loaded them, and then the reload
    // asks for them; otherwise the first call does. Either way once, and then never again.
    replyWithTheEuro();
    ReloadCurrencies();
    Currencies();
    // Both replies are used up, so exactly one of the two calls above did the loading.
    EXPECT_EQ(connection.client.PendingReplies(), 0);
    EXPECT_EQ(connection.client.posts.front().Fields().at(1).second, "21");
    std::size_t posts = Posts();
    ASSERT_EQ(Currencies().GetItemCount(), 1);
    EXPECT_EQ(Currencies().FindById(2)->Prop<"iso">().GetValue(), "EUR");
    EXPECT_EQ(Posts(), posts);

    // A failed load propagates and leaves the list empty until it is reloaded.
    connection.client.AddReply({"FAIL", std::to_string(Protocol::ERROR_DBQUERY_FAILED), "Błąd"});
    EXPECT_THROW(ReloadCurrencies(), Datacore::EDatabaseError);
    // Counted after the failed request, so the checks below see only what follows it.
    posts = Posts();
    EXPECT_EQ(Currencies().GetItemCount(), 0);
    // Asking again after the failure does not retry the load.
    EXPECT_EQ(Posts(), posts);

    replyWithTheEuro();
    ReloadCurrencies();
    ASSERT_EQ(Currencies().GetItemCount(), 1);
    EXPECT_EQ(Currencies().FindById(2)->Prop<"iso">().GetValue(), "EUR");
    // The reload took the id request and the object request.
    EXPECT_EQ(Posts(), posts + 2);
}

} // namespace
