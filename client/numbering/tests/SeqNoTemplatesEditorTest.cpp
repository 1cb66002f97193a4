// The number template editor's rules without a window: Cancel brings back the list as it was when
// the editor was shown, an unpadded template stores padding 0 whatever the digits shown, nothing is
// stored while the controls are being filled, and only the 22 editable kinds can be selected.
#include "client/numbering/SeqNoTemplatesEditor.h"
#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

namespace {

using Clientnumbering::TSeqNoTemplateFields;
using Clientnumbering::TSeqNoTemplatesEditor;

class SeqNoTemplatesEditorTest : public testing::Test
{
protected:
    // Same order as in the window: the list is loaded first, and Begin marks the state that
    // RestoreTemplates returns to.
    void SetUp() override
    {
        editor.LoadTemplates(settings.SeqNoTemplates());
        editor.Begin();
    }

    Companysettings::TMySettings settings;
    TSeqNoTemplatesEditor editor;
};

TEST_F(SeqNoTemplatesEditorTest, CancelRestoresTheListAsItWasWhenShown)
{
    ASSERT_EQ(editor.Selected(), 0);
    ASSERT_TRUE(editor.StoreFields({"X/", "/#RR#", true, 4}));
    // A second kind is changed too, so the loop below checks that the whole list comes back, not
    // just the selected template.
    editor.Select(5);
    ASSERT_TRUE(editor.SetPadding(2));
    editor.RestoreTemplates();
    // New settings hold the defaults the editor was loaded with.
    Companysettings::TMySettings fresh;
    for (int i = 0; i < fresh.SeqNoTemplates().getCount(); ++i) {
        EXPECT_EQ(*editor.Working().Pointer(i), *fresh.SeqNoTemplates().Pointer(i)) << i;
    }
}

TEST_F(SeqNoTemplatesEditorTest, OkKeepsTheEditsForTheSettingsToSave)
{
    ASSERT_TRUE(editor.StoreFields({"A/", "/B", true, 3}));
    editor.SaveTemplates(settings.SeqNoTemplates());
    // Type 1 is the kind at index 0, which is selected after Begin.
    const Companysettings::TSeqNoTemplate* invoice = settings.SeqNoTemplates().FindByType(1);
    EXPECT_EQ(invoice->Prefix, "A/");
    EXPECT_EQ(invoice->Suffix, "/B");
    EXPECT_EQ(invoice->Padding, 3U);
}

// One case: the box's state, the digits shown beside it and the padding expected in the template.
struct TPaddingCase
{
    bool padded;
    std::uint32_t digits;
    std::uint32_t stored;
};

class PaddingStored : public SeqNoTemplatesEditorTest, public testing::WithParamInterface<TPaddingCase>
{
};

TEST_P(PaddingStored, AsTheBoxSays)
{
    ASSERT_TRUE(editor.StoreFields({"FV/", "", GetParam().padded, GetParam().digits}));
    EXPECT_EQ(editor.SelectedTemplate()->Padding, GetParam().stored);
    // Padded is read back from the stored value, so a ticked box with 0 digits comes back
    // unticked.
    EXPECT_EQ(editor.SelectedFields().Padded, GetParam().stored != 0);
}

// The last case exceeds the limit: 250 is cut to 100.
INSTANTIATE_TEST_SUITE_P(Cases, PaddingStored,
                         testing::Values(TPaddingCase{false, 5, 0}, TPaddingCase{true, 5, 5},
                                         TPaddingCase{true, 0, 0}, TPaddingCase{true, 250, 100}));

TEST_F(SeqNoTemplatesEditorTest, NothingIsStoredWhileTheControlsAreFilled)
{
    editor.SetLoading(true);
    // Both ways of storing are refused, so the default FV/ and padding 0 remain.
    EXPECT_FALSE(editor.StoreFields({"changed", "", false, 0}));
    EXPECT_FALSE(editor.SetPadding(3));
    editor.SetLoading(false);
    EXPECT_EQ(editor.SelectedTemplate()->Prefix, "FV/");
    EXPECT_EQ(editor.SelectedTemplate()->Padding, 0U);
}

TEST_F(SeqNoTemplatesEditorTest, ANegativePaddingIsRefused)
{
    EXPECT_FALSE(editor.SetPadding(-1));
    // 0 is the lowest value taken; true means accepted, not changed, as the padding was 0 already.
    EXPECT_TRUE(editor.SetPadding(0));
}

TEST_F(SeqNoTemplatesEditorTest, OnlyTheEditableKindsCanBeSelected)
{
    EXPECT_EQ(editor.KindCount(), 22);
    // Index 21 is the last of the 22 and maps to type 24, so index and document type aren't
    // interchangeable.
    editor.Select(21);
    EXPECT_EQ(editor.SelectedTemplate()->DocumentType, 24U);
    // The stocktaking template keeps its stored value.
    editor.Select(22);
    EXPECT_EQ(editor.SelectedTemplate(), nullptr);
    EXPECT_FALSE(editor.StoreFields({"IN2/", "", false, 0}));
}

} // namespace
