/*
 * Exercises the XML form of data objects in both directions: writing plain and full form, updating
 * typed objects, and building generic trees from text. Most tests set up small parent and child
 * objects, write them with Xml, and read the text back into another object to compare. The element
 * reader reports a bad record by exception, while the text entry points return false, and the
 * tests use whichever shows the outcome they need. Full form carries the field types and link
 * columns a generic object needs; plain form suits only a typed object that already has its
 * properties.
 */
#include "shared/datacore/objects/BasicDataObject.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "testsupport/datacore/TestDataObjects.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

using namespace Datacore;
using namespace DatacoreTest;

namespace {

// gtest makes a new fixture for each test, so the factory scope is set up afresh and ends with the
// test.
class ObjectXmlTest : public ::testing::Test
{
protected:
    DatacoreTest::TTestFactoryScope testFactory;
};

std::string Xml(const TBasicDataObject& object, bool withWrapper = true, bool fullForm = false)
{
    std::string text;
    object.WriteXml(text, withWrapper, fullForm);
    return text;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    Velmocommons::SplitTextBy("\r\n", text, lines);
    return lines;
}

// The first record of a document, for the element readers.
void UpdateFrom(TBasicDataObject& object, const std::string& text, bool skipSubRecordsWhenNew = false)
{
    const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
    object.UpdateFromXml(document.Root().ChildElements().front(), skipSubRecordsWhenNew, false);
}

// The wrapper says type 102 even around a record of type 101. That does not disturb UpdateFrom,
// which passes on the record alone.
std::string Document(std::string_view record)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"102\" id=\"0\">\r\n" +
           std::string(record) + "</object>\r\n";
}

// The literal "&amp;" has to come back as those five characters, so its ampersand must be escaped
// again on writing. The tab matters as well: an XML parser turns a raw tab in an attribute into a
// space, and only a character reference preserves it.
const std::string TrickyText = "<a href=\"x\">&amp; 'ą' </a>\tŁódź";

} // namespace

TEST_F(ObjectXmlTest, WrittenLineByLine)
{
    TParentObject parent;
    parent.SetId(42);
    parent.title.SetValue("A & B");
    // Only the nested record of the owned child may show selected="1"; the parent's own flag stays
    // 0.
    parent.Owned().SetSelected(true);
    const std::vector<std::string> lines = LinesOf(Xml(parent, false));
    const std::vector<std::string> expected = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<object type="102" id="42">)",
        R"(<record accessmode="1" type="102" id="42" inserted="0" deleted="0" selected="0" >)",
        R"(<fld column="3001" value="A &amp; B" />)",
        R"(<fld column="3002" value="0" />)",
        R"(<fld column="3003" value="0" />)",
        R"(<record accessmode="1" type="101" id="0" inserted="0" deleted="0" selected="1" >)",
        R"(<fld column="2001" value="0" />)",
        R"(<fld column="2002" value="" />)",
        R"(</record>)",
        R"(<record accessmode="1" type="101" id="0" inserted="0" deleted="0" selected="0" >)",
        R"(<fld column="2001" value="0" />)",
        R"(<fld column="2002" value="" />)",
        R"(</record>)",
        R"(</record>)",
        R"(</object>)",
    };
    EXPECT_EQ(lines, expected);

    parent.Reference().SetReadOnly(true);
    // Asked for a wrapper, a sub-object gets a declaration and an object element of its own. Its
    // seven lines are these two, the record, two fields and two closing tags. Full form adds the
    // field types, and to the record the referential and linkcolumn attributes.
    const std::vector<std::string> full = LinesOf(Xml(parent.Reference(), true, true));
    ASSERT_EQ(full.size(), 7u);
    EXPECT_EQ(full[1], R"(<object type="101" id="0">)");
    EXPECT_EQ(full[2], R"(<record accessmode="0" type="101" id="0" inserted="0" deleted="0" selected="0")"
                       R"( referential="1" linkcolumn="3003" >)");
    EXPECT_EQ(full[3], R"(<fld column="2001" value="0" type="3" />)");
    // Without a wrapper a sub-object's text starts at its record, whereas the top-level parent
    // above kept its declaration and object element although it was given the same false.
    EXPECT_EQ(LinesOf(Xml(parent.Reference(), false)).front().substr(0, 7), "<record");
}

