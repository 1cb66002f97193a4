/*
 * Checks the requests built for data objects as exact, ordered lists of name and value pairs, and
 * how reply text is read back into the objects. The object's XML goes out Base64-encoded in
 * "objectxml"; FieldsOf decodes it, compares it with what XmlOf gets from the object, and puts a
 * mark there so that the golden lists stay short. ParentXml builds the replies, and its count of
 * sub-records decides whether a reply fits the object. The refusal tests share one rule: a reply
 * that cannot be applied raises EInvalidResponse and leaves the tested id and values as they were.
 */
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/requests/ObjectRequests.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Datacore;
using namespace DatacoreTest;

namespace {

using TFields = std::vector<TRequest::TField>;

// Stands for the "objectxml" value in golden lists; the value itself is checked apart.
constexpr std::string_view XmlMark = "<objectxml>";

class DataObjectRequestsTest : public ::testing::Test
{
protected:
    // A member, so it is constructed before the test body makes its objects and destroyed after
    // they are gone.
    DatacoreTest::TTestFactoryScope testFactory;

    // The object XML with wrapper, without its final line break.
    static std::string XmlOf(const TBasicDataObject& object)
    {
        std::string text;
        object.WriteXml(text, true, false);
        // Cuts the closing CR LF, two characters, so the written text must have at least that
        // many.
        text.resize(text.size() - 2);
        return text;
    }

    // The fields of the request, with "objectxml" replaced by the mark after checking that it
    // carries the XML expected.
    static TFields FieldsOf(const TRequest& request, const std::string& expectedXml)
    {
        // A copy: the mark goes into this list, while the request keeps its encoded value. A
        // request without "objectxml", such as a load, passes through with expectedXml unused.
        TFields fields = request.Fields();
        for (auto& [name, value] : fields)
            if (name == "objectxml") {
                // The mark is set even when this check fails, so the caller's list comparison then
                // shows only differences in the other fields. An ASSERT could not stand here, as
                // it needs a function that returns void.
                EXPECT_EQ(Velmocommons::StrConv_Base64Decode(value), expectedXml);
                value = XmlMark;
            }
        return fields;
    }

    // AllColumns may be given in place of column ids; an empty range is written {} in the cases.
    static TSmartColsRange Range(std::initializer_list<unsigned> columns)
    {
        TSmartColsRange range;
        for (unsigned column : columns)
            range.Include(column);
        return range;
    }

    // One type 102 record holding subRecords records of type 101, numbered from 70: the default
    // two get 70 and 71. Two is what TParentObject accepts, so 1 or 3 gives well-formed XML that
    // does not fit it. The id and title go in unescaped and must hold no XML special characters.
    static std::string ParentXml(std::string_view id, std::string_view title, int subRecords = 2)
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"102\">\r\n"
                           "<record accessmode=\"1\" type=\"102\" id=\"" +
                           std::string(id) + "\">\r\n<fld column=\"3001\" value=\"" + std::string(title) +
                           "\" />\r\n";
        for (int i = 0; i < subRecords; ++i)
            text += "<record type=\"101\" id=\"" + std::to_string(70 + i) +
                    "\"><fld column=\"2002\" value=\"loaded\" /></record>\r\n";
        return text + "</record>\r\n</object>";
    }
};

