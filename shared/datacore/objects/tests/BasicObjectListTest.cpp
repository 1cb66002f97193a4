/*
 * Checks typed, mixed and owned object lists from creation of items through XML, loading, copying,
 * sorting and undo. Small item types stand in for real data, and a factory that the fixture
 * installs lets the lists create them from a type number, so it has to be in place before a list
 * makes an item. Loads run through a recording connection: a test queues the reply first, then
 * loads, then looks at the requests that were posted. Many checks compare object pointers as well
 * as values, because callers depend on whether a list keeps, moves or rebuilds its items.
 */
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectOfType.h"
#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datacore/properties/TypedProperties.h"
#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datacore/undo/Undo.h"

#include "shared/foundation/text/StrConv.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Datacore;
using namespace DatacoreTest;

namespace {

using TFields = std::vector<TRequest::TField>;

// An invoice line: sortable by name (2102) and amount (2103); 2101 holds the invoice's id.
class TLineItem : public TDataObjectOfType<200>
{
public:
    using TDataObjectOfType::TDataObjectOfType;

    TUnsignedIntegerProperty invoiceId{*this, 0, 2101};
    TVarcharProperty name{*this, "", 2102};
    TIntegerProperty amount{*this, 0, 2103};

    // Three-way comparison: negative, zero or positive as this item sorts before, with or after
    // the other. A column without a branch here, such as 2101, gives 0, so sorting by it treats
    // all lines as equal.
    int CompareByColumn(const TBasicDataObject& other, unsigned column) const override
    {
        // The cast is unchecked, so both operands must be line items; comparing with an item of
        // another type would read the wrong members.
        const auto& line = static_cast<const TLineItem&>(other);
        if (column == 2102)
            return name.AsString().compare(line.name.AsString());
        // The difference of the two tests gives 1, 0 or -1 without subtracting the amounts, which
        // could overflow. For 30 against -5 it is 1 - 0 = 1, for -5 against 12 it is 0 - 1 = -1.
        if (column == 2103)
            return (amount.GetValue() > line.amount.GetValue()) -
                   (amount.GetValue() < line.amount.GetValue());
        return 0;
    }
};

// A second item type for mixed lists.
class TNoteItem : public TDataObjectOfType<202>
{
public:
    using TDataObjectOfType::TDataObjectOfType;

    TVarcharProperty text{*this, "", 2301};
};

using TLines = TItemsListBase<TLineItem, TLineItem::TypeId>;

class TInvoice : public TDataObjectOfType<201>
{
public:
    using TDataObjectOfType::TDataObjectOfType;

    TVarcharProperty title{*this, "", 2201};
    // The pointer is raw and has no delete here because the list gets the invoice as its owner and
    // counts as its sub-object. The second argument is the link column, the line's column for the
    // invoice id.
    TLines* lines = new TLines(this, 2101);
};

class TListTestFactory : public TTestFactory
{
public:
    // Looks in the table of local types first and falls back to the base factory, which serves
    // types such as TChildObject. A number that neither knows, such as 999, ends in null, and a
    // list's AddNew then returns null too.
    std::unique_ptr<TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        static constexpr TDataObjectType Types[] = {
            {TLineItem::TypeId, CreateDataObjectOf<TLineItem>},
            {TInvoice::TypeId, CreateDataObjectOf<TInvoice>},
            {TNoteItem::TypeId, CreateDataObjectOf<TNoteItem>},
        };
        if (std::unique_ptr<TBasicDataObject> object = CreateFromTable(Types, typeId, referential))
            return object;
        return TTestFactory::CreateObject(typeId, referential);
    }
};

// An owner-chain object that records undo groups.
class TTestProject : public TBasicDataObject, public TVelmoProject
{
public:
    // The project is the root of an owner chain: a list built with it as owner finds it when a
    // change has to be recorded.
    TTestProject() : TBasicDataObject(300) {}

    // Gives null while no group is open, so a change made outside a group leaves no action behind.
    TUndoAction* CreateUndoAction() override { return open ? open->AddAction() : nullptr; }
    void OpenUndoGroup(std::int32_t groupArgument) override
    {
        // Assigning a new group destroys one that is still open, together with its actions; groups
        // do not nest here.
        open = std::make_unique<TUndoGroup>(groupArgument);
    }
    bool CloseUndoGroup() override
    {
        // Moving the group out leaves the open pointer null, so recording stops until the next
        // group is opened.
        closed.push_back(std::move(open));
        return true;
    }
    void CancelUndoGroup() override
    {
        // The group is destroyed with all its actions and never reaches the closed groups; the
        // counter is the only trace of it.
        open.reset();
        ++cancelled;
    }

    std::unique_ptr<TUndoGroup> open;
    // The groups are held by pointer, so a reference that a test takes from the last entry stays
    // valid when the vector grows.
    std::vector<std::unique_ptr<TUndoGroup>> closed;
    int cancelled = 0;
};

class BasicObjectListTest : public ::testing::Test
{
protected:
    TListTestFactory factory;
    // The scope refers to the factory, so it has to be declared after it: members are built in
    // this order and destroyed in reverse, and the factory outlives its registration.
    TDataObjectFactoryScope factoryScope{factory};

    // The list creates the line itself through AddNew, so it must be a list of type 200. A mixed
    // list or one of an unknown type returns null there, and the next statement would dereference
    // it. The pointer returned is the list's own item, not a copy.
    static TLineItem* AddLine(TBasicObjectList& list, std::uint32_t id, std::string_view name, int amount = 0)
    {
        auto* line = static_cast<TLineItem*>(list.AddNew());
        line->SetId(id);
        line->name.SetValue(name);
        line->amount.SetValue(amount);
        return line;
    }