// Full form into a generic tree and back: every kind, markup characters, line breaks, Polish
// letters, empty values.
TEST_F(ObjectXmlTest, FullFormRoundTripThroughAGenericTree)
{
    TMixedObject source;
    // Above 2,147,483,647, so an id passing through a signed 32-bit number would not survive.
    source.SetId(4000000000u);
    source.SetInserted(true);
    source.name.SetValue(TrickyText);
    // Holds CR LF, a lone LF and a lone CR. XML parsing changes raw line breaks, so the three come
    // back intact only if they are written as references.
    source.note.SetValue("pierwsza\r\ndruga\nżółta\r");
    source.picture.SetAsString("00FF");
    source.created.SetAsString("2024-12-31 23:59:59");
    TParentObject parent;
    parent.title.SetValue("");
    parent.Owned().value.SetValue("Gęś \"w\" <b>");

    for (const TBasicDataObject* object : std::initializer_list<const TBasicDataObject*>{&source, &parent}) {
        const std::string text = Xml(*object, true, true);
        // Starts as type 0 with no properties; type, id, flags and fields all have to come from
        // the text.
        TBasicDataObject generic(0);
        ASSERT_TRUE(generic.ReadFromXmlText(text));
        EXPECT_EQ(generic.GetTypeId(), object->GetTypeId());
        EXPECT_EQ(generic.GetId(), object->GetId());
        EXPECT_EQ(generic.IsInserted(), object->IsInserted());
        EXPECT_FALSE(generic.IsReadOnly());
        // An assertion rather than an expectation, since the loop below uses the same index on
        // both objects.
        ASSERT_EQ(generic.GetPropertyCount(), object->GetPropertyCount());
        for (int i = 0; i < object->GetPropertyCount(); ++i) {
            SCOPED_TRACE(object->GetProperty(i)->GetColumnId());
            EXPECT_EQ(generic.GetProperty(i)->GetType(), object->GetProperty(i)->GetType());
            EXPECT_EQ(generic.GetProperty(i)->AsUtf8(), object->GetProperty(i)->AsUtf8());
        }
        // Writing the generic copy must give the identical text, which also covers the order of
        // records and attributes that the checks above do not compare.
        EXPECT_EQ(Xml(generic, true, true), text);
    }

    TBasicDataObject generic(0);
    ASSERT_TRUE(generic.ReadFromXmlText(Xml(parent, true, true)));
    ASSERT_EQ(generic.GetSubObjectCount(), 2);
    // Sub-objects keep their written order: the owned child on column 3002 comes first, the
    // reference on 3003 second.
    EXPECT_EQ(generic.GetSubObject(1)->GetLinkColumn(), 3003);
    EXPECT_TRUE(generic.GetSubObject(1)->IsReferential());
    EXPECT_EQ(generic.GetSubObject(0)->GetProperty(1)->AsString(), "Gęś \"w\" <b>");
    EXPECT_TRUE(generic.IsSubObjectLinkColumn(3002));
}

TEST_F(ObjectXmlTest, PlainFormUpdatesATypedTree)
{
    TParentObject source;
    source.SetId(7);
    source.SetDeleted(true);
    source.title.SetValue(TrickyText);
    source.ownedId.SetValue(31);
    source.Owned().value.SetValue("");
    source.Reference().value.SetValue("linia 1\r\nlinia 2");
    source.Reference().SetId(31);

    TParentObject target;
    // Filled beforehand so that the empty value in the source has to overwrite something; a reader
    // that skipped empty values would fail below.
    target.Owned().value.SetValue("not empty");
    ASSERT_TRUE(target.UpdateFromXmlText(Xml(source), false));
    EXPECT_EQ(target.GetId(), 7u);
    EXPECT_TRUE(target.IsDeleted());
    EXPECT_EQ(target.title.GetValue(), TrickyText);
    EXPECT_EQ(target.ownedId.GetValue(), 31u);
    EXPECT_EQ(target.Owned().value.GetValue(), "");
    EXPECT_EQ(target.Reference().value.GetValue(), "linia 1 linia 2"); // a Varchar is one line
    EXPECT_EQ(target.Reference().GetId(), 31u);

    // A generic reader finds no field types and no link columns in the plain form.
    TBasicDataObject generic(0);
    // Reading succeeds all the same: fields without a type and records without a link column are
    // passed over, not refused.
    ASSERT_TRUE(generic.ReadFromXmlText(Xml(source)));
    EXPECT_EQ(generic.GetPropertyCount(), 0);
    EXPECT_EQ(generic.GetSubObjectCount(), 0);
}