TEST_F(DataObjectRequestsTest, InsertSendsItsFieldsAndReadsTheNewId)
{
    struct TCase
    {
        const char* name;
        // Unset leaves the duplication fields out; a value of zeros still sends them, as the last
        // case shows.
        std::optional<TDuplicationParams> duplication;
        std::optional<std::uint32_t> dictionary;
        TSmartColsRange saveColumns;
        TFields expected;
    };
    // The columns sent are those of the save range that the object has. The child's are 2001 and
    // 2002, so AllColumns gives "2001;2002", while 2002 with 3001 gives "2002", because 3001
    // belongs to the parent type. With no save range the field is still sent, but empty. The
    // 4294967295 case shows that the count is written as unsigned.
    const TCase cases[] = {
        {"plain",
         std::nullopt,
         std::nullopt,
         {},
         {{"action", "4"}, {"objecttype", "101"}, {"objectxml", "<objectxml>"}}},
        {"duplication of all columns",
         TDuplicationParams{1, 2},
         std::nullopt,
         Range({AllColumns}),
         {{"action", "4"},
          {"objecttype", "101"},
          {"duplicates", "1"},
          {"duplicationparam", "2"},
          {"duplicationcolumns", "2001;2002"},
          {"objectxml", "<objectxml>"}}},
        {"duplication of one column and a dictionary",
         TDuplicationParams{4294967295u, 0},
         9,
         Range({2002, 3001}),
         {{"action", "4"},
          {"objecttype", "101"},
          {"duplicates", "4294967295"},
          {"duplicationparam", "0"},
          {"duplicationcolumns", "2002"},
          {"savetodictionary", ""},
          {"dictsaveparam", "9"},
          {"objectxml", "<objectxml>"}}},
        {"duplication without save columns",
         TDuplicationParams{0, 0},
         std::nullopt,
         {},
         {{"action", "4"},
          {"objecttype", "101"},
          {"duplicates", "0"},
          {"duplicationparam", "0"},
          {"duplicationcolumns", ""},
          {"objectxml", "<objectxml>"}}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TChildObject child;
        // The value needs XML escaping and has letters outside ASCII, so the Base64 round trip is
        // tried on more than plain text.
        child.value.SetValue("Nowy & <ładny>");
        child.SetSaveColumns(testCase.saveColumns);
        // Taken before the reply is read, because TakeInsertReply gives the child the id 57 and
        // the request is built from the state before that.
        const std::string xml = XmlOf(child);
        EXPECT_EQ(FieldsOf(ObjectInsertRequest(child, testCase.duplication, testCase.dictionary), xml),
                  testCase.expected);
        // The first line gives the id; the second one changes nothing.
        EXPECT_EQ(TakeInsertReply(child, {"id=57", "ignored"}), 57u);
        EXPECT_EQ(child.GetId(), 57u);
    }
}

TEST_F(DataObjectRequestsTest, InsertReplies)
{
    struct TCase
    {
        std::vector<std::string> reply;
        std::uint32_t id;
    };
    // The id is made of the digits after the first equals sign, and the name before it is not
    // checked. "x=1=2" leaves "1=2", whose digits read 12. A line without the sign, with nothing
    // or no digits after it, or a reply with no lines gives 0.
    const TCase cases[] = {
        {{"id=57"}, 57}, {{"57"}, 0}, {{"id="}, 0}, {{"id=abc"}, 0}, {{}, 0}, {{"x=1=2"}, 12},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.reply.empty() ? "(empty)" : testCase.reply.front());
        TChildObject child;
        // An id set beforehand shows that a returned 0 comes from the reply and is not the id the
        // child already had.
        child.SetId(5);
        EXPECT_EQ(TakeInsertReply(child, testCase.reply), testCase.id);
    }

    // An XML reply updates the object in place: ids of the new tree come back.
    TParentObject parent;
    // The returned id is that of the outer record, 31, while the first sub-record's 70 goes to the
    // owned object.
    EXPECT_EQ(TakeInsertReply(parent, SplitReplyLines(ParentXml("31", "stored"))), 31u);
    EXPECT_EQ(parent.title.AsString(), "stored");
    EXPECT_EQ(parent.Owned().GetId(), 70u);
    EXPECT_EQ(parent.Reference().value.AsString(), "loaded");
}

TEST_F(DataObjectRequestsTest, InsertReplyThatIsXmlInCapitalsButCannotBeAppliedIsRefused)
{
    TParentObject parent;
    parent.title.SetValue("mine");
    // One sub-record where the parent needs two: the XML parses, but the outer record's id and
    // title must not be taken over either.
    EXPECT_THROW(TakeInsertReply(parent, SplitReplyLines(ParentXml("31", "stored", 1))), EInvalidResponse);
    EXPECT_EQ(parent.GetId(), 0u);
    EXPECT_EQ(parent.title.AsString(), "mine");

    // "<?XML" marks an XML reply too (which the parser then refuses), never an id line.
    EXPECT_THROW(TakeInsertReply(parent, {"<?XML version=\"1.0\"?>", "<object><record id=\"3\"/></object>"}),
                 EInvalidResponse);
    EXPECT_EQ(parent.GetId(), 0u);
}

