// The store over a recording connection: every operation sends its one request there, with the
// fields the server reads, and the replies land in the object or the query.
#include "client/commons/store/ObjectStore.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Clientcommons;
using DatacoreTest::TChildObject;
using DatacoreTest::TParentObject;
using TFields = std::vector<Datacore::TRequest::TField>;

// TFields compares as an ordered vector, so the pair made here has to lead each expected list; the
// number goes out as decimal text.
Datacore::TRequest::TField Action(Protocol::TAction action)
{
    return {"action", std::to_string(action)};
}

// Stands for the "objectxml" value in the expected fields; its XML is checked apart.
constexpr const char* XmlMark = "<objectxml>";

// Answers with one record of type 101 whose column 2002 ends up in the child's value. The id and
// the value are pasted in unescaped, so callers must pass text without XML markup characters.
std::vector<std::string> ChildXmlReply(std::string_view id, std::string_view value)
{
    return {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
            "<object type=\"101\">",
            "<record accessmode=\"1\" type=\"101\" id=\"" + std::string(id) + "\">",
            "<fld column=\"2002\" value=\"" + std::string(value) + "\" />",
            "</record>",
            "</object>"};
}

// Googletest builds a new fixture for each test, so requests and replies of one test never reach
// another.
class ObjectStoreTest : public testing::Test
{
protected:
    // Declared first, so it is built before the connection and the store and destroyed after them.
    // The objects that a test body creates also live entirely within it.
    DatacoreTest::TTestFactoryScope testFactory;

    // The fields of the only request sent, the object XML replaced by the mark once it was found
    // to be the child's.
    TFields OnlyRequest() const
    {
        // EXPECT_EQ only records a failure and goes on, and the ASSERT macros cannot be used in a
        // function that returns a value. The count is therefore tested again below, because
        // front() on an empty vector is undefined.
        EXPECT_EQ(connection.requests.size(), 1U);
        if (connection.requests.size() != 1) {
            return {};
        }
        // A copy, so putting the mark in does not alter the recorded request.
        TFields fields = connection.requests.front().Fields();
        for (auto& [name, value] : fields) {
            if (name == "objectxml") {
                // The XML travels as Base64, so the type attribute can only be found after
                // decoding. If it is missing, the failure is recorded here and the mark is set all
                // the same, which keeps the field comparison readable.
                EXPECT_NE(Velmocommons::StrConv_Base64Decode(value).find("type=\"101\""), std::string::npos);
                value = XmlMark;
            }
        }
        return fields;
    }

    ClientTest::TRecordingServerConnection connection;
    // Built from the connection, so it has to stay declared after it; members are destroyed in
    // reverse order and the connection outlives the store.
    TObjectStore store{connection};
};

