/*
 * Tests the self-loading caches of server dictionaries and lists against a recording connection
 * that hands out prepared replies and keeps the posted requests. A test queues replies, uses a
 * cache and then checks its content, IsLoaded and the number of posts, so replies must be queued
 * in the order in which the caches will ask. Factory, loaders and languages are process-wide: the
 * fixture unregisters its factory and clears the current language, and scoped guards put the
 * loaders back.
 */
#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/dictionaries/PublicList.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/protocol/Errors.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Datacore;
using DatacoreTest::TRecordingConnection;
using RequestFields = std::vector<TRequest::TField>;
using Lines = std::vector<std::string>;

namespace {

// A select result with the given columns (all Varchar) and rows.
Lines SelectReply(const std::vector<unsigned>& columns, const std::vector<Lines>& rows)
{
    // Values go into the attributes unescaped, so test data must not contain quotes, ampersands or
    // angle brackets.
    Lines lines{"<select>", "<columns>"};
    for (const unsigned column : columns)
        lines.push_back("<column symbol=\"" + std::to_string(column) + "\" alias=\"c\" type=\"6\" />");
    lines.push_back("</columns>");
    for (const Lines& row : rows) {
        lines.push_back("<record>");
        for (const std::string& value : row)
            lines.push_back("<fld value=\"" + value + "\" />");
        lines.push_back("</record>");
    }
    lines.push_back("</select>");
    return lines;
}

// Countries: id 2581, text 2582.
Lines CountriesReply()
{
    return SelectReply({2581, 2582}, {{"1", "Polska"}, {"2", "Niemcy"}});
}

// A multilingual result: id, text, then the texts in the languages at columns 2 and 3.
Lines MultilingualReply()
{
    return SelectReply({2581, 2582, 10, 11},
                       {{"1", "Polska", "Polska", "Poland"}, {"2", "Niemcy", "Niemcy", "Germany"}});
}

class PublicCachesTest : public ::testing::Test
{
protected:
    PublicCachesTest()
    {
        // Whatever an earlier test registered, no language is current now.
        RegisterDictionaryLanguage(0, 2);
        // Type 105 is the one type it knows; any other gives null, as the factory's contract
        // allows. The counter goes up for refused types too, and query id 111 shows up in the
        // posted request.
        RegisterPublicListFactory([this](std::uint32_t type) -> std::unique_ptr<TBasicObjectList> {
            ++listsCreated;
            if (type != 105)
                return nullptr;
            auto list = std::make_unique<TBasicObjectList>(105);
            list->GetQuery().SetQueryId(111);
            return list;
        });
    }
    // The factory captures this fixture, so it must not stay registered after it.
    ~PublicCachesTest() override { RegisterPublicListFactory(nullptr); }

    std::size_t Posts() const { return connection.client.posts.size(); }
    // A reply to some other request that carries a meta block.
    void ReplyWithMeta(const Lines& meta)
    {
        // The meta block goes in front of the body. ExecuteText returns just "OK", so the block
        // has been taken out of the reply and acted on by the time it returns.
        Lines reply{"<meta>"};
        reply.insert(reply.end(), meta.begin(), meta.end());
        reply.insert(reply.end(), {"</meta>", "OK"});
        connection.client.AddReply(reply);
        EXPECT_EQ(connection.client.ExecuteText(), "OK");
    }

    TRecordingConnection connection;
    int listsCreated = 0;
};

TEST_F(PublicCachesTest, DictionaryLoadsOnceFromItsQuery)
{
    TPublicDictionary countries(119, 2581, 2582, 0, 0);
    EXPECT_FALSE(countries.IsLoaded());
    connection.client.AddReply(CountriesReply());
    TDictionary* dictionary = countries.GetDictionary();
    ASSERT_NE(dictionary, nullptr);
    // Before any ordering is set, the query sorts ascending by index 1; after SetOrderByColumn
    // below, orderbycol takes the place of orderbyindex.
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              (RequestFields{{"action", "3"}, {"query", "119"}, {"ascending", "1"}, {"orderbyindex", "1"}}));
    ASSERT_EQ(dictionary->GetItemCount(), 2);
    EXPECT_EQ(dictionary->GetTypeId(), 0);
    EXPECT_EQ(dictionary->ItemAt(1)->GetId(), 2u);
    EXPECT_EQ(dictionary->ItemAt(1)->text, "Niemcy");
    EXPECT_EQ(dictionary->ItemAt(1)->number, 0u);
    EXPECT_EQ(countries.GetDictionary(), dictionary);
    EXPECT_EQ(Posts(), 1u);

