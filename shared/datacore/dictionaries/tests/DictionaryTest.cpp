/*
 * Tests dictionary items and the dictionaries that hold them: their flat fields, copying, XML and
 * the look-ups by id, text and bit mask. FieldsOf, Fill and FillDictionary prepare inputs and
 * comparable outputs; the tests share no state. Copying is checked in two forms: Assign, which
 * keeps ids and flags, and AssignAsNew, which resets them.
 */
#include "shared/datacore/dictionaries/Dictionary.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Datacore;
using Fields = TBasicDataObject::TDBFields;

namespace {

using Flat = std::vector<std::tuple<std::uint32_t, std::string, std::int32_t>>;

// Flattens the fields into tuples, which compare with ==, so one check covers columns, values and
// order.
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
    // The number column is still unset, so the number yields no field; with column 2583 set below,
    // 7 appears as "7" after the text field.
    EXPECT_EQ(FieldsOf(item), (Flat{{2582, "Polska", 0}}));

    item.number = 7;
    item.numberColumn = 2583;
    EXPECT_EQ(FieldsOf(item), (Flat{{2582, "Polska", 0}, {2583, "7", 0}}));

    // Fields are matched by column, not by position: column 1 belongs to nothing and is passed
    // over, and number and text arrive in reverse order.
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

    // Types 11 and 4 differ and the copy still succeeds, unlike TBasicDataObject::Assign, which
    // refuses another type id. The tag is not carried over: the source has 9, the copy stays at 0.
    TDictionaryItem copy(4);
    ASSERT_TRUE(copy.Assign(source, true));
    EXPECT_EQ(copy.GetTypeId(), 4); // the type stays the copy's own
    EXPECT_EQ(copy.GetId(), 5u);
    EXPECT_TRUE(copy.IsInserted());
    EXPECT_TRUE(copy.IsDeleted());
    EXPECT_EQ(copy.GetTag(), 0);
    EXPECT_EQ(copy.text, "Uwaga");
    EXPECT_EQ(copy.textColumn, 173);
    EXPECT_EQ(copy.number, 3u);
    EXPECT_EQ(copy.numberColumn, 172);

    TDictionaryItem fresh(4);
    fresh.SetInserted(true);
    ASSERT_TRUE(fresh.AssignAsNew(source, false));
    EXPECT_EQ(fresh.GetId(), 0u);
    EXPECT_FALSE(fresh.IsInserted());
    EXPECT_FALSE(fresh.IsDeleted());
    EXPECT_EQ(fresh.text, "Uwaga");

    // The class decides here, not the type id: a plain object of type 11 is refused although the
    // source of type 11 was accepted, and the copy keeps its text.
    TBasicDataObject other(11);
    EXPECT_FALSE(copy.Assign(other, false));
    EXPECT_FALSE(copy.AssignAsNew(other, false));
    EXPECT_EQ(copy.text, "Uwaga");
}

TEST(DictionaryItemTest, XmlAlwaysUsesTheRemarkColumns)
{
    TDictionaryItem item(5);
    Fill(item, 42, "A & <B> \"C\"\r\nŁ", 7);
    // Neither column reaches the XML: the record below has 172 for the number and 173 for the
    // text, number first. The line break inside the text becomes numeric character references, and
    // the record is appended to what the string already holds.
    item.textColumn = 2582;
    item.numberColumn = 0;
    item.SetInserted(true);
    item.SetReadOnly(true);
    item.SetSelected(true);
    std::string xml = "before\r\n";
    item.WriteXml(xml, true, true);
    EXPECT_EQ(xml, "before\r\n"
                   "<record accessmode=\"0\" type=\"5\" id=\"42\" inserted=\"1\" deleted=\"0\" >\r\n"
                   "<fld column=\"172\" value=\"7\" />\r\n"
                   "<fld column=\"173\" value=\"A &amp; &lt;B&gt; &quot;C&quot;&#13;&#10;Ł\" />\r\n"
                   "</record>\r\n");

    // Reports success for text that is no XML at all and leaves the item as it was.
    EXPECT_TRUE(item.UpdateFromXmlText("not even XML", false));
    EXPECT_EQ(item.text, "A & <B> \"C\"\r\nŁ");
}

// A dictionary of type 7 with items (id, text).
void FillDictionary(TDictionary& dictionary,
                    std::initializer_list<std::pair<std::uint32_t, std::string>> items)
{
    for (const auto& [id, text] : items) {
        TDictionaryItem* item = dictionary.AddNew();
        item->SetId(id);
        item->text = text;
    }
}

