// Actions 4, 5 and 8 over HTTP on real tables: object trees written in order with their new ids,
// changed and deleted with their sub-objects and list members, refusals and failures that leave
// nothing stored, lists that pass the same rights and hooks as single objects, and texts that come
// back unchanged.
#include "testsupport/server/ObjectWriteSupport.h"

#include <functional>

using namespace ServerTest;

namespace {

using Datacore::TSystemUserBase;

// Adds nothing to the base fixture. TEST_F takes the suite name from the class, so this empty type
// is what makes the tests below run and report as ObjectWrite.
class ObjectWrite : public ObjectWriteFixture
{
};

// Returns the data record inside the document, so a change through the reference changes the
// document. The cast is unchecked: it relies on the document keeping its sub-objects in the order
// customer at 0, data record at 1, item list at 2. A change of that order has to be made here, in
// ItemsOf and wherever GetSubObject(0) is cast to a customer.
TTestDocumentData& DataOf(TTestDocument& document)
{
    return static_cast<TTestDocumentData&>(*document.GetSubObject(1));
}

// The item list sits after the two single sub-objects. Its positions include members flagged as
// deleted, which matters to the tests that read items by index after a write.
TBasicObjectList& ItemsOf(TTestDocument& document)
{
    return static_cast<TBasicObjectList&>(*document.GetSubObject(2));
}

// Appends a member flagged as inserted and leaves its id alone, since the server gives it one. The
// returned reference is to the member inside the list, so a caller can go on to flag it:
// AddItem(...).SetDeleted(true) makes an item that is new and removed at once and must not reach
// the database.
TTestItem& AddItem(TTestDocument& document, const std::string& text)
{
    auto& item = static_cast<TTestItem&>(*ItemsOf(document).AddNew());
    item.text.SetValue(text);
    item.SetInserted(true);
    return item;
}

// A new document with two new items and one added and removed again.
std::unique_ptr<TTestDocument> NewDocument()
{
    auto document = std::make_unique<TTestDocument>();
    document->name.SetValue("New & <fresh>");
    document->customer.SetValue(6);
    // A marker value: customer 6 is only referred to, so its row must still read Zenith after the
    // document is inserted. If the server wrote referential sub-objects, this text would show up
    // in tb_testcustomers.
    static_cast<TTestCustomer&>(*document->GetSubObject(0)).name.SetValue("not to be stored");
    DataOf(*document).note.SetValue("its note");
    AddItem(*document, "alpha");
    AddItem(*document, "beta");
    // Inserted and deleted at once. The insert test expects no row for it, yet it keeps its place
    // as the third member of the reply, with id 0.
    AddItem(*document, "gone").SetDeleted(true);
    return document;
}

// A list of the type's objects, each given its id and made ready by prepare.
template <typename T>
std::unique_ptr<TBasicObjectList> ListOf(std::initializer_list<std::uint32_t> ids,
                                         const std::function<void(T&)>& prepare)
{
    // The list is created for T::TypeId, which the cast of AddNew() below relies on. Repeated ids
    // are kept as separate members, so {0, 0, 5} gives three.
    auto list = std::make_unique<TBasicObjectList>(T::TypeId);
    for (const std::uint32_t id : ids) {
        auto& item = static_cast<T&>(*list->AddNew());
        // The id is set before prepare runs, so prepare can read it; the list insert test builds
        // its names from it.
        item.SetId(id);
        prepare(item);
    }
    return list;
}

} // namespace