    // Ordering goes to the query; a reload asks again at once.
    countries.SetOrderByColumn(2582);
    countries.SetAscending(false);
    connection.client.AddReply(SelectReply({2581, 2582}, {{"3", "Czechy"}}));
    countries.Reload();
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              (RequestFields{{"action", "3"}, {"query", "119"}, {"ascending", "0"}, {"orderbycol", "2582"}}));
    ASSERT_EQ(countries.GetDictionary()->GetItemCount(), 1);
    EXPECT_EQ(countries.GetDictionary()->GetText(3), "Czechy");

    // Numbers come from their own column.
    TPublicDictionary remarks(60, 1, 3, 2, 11);
    connection.client.AddReply(SelectReply({1, 2, 3}, {{"7", "4", "Płatne przelewem"}}));
    const TDictionaryItem& remark = *remarks.GetDictionary()->ItemAt(0);
    EXPECT_EQ(remark.GetTypeId(), 11);
    EXPECT_EQ(remark.GetId(), 7u);
    EXPECT_EQ(remark.number, 4u);
    EXPECT_EQ(remark.text, "Płatne przelewem");
}

TEST_F(PublicCachesTest, MetaBlockInvalidatesDictionariesOrLists)
{
    TPublicDictionary countries(119, 2581, 2582, 0, 0);
    TPublicDictionary priceLists(108, 2291, 2292, 0, 0);
    TPublicList assistants(105);
    connection.client.AddReply(CountriesReply());
    connection.client.AddReply(SelectReply({2291, 2292}, {{"1", "Detal"}}));
    // A result without rows is a valid load: the cache holds an empty list and is not stale.
    connection.client.AddReply(SelectReply({2351}, {}));
    countries.GetDictionary();
    priceLists.GetDictionary();
    ASSERT_NE(assistants.GetList(), nullptr);
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              (RequestFields{{"action", "3"}, {"query", "111"}, {"ascending", "1"}, {"orderbyindex", "1"}}));
    EXPECT_EQ(listsCreated, 1);
    EXPECT_EQ(Posts(), 3u);

    // Only lists: the dictionaries stay loaded.
    ReplyWithMeta({"<updatelists/>"});
    EXPECT_TRUE(countries.IsLoaded());
    EXPECT_TRUE(priceLists.IsLoaded());
    EXPECT_FALSE(assistants.IsLoaded());
    connection.client.AddReply(SelectReply({2351}, {}));
    assistants.GetList();
    EXPECT_EQ(listsCreated, 2);
    countries.GetDictionary();
    // Three loads, the meta reply and the list's second load make 5; countries added none, being
    // still loaded.
    EXPECT_EQ(Posts(), 5u);

    // Only dictionaries: every dictionary asks its query again, the list stays.
    ReplyWithMeta({"<updatedicts/>", "<somethingelse/>"});
    EXPECT_FALSE(countries.IsLoaded());
    EXPECT_FALSE(priceLists.IsLoaded());
    EXPECT_TRUE(assistants.IsLoaded());
    connection.client.AddReply(CountriesReply());
    connection.client.AddReply(SelectReply({2291, 2292}, {}));
    EXPECT_EQ(countries.GetDictionary()->GetItemCount(), 2);
    EXPECT_EQ(priceLists.GetDictionary()->GetItemCount(), 0);
    // Indexes count from 0: posts 0 to 4 came before, 5 is the second meta reply, and 6 and 7 are
    // the two dictionaries' new loads.
    EXPECT_EQ(connection.client.posts[6].Fields().at(1), (TRequest::TField{"query", "119"}));
    EXPECT_EQ(connection.client.posts[7].Fields().at(1), (TRequest::TField{"query", "108"}));
    assistants.GetList();
    EXPECT_EQ(Posts(), 8u);

    ReplyWithMeta({"<updatedicts/>", "<updatelists/>"});
    EXPECT_FALSE(countries.IsLoaded());
    EXPECT_FALSE(assistants.IsLoaded());
}

