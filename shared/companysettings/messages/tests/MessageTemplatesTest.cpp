/*
 * Exercises the template list and the default remarks mostly through in-memory INI text. The
 * round-trip tests write a list, load it into another one that may already hold entries, and write
 * it again, so that loss, leftovers and unstable output all show. Both groups share one table of
 * awkward texts. Other tests feed hand-written sections to the loaders to pin down where a list
 * ends and which template becomes the default.
 */
#include "shared/companysettings/messages/DefaultRemarks.h"
#include "shared/companysettings/messages/MessageTemplates.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace Companysettings;
using Velmocommons::TDBSafeMemIniFile;

namespace {

// Texts that the INI form must carry through: line breaks, blanks at the ends, double quotes, the
// coding's own marks, national letters, e-mail markup and "=" and ";" that the INI syntax uses.
const std::string HostileTexts[] = {
    "",
    "Szanowni Państwo,\r\n\r\nPozdrawiam",
    "\"w cudzysłowie\"",
    "ú ű ÷ ů ¤ literally",
    "[B]Faktura[/B] [URL=\"https://orvanta.example/a?b=c;d\"]link[/URL]",
    "a=b;c #d [section]",
    "tab\there",
};

TEST(MessageTemplates, AddAppendsTemplatesThatAreNotTheDefault)
{
    TMessageTemplates list;
    TMessageTemplate* added = list.Add("Opis", "Temat", "Treść");
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(added->Description, "Opis");
    EXPECT_EQ(added->Title, "Temat");
    EXPECT_EQ(added->Content, "Treść");
    EXPECT_FALSE(added->IsDefault);
    EXPECT_EQ(list.GetDefault(), nullptr);
}

TEST(MessageTemplates, SetDefaultMarksExactlyOneTemplate)
{
    TMessageTemplates list;
    TMessageTemplate* a = list.Add("a", "", "");
    TMessageTemplate* b = list.Add("b", "", "");
    list.SetDefault(b);
    EXPECT_EQ(list.GetDefault(), b);
    EXPECT_FALSE(a->IsDefault);
    list.SetDefault(a);
    EXPECT_TRUE(a->IsDefault);
    EXPECT_FALSE(b->IsDefault);

    // Marking a template outside the list clears the earlier mark on a, because no address in the
    // list equals it.
    const TMessageTemplate stranger;
    list.SetDefault(&stranger);
    EXPECT_EQ(list.GetDefault(), nullptr);
}

TEST(MessageTemplates, GetDefaultGivesTheFirstOfTwoMarkedTemplates)
{
    TMessageTemplates source;
    // The flag is set directly, as SetDefault could not leave two templates marked.
    source.Add("a", "", "")->IsDefault = true;
    source.Add("b", "", "")->IsDefault = true;
    TMessageTemplates copy;
    copy.Copy(source);
    ASSERT_EQ(copy.getCount(), 2);
    EXPECT_EQ(copy.GetDefault(), copy.First());
    EXPECT_TRUE(copy.Last()->IsDefault);
    // Different addresses show that the copy holds templates of its own.
    EXPECT_NE(copy.First(), source.First());
}

TEST(MessageTemplates, IniFormRoundTripsHostileTextsAndTheDefault)
{
    TMessageTemplates list;
    int n = 0;
    for (const std::string& text : HostileTexts) {
        // The counter keeps each description non-empty. The first hostile text is empty and, used
        // as a description, would end the list on loading.
        list.Add("Szablon " + std::to_string(++n), text, text);
    }
    // Position 3 is the fourth template, stored under keys ending in 4, so a mix-up of the two
    // counts would show here.
    list.SetDefault(list.Pointer(3));
    TDBSafeMemIniFile ini;
    list.WriteToIni(ini, "EMAIL");
    // The fallback -9 is no possible position, so a missing key cannot pass for a right value.
    EXPECT_EQ(ini.ReadInteger("EMAIL", "DefaultTemplate", -9), 3);

    TMessageTemplates loaded;
    // This entry has to vanish on loading; otherwise the count and all positions would be off by
    // one.
    loaded.Add("old", "", "");
    EXPECT_EQ(loaded.LoadFromIni(ini, "EMAIL"), 3);
    ASSERT_EQ(loaded.getCount(), list.getCount());
    for (int i = 0; i < list.getCount(); ++i) {
        // Loading trims, so texts with blanks at their ends come back trimmed.
        EXPECT_EQ(loaded.Pointer(i)->Description, list.Pointer(i)->Description);
        EXPECT_EQ(loaded.Pointer(i)->IsDefault, i == 3);
    }
    EXPECT_EQ(loaded.Pointer(1)->Content, HostileTexts[1]);
    EXPECT_EQ(loaded.Pointer(4)->Content, HostileTexts[4]);
    EXPECT_EQ(loaded.Pointer(3)->Title, HostileTexts[3]);

    // Writing the loaded list into a fresh file and comparing the whole text also covers the
    // titles and contents not compared one by one above.
    TDBSafeMemIniFile again;
    loaded.WriteToIni(again, "EMAIL");
    EXPECT_EQ(again.GetText(), ini.GetText());
}

TEST(MessageTemplates, WritingFewerTemplatesEndsTheOlderList)
{
    TMessageTemplates many;
    many.Add("a", "1", "x");
    many.Add("b", "2", "y");
    many.Add("c", "3", "z");
    TDBSafeMemIniFile ini;
    many.WriteToIni(ini, "EMAIL");
    TMessageTemplates one;
    one.Add("only", "t", "c");
    // Writing does not erase the section: the keys of "a" are overwritten and those of "b" become
    // the empty end mark, while "c" stays in the text under number 3. Loading stops at number 2
    // and so never reaches it.
    one.WriteToIni(ini, "EMAIL");
    // No template was marked, so -1 is stored; the fallback 0 proves that the key is really there.
    EXPECT_EQ(ini.ReadInteger("EMAIL", "DefaultTemplate", 0), -1);

    TMessageTemplates loaded;
    loaded.LoadFromIni(ini, "EMAIL");
    ASSERT_EQ(loaded.getCount(), 1);
    EXPECT_EQ(loaded.First()->Description, "only");
}

// One section body for the loader and what the list should look like afterwards.
struct TLoadCase
{
    const char* Name;
    // Only the key lines; the test puts the [EMAIL] header in front.
    const char* Section;
    int Count;
    bool HasDefault;
};

// The rows separate two ways of ending a list, a blank description and a missing key, from the
// choice of the default. Where DefaultTemplate is absent it reads as 0, so rows with at least one
// template still expect a default. The first row has DefaultTemplate=0 but no templates, and 0 is
// not below a count of 0, so nothing is marked.
const TLoadCase LoadCases[] = {
    {"no template keys empties the list", "DefaultTemplate=0\n", 0, false},
    {"a blank description ends the list",
     "TemplateDescription1=a\nTemplateTitle1=\nTemplateContent1=\nTemplateDescription2=\xC3\xB7\xC3\xB7\n"
     "TemplateTitle2=t\nTemplateContent2=c\nTemplateDescription3=c\nTemplateTitle3=\nTemplateContent3=\n",
     1, true},
    {"a missing title ends the list",
     "TemplateDescription1=a\nTemplateTitle1=\nTemplateContent1=\nTemplateDescription2=b\nTemplateContent2=c\n", 1,
     true},
    {"a default beyond the list marks none",
     "TemplateDescription1=a\nTemplateTitle1=\nTemplateContent1=\nTemplateDescription2=b\nTemplateTitle2=\n"
     "TemplateContent2=\nDefaultTemplate=5\n",
     2, false},
    {"a missing default marks the first",
     "TemplateDescription1=a\nTemplateTitle1=\nTemplateContent1=\nTemplateDescription2=b\nTemplateTitle2=\n"
     "TemplateContent2=\n",
     2, true},
    {"a default inside the list marks it",
     "TemplateDescription1=a\nTemplateTitle1=\nTemplateContent1=\nDefaultTemplate=0\n", 1, true},
};

class MessageTemplatesLoad : public testing::TestWithParam<TLoadCase>
{
};

TEST_P(MessageTemplatesLoad, FollowsTheListRules)
{
    TDBSafeMemIniFile ini;
    ini.SetText(std::string("[EMAIL]\n") + GetParam().Section);
    TMessageTemplates list;
    // An entry present beforehand makes each expected count also check that loading empties the
    // list.
    list.Add("constructor", "", "");
    list.LoadFromIni(ini, "EMAIL");
    EXPECT_EQ(list.getCount(), GetParam().Count);
    EXPECT_EQ(list.GetDefault() != nullptr, GetParam().HasDefault);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageTemplatesLoad, testing::ValuesIn(LoadCases),
                         [](const auto& testInfo) {
                             // GoogleTest does not accept blanks in parameter names, so each
                             // character that is not a letter or digit becomes an underscore: "a
                             // missing title ends the list" turns into
                             // "a_missing_title_ends_the_list".
                             std::string name = testInfo.param.Name;
                             for (char& c : name) {
                                 // The cast matters because isalnum is undefined for negative char
                                 // values other than EOF.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(DefaultRemarks, AddItemKeepsOneItemPerKind)
{
    TDefaultRemarks remarks;
    remarks.AddItem(1, "A");
    // The same kind again replaces "A" instead of adding a second item, hence the count of 2 after
    // three calls.
    remarks.AddItem(1, "B");
    remarks.AddItem(23, "Z");
    ASSERT_EQ(remarks.GetItemCount(), 2);
    EXPECT_EQ(remarks.FindItemByDocumentType(1)->Value, "B");
    std::string value = "untouched";
    // Kind 4 has no item, so the string must keep what the caller put in it.
    remarks.FindValueByDocumentType(4, value);
    EXPECT_EQ(value, "untouched");
    remarks.FindValueByDocumentType(23, value);
    EXPECT_EQ(value, "Z");
    // The form without arguments appends regardless of kinds, and the new item starts with kind 0.
    EXPECT_EQ(remarks.AddItem()->DocumentType, 0u);
}

TEST(DefaultRemarks, IniFormRoundTripsEveryText)
{
    TDefaultRemarks remarks;
    std::uint32_t kind = 0;
    for (const std::string& text : HostileTexts) {
        // Kinds run from 1 and differ for each text; a repeated kind would overwrite the earlier
        // remark and shrink the list.
        remarks.AddItem(++kind, text);
    }
    TDBSafeMemIniFile ini;
    // Number 9 lies beyond the seven items written, so only erasing the section can remove it.
    ini.SetText("[DEFAULTREMARKS]\nValue9=stale\nDocumentType9=9\n");
    remarks.WriteToIni(ini, "DEFAULTREMARKS");
    EXPECT_FALSE(ini.ValueExists("DEFAULTREMARKS", "Value9"));

    TDefaultRemarks loaded;
    loaded.LoadFromIni(ini, "DEFAULTREMARKS");
    ASSERT_EQ(loaded.GetItemCount(), remarks.GetItemCount());
    for (int i = 0; i < remarks.GetItemCount(); ++i) {
        // Compares the items themselves through their operator==, which covers both text and kind.
        EXPECT_EQ(*loaded.GetItems(i), *remarks.GetItems(i));
    }
    TDBSafeMemIniFile again;
    loaded.WriteToIni(again, "DEFAULTREMARKS");
    EXPECT_EQ(again.GetText(), ini.GetText());
}

TEST(DefaultRemarks, LoadingStopsAtTheFirstGapAndKeepsDuplicates)
{
    TDBSafeMemIniFile ini;
    // DocumentType0 and DocumentType1 exist and DocumentType2 does not, so two items load and
    // number 3 is never reached. Both have kind 1 and both stay. Value1 is absent, which gives an
    // empty text rather than ending the list.
    ini.SetText("[DEFAULTREMARKS]\nValue0=a\nDocumentType0=1\nDocumentType1=1\nValue3=c\nDocumentType3=3\n"
                "[OTHER]\nDocumentType0=5\n");
    TDefaultRemarks remarks;
    remarks.AddItem(7, "old");
    remarks.LoadFromIni(ini, "DEFAULTREMARKS");
    ASSERT_EQ(remarks.GetItemCount(), 2);
    EXPECT_EQ(remarks.GetItems(1)->Value, "");
    EXPECT_EQ(remarks.GetItems(1)->DocumentType, 1u);

    // Here the gap is at 1. The count of 1 also shows that the two items loaded before were
    // dropped.
    ini.SetText("[DEFAULTREMARKS]\nDocumentType0=1\nDocumentType2=2\n");
    remarks.LoadFromIni(ini, "DEFAULTREMARKS");
    EXPECT_EQ(remarks.GetItemCount(), 1);
}

TEST(DefaultRemarks, CopyIsDeepAndInOrder)
{
    TDefaultRemarks source;
    source.AddItem(2, "x");
    source.AddItem(5, "y");
    TDefaultRemarks copy;
    // Kind 9 exists only in the target, so finding it after the copy would mean that old items
    // survived.
    copy.AddItem(9, "gone");
    copy.Copy(source);
    ASSERT_EQ(copy.GetItemCount(), 2);
    EXPECT_EQ(copy.GetItems(0)->DocumentType, 2u);
    EXPECT_NE(copy.GetItems(0), source.GetItems(0));
    EXPECT_EQ(copy.FindItemByDocumentType(9), nullptr);
}

} // namespace
