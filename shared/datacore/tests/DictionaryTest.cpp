/*
 * Checks how TDictionaryItem passes its text and number on as column-tagged fields, as a copy and
 * as XML. The item's two column members decide where GetFields and SetFields put and find the
 * values, while WriteXml uses fixed columns. FieldsOf turns the fields into tuples, so that a
 * whole list can be compared at once, and Fill prepares the items for the copy and XML tests.
 */
#include "datacore/DictionaryItem.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Datacore;
using Fields = TBasicDataObject::TDBFields;

namespace {

using Flat = std::vector<std::tuple<std::uint32_t, std::string, std::int32_t>>;

Flat FieldsOf(const TDictionaryItem& item)
{
    Fields fields;
    item.GetFields(fields);
    Flat flat;
    for (const TBasicDataObject::TDBField& field : fields)
        flat.emplace_back(field.column, field.value, field.type);
    return flat;
}

void Fill(TDictionaryItem& item, std::uint32_t id, std::string text, std::uint32_t number)
{
    item.SetId(id);
    item.text = std::move(text);
    item.textColumn = 173;
    item.number = number;
    item.numberColumn = 172;
}

TEST(DictionaryItemTest, FlatFields)
{
    TDictionaryItem item(0);
    EXPECT_EQ(item.GetTypeId(), 0);
    EXPECT_EQ(item.GetOwner(), nullptr);
    EXPECT_EQ(item.GetPropertyCount(), 0);
    item.text = "Polska";
    item.textColumn = 2582;
    // While the number has no column it is left out of the fields altogether.
    EXPECT_EQ(FieldsOf(item), (Flat{{2582, "Polska", 0}}));

    item.number = 7;
    item.numberColumn = 2583;
    EXPECT_EQ(FieldsOf(item), (Flat{{2582, "Polska", 0}, {2583, "7", 0}}));

    // Fields are matched by column, not by position: the number comes before the text here, and
    // column 1 is passed over.
    item.SetFields({{1, "ignored", 0}, {2583, "12", 0}, {2582, "Niemcy", 0}});
    EXPECT_EQ(item.text, "Niemcy");
    EXPECT_EQ(item.number, 12u);
    // Without a number column a field of column 0 does not pass for a number.
    item.numberColumn = 0;
    item.SetFields({{0, "99", 0}});
    EXPECT_EQ(item.number, 12u);
}

TEST(DictionaryItemTest, Copies)
{
    TDictionaryItem source(11);
    Fill(source, 5, "Uwaga", 3);
    source.SetInserted(true);
    source.SetDeleted(true);
    source.SetTag(9);

    TDictionaryItem copy(4);
    ASSERT_TRUE(copy.Assign(source, true));
    EXPECT_EQ(copy.GetTypeId(), 4); // the type stays the copy's own
    EXPECT_EQ(copy.GetId(), 5u);
    EXPECT_TRUE(copy.IsInserted());
    EXPECT_TRUE(copy.IsDeleted());
    // The tag 9 of the source is not carried over, although both state flags are.
    EXPECT_EQ(copy.GetTag(), 0);
    EXPECT_EQ(copy.text, "Uwaga");
    EXPECT_EQ(copy.textColumn, 173);
    EXPECT_EQ(copy.number, 3u);
    EXPECT_EQ(copy.numberColumn, 172);

    TDictionaryItem fresh(4);
    // Set beforehand to show that AssignAsNew clears the flag the item already had, not merely
    // that it skips the source's.
    fresh.SetInserted(true);
    ASSERT_TRUE(fresh.AssignAsNew(source, false));
    EXPECT_EQ(fresh.GetId(), 0u);
    EXPECT_FALSE(fresh.IsInserted());
    EXPECT_FALSE(fresh.IsDeleted());
    EXPECT_EQ(fresh.text, "Uwaga");

    // This object has the source's type number, 11, so the refusal depends on the class, not on
    // the number.
    TBasicDataObject other(11);
    EXPECT_FALSE(copy.Assign(other, false));
    EXPECT_FALSE(copy.AssignAsNew(other, false));
    EXPECT_EQ(copy.text, "Uwaga");
}

TEST(DictionaryItemTest, XmlAlwaysUsesTheRemarkColumns)
{
    TDictionaryItem item(5);
    Fill(item, 42, "A & <B> \"C\"\r\nŁ", 7);
    item.textColumn = 2582;
    // Column 0 keeps the number out of GetFields, yet the XML below still holds it, under column
    // 172 and ahead of the text.
    item.numberColumn = 0;
    item.SetInserted(true);
    item.SetReadOnly(true);
    item.SetSelected(true);
    std::string xml = "before\r\n";
    // WriteXml appends to the string, so "before" has to remain in front.
    item.WriteXml(xml, true, true);
    EXPECT_EQ(xml, "before\r\n"
                   "<record accessmode=\"0\" type=\"5\" id=\"42\" inserted=\"1\" deleted=\"0\" >\r\n"
                   "<fld column=\"172\" value=\"7\" />\r\n"
                   "<fld column=\"173\" value=\"A &amp; &lt;B&gt; &quot;C&quot;&#13;&#10;Ł\" />\r\n"
                   "</record>\r\n");

    // The text is not parsed: the call reports success and the item keeps its values.
    EXPECT_TRUE(item.UpdateFromXmlText("not even XML", false));
    EXPECT_EQ(item.text, "A & <B> \"C\"\r\nŁ");
}

} // namespace