// Records with a list count become lists of generic items, after the single sub-objects.
TEST_F(ObjectXmlTest, GenericReaderBuildsLists)
{
    TParentObject parent;
    // Constructing the list with parent is enough to make it part of the parent's XML; no further
    // call adds it.
    auto* list = new TBasicObjectList(TChildObject::TypeId, &parent, 2001, 2002);
    auto* child = static_cast<TChildObject*>(list->AddNew());
    child->SetId(4);
    child->value.SetValue("a & <b>");
    // A deleted item is still written and read back, so the item count below is 2.
    list->AddNew()->SetDeleted(true);
    const std::string text = Xml(parent, true, true);

    TBasicDataObject generic(0);
    ASSERT_TRUE(generic.ReadFromXmlText(text));
    // The parent's two single sub-objects take places 0 and 1, which puts the list at 2.
    ASSERT_EQ(generic.GetSubObjectCount(), 3);
    const auto* genericList = dynamic_cast<const TBasicObjectList*>(generic.GetSubObject(2));
    ASSERT_NE(genericList, nullptr);
    EXPECT_EQ(genericList->GetTypeId(), TChildObject::TypeId);
    EXPECT_EQ(genericList->GetLinkColumn(), 2001);
    EXPECT_EQ(genericList->GetParentTypeColumn(), 2002u);
    ASSERT_EQ(genericList->GetItemCount(), 2);
    EXPECT_EQ(genericList->GetItem(0)->GetId(), 4u);
    EXPECT_EQ(genericList->GetItem(0)->FindProperty(2002)->AsString(), "a & <b>");
    EXPECT_TRUE(genericList->GetItem(1)->IsDeleted());
    EXPECT_EQ(Xml(generic, true, true), text);

    // A single record after a list ends the reading; a list record without its type fails it.
    const std::string single = "<record type=\"101\" id=\"9\" linkcolumn=\"3002\" >";
    const std::string listed = "<record listcount=\"0\" type=\"101\" linkcolumn=\"2001\" >";
    TBasicDataObject late(0);
    // The record for column 3002 follows the list and is dropped without an error, which leaves
    // the list as the only sub-object.
    ASSERT_TRUE(late.ReadFromXmlText("<object><record type=\"102\" id=\"1\">" + listed + "</record>" +
                                     single + "</record></record></object>"));
    ASSERT_EQ(late.GetSubObjectCount(), 1);
    EXPECT_TRUE(late.GetSubObject(0)->IsObjectList());
    TBasicDataObject untyped(0);
    EXPECT_FALSE(untyped.ReadFromXmlText("<object><record type=\"102\" id=\"1\"><record listcount=\"0\" "
                                         "linkcolumn=\"2001\" /></record></object>"));
}

TEST_F(ObjectXmlTest, RecordAttributes)
{
    TChildObject child;
    // Any reader of this record has to cope with three oddities: accessmode is missing, which
    // means read-only; selected is 2, which counts as true; and field 2001 has no value, which
    // does not make the update fail.
    UpdateFrom(child, Document(R"(<record type="101" id="5" selected="2">)"
                               R"(<fld column="2002" value="x" /><fld column="2001" /></record>)"));
    EXPECT_TRUE(child.IsReadOnly()); // no accessmode
    EXPECT_TRUE(child.IsSelected());
    EXPECT_EQ(child.GetId(), 5u);
    EXPECT_EQ(child.value.GetValue(), "x");

    // The same object is updated again. The flags follow the new record, while a property whose
    // field is absent keeps its value, so "x" remains.
    UpdateFrom(child, Document(R"(<record accessmode="1" type="101" id="6" selected="0" />)"));
    EXPECT_FALSE(child.IsReadOnly());
    EXPECT_FALSE(child.IsSelected());
    EXPECT_EQ(child.value.GetValue(), "x");
}

// One refused record: what labels the trace, record is the XML, and detail is a piece of text that
// the exception's Detail must contain.
struct BadRecordCase
{
    const char* what;
    const char* record;
    const char* detail;
};

// Records that the element reader refuses with EInvalidResponse; the text entry point says false.
TEST_F(ObjectXmlTest, UpdateRefusesRecordsThatDoNotFit)
{
    // Type "0102" is refused although it equals 102 as a number. 4294971393 is 2^32 + 4097, so
    // cutting it to 32 bits would leave 4097; the detail must show the full number. The two column
    // cases also lack sub-records, yet the detail names the column, so that check comes first.
    const BadRecordCase cases[] = {
        {"no type", R"(<record id="1" />)", "type or id"},
        {"no id", R"(<record type="102" />)", "type or id"},
        {"other type", R"(<record type="101" id="1" />)", "type 101"},
        {"type written differently", R"(<record type="0102" id="1" />)", "type 0102"},
        {"too few sub-records", R"(<record type="102" id="1"><record type="101" id="0" /></record>)",
         "1 sub-records"},
        {"sub-record of another type",
         R"(<record type="102" id="1"><record type="101" id="0" /><record type="100" id="0" /></record>)",
         "type 100"},
        {"column beyond the table", R"(<record type="102" id="1"><fld column="4097" value="1" /></record>)",
         "column id 4097"},
        {"column beyond 32 bits",
         R"(<record type="102" id="1"><fld column="4294971393" value="1" /></record>)",
         "column id 4294971393"},
    };
    for (const BadRecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        TParentObject target;
        try {
            UpdateFrom(target, Document(c.record));
            ADD_FAILURE() << "accepted";
        } catch (const EInvalidResponse& error) {
            // The message is the same for every case; the particular cause stands only in Detail.
            EXPECT_STREQ(error.what(), "Nieprawidłowa odpowiedź serwera.");
            EXPECT_NE(error.Detail().find(c.detail), std::string::npos) << error.Detail();
        }
        // The same record through the text entry point must give false and let no exception out.
        EXPECT_FALSE(target.UpdateFromXmlText(Document(c.record), false));
    }
}