// Follows one new tree through the order of its writes, the stored rows and the reply. The owner
// needs the data record's id for its link, and the items need the owner's id, which is why the
// order data record, document, items is fixed here.
TEST_F(ObjectWrite, InsertWritesSubObjectsFirstAndListMembersAfterTheirOwner)
{
    const std::string admin = LoginAs("admin");
    LogWrites();
    const std::vector<std::string> reply = Write(admin, Protocol::ActionInsertObject, *NewDocument());

    // Data record 8 first, the document 3 with its link, then its items with the document's id.
    EXPECT_EQ(WriteLog(), (std::vector<std::string>{"I documentdata 8 its note", "I documents 3 8",
                                                    "I items 10 3", "I items 11 3"}));
    // The 17 in the third column is the type of the owner, as in objecttype=17, so an item belongs
    // to a pair of id and type. The item "gone" has no row.
    EXPECT_EQ(Rows("SELECT * FROM tb_testitems WHERE document = 3 ORDER BY id"),
              (std::vector<std::string>{"10|3|17|alpha", "11|3|17|beta"}));
    // The referential customer is a link only.
    EXPECT_EQ(Rows("SELECT customer FROM tb_testdocuments WHERE id = 3"), std::vector<std::string>{"6"});
    EXPECT_EQ(Rows("SELECT name FROM tb_testcustomers WHERE id = 6"), std::vector<std::string>{"Zenith"});
    EXPECT_EQ(Rows("SELECT objtype, objid FROM tb_objectshistory"), std::vector<std::string>{"17|3"});

    // The reply carries the new ids and cleared flags.
    TTestDocument stored;
    // Asserted rather than expected, because the checks that follow would otherwise read an object
    // that was not filled from the reply.
    ASSERT_TRUE(ReadReply(reply, stored)) << testing::PrintToString(reply);
    EXPECT_EQ(stored.GetId(), 3U);
    EXPECT_EQ(stored.data.GetValue(), 8U);
    EXPECT_EQ(DataOf(stored).GetId(), 8U);
    // The count includes the item that was added and removed. Asserting it first keeps the indexed
    // reads below within the list.
    ASSERT_EQ(ItemsOf(stored).GetItemCount(), 3);
    // Covers just the two stored items, with ids 10 + 0 and 10 + 1.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ItemsOf(stored).GetItem(i)->GetId(), 10U + static_cast<unsigned>(i));
        EXPECT_FALSE(ItemsOf(stored).GetItem(i)->IsInserted());
    }
    // The removed item got no id, as it was not written.
    EXPECT_EQ(ItemsOf(stored).GetItem(2)->GetId(), 0U);
}

TEST_F(ObjectWrite, ListInsertStoresItsNewMembersAndAnswersNoIds)
{
    const std::string admin = LoginAs("admin");
    // Each name records the id the member had when it was prepared: "Listed 0" twice and "Listed
    // 5". All three are flagged as inserted here, and the flag is then taken from the third, so
    // that its name must not replace Acme in row 5.
    auto customers = ListOf<TTestCustomer>({0, 0, 5}, [](TTestCustomer& customer) {
        customer.name.SetValue("Listed " + std::to_string(customer.GetId()));
        customer.SetInserted(true);
    });
    // Only inserted members are written.
    customers->GetItem(2)->SetInserted(false);
    // Customers are cached as a dictionary: the reply says so.
    EXPECT_EQ(Write(admin, Protocol::ActionInsertObject, *customers, "&savetodictionary=1"),
              (std::vector<std::string>{"id=0", "<meta>", "<updatedicts></updatedicts>",
                                        "<updatelists></updatelists>", "</meta>"}));
    // Both new rows are called "Listed 0" because their ids were still 0 when the names were made;
    // 7 and 8 were given on insert, after the existing 6.
    EXPECT_EQ(Rows("SELECT id, name FROM tb_testcustomers ORDER BY id"),
              (std::vector<std::string>{"5|Acme", "6|Zenith", "7|Listed 0", "8|Listed 0"}));
    // The directory gains entries for the new customers 7 and 8. The entry for 5 was there before,
    // and 6 has none.
    EXPECT_EQ(Rows("SELECT object FROM tb_testcustomersdir ORDER BY id"),
              (std::vector<std::string>{"5", "7", "8"}));
}