// Runs a table of operations, each on a fresh child with id 41, and compares the whole field list.
// A missing, extra or reordered field fails the row.
TEST_F(ObjectStoreTest, EachOperationSendsItsRequestThroughTheConnection)
{
    struct TCase
    {
        const char* name;
        // Each row gets both the store and the child; the rows that work from plain ids or fields
        // leave the child unnamed.
        std::function<void(TObjectStore&, TChildObject&)> run;
        TFields expected;
    };
    // The load rows differ in the mode alone: Read goes out as 0, Edit as 1 and EditIfFree as 2.
    // The insert row expects no id field, although the child has id 41, while the update, delete,
    // unlock and lock test rows do expect it.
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
             // The dictionary parameter yields two fields, an empty "savetodictionary" that counts
             // by its presence and "dictsaveparam" with the number. The duplicate check yields
             // three, and its column list is sent even when it is empty.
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
        {"update of two columns that releases the lock",
         [](TObjectStore& target, TChildObject& child) {
             // Deliberately not in ascending order: the expected "2002;2001" shows that the
             // columns are joined in the caller's order and not sorted.
             const std::uint32_t columns[] = {2002, 2001};
             target.UpdateColumns(child, columns, {.dismiss = true});
         },
         {Action(Protocol::ActionUpdateObject),
          {"objecttype", "101"},
          {"id", "41"},
          {"dismiss", ""},
          {"objectxml", XmlMark},
          {"columns", "2002;2001"}}},
        {"delete",
         [](TObjectStore& target, TChildObject& child) { target.Delete(child); },
         {Action(Protocol::ActionDeleteObjects), {"objecttype", "101"}, {"id", "41"}}},
        {"unlock",
         [](TObjectStore& target, TChildObject& child) { target.Unlock(child); },
         {Action(Protocol::ActionUnlockObjects), {"objecttype", "101"}, {"id", "41"}}},
        {"exists",
         [](TObjectStore& target, TChildObject&) { target.Exists(101, 41); },
         {Action(Protocol::ActionObjectExists), {"objecttype", "101"}, {"id", "41"}}},
        {"lock test",
         [](TObjectStore& target, TChildObject& child) { target.IsLocked(child); },
         {Action(Protocol::ActionIsObjectLocked), {"objecttype", "101"}, {"id", "41"}}},
        {"extended action",
         [](TObjectStore& target, TChildObject&) {
             // The caller's fields follow the action number in the order given, and the Polish
             // letters arrive unchanged.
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
        // The connection is shared by the rows, and OnlyRequest demands exactly one request, so
        // those of the row before must go.
        connection.requests.clear();
        // Assigned, not appended, so nothing left over from the row before can answer this one.
        // Rows such as exists and the lock test get the same object document; their results are
        // ignored, since only the request matters here.
        connection.replies = {ChildXmlReply("41", "z serwera")};
        TChildObject child;
        child.SetId(41);
        testCase.run(store, child);
        EXPECT_EQ(OnlyRequest(), testCase.expected);
    }
}

// Covers the reply side: a load fills the object from the returned record, and an insert accepts
// two forms of reply.
TEST_F(ObjectStoreTest, RepliesLandInTheObject)
{
    TChildObject loaded;
    loaded.SetId(41);
    connection.replies = {ChildXmlReply("41", "Żółw")};
    store.Load(loaded, TLoadMode::Edit);
    EXPECT_EQ(loaded.value.GetValue(), "Żółw");

    // A bare "id=87" brings only the id, so the value "nowy" set before the insert stays. A whole
    // object document brings both: the id becomes 88 and the value becomes "po zapisie".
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
        // A fresh child for each reply, given no id here, so the id checked below can only come
        // from the reply.
        TChildObject child;
        child.value.SetValue("nowy");
        connection.replies = {insert.reply};
        // The new id is both returned and stored in the object, hence the two checks.
        EXPECT_EQ(store.Insert(child), insert.id);
        EXPECT_EQ(child.GetId(), insert.id);
        EXPECT_EQ(child.value.GetValue(), insert.value);
    }

}

// The two questions read doubtful replies in opposite directions. Only NO, in either case and with
// blanks or an empty line around it, means not locked; only YES, in either case, means that the
// object exists. An empty reply therefore counts as locked and as not existing.
TEST_F(ObjectStoreTest, ExistenceAndLockTestRepliesAreReadWhole)
{
    struct TCase
    {
        std::vector<std::string> reply;
        bool locked;
        bool exists;
    };
    // "NOT" and YES followed by a line "x" show that the whole reply is compared and not just its
    // beginning or first line: both count as locked, and neither as existing.
    const TCase cases[] = {
        {{"NO"}, false, false},     {{" no "}, false, false},    {{}, true, false},
        {{"YES"}, true, true},      {{"yes"}, true, true},       {{"NOT"}, true, false},
        {{"NO", ""}, false, false}, {{"YES", "x"}, true, false},
    };
    TChildObject child;
    // Above 2147483647, the largest signed 32-bit number, but within the unsigned range. Were the
    // id handled as signed on its way to the request, it would go out as -294967296.
    child.SetId(4000000000U);
    for (const TCase& testCase : cases) {
        // front() on an empty vector is undefined, so the row without lines gets a label of its
        // own.
        SCOPED_TRACE(testCase.reply.empty() ? "(empty)" : testCase.reply.front());
        connection.replies = {testCase.reply};
        EXPECT_EQ(store.IsLocked(child), testCase.locked);
        // Set again, so that the second question is answered by the same reply as the first.
        connection.replies = {testCase.reply};
        EXPECT_EQ(store.Exists(101, 4000000000U), testCase.exists);
    }
    // Exists is the last call in each round, so back() is its request.
    EXPECT_EQ(connection.requests.back().Fields(),
              (TFields{Action(Protocol::ActionObjectExists), {"objecttype", "101"}, {"id", "4000000000"}}));
}

