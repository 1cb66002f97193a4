/*
 * Exercises single translated values and the list that holds them: cutting to length, registering
 * columns, filling gaps, dropping blanks, sorting and copying between columns. Much depends on
 * whether a value is marked inserted. Dropping an inserted value takes it out of the list, while
 * any other value stays in place marked deleted, and FindValue passes over it.
 */
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/TranslatedValuesList.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;

namespace {

class TranslatedValuesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_F(TranslatedValuesTest, ValueFollowsModeAndLength)
{
    TTranslatedValue value;
    // The limit counts characters, not bytes: "Żółw" has 4 letters but takes 7 bytes in UTF-8.
    value.Prop<"max_length">().SetValue(4);
    value.SetValue("Żółwiątko");
    EXPECT_EQ(value.GetValue(), "Żółw");
    EXPECT_EQ(value.Prop<"varchar_value">().GetValue(), "Żółw");
    // In text mode the value is stored apart from varchar_value, which therefore still holds the
    // earlier "Żółw" at the end.
    value.Prop<"text_mode">().SetValue(true);
    // A maximum of 0 means no limit, so the text is kept whole with its line break.
    value.Prop<"max_length">().SetValue(0);
    value.SetValue("Dwie\r\nlinie");
    EXPECT_EQ(value.GetValue(), "Dwie\r\nlinie");
    EXPECT_EQ(value.Prop<"varchar_value">().GetValue(), "Żółw");
}

TEST_F(TranslatedValuesTest, ColumnsAndLanguages)
{
    TTranslatedValuesList list;
    EXPECT_EQ(list.GetQuery().GetQueryId(), 118u);
    // The 99 must be gone afterwards, which shows that GetLanguages empties the vector before
    // filling it.
    std::vector<std::uint32_t> languages{99};
    list.GetLanguages(languages);
    EXPECT_EQ(languages, (std::vector<std::uint32_t>{0, 1, 2, 5, 31, 32, 33}));
    EXPECT_EQ(list.GetLanguageCount(), 7);
    // The argument is a position and the answer a language number: position 4 holds language 31.
    EXPECT_EQ(list.GetLanguage(4), 31u);
    list.AddColumn(462, false, 0);
    // A column is registered once and its first registration wins. The third call asks for text
    // mode and length 10, yet the values of 462 are later created without text mode.
    list.AddColumn(462, false, 0);
    list.AddColumn(462, true, 10);
    list.AddColumn(463, true, 20);
    list.AddColumn(464, false, 5);
    ASSERT_EQ(list.GetColumnCount(), 3);

    list.CompleteValues();
    // 3 columns times 7 languages gives 21 values.
    ASSERT_EQ(list.GetItemCount(), 21);
    for (int i = 0; i < list.GetItemCount(); ++i)
        EXPECT_TRUE(list.GetItem(i)->IsInserted());
    const TTranslatedValue* first = list.FindValue(462, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Prop<"text_mode">().GetValue());
    EXPECT_TRUE(list.FindValue(463, 33)->Prop<"text_mode">().GetValue());
    EXPECT_EQ(list.FindValue(464, 2)->Prop<"max_length">().GetValue(), 5u);
    // A second run finds every pair of column and language present and adds nothing.
    list.CompleteValues();
    EXPECT_EQ(list.GetItemCount(), 21);
}

TEST_F(TranslatedValuesTest, RemoveEmptyValues)
{
    TTranslatedValuesList list;
    TTranslatedValue* blankNew = list.AddNew();
    blankNew->SetInserted(true);
    blankNew->SetValue("   ");
    // Not marked inserted, so it plays the part of a value that is already stored; its text was
    // never set and is blank.
    TTranslatedValue* blankSaved = list.AddNew();
    blankSaved->Prop<"language">().SetValue(1);
    TTranslatedValue* kept = list.AddNew();
    kept->Prop<"language">().SetValue(2);
    kept->SetValue("Text");
    // Of the three values the inserted blank one leaves the list, so blankNew is not used after
    // this call.
    list.RemoveEmptyValues();
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_TRUE(blankSaved->IsDeleted());
    EXPECT_FALSE(kept->IsDeleted());
    EXPECT_EQ(list.FindValue(0, 0), nullptr);
    EXPECT_EQ(list.FindValue(0, 1), nullptr);
    EXPECT_EQ(list.FindValue(0, 2), kept);
}

TEST_F(TranslatedValuesTest, SortAndCopyColumns)
{
    TTranslatedValuesList list;
    for (const std::uint32_t language : {33u, 1u, 5u, 0u, 2u}) {
        TTranslatedValue* value = list.AddNew();
        value->Prop<"language">().SetValue(language);
        value->Prop<"column">().SetValue(462);
        value->SetValue("v" + std::to_string(language));
    }
    // Index 1 is language 1 in the unsorted list. The deleted value still takes part in the sort,
    // but not in the copy further down.
    list.GetItem(1)->SetDeleted(true);
    list.SortByLanguage();
    std::vector<std::uint32_t> order;
    for (int i = 0; i < list.GetItemCount(); ++i)
        order.push_back(list.GetItem(i)->Prop<"language">().GetValue());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 1, 2, 5, 33}));

    TTranslatedValuesList target;
    TTranslatedValue* oldNew = target.AddNew();
    oldNew->Prop<"column">().SetValue(900);
    oldNew->SetInserted(true);
    TTranslatedValue* oldSaved = target.AddNew();
    oldSaved->Prop<"column">().SetValue(900);
    TTranslatedValue* other = target.AddNew();
    other->Prop<"column">().SetValue(901);
    // Replaces the target's values of column 900: oldNew leaves the list and oldSaved is marked
    // deleted, while column 901 is untouched. With oldSaved and other, the copies for languages 0,
    // 2, 5 and 33 make 6 items.
    target.CopyColumnValues(list, 462, 900);
    // The deleted source value is not copied.
    ASSERT_EQ(target.GetItemCount(), 2 + 4);
    EXPECT_TRUE(oldSaved->IsDeleted());
    EXPECT_FALSE(other->IsDeleted());
    EXPECT_EQ(target.FindValue(900, 33)->GetValue(), "v33");
    EXPECT_TRUE(target.FindValue(900, 0)->IsInserted());
    EXPECT_EQ(target.FindValue(900, 1), nullptr);

    // A source without values of the column only drops the target's.
    TTranslatedValuesList empty;
    // The four copies were marked inserted, so they leave the list altogether and only oldSaved
    // and other remain.
    target.CopyColumnValues(empty, 462, 900);
    EXPECT_EQ(target.GetItemCount(), 2);
    EXPECT_EQ(target.FindValue(900, 0), nullptr);
}

} // namespace
