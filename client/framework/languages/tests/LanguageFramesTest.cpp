// Language frames list their registry and keep each item's record when the shell renames the items;
// the first-run dialog preselects the settings' language and loads the one chosen.
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/framework/languages/GUILanguageFrame.h"
#include "client/framework/languages/LangWnd.h"
#include "client/framework/languages/TranslatorWnd.h"
#include "client/framework/languages/DocTranslFrm.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Resets the client's languages before each test, because frames and dialogs read the registries
// shared by the process.
class LanguageFramesTest : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
    // Finds the frame's private combo box by object name, so the tests can compare what is shown
    // with what the frame reports.
    static QComboBox& Combo(const QWidget& frame) { return GuiTest::Child<QComboBox>(frame, "CBLanguage"); }
};

TEST_F(LanguageFramesTest, DocumentFrameListsTheBuiltInLanguagesInRegistrationOrder)
{
    TDocLanguageFrame frame;
    frame.Load();
    // ASSERT, since with fewer items Record(i) below would be nullptr and the call of Code() would
    // crash.
    ASSERT_EQ(Combo(frame).count(), 4);
    const QStringList expected{QStringLiteral("Polish (PL)"), QStringLiteral("English (EN)"),
                               QStringLiteral("German (DE)"), QStringLiteral("Dutch (NL)")};
    // Index and code part at the last item: index 3 holds code 5.
    const int codes[] = {0, 1, 2, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Combo(frame).itemText(i), expected[i]);
        EXPECT_EQ(frame.Record(i), DocLanguages().getPointer(i));
        EXPECT_EQ(frame.Record(i)->Code(), codes[i]);
    }
}

TEST_F(LanguageFramesTest, ShellTextsRenameTheItemsAndKeepTheirRecords)
{
    TTranslatorWnd window;
    // Showing the window creates its frames and applies the shell's texts; before that Frames() is
    // empty and front() would be invalid.
    window.show();
    const auto& languages = GuiTest::Child<TDocLanguageFrame>(*window.Frames().front(), "LanguageFrame");
    const QStringList expected{QStringLiteral("polski"), QStringLiteral("angielski"), QStringLiteral("niemiecki"),
                               QStringLiteral("niderlandzki")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GuiTest::Child<QComboBox>(languages, "CBLanguage").itemText(i), expected[i]);
        EXPECT_EQ(languages.ItemText(i), expected[i]);
        // Compares addresses, not contents: a renamed item must still point to the registry's own
        // record.
        EXPECT_EQ(languages.Record(i), DocLanguages().getPointer(i));
    }
}

TEST_F(LanguageFramesTest, SelectionFollowsTheCodeAndIsMinusOneWithoutAMatch)
{
    TDocLanguageFrame frame;
    frame.Load();
    frame.SetSelection(5);
    EXPECT_EQ(Combo(frame).currentIndex(), 3);
    EXPECT_EQ(frame.Selection(), 5);
    EXPECT_EQ(frame.SelectedRecord(), DocLanguages().getPointer(3));
    // No language with code 31 is registered here, so the earlier selection of 5 must be dropped,
    // not kept.
    frame.SetSelection(31);
    EXPECT_EQ(Combo(frame).currentIndex(), -1);
    EXPECT_EQ(frame.Selection(), -1);
    EXPECT_EQ(frame.SelectedRecord(), nullptr);
    frame.SetEnabled(false);
    EXPECT_FALSE(frame.Enabled());
    EXPECT_FALSE(Combo(frame).isEnabled());
}

TEST_F(LanguageFramesTest, InterfaceFrameListsNameAndSymbol)
{
    TGUILanguageFrame frame;
    frame.Load();
    ASSERT_EQ(Combo(frame).count(), 2);
    EXPECT_EQ(Combo(frame).itemText(0), QStringLiteral("Polski (PL)"));
    EXPECT_EQ(Combo(frame).itemText(1), QStringLiteral("English (EN)"));
    frame.SetSelection(1);
    EXPECT_EQ(frame.Selection(), 1);
}

// Setting is the code handed to the dialog, Preselected the index expected in its combo box.
struct TLangWndCase
{
    int Setting;
    int Preselected;
};

class LangWndTest : public testing::TestWithParam<TLangWndCase>
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_P(LangWndTest, PreselectsTheSettingsLanguage)
{
    TLangWnd window(GetParam().Setting);
    window.show();
    EXPECT_EQ(window.CBLanguages->currentIndex(), GetParam().Preselected);
    EXPECT_EQ(window.CBLanguages->count(), 2);
    // Closing also loads the preselected language, so the case with setting 1 leaves English
    // behind; the next SetUp resets it.
    window.close();
}

// Covers no setting (-1), both registered codes, and code 9, which is not registered and falls
// back to the first item.
INSTANTIATE_TEST_SUITE_P(Settings, LangWndTest,
                         testing::Values(TLangWndCase{-1, 0}, TLangWndCase{0, 0}, TLangWndCase{1, 1},
                                         TLangWndCase{9, 0}));

class LangWndCloseTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

// Both the OK button and the window's close button store and load the selected language.
TEST_P(LangWndCloseTest, StoresAndLoadsTheSelectedLanguage)
{
    const bool withOk = GetParam();
    TLangWnd window(-1);
    // exec() blocks until the dialog closes, so the steps are handed over beforehand and run while
    // it is open. The selection has to be made then, because showEvent refills the combo box.
    GuiTest::AnswerModals({[&](QWidget&) {
        window.CBLanguages->setCurrentIndex(1);
        GuiTest::SaveScreenshots(window, QStringLiteral("LangWnd"));
        if (withOk) {
            QTest::mouseClick(window.BOK, Qt::LeftButton);
        } else {
            window.close();
        }
    }});
    window.exec();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(window.GUILanguage(), 1);
    // The language changes inside shell 0: the active shell keeps its number, and the English
    // "About" shows that its content was replaced.
    EXPECT_EQ(GTL_GetActiveShell(), 0u);
    EXPECT_EQ(GTL_LngStr("ABOUTWND", "AboutWnd"), "About");
    // The title stays bilingual after the load.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Język interfejsu / User interface language"));
}

INSTANTIATE_TEST_SUITE_P(OkAndCloseButton, LangWndCloseTest, testing::Bool());

} // namespace