// The reply describes a record of type 102 while the child is of type 101. The load has to throw,
// and the value and id checked afterwards show that nothing of the foreign record was taken over.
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

// A reference is skipped without an error, whereas a list handed to the single-object calls
// throws. In both cases no request may go out.
TEST_F(ObjectStoreTest, AReferentialObjectIsNeitherUpdatedNorDeletedNorLockTestedAndAListIsRefused)
{
    TParentObject parent;
    TChildObject& reference = parent.Reference();
    reference.SetId(5);
    store.Update(reference);
    store.Delete(reference);
    // The answer is given without asking the server. Had an empty reply been read instead, the
    // result would be true, as the table of lock test replies shows.
    EXPECT_FALSE(store.IsLocked(reference));
    EXPECT_TRUE(connection.requests.empty());

    Datacore::TBasicObjectList list(TChildObject::TypeId);
    // The refusal has to come before sending, which the empty request list below confirms.
    EXPECT_THROW(store.Load(list, TLoadMode::Read), Velmocommons::Exception);
    EXPECT_THROW(store.Insert(list), Velmocommons::Exception);
    EXPECT_TRUE(connection.requests.empty());
}

// Records each batch the store hands over whole.
class TBatchRecordingConnection : public ClientTest::TRecordingServerConnection
{
public:
    // Copies the requests, since a span does not own them and the caller's array may be gone when
    // the test looks. It leaves the inherited requests list alone, so that list stays empty unless
    // something is sent singly.
    std::vector<std::string> ExecuteBatch(std::span<const Datacore::TRequest> batch) override
    {
        batches.emplace_back(batch.begin(), batch.end());
        return {"batch reply"};
    }

    // One entry for each call of ExecuteBatch, not for each request, so its size tells how often
    // the store sent.
    std::vector<std::vector<Datacore::TRequest>> batches;
};

// A plain TEST, because the fixture's store is tied to the connection that does not record
// batches. The locals are declared in the fixture's order for the same lifetimes.
TEST(ObjectStoreBatches, AUserActionsDeletesGoAsOneBatchAndReferentialObjectsStayOut)
{
    const DatacoreTest::TTestFactoryScope testFactory;
    TBatchRecordingConnection connection;
    TObjectStore store(connection);
    TParentObject parent;
    TChildObject& reference = parent.Reference();
    reference.SetId(5);
    TChildObject first;
    first.SetId(41);
    TChildObject second;
    second.SetId(43);
    // The reference stands between the other two, so the expected batch shows both that it is left
    // out and that the rest keep their order: 41, then 43.
    const Datacore::TBasicDataObject* objects[] = {&first, &reference, &second};
    store.Delete(objects);
    // ASSERT, because front() below needs an entry.
    ASSERT_EQ(connection.batches.size(), 1U);
    EXPECT_EQ(
        connection.batches.front(),
        (std::vector<Datacore::TRequest>{Datacore::ObjectIdRequest(Protocol::ActionDeleteObjects, first),
                                         Datacore::ObjectIdRequest(Protocol::ActionDeleteObjects, second)}));
    EXPECT_TRUE(connection.requests.empty()) << "nothing sent alone";

    // A list among them is refused before anything is sent; nothing to send sends nothing.
    Datacore::TBasicObjectList list(TChildObject::TypeId);
    const Datacore::TBasicDataObject* withList[] = {&first, &list};
    // The valid first object must not be sent either: the list makes the whole call fail.
    EXPECT_THROW(store.Delete(withList), Velmocommons::Exception);
    const Datacore::TBasicDataObject* onlyReference[] = {&reference};
    store.Delete(onlyReference);
    EXPECT_TRUE(store.SendBatch({}).empty());
    // Still the one batch of the first delete, so the refused call, the call with only a reference
    // and the empty batch have added none.
    EXPECT_EQ(connection.batches.size(), 1U);

    const Datacore::TRequest requests[] = {Datacore::ObjectIdRequest(Protocol::ActionUnlockObjects, first)};
    // The fixed text of the recording connection comes back unchanged, so SendBatch hands on the
    // batch's reply.
    EXPECT_EQ(store.SendBatch(requests), std::vector<std::string>{"batch reply"});
    EXPECT_EQ(connection.batches.size(), 2U);
}

