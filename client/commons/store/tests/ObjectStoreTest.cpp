// The store over a recording connection: every operation sends its one request there, with the
// fields the server reads, and the replies land in the object or the query.
#include "client/commons/store/ObjectStore.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Clientcommons;
using DatacoreTest::TChildObject;
using DatacoreTest::TParentObject;
using TFields = std::vector<Datacore::TRequest::TField>;

Datacore::TRequest::TField Action(Protocol::TAction action)
{
    return {"action", std::to_string(action)};
}

// Stands for the "objectxml" value in the expected fields; its XML is checked apart.
constexpr const char* XmlMark = "<objectxml>";

std::vector<std::string> ChildXmlReply(std::string_view id, std::string_view value)
{
    return {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
            "<object type=\"101\">",
            "<record accessmode=\"1\" type=\"101\" id=\"" + std::string(id) + "\">",
            "<fld column=\"2002\" value=\"" + std::string(value) + "\" />",
            "</record>",
            "</object>"};
}

class ObjectStoreTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { DatacoreTest::UseTestFactory(); }

    // The fields of the only request sent, the object XML replaced by the mark once it was found
    // to be the child's.
    TFields OnlyRequest() const
    {
        EXPECT_EQ(connection.requests.size(), 1U);
        if (connection.requests.size() != 1) {
            return {};
        }
        TFields fields = connection.requests.front().Fields();
        for (auto& [name, value] : fields) {
            if (name == "objectxml") {
                EXPECT_NE(Velmocommons::StrConv_Base64Decode(value).find("type=\"101\""), std::string::npos);
                value = XmlMark;
            }
        }
        return fields;
    }

    ClientTest::TRecordingServerConnection connection;
    TObjectStore store{connection};
};

