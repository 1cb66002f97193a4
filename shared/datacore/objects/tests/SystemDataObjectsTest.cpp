/*
 * Holds the framework's data classes against a hand-written table of type ids, columns, kinds and
 * defaults. The tests walk the rows of that table, so a new class or column is covered by adding
 * it there. Layout and construction are checked on new objects; for the XML and stream trips,
 * Filled first sets each column to a value other than its default and ExpectSameValues compares
 * the two ends by position and text.
 */
#include "shared/datacore/objects/SystemDataObjects.h"

#include "shared/datacore/dictionaries/MemoDictItem.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Datacore;
using namespace DatacoreTest;

namespace {

// The property kinds' type codes.
constexpr int Boolean = 1;
// These codes are written as numbers and not taken from the property classes, so a changed
// TypeCode makes LayoutOfEveryClass fail, where KindOf returns the class's own constant.
constexpr int UnsignedInteger = 3;
constexpr int Varchar = 6;
constexpr int DateTime = 7;
constexpr int Text = 10;

// EmptyDate as the wire text writes it.
const std::string NoDate = "1899-12-30 00:00:00";

struct ColumnRow
{
    unsigned column;
    int kind;
    // The text AsString gives for a new object. NewObjectsWriteTheirDefaults also puts it into the
    // expected XML as it stands, so a default with a character that XML escapes would need
    // escaping there.
    std::string defaultText;
};

using TOwnedCreator = TBasicDataObject* (*)(TBasicDataObject*, std::uint16_t, bool);

struct ClassRow
{
    const char* name;
    unsigned typeId;
    std::unique_ptr<TBasicDataObject> (*create)();
    // Null for the settings, which takes no owner.
    TOwnedCreator createOwned;
    // In the order in which the class holds its properties, since the tests match entry i with
    // GetProperty(i).
    std::vector<ColumnRow> columns;
};

// Needs a default constructor. Each instantiation has the same signature, so its address fits
// ClassRow::create whatever the class.
template <typename T> std::unique_ptr<TBasicDataObject> Create()
{
    return std::make_unique<T>();
}

// Gives back a bare pointer because the new object attaches itself to the owner: the test that
// calls this finds it among the owner's sub-objects and does not delete it.
template <typename T> TBasicDataObject* CreateOwned(TBasicDataObject* owner, std::uint16_t link, bool ref)
{
    return new T(owner, link, ref);
}

// The tables of the framework's schema, column by column.
const std::vector<ClassRow> Classes = {
    {"TSystemUserBase",
     1,
     Create<TSystemUserBase>,
     CreateOwned<TSystemUserBase>,
     {{2, Varchar, ""},
      {3, Varchar, ""},
      {4, Varchar, ""},
      {5, UnsignedInteger, "1"},
      {6, Varchar, ""},
      {7, Boolean, "1"},
      {8, DateTime, NoDate}}},
    {"TSystemObjectHistory",
     2,
     Create<TSystemObjectHistory>,
     CreateOwned<TSystemObjectHistory>,
     {{22, UnsignedInteger, "0"},
      {23, UnsignedInteger, "0"},
      {24, DateTime, NoDate},
      {25, DateTime, NoDate},
      {26, DateTime, NoDate},
      {27, UnsignedInteger, "0"},
      {28, UnsignedInteger, "0"},
      {29, UnsignedInteger, "0"}}},
    {"TSystemHistory",
     3,
     Create<TSystemHistory>,
     CreateOwned<TSystemHistory>,
     {{62, UnsignedInteger, "0"}, {63, UnsignedInteger, "0"}, {64, Varchar, ""}, {65, DateTime, NoDate}}},
    {"TSystemEvent", 4, Create<TSystemEvent>, CreateOwned<TSystemEvent>, {{912, Varchar, ""}}},
    {"TSystemSettingsBase", 5, Create<TSystemSettingsBase>, nullptr, {{72, UnsignedInteger, "0"}}},
    {"TSystemObject",
     6,
     Create<TSystemObject>,
     CreateOwned<TSystemObject>,
     {{12, UnsignedInteger, "0"}, {13, UnsignedInteger, "0"}, {14, Varchar, ""}, {15, DateTime, NoDate}}},
    {"TSystemSession",
     8,
     Create<TSystemSession>,
     CreateOwned<TSystemSession>,
     {{152, UnsignedInteger, "0"}, {153, Varchar, ""}, {154, DateTime, NoDate}, {155, Boolean, "0"}}},
    {"TSystemDatabase",
     9,
     Create<TSystemDatabase>,
     CreateOwned<TSystemDatabase>,
     {{162, Varchar, ""}, {163, Varchar, ""}}},
    {"TMemoDictItem",
     11,
     Create<TMemoDictItem>,
     CreateOwned<TMemoDictItem>,
     {{172, UnsignedInteger, "0"}, {173, Text, ""}}},
};

// The type code of the property's class, told apart from what the catalogue says.
int KindOf(const TObjectProperty& property)
{
    // Asks for the dynamic class and not for GetType, so that the two can be compared. A Boolean
    // property that reported 3 would still give 1 here.
    if (dynamic_cast<const TBooleanProperty*>(&property) != nullptr)
        return TBooleanProperty::TypeCode;
    if (dynamic_cast<const TUnsignedIntegerProperty*>(&property) != nullptr)
        return TUnsignedIntegerProperty::TypeCode;
    if (dynamic_cast<const TVarcharProperty*>(&property) != nullptr)
        return TVarcharProperty::TypeCode;
    if (dynamic_cast<const TDateTimeProperty*>(&property) != nullptr)
        return TDateTimeProperty::TypeCode;
    if (dynamic_cast<const TTextProperty*>(&property) != nullptr)
        return TTextProperty::TypeCode;
    // No kind in the table is -1, so a property of some other class fails the comparison with its
    // row.
    return -1;
}

// A value of the kind that differs from every default and needs care on the way.
std::string SampleValue(int kind, const std::string& defaultText)
{
    switch (kind) {
    case Boolean:
        // There are just two values, so the sample has to be the opposite of the default: column 7
        // of the user starts as 1 and gets 0, column 155 of the session starts as 0 and gets 1.
        return defaultText == "1" ? "0" : "1";
    case UnsignedInteger:
        // Above 2147483647 but below 4294967296, so it fits an unsigned 32-bit number and would be
        // spoilt by a signed one.
        return "4000000000";
    case Varchar:
        // The Polish letters take more than one byte in UTF-8, and the angle brackets, ampersand
        // and quotes have to be escaped to survive in an XML attribute.
        return "Zażółć <&> \"gęślą\" 'jaźń'";
    case DateTime:
        // A leap day with hour, minute and second all set, so that a wrong calendar or a dropped
        // time part shows.
        return "2024-02-29 13:45:10";
    default:
        // By the XML standard a reader turns raw line breaks and tabs in an attribute into spaces,
        // so the writer has to protect them for the text to come back unchanged.
        return "linia 1\r\nlinia 2 & <b>\tŁódź";
    }
}

// Every column set to its sample value, and a new id.
std::unique_ptr<TBasicDataObject> Filled(const ClassRow& row)
{
    std::unique_ptr<TBasicDataObject> object = row.create();
    object->SetId(987654);
    // The row has to match the class, which LayoutOfEveryClass checks, as the properties are
    // looked up here by the row's column ids.
    for (const ColumnRow& column : row.columns)
        object->FindProperty(column.column)->SetAsString(SampleValue(column.kind, column.defaultText));
    return object;
}

// The two objects may be of different classes, such as a generic tree and a TSystemSession,
// because only ids, counts and texts are compared. A failed count leaves this function before the
// loop could ask for a property the other object lacks; the calling test goes on.
void ExpectSameValues(const TBasicDataObject& actual, const TBasicDataObject& expected)
{
    EXPECT_EQ(actual.GetId(), expected.GetId());
    ASSERT_EQ(actual.GetPropertyCount(), expected.GetPropertyCount());
    for (int i = 0; i < expected.GetPropertyCount(); ++i) {
        SCOPED_TRACE(expected.GetProperty(i)->GetColumnId());
        EXPECT_EQ(actual.GetProperty(i)->AsString(), expected.GetProperty(i)->AsString());
    }
}

std::vector<std::string> XmlLines(const TBasicDataObject& object, bool fullForm)
{
    std::string text;
    object.WriteXml(text, true, fullForm);
    std::vector<std::string> lines;
    Velmocommons::SplitTextBy("\r\n", text, lines);
    return lines;
}

class SystemDataObjectsTest : public ::testing::Test
{
protected:
    DatacoreTest::TTestFactoryScope testFactory;
};

} // namespace