    // Takes every item in sequence order, deleted ones included, since GetItemCount counts them
    // too. The cast requires that the list holds line items only.
    static std::vector<std::string> Names(const TBasicObjectList& list)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.GetItemCount(); ++i)
            names.push_back(static_cast<const TLineItem*>(list.GetItem(i))->name.AsString());
        return names;
    }

    static std::string XmlOf(const TBasicDataObject& object, bool withWrapper, bool fullForm)
    {
        std::string text;
        object.WriteXml(text, withWrapper, fullForm);
        return text;
    }

    // Decodes the first field of that name. The text for a missing field differs from an empty
    // string, so a failed check tells an absent field from an empty one.
    static std::string Decoded(const TRequest& request, std::string_view field)
    {
        for (const auto& [name, value] : request.Fields())
            if (name == field)
                return Velmocommons::StrConv_Base64Decode(value);
        return "(none)";
    }

    // The request's fields, "objectxml" left out.
    static TFields WithoutXml(const TRequest& request)
    {
        TFields fields;
        for (const auto& field : request.Fields())
            if (field.first != "objectxml")
                fields.push_back(field);
        return fields;
    }

    // Builds a reply as separate lines, the form AddReply takes. Names are inserted without XML
    // escaping, so they must not contain markup characters or quotes.
    static std::vector<std::string> ListReply(const std::vector<std::pair<std::uint32_t, std::string>>& lines)
    {
        std::vector<std::string> reply = {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<object>",
                                          "<record listcount=\"" + std::to_string(lines.size()) + "\" >"};
        for (const auto& [id, name] : lines)
            reply.push_back("<record accessmode=\"1\" type=\"200\" id=\"" + std::to_string(id) +
                            "\" ><fld column=\"2102\" value=\"" + name + "\" /></record>");
        reply.insert(reply.end(), {"</record>", "</object>"});
        return reply;
    }

    // A load with its requests sent to the recording connection, as a store sends them.
    void Load(TBasicObjectList& list, std::uint32_t mode)
    {
        // The callback runs once for each request of the load, so the number of queued replies
        // must match: one for a list with ids, two when a query supplies the ids first, none when
        // there is nothing to load.
        list.LoadThrough(mode, [this](const TRequest& request) {
            std::string reply;
            connection.client.Execute(reply, &request);
            return reply;
        });
    }

    // Every test gets a fresh fixture, so the recorded posts start out empty and a test can check
    // their total number.
    TRecordingConnection connection;
};

TEST_F(BasicObjectListTest, CountsVisibleItemsAndTags)
{
    TBasicObjectList list(TLineItem::TypeId);
    TLineItem* a = AddLine(list, 1, "A");
    TLineItem* b = AddLine(list, 2, "B");
    TLineItem* c = AddLine(list, 3, "C");
    // Clearing the modified flag of a and c leaves a with no change at all, while c still counts
    // through its insertion. That makes the expected number of changed items 2: b and c.
    a->SetModified(false);
    b->SetDeleted(true);
    c->SetInserted(true);
    c->SetModified(false);
    a->SetSelected(true);
    b->SetSelected(true);

    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.CountNotDeleted(), 2);
    // Visible positions skip deleted items: the sequence is a, b, c with b deleted, so c has index
    // 2 in the list but 1 among the visible, and visible index 2 is past the end and gives null.
    EXPECT_EQ(list.GetVisibleItem(1), c);
    EXPECT_EQ(list.GetVisibleItem(2), nullptr);
    EXPECT_EQ(list.VisibleIndexOf(c), 1);
    EXPECT_EQ(list.CountInserted(), 1);
    EXPECT_EQ(list.CountDeleted(), 1);
    EXPECT_EQ(list.CountChanged(), 2);
    EXPECT_EQ(list.CountSelected(), 2);
    EXPECT_EQ(list.CountSelectedNotDeleted(), 1);
    list.SelectAll();
    EXPECT_EQ(list.CountSelected(), 3);
    list.UnselectAll();
    EXPECT_EQ(list.CountSelected(), 0);
    EXPECT_EQ(list.FindById(3), c);
    EXPECT_EQ(list.FindById(9), nullptr);
    EXPECT_EQ(list.IndexOfItem(b), 1);

    // No tag has been set yet, so numbering begins at 1. With tags 2 and 5 in use the next one is
    // 6, one above the highest; the gap at 3 and 4 is not filled.
    EXPECT_EQ(list.NextTag(), 1);
    a->SetTag(2);
    c->SetTag(5);
    EXPECT_EQ(list.NextTag(), 6);
    EXPECT_EQ(list.FindByTag(5), c);
    // Tags are given out again by position, starting at 1. The deleted b takes part and gets 2,
    // which is why c gets 3.
    list.RenumberTags();
    EXPECT_EQ(b->GetTag(), 2);
    EXPECT_EQ(c->GetTag(), 3);
    EXPECT_EQ(TBasicObjectList(TLineItem::TypeId).NextTag(), 1);

    list.ClearAllFlags();
    EXPECT_EQ(list.CountChanged(), 0);
}