TEST_F(PublicCachesTest, FailedLoadsLeaveTheCacheStale)
{
    TPublicDictionary countries(119, 2581, 2582, 0, 0);
    // A failed reply has three lines: FAIL, the error code and the message. The failure is not
    // remembered, so the next GetDictionary asks again.
    connection.client.AddReply({"FAIL", std::to_string(Protocol::ERROR_DBQUERY_FAILED), "Błąd bazy danych"});
    EXPECT_THROW(countries.GetDictionary(), EDatabaseError);
    EXPECT_FALSE(countries.IsLoaded());
    // A result without the text column cannot make a dictionary.
    connection.client.AddReply(SelectReply({2581, 2583}, {{"1", "x"}}));
    EXPECT_THROW(countries.GetDictionary(), EInvalidResponse);
    EXPECT_FALSE(countries.IsLoaded());
    connection.client.AddReply(CountriesReply());
    EXPECT_EQ(countries.GetDictionary()->GetItemCount(), 2);

    // Column 2599 is missing from the reply. A number column that is named must be there; 0 does
    // without.
    TPublicDictionary numbered(60, 2581, 2582, 2599, 0);
    connection.client.AddReply(CountriesReply());
    EXPECT_THROW(numbered.GetDictionary(), EInvalidResponse);

    // The factory returns null for type 90, so Load throws before anything is sent, and no reply
    // is queued.
    TPublicList unknown(90);
    EXPECT_THROW(unknown.GetList(), Velmocommons::Exception);
    EXPECT_FALSE(unknown.IsLoaded());
    TPublicList assistants(105);
    // This error comes from the loading step, after the factory has made a list. Load stores the
    // list only once it is filled, so nothing half-loaded remains.
    connection.client.AddReply({"FAIL", std::to_string(Protocol::ERROR_USER_NOT_LOGGED), "Sesja wygasła"});
    EXPECT_THROW(assistants.GetList(), EDatabaseError);
    EXPECT_FALSE(assistants.IsLoaded());
}

// The cached lists load through the loader registered last, and the one before it comes back.
TEST_F(PublicCachesTest, ListsLoadThroughTheRegisteredLoader)
{
    TPublicList assistants(105);
    std::vector<unsigned> loaded;
    {
        // This loader merely notes the type and reads nothing; returning without an exception is
        // enough for the cache to count as loaded, and no request is posted.
        const TPublicListLoading loading([&loaded](TBasicObjectList& list) { loaded.push_back(list.GetTypeId()); });
        ASSERT_NE(assistants.GetList(), nullptr);
        EXPECT_EQ(loaded, std::vector<unsigned>{105});
        EXPECT_EQ(Posts(), 0u);
    }
    // The list loaded inside the block is still cached, so without this the restored loader would
    // not be asked.
    assistants.Invalidate();
    connection.client.AddReply(SelectReply({2351}, {}));
    assistants.GetList();
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(loaded.size(), 1u);

    // A null loader can be registered; LoadPublicList then throws its own exception instead of
    // calling an empty function, and nothing is posted.
    const TPublicListLoading none(nullptr);
    assistants.Invalidate();
    EXPECT_THROW(assistants.GetList(), Velmocommons::Exception);
    EXPECT_FALSE(assistants.IsLoaded());
    EXPECT_EQ(Posts(), 1u);
}

// The cached dictionaries run their queries through the loader registered last, and the one before
// it comes back.
TEST_F(PublicCachesTest, DictionariesLoadThroughTheRegisteredLoader)
{
    TPublicDictionary countries(119, 2581, 2582, 0, 0);
    std::vector<std::uint32_t> queries;
    {
        // A dictionary loader has to fill the query's result itself; this one parses the canned
        // reply joined with line breaks.
        const TPublicDictionaryLoading loading([&queries](TSelectQuery& query) {
            queries.push_back(query.GetQueryId());
            std::string reply;
            for (const std::string& line : CountriesReply())
                reply += line + "\r\n";
            query.result.ReadXml(reply);
        });
        EXPECT_EQ(countries.GetDictionary()->GetText(2), "Niemcy");
        EXPECT_EQ(queries, std::vector<std::uint32_t>{119});
        EXPECT_EQ(Posts(), 0u);
    }
    countries.Invalidate();
    connection.client.AddReply(SelectReply({2581, 2582}, {}));
    EXPECT_EQ(countries.GetDictionary()->GetItemCount(), 0);
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(queries.size(), 1u);

    const TPublicDictionaryLoading none(nullptr);
    countries.Invalidate();
    EXPECT_THROW(countries.GetDictionary(), Velmocommons::Exception);
    EXPECT_FALSE(countries.IsLoaded());
    EXPECT_EQ(Posts(), 1u);
}