// One request mixes the possible fates of a list member: item 3 is changed, item 4 deleted,
// "third" inserted and "ghost" dropped without a write. The log then shows both which rows were
// touched and in what order.
TEST_F(ObjectWrite, UpdateStoresTheChangesOfTheTree)
{
    const std::string admin = LoginAs("admin");
    TTestDocument document;
    // mode=1 loads the document for editing and takes locks on it; without them the check of
    // "dismiss" at the end would prove nothing.
    ASSERT_TRUE(ReadReply(Load(admin, "objecttype=17&id=1&mode=1"), document));
    // Comes after the load, so that the log compared below holds the writes of the update alone.
    LogWrites();
    document.name.SetValue("Invoice 2");
    // The customer is a referential sub-object, so this change must be ignored: row 5 is expected
    // to keep the name Acme.
    static_cast<TTestCustomer&>(*document.GetSubObject(0)).name.SetValue("Hacked");
    DataOf(document).note.SetValue("changed note");
    static_cast<TTestItem&>(*ItemsOf(document).GetItem(0)).text.SetValue("first!");
    ItemsOf(document).GetItem(1)->SetDeleted(true);
    AddItem(document, "third");
    AddItem(document, "ghost").SetDeleted(true);
    const std::vector<std::string> reply = Write(admin, Protocol::ActionUpdateObject, document, "&dismiss=1");

    // Plain sub-object, owner, then the members in their order; the referential customer untouched.
    EXPECT_EQ(WriteLog(), (std::vector<std::string>{"U documentdata 7 changed note", "U documents 1 7",
                                                    "U items 3 1", "D items 4 1", "I items 10 1"}));
    // Row 9 has the same document id 1 but owner type 99. It stays, which shows that the items of
    // an owner are told apart by type as well as by id.
    EXPECT_EQ(Rows("SELECT * FROM tb_testitems ORDER BY id"),
              (std::vector<std::string>{"3|1|17|first!", "9|1|99|other", "10|1|17|third"}));
    EXPECT_EQ(Rows("SELECT name FROM tb_testcustomers WHERE id = 5"), std::vector<std::string>{"Acme"});
    // "dismiss" releases the session's locks on the tree.
    EXPECT_TRUE(Locks(admin).empty());
    TTestDocument stored;
    ASSERT_TRUE(ReadReply(reply, stored)) << testing::PrintToString(reply);
    // Index 2 is still "third": the deleted item 4 keeps index 1 in the reply, so positions match
    // those of the list that was sent.
    EXPECT_EQ(ItemsOf(stored).GetItem(2)->GetId(), 10U);
    EXPECT_FALSE(ItemsOf(stored).GetItem(2)->IsInserted());
}

// Two changes are sent but columns=1702 lets through just the document's name. The log must hold a
// single entry, "U documents 1 7", where 1 is the document and 7 its data record, and no entry for
// the data record itself.
TEST_F(ObjectWrite, ColumnsLimitWhatAnUpdateWrites)
{
    const std::string admin = LoginAs("admin");
    TTestDocument document;
    ASSERT_TRUE(ReadReply(Load(admin, "objecttype=17&id=1&mode=0"), document));
    LogWrites();
    document.name.SetValue("Only the name");
    DataOf(document).note.SetValue("not written");
    EXPECT_EQ(ErrorCode(Write(admin, Protocol::ActionUpdateObject, document, "&columns=1702")), 0);
    EXPECT_EQ(WriteLog(), std::vector<std::string>{"U documents 1 7"});
    EXPECT_EQ(Rows("SELECT name FROM tb_testdocuments WHERE id = 1"),
              std::vector<std::string>{"Only the name"});
}