TEST_F(BasicObjectListTest, ItemsBelongToTheListWhichDestroysThem)
{
    TInvoice invoice;
    TLines& lines = *invoice.lines;
    EXPECT_EQ(invoice.GetSubObjectCount(), 1);
    EXPECT_EQ(lines.GetOwner(), &invoice);
    EXPECT_EQ(lines.GetLinkColumn(), 2101);
    // The flag is false although the items name the list as their owner and count as its
    // sub-objects. Ownership runs through that registration, separate from the item sequence, as
    // the check after Clear shows.
    EXPECT_FALSE(lines.GetOwnsItems());

    TLineItem* stored = AddLine(lines, 7, "stored");
    TLineItem* fresh = AddLine(lines, 0, "fresh");
    fresh->SetInserted(true);
    EXPECT_EQ(stored->GetOwner(), &lines);
    EXPECT_EQ(lines.GetSubObjectCount(), 2);

    // An object of another type stays with the caller.
    TNoteItem note;
    // The note lives on the stack, so a refused AddItem must not have made the list its owner;
    // otherwise the object would be destroyed a second time with the list.
    EXPECT_FALSE(lines.AddItem(&note));
    EXPECT_EQ(note.GetOwner(), nullptr);
    EXPECT_EQ(lines.GetItemCount(), 2);

    // Made with the list as owner but without a link column: taken over all the same.
    auto* made = new TLineItem(&lines);
    // The constructor has already made the list the owner, so inserting must not register the item
    // again: two sub-objects become three, not four.
    EXPECT_TRUE(lines.InsertItem(made, 0));
    EXPECT_EQ(lines.GetSubObjectCount(), 3);
    EXPECT_EQ(lines.GetItem(0), made);
    EXPECT_TRUE(lines.DeleteItem(0));
    EXPECT_FALSE(lines.DeleteItem(5));

    // An inserted item has nothing stored behind it, so it leaves both the sequence and the
    // sub-objects. Its pointer must not be used after this call.
    EXPECT_TRUE(lines.MarkDeletedOrRemove(fresh));
    EXPECT_EQ(lines.GetItemCount(), 1);
    EXPECT_EQ(lines.GetSubObjectCount(), 1);
    // A stored item is only flagged and keeps its place, so that the deletion can still be saved;
    // the count stays 1.
    EXPECT_TRUE(lines.MarkDeletedOrRemove(stored));
    EXPECT_TRUE(stored->IsDeleted());
    EXPECT_EQ(lines.GetItemCount(), 1);
    EXPECT_FALSE(lines.RemoveItem(&note));

    // Clear empties the sequence; the item lives on as a sub-object.
    lines.Clear();
    EXPECT_EQ(lines.GetItemCount(), 0);
    EXPECT_EQ(lines.GetSubObjectCount(), 1);
    EXPECT_EQ(stored->name.AsString(), "stored");

    TLines typed;
    EXPECT_EQ(typed.GetTypeId(), TLineItem::TypeId);
    TLineItem* line = typed.AddNew();
    ASSERT_NE(line, nullptr);
    line->SetId(4);
    EXPECT_EQ(typed.FindById(4), line);
    EXPECT_EQ(typed.GetItem(0), line);
    // The typed list returns its own item type from AddNew, InsertNew and GetItem, so no casts are
    // needed here, unlike with TBasicObjectList.
    TLineItem* inserted = typed.InsertNew(0);
    EXPECT_EQ(typed.GetVisibleItem(0), inserted);

    // A list of a type that no factory creates gets nothing.
    TBasicObjectList unknown(999);
    EXPECT_EQ(unknown.AddNew(), nullptr);
    EXPECT_EQ(unknown.GetItemCount(), 0);
}

TEST_F(BasicObjectListTest, MarkAllDeletedOrRemoveVisitsEveryItem)
{
    TBasicObjectList list(TLineItem::TypeId);
    // Two inserted items stand next to each other on purpose. Removing new1 moves new2 to its
    // index, so a loop that went on to the next index after each removal would skip it.
    for (const char* name : {"new1", "new2", "old", "new3"})
        AddLine(list, 0, name)->SetInserted(std::string_view(name) != "old");
    list.MarkAllDeletedOrRemove();
    EXPECT_EQ(Names(list), std::vector<std::string>{"old"});
    EXPECT_TRUE(list.GetItem(0)->IsDeleted());
}

TEST_F(BasicObjectListTest, ListXmlForms)
{
    TInvoice invoice;
    TLines& lines = *invoice.lines;
    // The ampersand, the angle brackets and the Polish letters must survive writing and reading;
    // the comparison of names at the end of the test depends on it.
    AddLine(lines, 5, "Śruba & nakrętka", 3)->SetDeleted(true);
    AddLine(lines, 6, "Klucz <12>", 1);

    // An owned list without the wrapper writes only its record; listcount counts deleted items.
    const std::string owned = XmlOf(lines, false, false);
    EXPECT_TRUE(
        owned.starts_with("<record listcount=\"2\" >\r\n<record accessmode=\"1\" type=\"200\" id=\"5\""));
    // The first closing tag ends the last item, the second ends the list's own record.
    EXPECT_TRUE(owned.ends_with("</record>\r\n</record>\r\n"));
    EXPECT_NE(owned.find("deleted=\"1\""), std::string::npos);

    // The full form adds type, linkcolumn and parenttypecolumn to the list's record. They let a
    // list that knows nothing about its contents read the text.
    const std::string full = XmlOf(lines, true, true);
    EXPECT_TRUE(full.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object>\r\n"
        "<record listcount=\"2\" type=\"200\" linkcolumn=\"2101\" parenttypecolumn=\"0\" >\r\n"));
    EXPECT_TRUE(full.ends_with("</record>\r\n</object>\r\n"));

    // A list without owner always gets the wrapper.
    TBasicObjectList standalone(TLineItem::TypeId, nullptr, 0, 2199);
    EXPECT_EQ(XmlOf(standalone, false, false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object>\r\n"
                                               "<record listcount=\"0\" >\r\n</record>\r\n</object>\r\n");

    // The full form reads back into a generic list that writes the same text.
    TBasicObjectList generic(0);
    // Constructed with type 0, the list takes its type and link column from the record before it
    // can create the items.
    ASSERT_TRUE(generic.ReadFromXmlText(full));
    EXPECT_EQ(generic.GetTypeId(), TLineItem::TypeId);
    EXPECT_EQ(generic.GetLinkColumn(), 2101);
    EXPECT_EQ(generic.GetItemCount(), 2);
    EXPECT_TRUE(generic.GetItem(0)->IsDeleted());
    EXPECT_EQ(XmlOf(generic, true, true), full);

    // Without "type" the record cannot be read.
    TBasicObjectList typeless(0);
    // The same defect is reported in two ways: reading from text returns false, while reading from
    // a parsed element throws.
    EXPECT_FALSE(typeless.ReadFromXmlText(XmlOf(lines, true, false)));
    EXPECT_THROW(
        {
            const auto document = Velmocommons::XmlDocument::Parse("<record listcount=\"0\" />");
            typeless.ReadFromXml(document.Root());
        },
        EInvalidResponse);

    // The plain form rebuilds a typed list with the same items.
    TLines copy;
    // With false as second argument the items are built anew from the records; the in-place way,
    // with true, is used by the next test. A typed list knows its item type already, so the plain
    // form is enough.
    ASSERT_TRUE(copy.UpdateFromXmlText(XmlOf(lines, true, false), false));
    EXPECT_EQ(Names(copy), Names(lines));
    EXPECT_EQ(copy.GetItem(1)->GetId(), 6u);
    EXPECT_EQ(copy.GetItem(1)->amount.GetValue(), 1);
    // Comparing the written text also covers what the single checks leave out, such as the deleted
    // mark of the first line.
    EXPECT_EQ(XmlOf(copy, true, false), XmlOf(lines, true, false));
}