// A connection that cannot batch sends the requests one after another and answers the last reply.
TEST_F(ObjectStoreTest, AConnectionWithoutBatchesSendsTheRequestsInTurn)
{
    TChildObject first;
    first.SetId(41);
    TChildObject second;
    second.SetId(43);
    // One reply for each request, in order; the first is read and dropped, and only "second"
    // reaches the caller.
    connection.replies = {{"first"}, {"second"}};
    const Datacore::TRequest requests[] = {Datacore::ObjectIdRequest(Protocol::ActionDeleteObjects, first),
                                           Datacore::ObjectIdRequest(Protocol::ActionUnlockObjects, second)};
    EXPECT_EQ(store.SendBatch(requests), std::vector<std::string>{"second"});
    // Both requests arrive unchanged and in the order of the array.
    EXPECT_EQ(connection.requests, (std::vector<Datacore::TRequest>{requests[0], requests[1]}));
}

// The columns go with the call: the object's own range is not read for it and not left changed, so
// its next whole save stores every column; no column at all is refused before anything is sent.
TEST_F(ObjectStoreTest, AnUpdateOfSomeColumnsLeavesTheObjectsNextSaveWhole)
{
    TParentObject parent;
    parent.SetId(7);
    const std::uint32_t title[] = {3001};
    store.UpdateColumns(parent, title);
    // A plain update straight after the partial one, to show whether the column choice has stuck
    // to the object.
    store.Update(parent);
    // ASSERT, because the checks below index both requests.
    ASSERT_EQ(connection.requests.size(), 2U);
    // Returns an optional, so a field that is absent can be told from one sent with an empty
    // value; the second request must not have the field at all.
    const auto field = [](const Datacore::TRequest& request, std::string_view name) {
        for (const auto& [key, value] : request.Fields())
            if (key == name)
                return std::optional<std::string>(value);
        return std::optional<std::string>();
    };
    EXPECT_EQ(field(connection.requests[0], "columns"), "3001");
    EXPECT_EQ(field(connection.requests[1], "columns"), std::nullopt);
    // An empty range on the parent and on its owned object goes with a request without "columns",
    // that is, a save of everything.
    EXPECT_TRUE(parent.SaveColumns().IsEmpty());
    EXPECT_TRUE(parent.Owned().SaveColumns().IsEmpty());

    connection.requests.clear();
    // An empty column list throws, while a reference given with a valid column is silently
    // skipped.
    EXPECT_THROW(store.UpdateColumns(parent, std::span<const std::uint32_t>()), Velmocommons::Exception);
    store.UpdateColumns(parent.Reference(), title);
    EXPECT_TRUE(connection.requests.empty()) << "a referential object is never updated";
}