// Type id, columns in order with their kinds, defaults and (empty) data-version tags.
TEST_F(SystemDataObjectsTest, LayoutOfEveryClass)
{
    for (const ClassRow& row : Classes) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<TBasicDataObject> object = row.create();
        EXPECT_EQ(object->GetTypeId(), row.typeId);
        EXPECT_EQ(object->GetOwner(), nullptr);
        EXPECT_EQ(object->GetLinkColumn(), 0);
        EXPECT_FALSE(object->IsReferential());
        EXPECT_EQ(object->GetSubObjectCount(), 0);
        // Ends the test on a wrong count, as the loop below would otherwise ask for properties
        // that are not there.
        ASSERT_EQ(object->GetPropertyCount(), static_cast<int>(row.columns.size()));
        for (std::size_t i = 0; i < row.columns.size(); ++i) {
            const ColumnRow& expected = row.columns[i];
            SCOPED_TRACE(expected.column);
            const TObjectProperty& property = *object->GetProperty(static_cast<int>(i));
            EXPECT_EQ(property.GetColumnId(), expected.column);
            // The class and the reported type are checked apart: either could be wrong while the
            // other fits the row.
            EXPECT_EQ(KindOf(property), expected.kind);
            EXPECT_EQ(property.GetType(), expected.kind);
            EXPECT_EQ(property.AsString(), expected.defaultText);
            // The stream test depends on these empty tags: they keep the column in the stream
            // whatever the data version.
            EXPECT_EQ(property.GetSinceVersion(), "");
            EXPECT_EQ(property.GetUntilVersion(), "");
        }
    }
}

