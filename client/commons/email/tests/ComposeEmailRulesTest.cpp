// The compose frame's rules by tables: tags with and without a selection, links, images and lists,
// the colour value, the size picker's number, template captions and duplicate names, the entry
// after a delete, the save question and what is shown and enabled.
#include "client/commons/email/ComposeEmailRules.h"
#include "shared/companysettings/messages/MessageTemplates.h"

#include <gtest/gtest.h>

namespace ComposeEmailRulesTest {
namespace {

using namespace Clientcommons;

// Turns the offsets into the text they cover, so a wrong start or length shows up as wrong text. A
// start equal to the replacement's length gives an empty text; one beyond it makes substr throw.
std::string Selected(const TTagInsertion& insertion)
{
    return insertion.Replacement.substr(insertion.SelectFrom, insertion.SelectLength);
}

TEST(ComposeEmailRules, TagsWrapTheSelectionOrLeaveTheCaretBetweenThem)
{
    struct TCase
    {
        const char* Selected;
        const char* Opening;
        const char* Closing;
        const char* Replacement;
        std::size_t SelectFrom;
        const char* StaysSelected;
    };
    // SelectFrom counts the bytes before the selection: 3 for [B], 8 for [CENTER], 11 for the size
    // tag with its value. With an empty closing tag the selection is replaced instead of wrapped,
    // and the caret goes behind the 16 bytes of the image.
    const TCase cases[] = {
        {"", "[B]", "[/B]", "[B][/B]", 3, ""},
        {"żółć", "[B]", "[/B]", "[B]żółć[/B]", 3, "żółć"},
        {"tekst", "[CENTER]", "[/CENTER]", "[CENTER]tekst[/CENTER]", 8, "tekst"},
        {"zastąpiony", "[IMAGE]x[/IMAGE]", "", "[IMAGE]x[/IMAGE]", 16, ""},
        {"", "[SIZE=\"12\"]", "[/SIZE]", "[SIZE=\"12\"][/SIZE]", 11, ""},
    };
    for (const TCase& c : cases) {
        const TTagInsertion insertion = InsertTags(c.Selected, c.Opening, c.Closing);
        EXPECT_EQ(insertion.Replacement, c.Replacement) << c.Selected << c.Opening;
        EXPECT_EQ(insertion.SelectFrom, c.SelectFrom) << c.Selected << c.Opening;
        EXPECT_EQ(Selected(insertion), c.StaysSelected) << c.Selected << c.Opening;
    }
}

TEST(ComposeEmailRules, LinksImagesAndValueTags)
{
    // With nothing selected the address serves as the link's text too.
    EXPECT_EQ(InsertLink("", "URL", "http://example.pl").Replacement,
              "[URL=\"http://example.pl\"]http://example.pl[/URL]");
    // A selected text becomes the link's text and stays selected, so the user can go on formatting
    // it.
    const TTagInsertion named = InsertLink("nasza strona", "URL", "https://sklep.pl");
    EXPECT_EQ(named.Replacement, "[URL=\"https://sklep.pl\"]nasza strona[/URL]");
    EXPECT_EQ(Selected(named), "nasza strona");
    EXPECT_EQ(InsertLink("", "EMAIL", "biuro@firma.pl").Replacement, "[EMAIL=\"biuro@firma.pl\"]biuro@firma.pl[/EMAIL]");
    const TTagInsertion image = InsertImage("http://example.pl/logo.png");
    EXPECT_EQ(image.Replacement, "[IMAGE]http://example.pl/logo.png[/IMAGE]");
    // A start at the very end with length 0 is a caret behind the image.
    EXPECT_EQ(image.SelectFrom, image.Replacement.size());
    EXPECT_EQ(image.SelectLength, 0u);
    EXPECT_EQ(ValueTag("FONT", "Times New Roman"), "[FONT=\"Times New Roman\"]");
    EXPECT_EQ(ValueTag("COLOR", ColorValue(255, 0, 0)), "[COLOR=\"#FF0000\"]");
    // Each part takes two hex digits, with a leading zero: 10 gives 0A, 171 gives AB, 255 gives
    // FF.
    EXPECT_EQ(ColorValue(10, 171, 255), "#0AABFF");
    // Parts outside 0 to 255 are clamped: -1 becomes 00 and 300 becomes FF.
    EXPECT_EQ(ColorValue(-1, 300, 0), "#00FF00");
}

TEST(ComposeEmailRules, ListsTakeOneItemPerLineAndDropEmptyLines)
{
    struct TCase
    {
        const char* Selected;
        const char* Tag;
        const char* Replacement;
    };
    // LF, CR LF and a lone CR each end an item, and runs of breaks make no empty ones. An empty
    // selection still gives one empty item to type in.
    const TCase cases[] = {
        {"pierwsza\n\ndruga", "OLIST", "[OLIST]\n[LI]pierwsza[/LI]\n[LI]druga[/LI]\n[/OLIST]"},
        {"a\r\nb\rc", "ULIST", "[ULIST]\n[LI]a[/LI]\n[LI]b[/LI]\n[LI]c[/LI]\n[/ULIST]"},
        {"jeden\n\n\n\ndwa", "ULIST", "[ULIST]\n[LI]jeden[/LI]\n[LI]dwa[/LI]\n[/ULIST]"},
        {"", "OLIST", "[OLIST]\n[LI][/LI]\n[/OLIST]"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(InsertList(c.Selected, c.Tag).Replacement, c.Replacement) << c.Selected;
    }
    // The text before the caret is compared, 12 bytes here, because an empty selection has nothing
    // to show by itself.
    const TTagInsertion empty = InsertList("", "OLIST");
    EXPECT_EQ(empty.Replacement.substr(0, empty.SelectFrom), "[OLIST]\n[LI]") << "the caret stands in the item";
    // Only the borders between items are returned; the outermost [LI] and [/LI] are not part of
    // the result.
    EXPECT_EQ(SelectionToListItems("x\ny"), "x[/LI]\n[LI]y");
}

TEST(ComposeEmailRules, TheSizePickerTakesWholeNumbersAboveZero)
{
    // Blanks around a number are accepted, but "1,5" is refused rather than cut to 1. A number can
    // also be too large: 72 passes and 99999 does not.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 12}, {" 72 ", 72}, {"0", std::nullopt}, {"", std::nullopt},
        {"1,5", std::nullopt}, {"abc", std::nullopt}, {"-8", std::nullopt}, {"99999", std::nullopt},
    };
    for (const auto& [text, size] : cases) {
        EXPECT_EQ(FontSizeOfText(text), size) << text;
    }
}

TEST(ComposeEmailRules, CaptionsNamesAndTheEntryAfterADelete)
{
    EXPECT_EQ(TemplateCaption("Oferta", true), "Oferta (domyślny)");
    EXPECT_EQ(TemplateCaption("Oferta", false), "Oferta");
    // Names are compared without regard to case, Polish letters included, or to blanks at the
    // ends. An empty name is a duplicate only because the list already holds one.
    const std::vector<std::string> names{"offer", "Żółta", ""};
    EXPECT_TRUE(IsDuplicateTemplateName("Offer", names));
    EXPECT_TRUE(IsDuplicateTemplateName(" ŻÓŁTA ", names));
    EXPECT_TRUE(IsDuplicateTemplateName("  ", names)) << "a second empty name";
    EXPECT_FALSE(IsDuplicateTemplateName("Oferta", names));
    EXPECT_FALSE(IsDuplicateTemplateName("", {"offer"}));
    // Each entry holds the deleted index, the count left and the index to select. Deleting the
    // last of three selects 1, the new last; deleting the first keeps 0, where the next entry has
    // moved; with none left the answer is -1.
    const std::tuple<int, int, int> deletes[] = {{2, 2, 1}, {0, 2, 0}, {1, 2, 1}, {0, 0, -1}};
    for (const auto& [deleted, remaining, next] : deletes) {
        EXPECT_EQ(EntryAfterDelete(deleted, remaining), next) << deleted << " of " << remaining + 1;
    }
}

TEST(ComposeEmailRules, WhatIsShownAndEnabled)
{
    struct TCase
    {
        bool Manage, Selected, Modified;
        bool Visible, Editing, Save, Undo, Delete, Default;
        bool Asks;
    };
    // The first three values are the inputs, the others the expected results in the order of the
    // struct. In the second row, without management, a changed text can be undone but not saved,
    // and leaving it asks nothing.
    const TCase cases[] = {
        {false, false, false, false, true, false, false, false, false, false},
        {false, false, true, false, true, false, true, false, false, false},
        {true, false, false, true, false, false, false, false, false, false},
        {true, true, false, true, true, false, false, true, true, false},
        {true, true, true, true, true, true, true, true, true, true},
    };
    for (const TCase& c : cases) {
        const TComposeControls controls = ComposeControls(c.Manage, c.Selected, c.Modified);
        // Names the failing row by its inputs, such as "110" for managed, selected and unmodified.
        const std::string row = std::to_string(c.Manage) + std::to_string(c.Selected) + std::to_string(c.Modified);
        EXPECT_EQ(controls.ManagementVisible, c.Visible) << row;
        EXPECT_EQ(controls.EditingEnabled, c.Editing) << row;
        EXPECT_EQ(controls.SaveEnabled, c.Save) << row;
        EXPECT_EQ(controls.UndoEnabled, c.Undo) << row;
        EXPECT_EQ(controls.DeleteEnabled, c.Delete) << row;
        EXPECT_EQ(controls.DefaultEnabled, c.Default) << row;
        EXPECT_EQ(NeedsSaveQuestion(c.Manage, c.Modified), c.Asks) << row;
    }
    // A first argument of true lets even an empty title replace the subject; otherwise the title
    // must hold more than blanks.
    EXPECT_TRUE(TemplateReplacesSubject(true, ""));
    EXPECT_TRUE(TemplateReplacesSubject(false, "Faktura"));
    EXPECT_FALSE(TemplateReplacesSubject(false, "  "));
}

TEST(ComposeEmailRules, TemplatesAreTheSameOnlyWithEqualTextsMarksAndOrder)
{
    Companysettings::TMessageTemplates one;
    one.Add("Oferta", "Temat", "Treść");
    one.Add("Monit", "", "Prosimy");
    Companysettings::TMessageTemplates other;
    // Copied afresh before the mark, the body and the order are changed, so each of those checks
    // sees a single difference.
    other.Copy(one);
    EXPECT_TRUE(SameTemplates(one, other));
    other.SetDefault(other.First());
    EXPECT_FALSE(SameTemplates(one, other)) << "a default mark";
    other.Copy(one);
    other.Last()->Content = "Prosimy.";
    EXPECT_FALSE(SameTemplates(one, other)) << "a body";
    other.Copy(one);
    other.Swap(0, 1);
    EXPECT_FALSE(SameTemplates(one, other)) << "the order";
    // Deletes from the swapped list without a new copy; one entry against two differs whatever the
    // order.
    other.Delete(0);
    EXPECT_FALSE(SameTemplates(one, other)) << "the count";
}

} // namespace
} // namespace ComposeEmailRulesTest