TEST_F(BasicObjectListTest, InPlaceUpdateNeedsMatchingCounts)
{
    TLines lines;
    AddLine(lines, 0, "a");
    AddLine(lines, 0, "b");
    const std::string reply =
        "<?xml version=\"1.0\"?><object><record listcount=\"2\">"
        "<record type=\"200\" id=\"41\"/><record type=\"200\" id=\"42\"/></record></object>";
    TLineItem* first = lines.GetItem(0);
    // In place, records and items are paired by position: 41 goes to the first item, 42 to the
    // second. The objects stay the same, and the name, which the records do not mention, keeps its
    // value.
    ASSERT_TRUE(lines.UpdateFromXmlText(reply, true));
    EXPECT_EQ(lines.GetItem(0), first);
    EXPECT_EQ(first->GetId(), 41u);
    EXPECT_EQ(lines.GetItem(1)->GetId(), 42u);
    EXPECT_EQ(first->name.AsString(), "a");

    // Now three items face two records. The call still succeeds, but it neither removes the third
    // item nor gives it an id.
    AddLine(lines, 0, "c");
    ASSERT_TRUE(lines.UpdateFromXmlText(reply, true));
    EXPECT_EQ(lines.GetItem(2)->GetId(), 0u);
}

TEST_F(BasicObjectListTest, MixedListsNameTheTypeOfEveryItem)
{
    TBasicObjectList mixed(TBasicObjectList::MixedTypeId);
    EXPECT_TRUE(mixed.AddItem(new TNoteItem()));
    EXPECT_TRUE(mixed.AddItem(new TLineItem()));

    const std::string good = "<?xml version=\"1.0\"?><object><record listcount=\"2\">"
                             "<record type=\"202\" id=\"8\"><fld column=\"2301\" value=\"uwaga\"/></record>"
                             "<record type=\"200\" id=\"9\"/></record></object>";
    // The rebuild drops the two items added above and creates one object per record from that
    // record's own type, so the cast to TNoteItem below holds for the first.
    ASSERT_TRUE(mixed.UpdateFromXmlText(good, false));
    ASSERT_EQ(mixed.GetItemCount(), 2);
    EXPECT_EQ(static_cast<TNoteItem*>(mixed.GetItem(0))->text.AsString(), "uwaga");
    EXPECT_EQ(mixed.GetItem(1)->GetTypeId(), TLineItem::TypeId);

    // A mixed list has no type to fall back on, so a record without one fails, and so does a type
    // that no factory creates. Both end in false, not in an exception.
    for (const char* bad :
         {"<object><record listcount=\"1\"><record id=\"8\"/></record></object>",
          "<object><record listcount=\"1\"><record type=\"999\" id=\"8\"/></record></object>"}) {
        SCOPED_TRACE(bad);
        TBasicObjectList other(TBasicObjectList::MixedTypeId);
        EXPECT_FALSE(other.UpdateFromXmlText(bad, false));
    }
}

TEST_F(BasicObjectListTest, ReloadSendsTheIdsAndRebuildsTheItems)
{
    TInvoice invoice;
    TLines& lines = *invoice.lines;
    TLineItem* kept = AddLine(lines, 7, "old seven");
    AddLine(lines, 8, "gone")->SetDeleted(true);
    AddLine(lines, 9, "old nine");

    connection.client.AddReply(ListReply({{7, "seven"}, {9, "nine"}, {10, "ten"}}));
    Load(lines, 1);
    EXPECT_EQ(
        connection.client.LastRequest().Fields(),
        (TFields{{"action", "6"}, {"objecttype", "200"}, {"mode", "1"}, {"id", "7;9"}, {"listcount", "3"}}));
    EXPECT_EQ(Names(lines), (std::vector<std::string>{"seven", "nine", "ten"}));
    EXPECT_EQ(lines.GetItem(2)->GetId(), 10u);
    // The former items stay valid: they are still the list's sub-objects.
    EXPECT_EQ(kept->name.AsString(), "old seven");

    // The retrieve ranges go along: columns first, else the skipped ones.
    TSmartColsRange skip;
    skip.Include(2103);
    lines.SetSkipRetrieveColumns(skip);
    connection.client.AddReply(ListReply({{7, "seven"}}));
    Load(lines, 0);
    EXPECT_EQ(connection.client.LastRequest().Fields().back(), (TRequest::TField{"skipcolumns", "2103"}));
    TSmartColsRange only;
    only.Include(2102);
    // The skip range is still set at this point, so finding the columns field in last place shows
    // that it takes precedence.
    lines.SetRetrieveColumns(only);
    connection.client.AddReply(ListReply({{7, "seven"}}));
    Load(lines, 0);
    EXPECT_EQ(connection.client.LastRequest().Fields().back(), (TRequest::TField{"columns", "2102"}));

    // Nothing to load: only deleted items.
    lines.GetItem(0)->SetDeleted(true);
    // No reply is queued for this load; the unchanged number of posts shows that it ended before
    // sending anything.
    const std::size_t posts = connection.client.posts.size();
    Load(lines, 0);
    EXPECT_EQ(connection.client.posts.size(), posts);
}