TEST_F(SystemDataObjectsTest, ConstructorsPassOwnerLinkAndReferentialFlag)
{
    for (const ClassRow& row : Classes) {
        if (row.createOwned == nullptr)
            continue;
        SCOPED_TRACE(row.name);
        TParentObject owner;
        TBasicDataObject* attached = row.createOwned(&owner, 3002, true);
        EXPECT_EQ(attached->GetTypeId(), row.typeId);
        EXPECT_EQ(attached->GetOwner(), &owner);
        EXPECT_EQ(attached->GetLinkColumn(), 3002);
        EXPECT_TRUE(attached->IsReferential());
        // The parent comes with two sub-objects of its own, so the attached one must be the third,
        // at index 2.
        ASSERT_EQ(owner.GetSubObjectCount(), 3);
        EXPECT_EQ(owner.GetSubObject(2), attached);
        EXPECT_EQ(attached->GetPropertyCount(), static_cast<int>(row.columns.size()));
    }
}

// The settings row always exists once: a new object already names it.
TEST_F(SystemDataObjectsTest, SettingsStartAsTheOneRow)
{
    TSystemSettingsBase settings;
    EXPECT_EQ(settings.GetId(), 1u);
    EXPECT_EQ(settings.GetOwner(), nullptr);
    EXPECT_EQ(settings.sessionTimeout.GetValue(), 0u);
    EXPECT_EQ(XmlLines(settings, false)[1], R"(<object type="5" id="1">)");
}