TEST_F(ObjectWrite, UpdatesOfMissingRecordsAndLockedTrees)
{
    const std::string admin = LoginAs("admin");
    const std::string boss = LoginAs("boss");
    const std::vector<std::string> before = Snapshot();
    // Document 2 has no data record: its plain sub-object has id 0.
    TTestDocument second;
    // Built from scratch with only an id and a name. The document row exists, but its data record
    // does not, and that is enough to refuse the whole update; the snapshot below shows that the
    // name was not stored either.
    second.SetId(2);
    second.name.SetValue("Changed");
    EXPECT_EQ(ErrorCode(Write(admin, Protocol::ActionUpdateObject, second)), ERROR_OBJECT_DOESNT_EXIST);
    TTestCustomer missing;
    missing.SetId(77);
    EXPECT_EQ(ErrorCode(Write(admin, Protocol::ActionUpdateObject, missing)), ERROR_OBJECT_DOESNT_EXIST);
    EXPECT_EQ(Snapshot(), before);

    // The boss edits customer 5: the admin's update waits for the lock to go.
    ASSERT_EQ(ErrorCode(Load(boss, "objecttype=16&id=5&mode=1")), 0);
    TTestCustomer customer;
    customer.SetId(5);
    customer.name.SetValue("Acme Ltd");
    EXPECT_EQ(ErrorCode(Write(admin, Protocol::ActionUpdateObject, customer)), ERROR_OBJECT_IN_USE);
    // The holder of the lock may save, and keeps the lock without "dismiss".
    customer.name.SetValue("Acme by boss");
    EXPECT_EQ(ErrorCode(Write(boss, Protocol::ActionUpdateObject, customer)), 0);
    // A lock is listed as type and id, here customer 5 of type 16. The save above did not release
    // it.
    EXPECT_EQ(Locks(boss), std::vector<std::string>{"16|5"});
    // A lock lapses with its idle session.
    FClock.Advance(601);
    const std::string later = LoginAs("admin");
    customer.name.SetValue("Acme at last");
    EXPECT_EQ(ErrorCode(Write(later, Protocol::ActionUpdateObject, customer)), 0);
    EXPECT_EQ(Rows("SELECT name FROM tb_testcustomers WHERE id = 5"),
              std::vector<std::string>{"Acme at last"});
}

// Runs refusals from different stages of a write through the same check: an error code is answered
// and the database snapshot is equal before and after. A step that stored something before the
// refusal must therefore have been undone.
TEST_F(ObjectWrite, EveryRefusalLeavesTheDatabaseAsItWas)
{
    const std::string admin = LoginAs("admin");
    // A statement that fails half-way through a tree: after the document and its first item.
    Sql("CREATE TRIGGER boom BEFORE INSERT ON tb_testitems WHEN NEW.text = 'boom' BEGIN SELECT "
        "RAISE(ABORT, 'boom'); END");
    TTestDocument stored;
    ASSERT_TRUE(ReadReply(Load(admin, "objecttype=17&id=1&mode=0"), stored));
    // The name change and the new item give the refused updates something to store, so an
    // unchanged snapshot means more than an update with nothing to do.
    stored.name.SetValue("Changed");
    AddItem(stored, "new item");
    const std::unique_ptr<TTestDocument> failing = NewDocument();
    // "boom" comes last in the list. Members are written in order and "gone" is skipped, so the
    // data record, the document, "alpha" and "beta" have been written when the trigger aborts, and
    // all of them have to disappear again.
    AddItem(*failing, "boom");
    TTestCustomer customer;
    customer.name.SetValue("Newcomer");
    auto documents = ListOf<TTestDocument>({1}, [](TTestDocument& document) { document.SetDeleted(true); });

    // The request is held as a function so that it runs inside the loop, after the snapshot is
    // taken. The functions capture local objects by reference, which works because those objects
    // outlive the loop.
    struct Case
    {
        std::string name;
        std::function<std::vector<std::string>()> request;
        int error;
    };
    const Case cases[] = {
        {"check insert",
         [&] { return Write(admin, Protocol::ActionInsertObject, customer, "&refuse=checkinsert"); },
         RefusedByHook},
        {"before insert",
         [&] { return Write(admin, Protocol::ActionInsertObject, customer, "&refuse=beforeinsert"); },
         RefusedByHook},
        {"after insert",
         [&] {
             // savetodictionary=1 widens what must be undone: a stored customer would also leave a
             // row in its directory table.
             return Write(admin, Protocol::ActionInsertObject, customer,
                          "&savetodictionary=1&refuse=afterinsert");
         },
         RefusedByHook},
        {"duplicate search",
         [&] {
             return Write(admin, Protocol::ActionInsertObject, customer,
                          "&duplicates=1&duplicationparam=0&refuse=find");
         },
         RefusedByHook},
        {"statement", [&] { return Write(admin, Protocol::ActionInsertObject, *failing); },
         ERROR_DBQUERY_FAILED},
        {"check update",
         [&] { return Write(admin, Protocol::ActionUpdateObject, stored, "&refuse=checkupdate"); },
         RefusedByHook},
        {"before update",
         [&] { return Write(admin, Protocol::ActionUpdateObject, stored, "&refuse=beforeupdate"); },
         RefusedByHook},
        {"before delete", [&] { return Delete(admin, 17, "1", "&refuse=beforedelete"); }, RefusedByHook},
        {"after delete", [&] { return Delete(admin, 17, "2;1", "&refuse=afterdelete"); }, RefusedByHook},
        {"list delete",
         [&] { return Write(admin, Protocol::ActionUpdateObject, *documents, "&refuse=afterdelete"); },
         RefusedByHook},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a case that does change the database fails by itself and
        // does not fail the later ones with it.
        const std::vector<std::string> before = Snapshot();
        EXPECT_EQ(ErrorCode(c.request()), c.error);
        EXPECT_EQ(Snapshot(), before);
    }
}