TEST(DictionaryTest, ItemsAreDictionaryItemsOfItsType)
{
    TDictionary dictionary(7);
    EXPECT_EQ(dictionary.GetTypeId(), 7);
    EXPECT_EQ(dictionary.GetOwner(), nullptr);
    TDictionaryItem* item = dictionary.AddNew();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTypeId(), 7);
    EXPECT_EQ(item->GetOwner(), &dictionary);
    EXPECT_EQ(dictionary.ItemAt(0), item);
    EXPECT_EQ(dictionary.GetSubObjectCount(), 1);

    // AddItem wants both the class and the dictionary's type id: a plain object of type 7 and an
    // item of type 8 are refused and stay with their unique_ptr.
    auto other = std::make_unique<TBasicDataObject>(7);
    EXPECT_FALSE(dictionary.AddItem(other.get()));
    auto foreign = std::make_unique<TDictionaryItem>(8);
    EXPECT_FALSE(dictionary.AddItem(foreign.get()));
    auto own = std::make_unique<TDictionaryItem>(7);
    EXPECT_TRUE(dictionary.AddItem(own.get()));
    // The dictionary owns the item now; without the release it would be freed twice.
    own.release();
    EXPECT_EQ(dictionary.GetItemCount(), 2);
}

TEST(DictionaryTest, LookUps)
{
    TDictionary dictionary(7);
    // Ids 1, 2, 4 and 8 are single bits for GetTextsOfBits; 10 to 12 differ in case alone, for
    // FindId.
    FillDictionary(dictionary,
                   {{1, "A"}, {2, "B"}, {4, "C"}, {8, ""}, {10, "Łódź"}, {11, "ŁÓDŹ"}, {12, "łódź"}});
    EXPECT_TRUE(dictionary.Contains(4));
    EXPECT_FALSE(dictionary.Contains(3));
    EXPECT_EQ(dictionary.GetText(10), "Łódź");
    EXPECT_EQ(dictionary.GetText(3), "");

    struct Case
    {
        const char* text;
        bool exact;
        int occurrence;
        std::uint32_t id;
    };
    // Occurrences count from 0 among the matching items. Without exact, "ŁóDź" matches ids 10, 11
    // and 12, so occurrence 2 gives 12 and 3 gives 0; a negative one gives 0 as well.
    const Case cases[] = {
        {"Łódź", true, 0, 10},  {"Łódź", true, 1, 0},  {"łódź", false, 0, 10}, {"łódź", false, 1, 11},
        {"ŁóDź", false, 2, 12}, {"ŁóDź", false, 3, 0}, {"ŁóDź", true, 0, 0},   {"B", true, 0, 2},
        {"b", true, 0, 0},      {"B", true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.occurrence));
        EXPECT_EQ(dictionary.FindId(c.text, c.exact, c.occurrence), c.id);
    }

    EXPECT_EQ(dictionary.GetTextsOfBits(5), "A;C");
    // Bits without an item or with an empty text add nothing, not even a separator.
    EXPECT_EQ(dictionary.GetTextsOfBits(0xFFFFFFFF), "A;B;C");
    EXPECT_EQ(dictionary.GetTextsOfBits(8 | 16), "");
    // Bit 31 counts like the others: 0x80000001 selects ids 0x80000000 and 1.
    FillDictionary(dictionary, {{0x80000000u, "Z"}});
    EXPECT_EQ(dictionary.GetTextsOfBits(0x80000001u), "A;Z");
}

TEST(DictionaryTest, Copies)
{
    TDictionary source(7);
    FillDictionary(source, {{3, "Cennik A"}, {5, "Cennik B"}});
    source.ItemAt(1)->number = 9;
    source.ItemAt(1)->numberColumn = 2293;
    source.ItemAt(1)->SetDeleted(true);

    TDictionary copy(7);
    FillDictionary(copy, {{1, "old"}, {2, "older"}});
    ASSERT_TRUE(copy.Assign(source, false));
    ASSERT_EQ(copy.GetItemCount(), 2);
    // The replaced items are gone, not kept as sub-objects.
    EXPECT_EQ(copy.GetSubObjectCount(), 2);
    EXPECT_NE(copy.ItemAt(0), source.ItemAt(0));
    EXPECT_EQ(copy.ItemAt(0)->GetOwner(), &copy);
    EXPECT_EQ(copy.ItemAt(0)->GetId(), 3u);
    EXPECT_EQ(copy.ItemAt(1)->GetId(), 5u);
    EXPECT_EQ(copy.ItemAt(1)->text, "Cennik B");
    EXPECT_EQ(copy.ItemAt(1)->number, 9u);
    EXPECT_EQ(copy.ItemAt(1)->numberColumn, 2293);
    EXPECT_TRUE(copy.ItemAt(1)->IsDeleted());

    TDictionary fresh(7);
    ASSERT_TRUE(fresh.AssignAsNew(source, false));
    ASSERT_EQ(fresh.GetItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fresh.ItemAt(i)->GetId(), 0u);
        EXPECT_FALSE(fresh.ItemAt(i)->IsDeleted());
        EXPECT_EQ(fresh.ItemAt(i)->text, source.ItemAt(i)->text);
    }

    // Same type id but no dictionary: refused, and the items already there survive.
    TBasicDataObject other(7);
    EXPECT_FALSE(fresh.Assign(other, false));
    EXPECT_FALSE(fresh.AssignAsNew(other, false));
    EXPECT_EQ(fresh.GetItemCount(), 2);
}

} // namespace