TEST_F(BasicObjectListTest, ReloadOfAStandaloneListTakesTheIdsFromItsQuery)
{
    using TTypedLines = TItemsListBase<TLineItem, TLineItem::TypeId, 77>;
    // The list has no owner, and the third template argument is the id of its query, read back at
    // the end.
    TTypedLines lines;
    AddLine(lines, 1, "one");
    // Replies are used in the order they are queued: this one answers the query with ids 7 and 9,
    // the next one answers the load of those two lines.
    connection.client.AddReply({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<select>", "<columns>",
                                "<column symbol=\"1\" alias=\"id\" type=\"3\" />", "</columns>", "<record>",
                                "<fld value=\"7\" />", "</record>", "<record>", "<fld value=\"9\" />",
                                "</record>", "</select>"});
    connection.client.AddReply(ListReply({{7, "seven"}, {9, "nine"}}));
    Load(lines, 0);
    ASSERT_EQ(connection.client.posts.size(), 2u);
    EXPECT_EQ(connection.client.posts[0].Fields().front(), (TRequest::TField{"action", "3"}));
    // The ids come from the query's result, not from the present item with id 1. That item shows
    // up only in listcount, which is taken before the rebuild.
    EXPECT_EQ(
        connection.client.LastRequest().Fields(),
        (TFields{{"action", "6"}, {"objecttype", "200"}, {"mode", "0"}, {"id", "7;9"}, {"listcount", "1"}}));
    EXPECT_EQ(Names(lines), (std::vector<std::string>{"seven", "nine"}));
    EXPECT_EQ(lines.GetQuery().GetQueryId(), 77u);
}

TEST_F(BasicObjectListTest, ReloadReplyThatCannotBeAppliedLeavesTheItems)
{
    // The replies fail at different stages: nothing at all, text that is not XML, XML that breaks
    // off, and well-formed XML with a record the list cannot take.
    const std::vector<std::vector<std::string>> replies = {
        {},
        {"OK"},
        {"<?xml version=\"1.0\"?>", "<object><record listcount=\"1\">"},
        // The second record is of another type: the rebuild fails half way.
        {"<?xml version=\"1.0\"?>", "<object><record listcount=\"2\">", "<record type=\"200\" id=\"7\" />",
         "<record type=\"202\" id=\"9\" />", "</record></object>"},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.empty() ? "(empty)" : reply.back());
        TLines lines;
        TLineItem* seven = AddLine(lines, 7, "seven");
        TLineItem* nine = AddLine(lines, 9, "nine");
        connection.client.AddReply(reply);
        EXPECT_THROW(Load(lines, 0), EInvalidResponse);
        ASSERT_EQ(lines.GetItemCount(), 2);
        // The same pointers in the same places prove that the old items were never taken out. The
        // sub-object count of 2 shows that the line already built from the first record of the
        // last reply does not stay behind.
        EXPECT_EQ(lines.GetItem(0), seven);
        EXPECT_EQ(lines.GetItem(1), nine);
        EXPECT_EQ(seven->name.AsString(), "seven");
        EXPECT_EQ(lines.GetSubObjectCount(), 2);
    }

    // A list inside an object: the object's load is refused as a whole and the lines stay.
    TInvoice invoice;
    invoice.SetId(3);
    invoice.title.SetValue("before");
    AddLine(*invoice.lines, 7, "seven");
    const std::string reply = JoinReplyLines(
        {"<?xml version=\"1.0\"?>", "<object>",
         "<record accessmode=\"1\" type=\"201\" id=\"3\"><fld column=\"2201\" value=\"after\"/>",
         "<record listcount=\"1\"><record type=\"202\" id=\"9\"/></record>", "</record></object>"});
    // The title stands before the faulty list in the reply, so an object that applied values while
    // reading would already say "after". Nothing may be applied until the whole reply has been
    // accepted.
    EXPECT_THROW(TakeLoadReply(invoice, reply), EInvalidResponse);
    EXPECT_EQ(invoice.title.AsString(), "before");
    ASSERT_EQ(invoice.lines->GetItemCount(), 1);
    EXPECT_EQ(invoice.lines->GetItem(0)->name.AsString(), "seven");
    EXPECT_EQ(invoice.lines->GetItem(0)->GetId(), 7u);
}