// Checks both ends of a deletion: the document's own data record and items go, while the customer
// it refers to stays. Afterwards a customer is deleted on its own, to show what a type cached as a
// dictionary adds to the reply and to other sessions.
TEST_F(ObjectWrite, DeleteTakesTheTreeButNotWhatItRefersTo)
{
    const std::string admin = LoginAs("admin");
    // A second session that sends nothing itself. It is there to be told about the customer's
    // deletion, which the last check reads from its row in tb_sessions.
    const std::string boss = LoginAs("boss");
    ASSERT_EQ(
        Request(ActionForm(Protocol::ActionExtended) + "&exaction=100&objecttype=17&id=1&sessionid=" + admin)
            .size(),
        1U);
    LogWrites();
    EXPECT_EQ(Delete(admin, 17, "1"), std::vector<std::string>{"OK"});
    // The document goes last, after the data record and items that belong to it. On insert the
    // items come after the document instead, because they need its id.
    EXPECT_EQ(WriteLog(), (std::vector<std::string>{"D documentdata 7 first note", "D items 3 1",
                                                    "D items 4 1", "D documents 1 7"}));
    // Item 9 names document id 1 as well, but with another owner type, so it is not part of this
    // tree.
    EXPECT_EQ(Rows("SELECT id FROM tb_testitems"), std::vector<std::string>{"9"});
    EXPECT_EQ(Rows("SELECT id FROM tb_testcustomers"), (std::vector<std::string>{"5", "6"}));
    EXPECT_TRUE(Rows("SELECT * FROM tb_objectshistory").empty());

    // A customer goes with its directory rows, and the reply tells the clients to refresh.
    EXPECT_EQ(Delete(admin, 16, "5"), (std::vector<std::string>{"OK", "<meta>", "<updatedicts></updatedicts>",
                                                                "<updatelists></updatelists>", "</meta>"}));
    EXPECT_TRUE(Rows("SELECT * FROM tb_testcustomersdir").empty());
    EXPECT_EQ(Rows("SELECT updatedicts FROM tb_sessions WHERE sessionid = '" + boss + "'"),
              std::vector<std::string>{"1"});
}