TEST_F(ObjectStoreTest, EachOperationSendsItsRequestThroughTheConnection)
{
    struct TCase
    {
        const char* name;
        std::function<void(TObjectStore&, TChildObject&)> run;
        TFields expected;
    };
    const TCase cases[] = {
        {"load to read",
         [](TObjectStore& target, TChildObject& child) { target.Load(child, TLoadMode::Read); },
         {Action(Protocol::ActionLoadObject), {"objecttype", "101"}, {"mode", "0"}, {"id", "41"}}},
        {"load for editing",
         [](TObjectStore& target, TChildObject& child) { target.Load(child, TLoadMode::Edit); },
         {Action(Protocol::ActionLoadObject), {"objecttype", "101"}, {"mode", "1"}, {"id", "41"}}},
        {"load for editing when free",
         [](TObjectStore& target, TChildObject& child) { target.Load(child, TLoadMode::EditIfFree); },
         {Action(Protocol::ActionLoadObject), {"objecttype", "101"}, {"mode", "2"}, {"id", "41"}}},
        {"insert into the dictionary with a duplicate check",
         [](TObjectStore& target, TChildObject& child) {
             target.Insert(child, {.duplication = Datacore::TDuplicationParams{1, 1}, .dictionaryParam = 1});
         },
         {Action(Protocol::ActionInsertObject),
          {"objecttype", "101"},
          {"duplicates", "1"},
          {"duplicationparam", "1"},
          {"duplicationcolumns", ""},
          {"savetodictionary", ""},
          {"dictsaveparam", "1"},
          {"objectxml", XmlMark}}},
        {"update that releases the lock",
         [](TObjectStore& target, TChildObject& child) { target.Update(child, {.dismiss = true}); },
         {Action(Protocol::ActionUpdateObject),
          {"objecttype", "101"},
          {"id", "41"},
          {"dismiss", ""},
          {"objectxml", XmlMark}}},
        {"delete",
         [](TObjectStore& target, TChildObject& child) { target.Delete(child); },
         {Action(Protocol::ActionDeleteObjects), {"objecttype", "101"}, {"id", "41"}}},
        {"unlock",
         [](TObjectStore& target, TChildObject& child) { target.Unlock(child); },
         {Action(Protocol::ActionUnlockObjects), {"objecttype", "101"}, {"id", "41"}}},
        {"exists",
         [](TObjectStore& target, TChildObject&) { target.Exists(101, 41); },
         {Action(Protocol::ActionObjectExists), {"objecttype", "101"}, {"id", "41"}}},
        {"extended action",
         [](TObjectStore& target, TChildObject&) {
             target.Extended(Protocol::TExtendedAction::CheckFiscalName,
                             {{"referentialproductid", "41"}, {"fiscalname", "Mleko łaciate"}});
         },
         {Action(Protocol::ActionExtended),
          {"exaction", std::to_string(Protocol::Number(Protocol::TExtendedAction::CheckFiscalName))},
          {"referentialproductid", "41"},
          {"fiscalname", "Mleko łaciate"}}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        connection.requests.clear();
        connection.replies = {ChildXmlReply("41", "z serwera")};
        TChildObject child;
        child.SetId(41);
        testCase.run(store, child);
        EXPECT_EQ(OnlyRequest(), testCase.expected);
    }
}

TEST_F(ObjectStoreTest, RepliesLandInTheObject)
{
    TChildObject loaded;
    loaded.SetId(41);
    connection.replies = {ChildXmlReply("41", "Żółw")};
    store.Load(loaded, TLoadMode::Edit);
    EXPECT_EQ(loaded.value.GetValue(), "Żółw");

    const struct
    {
        std::vector<std::string> reply;
        std::uint32_t id;
        std::string value;
    } inserts[] = {
        {{"id=87"}, 87, "nowy"},
        {ChildXmlReply("88", "po zapisie"), 88, "po zapisie"},
    };
    for (const auto& insert : inserts) {
        TChildObject child;
        child.value.SetValue("nowy");
        connection.replies = {insert.reply};
        EXPECT_EQ(store.Insert(child), insert.id);
        EXPECT_EQ(child.GetId(), insert.id);
        EXPECT_EQ(child.value.GetValue(), insert.value);
    }

    for (const auto& [reply, exists] :
         {std::pair{"YES", true}, std::pair{"yes", true}, std::pair{"NO", false}}) {
        connection.replies = {{reply}};
        EXPECT_EQ(store.Exists(101, 41), exists) << reply;
    }
}

TEST_F(ObjectStoreTest, AReplyThatDoesNotFitLeavesTheObjectAsItWas)
{
    TChildObject child;
    child.SetId(41);
    child.value.SetValue("przed");
    connection.replies = {{"<?xml version=\"1.0\"?>", "<object type=\"102\">",
                           "<record type=\"102\" id=\"41\">", "<fld column=\"3001\" value=\"obcy\" />",
                           "</record>", "</object>"}};
    EXPECT_THROW(store.Load(child, TLoadMode::Read), Datacore::EInvalidResponse);
    EXPECT_EQ(child.value.GetValue(), "przed");
    EXPECT_EQ(child.GetId(), 41U);
}

TEST_F(ObjectStoreTest, AReferentialObjectIsNeitherUpdatedNorDeletedAndAListIsRefused)
{
    TParentObject parent;
    TChildObject& reference = parent.Reference();
    reference.SetId(5);
    store.Update(reference);
    store.Delete(reference);
    EXPECT_TRUE(connection.requests.empty());

    Datacore::TBasicObjectList list(TChildObject::TypeId);
    EXPECT_THROW(store.Load(list, TLoadMode::Read), Velmocommons::Exception);
    EXPECT_THROW(store.Insert(list), Velmocommons::Exception);
    EXPECT_TRUE(connection.requests.empty());
}

TEST_F(ObjectStoreTest, ASelectRunsTheQueryEventsAroundItsRequest)
{
    Datacore::TSelectQuery query;
    query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::ProductDirectory));
    std::vector<std::string> events;
    query.OnBeforeExecute = [&](Datacore::TSelectQuery& self) {
        events.push_back("before");
        const std::vector<std::string> parameters = {"Łódź"};
        self.SetParameters(&parameters);
    };
    query.OnAfterExecute = [&](Datacore::TSelectQuery& self) {
        events.push_back("after " + std::to_string(self.result.GetRecordCount()));
    };
    connection.replies = {{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<select>", "<columns>",
                           R"(<column symbol="422" alias="Nazwa" type="6" />)", "</columns>", "<record>",
                           R"(<fld value="pierwszy" />)", "</record>", "<record>", R"(<fld value="drugi" />)",
                           "</record>", "</select>"}};
    store.Select(query);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after 2"}));
    EXPECT_EQ(OnlyRequest(), (TFields{Action(Protocol::ActionSelectQuery),
                                      {"query", std::to_string(Protocol::Code(Protocol::TPredefinedQuery::ProductDirectory))},
                                      {"0", "Łódź"},
                                      {"ascending", "1"},
                                      {"orderbyindex", "1"}}));
}

} // namespace