// The language list is process-wide, so this one test walks it through its states.
TEST_F(PublicCachesTest, Languages)
{
    // Joins code 0 from the fixture. The count of 2 holds as long as no test in the process
    // registers a further code.
    RegisterDictionaryLanguage(1, 3);
    const int count = GetDictionaryLanguageCount();
    ASSERT_EQ(count, 2);
    EXPECT_EQ(GetDictionaryLanguage(0)->code, 0);
    EXPECT_EQ(GetDictionaryLanguage(1)->column, 3);
    ASSERT_NE(FindDictionaryLanguage(1), nullptr);
    EXPECT_EQ(FindDictionaryLanguage(5), nullptr);

    SetDictionaryLanguage(1);
    ASSERT_NE(GetCurrentDictionaryLanguage(), nullptr);
    EXPECT_EQ(GetCurrentDictionaryLanguage()->code, 1);
    SetDictionaryLanguage(5);
    EXPECT_EQ(GetCurrentDictionaryLanguage()->code, 1);
    // A code registered again keeps its column and clears the current language.
    RegisterDictionaryLanguage(1, 9);
    EXPECT_EQ(GetDictionaryLanguageCount(), count);
    EXPECT_EQ(FindDictionaryLanguage(1)->column, 3);
    EXPECT_EQ(GetCurrentDictionaryLanguage(), nullptr);

    // Loaded with the current language, and switched when the language changes.
    TPublicDictionary countries(120, 2581, 2582, 0, 0);
    SetDictionaryLanguage(1);
    connection.client.AddReply(MultilingualReply());
    TDictionary* dictionary = countries.GetDictionary();
    EXPECT_TRUE(countries.HasLanguageColumns());
    // Language 1 uses result column 3, counted from 0: the row of id 2 holds "Germany" there and
    // "Niemcy" in its text column. Switching to language 0 then rewrites the texts in place, with
    // no new reply needed and the same dictionary pointer.
    EXPECT_EQ(dictionary->GetText(2), "Germany");
    SetDictionaryLanguage(0);
    EXPECT_EQ(dictionary->GetText(2), "Niemcy");
    EXPECT_EQ(dictionary->ItemAt(1)->GetId(), 2u);

    // Three columns: the language at column 2 applies, the one at column 3 does not.
    TPublicDictionary three(121, 2581, 2582, 0, 0);
    // Result columns 0 to 2 exist, so language 0, current by now, finds its text in column 2,
    // while language 1 would need column 3 and leaves the text alone.
    connection.client.AddReply(SelectReply({2581, 2582, 10}, {{"1", "Polska", "Polen"}}));
    three.GetDictionary();
    EXPECT_EQ(three.GetDictionary()->GetText(1), "Polen");
    three.ApplyLanguage(1);
    EXPECT_EQ(three.GetDictionary()->GetText(1), "Polen");
    EXPECT_FALSE(three.HasLanguageColumns());

    // A dictionary that no longer matches its result item for item is left alone.
    three.GetDictionary()->AddNew();
    three.GetDictionary()->ItemAt(0)->text = "changed";
    three.ApplyLanguage(0);
    EXPECT_EQ(three.GetDictionary()->GetText(1), "changed");

    // Two columns are never multilingual; a stale cache has nothing to apply to.
    TPublicDictionary two(122, 2581, 2582, 0, 0);
    connection.client.AddReply(CountriesReply());
    EXPECT_EQ(two.GetDictionary()->GetText(1), "Polska");
    EXPECT_FALSE(two.HasLanguageColumns());
    two.Invalidate();
    two.ApplyLanguage(0);
    EXPECT_FALSE(two.IsLoaded());
}

} // namespace