// Separates ids that are merely not found, which are skipped without an error, from lists that are
// refused as a whole.
TEST_F(ObjectWrite, DeleteIdListsAndRefusals)
{
    const std::string admin = LoginAs("admin");
    const std::string boss = LoginAs("boss");
    // Locks customer 6 for the "5;6" case. Customer 5 is free, yet it must not be deleted either:
    // one locked id refuses the whole list.
    ASSERT_EQ(ErrorCode(Load(boss, "objecttype=16&id=6&mode=1")), 0);
    // Read from the table, so the test does not depend on the order in which the users were
    // created.
    const std::string adminId = Rows("SELECT id FROM tb_users WHERE login = 'admin'").at(0);
    struct Case
    {
        int type;
        std::string ids;
        int error;
    };
    // An id must be a plain number to its last character: "5x" is an error and is not read as 5.
    // Numbers that match no row, such as 77, are not errors.
    const Case cases[] = {
        {16, "", 0},   // no ids, nothing to do
        {16, ";;", 0}, // two ids 0, never found
        {16, "77", 0}, // skipped
        {16, "5;6", ERROR_OBJECT_IN_USE},
        {16, "5x", ERROR_INVALID_REQUEST_PARAM},
        {16, "-5", ERROR_INVALID_REQUEST_PARAM},
        {16, "5 OR 1=1", ERROR_INVALID_REQUEST_PARAM},
        {1, adminId, ERROR_USER_SELF_DELETION},
        {600, "5", ERROR_UNKNOWN_OBJECT_TYPE},
    };
    // One snapshot serves all cases, since none of them may change anything. If one does, the
    // cases after it fail too, so look at the first failure.
    const std::vector<std::string> before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        const std::vector<std::string> reply = Delete(admin, c.type, c.ids);
        EXPECT_EQ(ErrorCode(reply), c.error) << testing::PrintToString(reply);
        EXPECT_EQ(Snapshot(), before);
    }
    // A refused deletion of a cached type tells no other session to refresh.
    EXPECT_EQ(Rows("SELECT updatedicts FROM tb_sessions WHERE sessionid = '" + boss + "'"),
              std::vector<std::string>{"0"});
    // Here the id field is absent altogether, which is an invalid request. An id field that is
    // present but empty is the first case above and succeeds.
    EXPECT_EQ(
        ErrorCode(Request(ActionForm(Protocol::ActionDeleteObjects) + "&objecttype=16&sessionid=" + admin)),
        ERROR_INVALID_REQUEST);
    // Another user's account may go.
    EXPECT_EQ(Delete(admin, 1, Rows("SELECT id FROM tb_users WHERE login = 'guest'").at(0)),
              std::vector<std::string>{"OK"});
}