TEST_F(BasicObjectListTest, CopiesBetweenLists)
{
    TInvoice source;
    TLines& from = *source.lines;
    TLineItem* a = AddLine(from, 11, "a", 1);
    a->invoiceId.SetValue(3);
    AddLine(from, 12, "b", 2)->SetDeleted(true);

    TLines copy;
    // Assign makes new objects but keeps ids and the deleted mark, so the copy describes the same
    // stored lines.
    ASSERT_TRUE(copy.Assign(from, false));
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(copy.GetItem(1)->IsDeleted());
    EXPECT_EQ(copy.GetItem(0)->GetId(), 11u);
    EXPECT_NE(copy.GetItem(0), a);

    TLines asNew;
    AddLine(asNew, 99, "replaced");
    // Copying as new leaves out the deleted b and replaces what the target held. The id and the
    // link to the invoice, 3 in the source, go back to 0 and the copy is marked inserted, so it no
    // longer points to stored data.
    ASSERT_TRUE(asNew.AssignAsNew(from, false));
    ASSERT_EQ(asNew.GetItemCount(), 1);
    EXPECT_EQ(asNew.GetItem(0)->GetId(), 0u);
    EXPECT_TRUE(asNew.GetItem(0)->IsInserted());
    EXPECT_EQ(asNew.GetItem(0)->invoiceId.GetValue(), 0u);
    EXPECT_EQ(asNew.GetItem(0)->name.AsString(), "a");

    // Two stored items into one stored and one inserted item.
    TLines twoStored;
    AddLine(twoStored, 21, "x");
    AddLine(twoStored, 22, "y");
    TLines target;
    AddLine(target, 31, "stored");
    AddLine(target, 0, "inserted")->SetInserted(true);
    // The target's stored item cannot just vanish, so it stays marked deleted; the name of the
    // inserted one is gone. The two source values arrive as inserted items, which makes three
    // items, two of them inserted.
    ASSERT_TRUE(target.AssignValuesDeep(twoStored, false));
    EXPECT_EQ(Names(target), (std::vector<std::string>{"stored", "x", "y"}));
    EXPECT_TRUE(target.GetItem(0)->IsDeleted());
    EXPECT_EQ(target.CountInserted(), 2);

    // Lists of another type, and objects that are no lists, are refused.
    TBasicObjectList notes(TNoteItem::TypeId);
    TLineItem single;
    // The list type is spelled out because the two addresses have different pointer types, from
    // which a plain braced list could not deduce a common one.
    for (const TBasicDataObject* other : std::initializer_list<const TBasicDataObject*>{&notes, &single}) {
        EXPECT_FALSE(target.Assign(*other, false));
        EXPECT_FALSE(target.AssignAsNew(*other, false));
        EXPECT_FALSE(target.AssignValuesDeep(*other, false));
    }
    EXPECT_EQ(target.GetItemCount(), 3);
    // AssignValues differs from the three calls above: it refuses a list of another type but
    // returns true for an object that is no list.
    EXPECT_FALSE(target.AssignValues(notes, false, true));
    EXPECT_TRUE(target.AssignValues(single, false, true));
}

TEST_F(BasicObjectListTest, CompareReportsInsertedDeletedAndChangedItems)
{
    TLines mine;
    AddLine(mine, 0, "new")->SetInserted(true);
    TLineItem* removed = AddLine(mine, 5, "removed");
    removed->SetDeleted(true);
    AddLine(mine, 6, "changed");
    AddLine(mine, 7, "same");
    TLines theirs;
    AddLine(theirs, 7, "same");
    AddLine(theirs, 6, "original");

    TObjectComparison comparison;
    ASSERT_TRUE(mine.CompareWith(theirs, comparison));
    ASSERT_EQ(comparison.items.size(), 3u);
    EXPECT_EQ(comparison.items[0].kind, TObjectComparisonItem::AddedItem);
    EXPECT_EQ(comparison.items[0].objectTypeId, TLineItem::TypeId);
    EXPECT_EQ(comparison.items[1].kind, TObjectComparisonItem::RemovedItem);
    EXPECT_EQ(comparison.items[1].object, removed);
    EXPECT_EQ(comparison.items[1].objectId, 5u);
    EXPECT_EQ(comparison.items[2].kind, TObjectComparisonItem::ChangedValue);
    EXPECT_EQ(comparison.items[2].column, 2102u);
    EXPECT_EQ(comparison.items[2].value, "changed");
    EXPECT_EQ(comparison.items[2].otherValue, "original");
    EXPECT_EQ(comparison.object, nullptr);

    TBasicObjectList notes(TNoteItem::TypeId);
    EXPECT_FALSE(mine.CompareWith(notes, comparison));
}

TEST_F(BasicObjectListTest, SortingByAColumn)
{
    struct TCase
    {
        std::vector<std::string> names;
        std::vector<std::string> sorted;
    };
    // The cases cover no items, one item, mixed order, repeated names and fully reversed order,
    // where sorting code tends to go wrong at its limits.
    const TCase cases[] = {
        {{}, {}},
        {{"b"}, {"b"}},
        {{"d", "a", "c", "b"}, {"a", "b", "c", "d"}},
        {{"b", "a", "b", "a", "c", "a"}, {"a", "a", "a", "b", "b", "c"}},
        {{"e", "d", "c", "b", "a"}, {"a", "b", "c", "d", "e"}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.names.size());
        TLines lines;
        for (const std::string& name : testCase.names)
            AddLine(lines, 0, name);
        lines.Sort(2102);
        EXPECT_EQ(Names(lines), testCase.sorted);
    }

    TLines byAmount;
    AddLine(byAmount, 1, "x", 30);
    AddLine(byAmount, 2, "y", -5);
    AddLine(byAmount, 3, "z", 12);
    // The range covers positions 1 and 2 with -5 and 12, already in order, so nothing moves. The
    // 30 in front stays although it is the largest, which shows that items outside the range are
    // left alone.
    byAmount.SortRange(1, 2, 2103);
    EXPECT_EQ(Names(byAmount), (std::vector<std::string>{"x", "y", "z"}));
    byAmount.Sort(2103);
    EXPECT_EQ(Names(byAmount), (std::vector<std::string>{"y", "z", "x"}));

    // Items that do not compare (every comparison 0) keep a valid order and the sort ends.
    TBasicObjectList children(TChildObject::TypeId);
    for (const char* value : {"p", "q", "r"})
        static_cast<TChildObject*>(children.AddNew())->value.SetValue(value);
    children.Sort(2002);
    EXPECT_EQ(children.GetItemCount(), 3);
}