// Takes one list through insert, update, unlock and load, and compares each request with the one
// built from the list itself.
TEST_F(ObjectStoreTest, AWholeListGoesInOneRequestForEachVerb)
{
    Datacore::TBasicObjectList list(TChildObject::TypeId);
    // Both items start out marked as inserted, so the zero counted after the insert shows that the
    // call clears the marks.
    for (const std::uint32_t id : {41U, 42U}) {
        Datacore::TBasicDataObject& item = *list.AddNew();
        item.SetId(id);
        item.SetInserted(true);
    }
    // Built before the items are no longer marked inserted.
    const Datacore::TRequest insert = Datacore::ListInsertRequest(list);
    store.InsertList(list);
    EXPECT_EQ(connection.requests.back(), insert);
    EXPECT_EQ(list.CountInserted(), 0);

    // Marked again, so that the update has a mark to clear too; its expected request is built
    // before the call for the same reason as the insert's.
    list.GetItem(0)->SetInserted(true);
    const Datacore::TRequest update = list.UpdateRequest(true, std::nullopt);
    store.UpdateList(list, true);
    EXPECT_EQ(connection.requests.back(), update);
    EXPECT_EQ(list.CountInserted(), 0);

    store.UnlockList(list);
    EXPECT_EQ(connection.requests.back(), list.UnlockRequest());

    // The outer record with "listcount" wraps the items. Only item 42 comes back, though 41 and 42
    // are asked for, so the list must shrink from two items to one.
    connection.replies = {{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<object>", R"(<record listcount="1">)",
                           R"(<record accessmode="1" type="101" id="42"><fld column="2002" value="Żółw" /></record>)",
                           "</record>", "</object>"}};
    store.LoadList(list, TLoadMode::Edit);
    // The ids are those the list held before the load, joined by semicolons, and "listcount" is
    // their number.
    EXPECT_EQ(connection.requests.back().Fields(), (TFields{Action(Protocol::ActionLoadObject),
                                                            {"objecttype", "101"},
                                                            {"mode", "1"},
                                                            {"id", "41;42"},
                                                            {"listcount", "2"}}));
    // ASSERT, because GetItem(0) is dereferenced below.
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItem(0)->GetId(), 42U);
    EXPECT_EQ(static_cast<TChildObject*>(list.GetItem(0))->value.GetValue(), "Żółw");
    // Four verbs and four requests: no call sent one request for each item.
    EXPECT_EQ(connection.requests.size(), 4U);
}

// The order of events is the point: the first handler runs before the request is built, the second
// after the reply is read.
TEST_F(ObjectStoreTest, ASelectRunsTheQueryEventsAroundItsRequest)
{
    Datacore::TSelectQuery query;
    query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::ProductDirectory));
    std::vector<std::string> events;
    // The parameter is set only here, so finding it in the request proves that the handler's
    // changes are still taken in.
    query.OnBeforeExecute = [&](Datacore::TSelectQuery& self) {
        events.push_back("before");
        const std::vector<std::string> parameters = {"Łódź"};
        self.SetParameters(&parameters);
    };
    query.OnAfterExecute = [&](Datacore::TSelectQuery& self) {
        // The record count goes into the event text, so "after 2" shows that both records were
        // already in the result when the handler ran.
        events.push_back("after " + std::to_string(self.result.GetRecordCount()));
    };
    connection.replies = {{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<select>", "<columns>",
                           R"(<column symbol="422" alias="Nazwa" type="6" />)", "</columns>", "<record>",
                           R"(<fld value="pierwszy" />)", "</record>", "<record>", R"(<fld value="drugi" />)",
                           "</record>", "</select>"}};
    store.Select(query);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after 2"}));
    // The parameter's field is named by its index, "0". The sort fields are sent although the test
    // sets neither of them.
    EXPECT_EQ(OnlyRequest(), (TFields{Action(Protocol::ActionSelectQuery),
                                      {"query", std::to_string(Protocol::Code(Protocol::TPredefinedQuery::ProductDirectory))},
                                      {"0", "Łódź"},
                                      {"ascending", "1"},
                                      {"orderbyindex", "1"}}));
}

} // namespace