TEST_F(ObjectWrite, ListsPassTheRightsAndHooksOfSingleObjects)
{
    // The clerk may not insert documents, nor change or delete customers, nor touch users; the viewer
    // may only update.
    StandardUserRights()["clerk"] = {{4, 5, 6, 8}, {}, {}, {16, 17, 19, 20}, {}, {17}, {16}, {16}};
    // The first set holds action numbers: the viewer has 5 but neither 4 nor 8, so an update list
    // with an inserted or a deleted member must be refused. The clerk has all three actions and is
    // stopped by the last three sets instead, the types it may not insert (17), change (16) and
    // delete (16).
    StandardUserRights()["viewer"] = {{5, 6}, {}, {}, {16, 17, 19, 20}, {}, {}, {}, {}};
    const std::string clerk = LoginAs("clerk");
    const std::string viewer = LoginAs("viewer");
    const std::string admin = LoginAs("admin");
    const std::uint32_t clerkId = std::stoul(Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0));
    const std::uint32_t adminId = std::stoul(Rows("SELECT id FROM tb_users WHERE login = 'admin'").at(0));

    const std::unique_ptr<TTestDocument> single = NewDocument();
    // Sent with the insert action and also with the update action. The second way must not get
    // round the insert right, so an inserted member is checked as an insert whatever action
    // carries it.
    auto newDocuments =
        ListOf<TTestDocument>({0}, [](TTestDocument& document) { document.SetInserted(true); });
    auto renamedCustomers =
        ListOf<TTestCustomer>({5}, [](TTestCustomer& customer) { customer.name.SetValue("Renamed"); });
    auto deletedCustomers =
        ListOf<TTestCustomer>({6}, [](TTestCustomer& customer) { customer.SetDeleted(true); });
    // The clerk's own account, with its privileges changed. The clerk has the update action, but
    // that must not be enough to write users.
    auto promotedUsers = ListOf<TSystemUserBase>({clerkId}, [](TSystemUserBase& user) {
        user.login.SetValue("clerk");
        user.privileges.SetValue(1);
    });
    auto newAdmins = ListOf<TSystemUserBase>({0}, [](TSystemUserBase& user) {
        user.login.SetValue("intruder");
        user.password.SetValue("intruderPass1");
        user.SetInserted(true);
    });
    // Used by two refused cases and again at the end, where the admin's deletion goes through.
    // That last use has to stay last, because the rename before it needs document 1.
    auto deletedDocuments =
        ListOf<TTestDocument>({1}, [](TTestDocument& document) { document.SetDeleted(true); });
    auto ownAccount =
        ListOf<TSystemUserBase>({adminId}, [](TSystemUserBase& user) { user.SetDeleted(true); });

    struct Case
    {
        std::string name;
        std::function<std::vector<std::string>()> request;
        int error;
    };
    const Case cases[] = {
        {"single insert", [&] { return Write(clerk, Protocol::ActionInsertObject, *single); },
         ERROR_NO_PRIVILEGES},
        {"list insert", [&] { return Write(clerk, Protocol::ActionInsertObject, *newDocuments); },
         ERROR_NO_PRIVILEGES},
        {"inserted member", [&] { return Write(clerk, Protocol::ActionUpdateObject, *newDocuments); },
         ERROR_NO_PRIVILEGES},
        {"changed member", [&] { return Write(clerk, Protocol::ActionUpdateObject, *renamedCustomers); },
         ERROR_NO_PRIVILEGES},
        {"deleted member", [&] { return Write(clerk, Protocol::ActionUpdateObject, *deletedCustomers); },
         ERROR_NO_PRIVILEGES},
        {"promoted user", [&] { return Write(clerk, Protocol::ActionUpdateObject, *promotedUsers); },
         ERROR_NO_PRIVILEGES},
        {"new administrator", [&] { return Write(clerk, Protocol::ActionInsertObject, *newAdmins); },
         ERROR_NO_PRIVILEGES},
        {"insert without action 4",
         [&] { return Write(viewer, Protocol::ActionUpdateObject, *newDocuments); }, ERROR_NO_PRIVILEGES},
        {"delete without action 8",
         [&] { return Write(viewer, Protocol::ActionUpdateObject, *deletedDocuments); }, ERROR_NO_PRIVILEGES},
        {"delete hook",
         [&] {
             return Write(admin, Protocol::ActionUpdateObject, *deletedDocuments, "&refuse=beforedelete");
         },
         RefusedByHook},
        {"own account", [&] { return Write(admin, Protocol::ActionUpdateObject, *ownAccount); },
         ERROR_USER_SELF_DELETION},
    };
    // Shared by all cases, as each one is refused and has to leave the rows as they are.
    const std::vector<std::string> before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorCode(c.request()), c.error);
        EXPECT_EQ(Snapshot(), before);
    }

    // What the rights allow goes through a list as well; a deleted member goes with its whole tree.
    auto renamedDocuments = ListOf<TTestDocument>({1}, [](TTestDocument& document) {
        document.name.SetValue("Renamed");
        // This document was not loaded, so its data record is given the id that document 1 links
        // to. The row read below must show the new name with the link still 7.
        DataOf(document).SetId(7);
    });
    EXPECT_EQ(Write(clerk, Protocol::ActionUpdateObject, *renamedDocuments, "&columns=1702"),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(Rows("SELECT name, data FROM tb_testdocuments WHERE id = 1"),
              std::vector<std::string>{"Renamed|7"});
    EXPECT_EQ(Write(admin, Protocol::ActionUpdateObject, *deletedDocuments), std::vector<std::string>{"OK"});
    EXPECT_EQ(Rows("SELECT id FROM tb_testdocuments"), std::vector<std::string>{"2"});
    // Items 3 and 4 went with document 1, although the list held a document without any items: the
    // tree is taken from the database, not from what was sent.
    EXPECT_EQ(Rows("SELECT id FROM tb_testitems"), std::vector<std::string>{"9"});
    EXPECT_TRUE(Rows("SELECT * FROM tb_testdocumentdata").empty());
}