TEST_F(BasicObjectListTest, BlockMovesSwapsAndExchanges)
{
    struct TCase
    {
        const char* name;
        int firstStart, firstCount, secondStart, secondCount;
        std::vector<std::string> result;
    };
    // The block that stands earlier moves behind the later one, whichever is passed first; items
    // between them close up. Moving A behind C in A B C D gives B C A D. Blocks that overlap, are
    // empty or reach past the end (3 + 2 = 5 of 4 items) change nothing.
    const TCase cases[] = {
        {"one behind two", 0, 1, 2, 1, {"B", "C", "A", "D"}},
        {"blocks given in reverse", 2, 1, 0, 1, {"B", "C", "A", "D"}},
        {"two behind two", 0, 2, 2, 2, {"C", "D", "A", "B"}},
        {"adjacent", 1, 1, 2, 2, {"A", "C", "D", "B"}},
        {"overlapping", 0, 2, 1, 2, {"A", "B", "C", "D"}},
        {"past the end", 0, 1, 3, 2, {"A", "B", "C", "D"}},
        {"empty block", 0, 0, 2, 1, {"A", "B", "C", "D"}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TLines lines;
        std::vector<TBasicDataObject*> places;
        for (const char* name : {"A", "B", "C", "D"})
            places.push_back(AddLine(lines, 0, name));
        lines.MoveItems(testCase.firstStart, testCase.firstCount, testCase.secondStart, testCase.secondCount);
        EXPECT_EQ(Names(lines), testCase.result);
        // The objects keep their positions; only their values travel. A pointer held to an item
        // therefore shows another line's values after a move.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lines.GetItem(i), places[static_cast<std::size_t>(i)]);
    }

    TLines lines;
    TLineItem* a = AddLine(lines, 1, "A", 1);
    TLineItem* b = AddLine(lines, 2, "B", 2);
    // Swapping values keeps each object in its place and changes its contents; ExchangeItems below
    // does the opposite and swaps the objects. After both, b is first and carries the name A.
    lines.SwapItemValues(0, 1);
    EXPECT_EQ(lines.GetItem(0), a);
    EXPECT_EQ(a->name.AsString(), "B");
    EXPECT_EQ(a->amount.GetValue(), 2);
    EXPECT_EQ(b->name.AsString(), "A");
    lines.ExchangeItems(0, 1);
    EXPECT_EQ(lines.GetItem(0), b);
    // An index outside the list, too high or negative, makes the call do nothing instead of
    // failing.
    lines.ExchangeItems(0, 7);
    lines.SwapItemValues(-1, 0);
    EXPECT_EQ(lines.GetItem(0), b);
    EXPECT_EQ(b->name.AsString(), "A");
}

TEST_F(BasicObjectListTest, RequestsOfTheWholeList)
{
    TBasicObjectList mixed(TBasicObjectList::MixedTypeId);
    auto* note = new TNoteItem();
    note->SetId(4);
    mixed.AddItem(note);
    auto* line = new TLineItem();
    line->SetId(9);
    line->SetDeleted(true);
    mixed.AddItem(line);
    // A mixed list has no single type to create, so new items have to be made by the caller and
    // added.
    EXPECT_EQ(mixed.AddNew(), nullptr);
    // The ids and types are parallel lists: 4 belongs to 202 and 9 to 200. Unlike a reload, the
    // unlock includes the deleted line.
    EXPECT_EQ(mixed.UnlockRequest().Fields(),
              (TFields{{"action", "7"}, {"objecttype", "65535"}, {"id", "4;9"}, {"type", "202;200"}}));

    TLines empty;
    // The id field is sent even when there are no items, with an empty value. A list of one type
    // needs no type field per item.
    EXPECT_EQ(empty.UnlockRequest().Fields(), (TFields{{"action", "7"}, {"objecttype", "200"}, {"id", ""}}));

    TLines lines;
    AddLine(lines, 3, "a")->SetInserted(true);
    AddLine(lines, 5, "b");
    const TRequest insert = ListInsertRequest(lines);
    EXPECT_EQ(WithoutXml(insert), (TFields{{"action", "4"}, {"objecttype", "200"}, {"listcount", "0"}}));
    EXPECT_EQ(insert.Fields()[3].first, "objectxml");
    // The request carries the XML without its last line break, so it is added back before
    // comparing with the written text.
    EXPECT_EQ(Decoded(insert, "objectxml") + "\r\n", XmlOf(lines, false, false));

    TSmartColsRange skip;
    skip.Include(2103);
    lines.SetSkipSaveColumns(skip);
    // The first argument adds the dismiss field; without duplication parameters neither of their
    // fields is sent.
    const TRequest update = lines.UpdateRequest(true, std::nullopt);
    EXPECT_EQ(WithoutXml(update), (TFields{{"action", "5"},
                                           {"objecttype", "200"},
                                           {"listcount", "0"},
                                           {"dismiss", "1"},
                                           {"skipcolumns", "2103"}}));
    EXPECT_EQ(Decoded(update, "objectxml") + "\r\n", XmlOf(lines, true, false));

    TSmartColsRange save;
    save.Include(2102);
    save.Include(2101);
    lines.SetSaveColumns(save);
    // Both ranges are set now and only the save columns are sent. They come out in ascending
    // order, 2101;2102, although 2102 was included first.
    EXPECT_EQ(WithoutXml(lines.UpdateRequest(false, TDuplicationParams{7, 8})), (TFields{{"action", "5"},
                                                                                        {"objecttype", "200"},
                                                                                        {"listcount", "0"},
                                                                                        {"duplicates", "7"},
                                                                                        {"duplicationparam", "8"},
                                                                                        {"columns", "2101;2102"}}));
}

TEST_F(BasicObjectListTest, AnOwnedListsInsertCarriesOnlyItsRecord)
{
    TInvoice invoice;
    TLines& lines = *invoice.lines;
    AddLine(lines, 3, "a");
    // The same two false arguments gave a wrapper in the standalone list above; here the owner
    // makes the list write only its record.
    EXPECT_EQ(Decoded(ListInsertRequest(lines), "objectxml") + "\r\n", XmlOf(lines, false, false));
}

TEST_F(BasicObjectListTest, ColumnsOfItemsComeFromTheirType)
{
    TInvoice invoice;
    std::vector<unsigned> columns;
    std::vector<unsigned> seen;
    // The invoice has no lines yet, so the line columns can only come from the list's item type.
    // The invoice's own column comes first, and each type visited is noted in the second vector.
    invoice.CollectSaveColumns(columns, seen);
    EXPECT_EQ(columns, (std::vector<unsigned>{2201, 2101, 2102, 2103}));
    EXPECT_EQ(seen, (std::vector<unsigned>{TInvoice::TypeId, TLineItem::TypeId}));

    TSmartColsRange all;
    all.Include(AllColumns);
    TSmartColsRange skip;
    skip.Include(2103);
    invoice.SetSaveColumns(all);
    invoice.SetSkipSaveColumns(skip);
    columns.clear();
    // The visited types have to be emptied along with the columns, or the next collection would
    // pass over both types and return nothing.
    seen.clear();
    invoice.CollectSaveColumns(columns, seen);
    EXPECT_EQ(columns, (std::vector<unsigned>{2201, 2101, 2102}));

    TSmartColsRange retrieve;
    retrieve.Include(2102);
    retrieve.Include(2201);
    invoice.SetRetrieveColumns(retrieve);
    columns.clear();
    seen.clear();
    // The range set on the invoice also limits the columns of its lines. The result follows the
    // order of the types, 2201 before 2102, not the order of inclusion.
    invoice.CollectRetrieveColumns(columns, seen);
    EXPECT_EQ(columns, (std::vector<unsigned>{2201, 2102}));

    // A type met before contributes nothing again.
    columns.clear();
    invoice.lines->CollectRetrieveColumns(columns, seen);
    EXPECT_TRUE(columns.empty());

    AddLine(*invoice.lines, 1, "a");
    std::vector<TBasicDataObject*> found;
    invoice.lines->GetItem(0)->SetDeleted(true);
    AddLine(*invoice.lines, 2, "b");
    // Deleted items are passed over, so of the two lines only the one with id 2 is found.
    invoice.CollectSubObjectsOfType(TLineItem::TypeId, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetId(), 2u);
}

TEST_F(BasicObjectListTest, AddedAndExtractedItemsAreUndone)
{
    TTestProject project;
    auto* lines = new TLines(&project, 2101);
    AddLine(*lines, 1, "first");
    TLineItem* second = AddLine(*lines, 2, "second");

    // The 5 is the argument of the undo group, the 1 the position of the new item; the recorded
    // action keeps that position for undoing.
    TLineItem* added = lines->InsertNewInUndoGroup(5, 1);
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(project.closed.size(), 1u);
    TUndoGroup& addGroup = *project.closed.back();
    EXPECT_EQ(addGroup.GetGroupArgument(), 5);
    ASSERT_EQ(addGroup.GetActionCount(), 1);
    EXPECT_EQ(addGroup.GetAction(0)->kind, TUndoAction::KindAddedItem);
    EXPECT_EQ(addGroup.GetAction(0)->index, 1);
    // Undo takes the item out of the sequence again. Afterwards its pointer is only compared,
    // never followed.
    addGroup.Undo();
    EXPECT_EQ(lines->GetItemCount(), 2);
    EXPECT_EQ(lines->IndexOfItem(added), -1);

    EXPECT_TRUE(lines->ExtractItemInUndoGroup(6, second));
    EXPECT_EQ(lines->GetItemCount(), 1);
    TUndoGroup& extractGroup = *project.closed.back();
    EXPECT_EQ(extractGroup.GetAction(0)->kind, TUndoAction::KindRemovedItem);
    // Undo puts the very same object back at its former index 1, so pointers to an extracted item
    // stay good while the group exists.
    extractGroup.Undo();
    EXPECT_EQ(lines->GetItem(1), second);

    // A failed grouped operation drops its group.
    TLineItem stranger;
    // The stranger is not in the list, so the extraction fails after the group was opened.
    // Cancelling keeps an empty group out of the undo history, and the number of closed groups
    // stays 2.
    EXPECT_FALSE(lines->ExtractItemInUndoGroup(7, &stranger));
    EXPECT_EQ(project.cancelled, 1);
    EXPECT_EQ(project.closed.size(), 2u);

    // Without a project nothing is recorded and nothing fails.
    TLines alone;
    // With no project up the owner chain the grouped calls still do their work on the list, so
    // callers need not check for one.
    EXPECT_NE(alone.AddNewInUndoGroup(1), nullptr);
    EXPECT_TRUE(alone.ExtractItemWithUndo(alone.GetItem(0)));
    EXPECT_EQ(alone.GetItemCount(), 0);
}

} // namespace