TEST_F(DataObjectRequestsTest, UpdateSendsTheColumnsThatTheRangesLeave)
{
    struct TCase
    {
        const char* name;
        TSmartColsRange save;
        TSmartColsRange skip;
        // Unset means that no "columns" field is sent at all, which is how a full update looks.
        std::optional<std::string> columns;
    };
    // The skip range is taken away from the save range, and an empty save range counts as all
    // columns. Skipping 3001 therefore gives the same list with AllColumns as with no save range.
    const TCase cases[] = {
        {"no ranges", {}, {}, std::nullopt},
        {"all columns", Range({AllColumns}), {}, std::nullopt},
        // Every column of the tree but the skipped one, each type once; never an empty list.
        {"all columns but one", Range({AllColumns}), Range({3001}), "3002;3003;2001;2002"},
        {"no save range, one skipped", {}, Range({3001}), "3002;3003;2001;2002"},
        {"named columns", Range({3001, 2002}), {}, "3001;2002"},
        {"named columns, one skipped", Range({3001, 2002}), Range({2002}), "3001"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TParentObject parent;
        parent.SetId(12);
        parent.SetSaveColumns(testCase.save);
        parent.SetSkipSaveColumns(testCase.skip);
        TFields expected = {
            {"action", "5"}, {"objecttype", "102"}, {"id", "12"}, {"objectxml", "<objectxml>"}};
        // The column list follows the object XML, so it is appended last.
        if (testCase.columns)
            expected.emplace_back("columns", *testCase.columns);
        EXPECT_EQ(FieldsOf(ObjectUpdateRequest(parent, false, std::nullopt), XmlOf(parent)), expected);
    }
}

// The steps share one parent: the title set by the second reply is what the broken third one must
// leave. Unlike an insert, an update with duplication sends no "duplicationcolumns".
TEST_F(DataObjectRequestsTest, UpdateWithDuplicationAndDismissAndItsReplies)
{
    TParentObject parent;
    parent.SetId(12);
    const TFields expected = {{"action", "5"},
                              {"objecttype", "102"},
                              {"id", "12"},
                              {"duplicates", "3"},
                              {"duplicationparam", "8"},
                              {"dismiss", ""},
                              {"objectxml", "<objectxml>"}};
    EXPECT_EQ(FieldsOf(ObjectUpdateRequest(parent, true, TDuplicationParams{3, 8}), XmlOf(parent)), expected);
    // A plain "OK" is accepted and leaves the id alone; only an XML reply brings values.
    TakeUpdateReply(parent, {"OK"});
    EXPECT_EQ(parent.GetId(), 12u);

    TakeUpdateReply(parent, SplitReplyLines(ParentXml("12", "renamed")));
    EXPECT_EQ(parent.title.AsString(), "renamed");

    EXPECT_THROW(TakeUpdateReply(parent, {"<?xml version=\"1.0\"?>", "<object><record"}), EInvalidResponse);
    EXPECT_EQ(parent.title.AsString(), "renamed");
}

TEST_F(DataObjectRequestsTest, LoadSendsModeIdAndColumns)
{
    struct TCase
    {
        const char* name;
        // A function rather than a range, because the cases set different ranges, of two types, or
        // none.
        std::function<void(TParentObject&)> setRanges;
        std::optional<std::string> columns;
    };
    const TCase cases[] = {
        {"all columns", [](TParentObject&) {}, std::nullopt},
        {"retrieve range with all columns and one more",
         [](TParentObject& parent) {
             // A fresh TRetrieveColsRange already takes in all columns, so including 3001 narrows
             // nothing and no list is sent.
             TRetrieveColsRange range;
             range.Include(3001);
             parent.SetRetrieveColumns(range);
         },
         std::nullopt},
        {"named columns",
         [](TParentObject& parent) {
             parent.SetRetrieveColumns(Range({3001, 2002}));
         },
         "3001;2002"},
        {"all but skipped ones",
         [](TParentObject& parent) {
             // The list keeps the tree's order whatever order the skipped ids come in: 3001, 3002,
             // 3003, 2001, 2002 without 2002 and 3003 leaves "3001;3002;2001".
             parent.SetSkipRetrieveColumns(Range({2002, 3003}));
         },
         "3001;3002;2001"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TParentObject parent;
        parent.SetId(31);
        testCase.setRanges(parent);
        TFields expected = {{"action", "6"}, {"objecttype", "102"}, {"mode", "3"}, {"id", "31"}};
        if (testCase.columns)
            expected.emplace_back("columns", *testCase.columns);
        EXPECT_EQ(FieldsOf(ObjectLoadRequest(parent, 3), XmlOf(parent)), expected);
        // The ranges shape the request, not the reading: the owned value in column 2002 becomes
        // "loaded" even in the case that skips 2002.
        TakeLoadReply(parent, ParentXml("31", "loaded"));
        EXPECT_EQ(parent.title.AsString(), "loaded");
        EXPECT_EQ(parent.Owned().value.AsString(), "loaded");
    }
}

TEST_F(DataObjectRequestsTest, LoadReplyThatCannotBeAppliedIsRefusedAndChangesNothing)
{
    // These fail at different stages: no XML at all, XML that breaks off, a wrong number of
    // sub-records, and a record of type 101 for an object of type 102.
    const std::vector<std::string> replies = {
        "",
        "OK",
        "<?xml version=\"1.0\"?>\r\n<object><record type=\"102\" id=\"9\">",
        // The parent's own values would fit, its sub-records do not.
        ParentXml("31", "half", 1),
        ParentXml("31", "half", 3),
        "<?xml version=\"1.0\"?>\r\n<object><record type=\"101\" id=\"31\"/></object>",
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        TParentObject parent;
        parent.SetId(31);
        parent.title.SetValue("before");
        parent.Owned().value.SetValue("child before");
        // Cleared after the values are set, so that a true flag below could come only from the
        // refused reply.
        parent.SetModified(false);
        EXPECT_THROW(TakeLoadReply(parent, reply), EInvalidResponse);
        EXPECT_EQ(parent.GetId(), 31u);
        EXPECT_EQ(parent.title.AsString(), "before");
        EXPECT_EQ(parent.Owned().value.AsString(), "child before");
        // Still 0, so the 70 of the first sub-record was not taken over before the refusal.
        EXPECT_EQ(parent.Owned().GetId(), 0u);
        EXPECT_FALSE(parent.IsModified());
        EXPECT_FALSE(parent.IsReadOnly());
    }
}

// The requests named by the object's id; how the store reads their replies is its own test's.
TEST_F(DataObjectRequestsTest, RequestsByTheObjectsId)
{
    TChildObject child;
    // Above 2147483647, the largest signed 32-bit value, so an id passed through a signed type
    // would come out as another number.
    child.SetId(4000000000u);
    // The part these requests share; only the action number in front differs.
    const TFields byId = {{"objecttype", "101"}, {"id", "4000000000"}};
    struct TCase
    {
        Protocol::TAction action;
        const char* number;
    };
    const TCase cases[] = {{Protocol::ActionUnlockObjects, "7"},
                           {Protocol::ActionDeleteObjects, "8"},
                           {Protocol::ActionIsObjectLocked, "10"}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.number);
        TFields expected = {{"action", testCase.number}};
        expected.insert(expected.end(), byId.begin(), byId.end());
        EXPECT_EQ(ObjectIdRequest(testCase.action, child).Fields(), expected);
    }
    const std::uint32_t ids[] = {4000000000u};
    EXPECT_EQ(ObjectIdsRequest(Protocol::ActionObjectExists, 101, ids).Fields(),
              (TFields{{"action", "11"}, {"objecttype", "101"}, {"id", "4000000000"}}));
}

TEST_F(DataObjectRequestsTest, DeletingByIds)
{
    // Several ids go into one field, in the order given and joined by semicolons; a single id has
    // no separator.
    const std::uint32_t ids[] = {4, 9, 12};
    EXPECT_EQ(ObjectIdsRequest(Protocol::ActionDeleteObjects, 55, ids).Fields(),
              (TFields{{"action", "8"}, {"objecttype", "55"}, {"id", "4;9;12"}}));
    EXPECT_EQ(ObjectIdsRequest(Protocol::ActionDeleteObjects, 55, std::span(ids, 1)).Fields(),
              (TFields{{"action", "8"}, {"objecttype", "55"}, {"id", "4"}}));
}

} // namespace

namespace {

// A range of an ownerless list is sent as a list of those items alone; the whole range as the list.
TEST_F(DataObjectRequestsTest, AListRangeIsSentAsAListOfItsItemsAlone)
{
    TBasicObjectList list(101);
    TBasicObjectList middle(101);
    // The middle list below repeats the steps for the second item exactly, because the two
    // requests are compared whole.
    for (const char* value : {"a", "ą", "c"}) {
        auto* item = static_cast<TChildObject*>(list.AddNew());
        item->FindProperty(2002)->SetAsString(value);
        item->SetInserted(true);
    }
    auto* alone = static_cast<TChildObject*>(middle.AddNew());
    alone->FindProperty(2002)->SetAsString("ą");
    alone->SetInserted(true);
    EXPECT_EQ(ListRangeInsertRequest(list, 0, 3), ListInsertRequest(list));
    // The arguments are the first index and a count: 1, 1 takes just the second item, and 0, 3
    // above takes the three of them.
    EXPECT_EQ(ListRangeInsertRequest(list, 1, 1), ListInsertRequest(middle));
}

} // namespace