// The cases differ from a valid request in one point each, and the code tells which kind it is: a
// missing field gives ERROR_INVALID_REQUEST, a field whose content cannot be used gives
// ERROR_INVALID_REQUEST_PARAM.
TEST_F(ObjectWrite, RequestErrorsComeBeforeAnyWork)
{
    const std::string admin = LoginAs("admin");
    const std::string reader = LoginAs("reader");
    // A customer with default values is enough, since none of the requests gets as far as storing
    // it. The same XML is sent once with objecttype=17, where it is refused because the types do
    // not match.
    const std::string xml = ObjectXmlValue(TTestCustomer());
    struct Case
    {
        std::string form;
        int error;
    };
    const Case cases[] = {
        {ActionForm(Protocol::ActionUpdateObject) + "&objecttype=16&objectxml=" + xml +
             "&sessionid=" + reader,
         ERROR_NO_PRIVILEGES},
        {ActionForm(Protocol::ActionInsertObject) + "&objectxml=" + xml + "&sessionid=" + admin,
         ERROR_INVALID_REQUEST},
        {ActionForm(Protocol::ActionInsertObject) + "&objecttype=16&sessionid=" + admin,
         ERROR_INVALID_REQUEST},
        {ActionForm(Protocol::ActionInsertObject) + "&objecttype=600&objectxml=" + xml +
             "&sessionid=" + admin,
         ERROR_UNKNOWN_OBJECT_TYPE},
        {ActionForm(Protocol::ActionInsertObject) +
             "&objecttype=16&objectxml=bm90IHhtbA%3D%3D&sessionid=" + admin,
         ERROR_INVALID_REQUEST_PARAM},
        {ActionForm(Protocol::ActionUpdateObject) + "&objecttype=16&objectxml=%21%21&sessionid=" + admin,
         ERROR_INVALID_REQUEST_PARAM},
        {ActionForm(Protocol::ActionInsertObject) + "&objecttype=17&objectxml=" + xml + "&sessionid=" + admin,
         ERROR_INVALID_REQUEST_PARAM},
        {ActionForm(Protocol::ActionInsertObject) + "&objecttype=16&objectxml=" + xml +
             "&duplicates=99999999999999999999&sessionid=" + admin,
         ERROR_INVALID_REQUEST_PARAM},
    };
    const std::vector<std::string> before = Snapshot();
    for (const Case& c : cases) {
        // The cases have no names, so the form itself identifies the one that failed.
        SCOPED_TRACE(c.form);
        EXPECT_EQ(ErrorCode(Request(c.form)), c.error);
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ObjectWrite, TextsComeBackUnchanged)
{
    const std::string admin = LoginAs("admin");
    const std::string title = "Tab\there \"quoted\" 'single' <b>&amp; & Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";
    // Mixes CR LF, a lone LF and a lone CR, and ends with a line break. An XML parser normalises
    // such characters when they stand unescaped in an attribute, so they survive only if they are
    // written as character references.
    const std::string text = "line one\r\nline two\nline three\rline four\r\n\r\n" + title + "\r\n";
    TTestNote note;
    note.title.SetValue(title);
    note.text.SetValue(text);
    const std::vector<std::string> reply = Write(admin, Protocol::ActionInsertObject, note);
    TTestNote inserted;
    ASSERT_TRUE(ReadReply(reply, inserted)) << testing::PrintToString(reply);
    EXPECT_EQ(inserted.title.AsString(), title);
    EXPECT_EQ(inserted.text.AsString(), text);
    // Compares the stored row itself, with its columns joined by "|". The reply alone could look
    // right while the table held something else.
    EXPECT_EQ(Rows("SELECT title, text FROM tb_testnotes"), std::vector<std::string>{title + "|" + text});

    // Reads the note back by its id, so the text is checked on the way out of the database as well
    // as in the insert's reply.
    const std::unique_ptr<TTestNote> loaded = Stored<TTestNote>(admin, inserted.GetId());
    EXPECT_EQ(loaded->title.AsString(), title);
    EXPECT_EQ(loaded->text.AsString(), text);

    // And through an update, whose reply tells the other clients that cached lists changed.
    loaded->text.SetValue(text + "more\t<&>");
    const std::vector<std::string> updated = Write(admin, Protocol::ActionUpdateObject, *loaded);
    // Looks for the marker anywhere in the reply, because an update also answers with the object
    // and its exact lines are not the point here.
    EXPECT_NE(std::find(updated.begin(), updated.end(), "<meta>"), updated.end());
    // Read again from the server rather than taken from the update's reply, so it is the stored
    // text that is compared.
    EXPECT_EQ(Stored<TTestNote>(admin, inserted.GetId())->text.AsString(), text + "more\t<&>");
}