// A new object's plain XML carries each column's default, in the table's order.
TEST_F(SystemDataObjectsTest, NewObjectsWriteTheirDefaults)
{
    for (const ClassRow& row : Classes) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<TBasicDataObject> object = row.create();
        // Taken from the object, so the table needs no starting id; for the settings it is 1.
        const std::string id = std::to_string(object->GetId());
        std::vector<std::string> expected = {
            R"(<?xml version="1.0" encoding="UTF-8"?>)",
            "<object type=\"" + std::to_string(row.typeId) + "\" id=\"" + id + "\">",
            "<record accessmode=\"1\" type=\"" + std::to_string(row.typeId) + "\" id=\"" + id +
                "\" inserted=\"0\" deleted=\"0\" selected=\"0\" >",
        };
        for (const ColumnRow& column : row.columns)
            expected.push_back("<fld column=\"" + std::to_string(column.column) + "\" value=\"" +
                               column.defaultText + "\" />");
        expected.insert(expected.end(), {"</record>", "</object>"});
        EXPECT_EQ(XmlLines(*object, false), expected);
    }
}

// The plain form updates an object of the class; the full form builds a generic tree with the
// same kinds and values.
TEST_F(SystemDataObjectsTest, XmlRoundTrips)
{
    for (const ClassRow& row : Classes) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<TBasicDataObject> source = Filled(row);

        std::string plain;
        source->WriteXml(plain, true, false);
        const std::unique_ptr<TBasicDataObject> target = row.create();
        ASSERT_TRUE(target->UpdateFromXmlText(plain, false));
        ExpectSameValues(*target, *source);
        // Without this, a setter that did nothing would go unnoticed: source and target would both
        // hold the defaults and compare equal.
        for (const ColumnRow& column : row.columns)
            EXPECT_NE(target->FindProperty(column.column)->AsString(), column.defaultText);

        std::string full;
        source->WriteXml(full, true, true);
        // Starts as type 0, so the type id checked below can only have come from the text.
        TBasicDataObject generic(0);
        ASSERT_TRUE(generic.ReadFromXmlText(full));
        EXPECT_EQ(generic.GetTypeId(), row.typeId);
        ExpectSameValues(generic, *source);
        // A generic object has no class to tell it the kinds, so the full form has to carry them.
        for (int i = 0; i < generic.GetPropertyCount(); ++i)
            EXPECT_EQ(generic.GetProperty(i)->GetType(), row.columns[static_cast<std::size_t>(i)].kind);
    }
}

// With empty since tags every column is in a stream of any data version, known or not.
TEST_F(SystemDataObjectsTest, StreamRoundTripsInAnyDataVersion)
{
    for (const ClassRow& row : Classes) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<TBasicDataObject> source = Filled(row);
        // Written once, with no data version named; the same bytes are then read under each
        // version, with a new reader each time as reading uses up the input.
        std::string bytes;
        TStreamWriter writer(bytes);
        source->SaveToStream(writer);

        for (const std::string_view version : {"", "V1", "V3", "X9"}) {
            SCOPED_TRACE(version);
            const std::unique_ptr<TBasicDataObject> copy = row.create();
            TStreamReader reader(bytes);
            copy->LoadFromStream(reader, version);
            // Nothing may be left over: a column skipped for its version would leave its bytes
            // unread, even if the values before it were right.
            EXPECT_EQ(reader.Remaining(), 0u);
            ExpectSameValues(*copy, *source);
        }

        const std::unique_ptr<TBasicDataObject> truncated = row.create();
        // One byte short, so the last value cannot be complete. Loading has to throw and not
        // accept the part that is there. The reader gets a view into bytes, not a copy.
        TStreamReader cut(std::string_view(bytes).substr(0, bytes.size() - 1));
        EXPECT_THROW(truncated->LoadFromStream(cut, ""), EStreamError);
    }
}