TEST_F(ObjectXmlTest, SubRecordsOfANewObjectMayBeSkipped)
{
    TParentObject target;
    const std::string record = R"(<record type="102" id="0"><fld column="3001" value="new" /></record>)";
    // The record has id 0 and none of the two sub-records a parent expects, so only the skipping
    // flag decides between refusal and success.
    EXPECT_THROW(UpdateFrom(target, Document(record), false), EInvalidResponse);
    UpdateFrom(target, Document(record), true);
    EXPECT_EQ(target.title.GetValue(), "new");
}

TEST_F(ObjectXmlTest, MalformedAndUnsafeDocumentsAreRefused)
{
    TParentObject source;
    source.title.SetValue("Zażółć");
    const std::string good = Xml(source);
    // The field refers to an entity declared with an outside file. The document as a whole has to
    // be refused, not just read with the reference left empty.
    const std::string unsafe =
        "<?xml version=\"1.0\"?>\r\n<!DOCTYPE object [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "\r\n<object><record type=\"102\" id=\"1\"><fld column=\"3001\" value=\"&x;\" />"
        "</record></object>";
    const std::string texts[] = {
        "",
        "not xml",
        good.substr(0, good.size() / 2),
        "<record type=\"102\" id=\"1\" />",                                // no wrapper
        "<object><fld column=\"3001\" value=\"x\" type=\"6\" /></object>", // no record
        "<object><item type=\"102\" id=\"1\" /></object>",                 // no record
        unsafe,
    };
    // Each text goes to both the typed and the generic reader. The title must stay empty, so a
    // refused document may not leave a field behind.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        TParentObject target;
        EXPECT_FALSE(target.UpdateFromXmlText(text, false));
        EXPECT_EQ(target.title.GetValue(), "");
        TBasicDataObject generic(0);
        EXPECT_FALSE(generic.ReadFromXmlText(text));
    }
}

TEST_F(ObjectXmlTest, GenericReaderChecksWhatItBuilds)
{
    // The first and third use column ids beyond the table, 5000 and 4097. Type 70000 does not fit
    // 16 bits, and the last case hides a negative link column in a nested record.
    const char* bad[] = {
        R"(<object><record type="5" id="1"><fld column="5000" value="1" type="2" /></record></object>)",
        R"(<object><record type="70000" id="1" /></object>)",
        R"(<object><record type="5" id="1" linkcolumn="4097" /></object>)",
        R"(<object><record type="5" id="1"><record type="6" id="2" linkcolumn="-1" /></record></object>)",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        TBasicDataObject generic(0);
        EXPECT_FALSE(generic.ReadFromXmlText(text));
    }

    // Unknown kinds, incomplete fields and records of other kinds add nothing.
    TBasicDataObject generic(0);
    // Column 40 has an unknown kind, 41 has no type, and the record with id 3 has link column 0.
    // What remains is field 42 and the record with id 4, and the reading still counts as a
    // success.
    ASSERT_TRUE(generic.ReadFromXmlText(
        R"(<object><record type="5" id="1"><fld column="40" value="1" type="12" /><fld column="41" value="1" />)"
        R"(<other /><fld column="42" value="A &lt; B" type="6" /><record type="6" id="3" linkcolumn="0" />)"
        R"(<record type="6" id="4" linkcolumn="42" /></record></object>)"));
    ASSERT_EQ(generic.GetPropertyCount(), 1);
    EXPECT_EQ(generic.GetProperty(0)->AsString(), "A < B");
    ASSERT_EQ(generic.GetSubObjectCount(), 1);
    EXPECT_EQ(generic.GetSubObject(0)->GetId(), 4u);

    // A typed object has its properties as members: it is never rebuilt from XML.
    TChildObject typed;
    EXPECT_FALSE(typed.ReadFromXmlText(R"(<object><record type="101" id="1" /></object>)"));
    // The refusal leaves the two member properties in place.
    EXPECT_EQ(typed.GetPropertyCount(), 2);
}
