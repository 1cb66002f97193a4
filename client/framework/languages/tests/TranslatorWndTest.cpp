// The document translation editor: built-in languages are read-only; a user-defined language is
// edited, saved in the shell's file form, undone, copied from another language, and the window asks
// before closing with unsaved changes.
#include "shared/foundation/translation/DocumentLanguages.h"
#include "client/framework/forms/Mnemonics.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/framework/languages/DocTranslFrm.h"
#include "client/framework/languages/DocTranslModel.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "client/framework/languages/TranslatorWnd.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Velmocommons;

constexpr int FirstUserFrame = 4; // after PL, EN, DE, NL

// The document languages are process-wide and the tests save into the user-defined ones: each
// test registers its two from absent files (so with the Polish texts) under the Polish interface,
// and takes them out again after its window is gone, so no test sees another's texts.
class TUserLanguages
{
public:
    TUserLanguages()
    {
        GuiTest::UseClientLanguages(0);
        LoadDocLang(31, "/nonexistent/kv-user1.lng");
        LoadDocLang(32, "/nonexistent/kv-user2.lng");
        ActivateGUILang(0);
    }
    // A copy would take the same two languages out a second time.
    TUserLanguages(const TUserLanguages&) = delete;
    TUserLanguages& operator=(const TUserLanguages&) = delete;
    ~TUserLanguages()
    {
        // Each language is looked up by its code right before its removal, so nothing found before
        // the first removal is used after it.
        for (const int code : {31, 32}) {
            DocLanguages().Delete(DocLanguages().FindByCode(code));
        }
        // A test may have switched the interface to English; the next one expects Polish again.
        ActivateGUILang(0);
    }
};

class TranslatorWndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Showing the window hands the frames their languages, so the tests start from a shown
        // one.
        Window.show();
        // Four built-in and two user languages. A fatal failure in SetUp skips the test body, so
        // Frame() isn't asked for an index that does not exist.
        ASSERT_EQ(Window.Frames().size(), 6u);
    }

    TDocTranslFrm& Frame(int index) { return *Window.Frames()[static_cast<std::size_t>(index)]; }
    static QTableView& Grid(TDocTranslFrm& frame) { return *frame.findChild<QTableView*>(QStringLiteral("StringGrid")); }
    static QPushButton& Button(TDocTranslFrm& frame, const char* name)
    {
        return GuiTest::Child<QPushButton>(frame, name);
    }
    static TDocLanguageFrame& Languages(TDocTranslFrm& frame)
    {
        return GuiTest::Child<TDocLanguageFrame>(frame, "LanguageFrame");
    }

    // The text cell of the row of that key.
    static QModelIndex ValueCell(TDocTranslFrm& frame, const QString& key)
    {
        // Goes down the key column and takes the first match. Keys are compared without their
        // section, so a key found in two sections gives the upper one. A key that isn't there
        // gives an invalid index.
        const QAbstractItemModel& model = *Grid(frame).model();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, TDocTranslModel::ColName).data() == key) {
                return model.index(row, TDocTranslModel::ColValue);
            }
        }
        return {};
    }

    // Types as a user would: opens the cell's editor, replaces its text and confirms with Return,
    // so the delegate takes part, unlike a direct setData on the model.
    void TypeInto(TDocTranslFrm& frame, const QString& key, const QString& text)
    {
        Window.PGC->setCurrentWidget(frame.parentWidget());
        QTableView& grid = Grid(frame);
        const QModelIndex cell = ValueCell(frame, key);
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
        // In a helper a failed ASSERT returns from the helper alone; the test that called it goes
        // on.
        ASSERT_NE(editor, nullptr);
        // The typed characters then replace the old text instead of joining it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on a queued call
    }

    // As shown, without the letter the window gave it.
    QString TabText(int index) const
    {
        return Velmocommons::WithoutMnemonicMarker(Window.PGC->tabText(index));
    }

    // Reads the stored text from the frame's own shell rather than from the grid, which is how the
    // tests tell a saved change from a shown one.
    static std::string ShellText(const TDocTranslFrm& frame, std::string_view section, std::string_view key)
    {
        return GTL_LngStr_2(static_cast<TShellIndex>(frame.LngRecord()->DLLIndex()), section, key);
    }

    // The whole shell in its file form, where a # is written twice; ShellText gives the same value
    // with a single one.
    static std::string ShellFile(const TDocTranslFrm& frame)
    {
        std::string text;
        GTL_SaveShellMem_2(static_cast<TShellIndex>(frame.LngRecord()->DLLIndex()), text);
        return text;
    }

    // Before the window, so it is built with the user languages and gone before they are.
    TUserLanguages UserLanguages;
    TTranslatorWnd Window;
};

TEST_F(TranslatorWndTest, ShowsOneTabPerLanguageWithTheShellsTexts)
{
    EXPECT_EQ(Window.windowTitle(), QString::fromUtf8("Tłumaczenia dokumentów"));
    const QStringList tabs{QStringLiteral("polski"),        QStringLiteral("angielski"),
                           QStringLiteral("niemiecki"),     QStringLiteral("niderlandzki"),
                           QString::fromUtf8("użytkownika 1"), QString::fromUtf8("użytkownika 2")};
    for (int i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(TabText(i), tabs[i]);
    }
    EXPECT_EQ(GuiTest::WithoutMnemonic(Button(Frame(0), "BSave").text()), QStringLiteral("Zapisz zmiany"));
    // Column 2 holds the texts, column 1 the keys and column 0 the row numbers.
    EXPECT_EQ(Grid(Frame(0)).model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Wartość"));
    EXPECT_EQ(GTL_GetActiveShell(), 0u); // filling the grids went back to the interface shell
    EXPECT_TRUE(GuiTest::SaveScreenshots(Window, QStringLiteral("TranslatorWnd")));
}

TEST_F(TranslatorWndTest, ChangingTheInterfaceLanguageRenamesTabsButtonsAndColumns)
{
    ASSERT_TRUE(ChangeGUILanguage(1));
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Document translations"));
    EXPECT_EQ(TabText(2), QStringLiteral("German"));
    EXPECT_EQ(TabText(FirstUserFrame), QStringLiteral("user-defined 1"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(Button(Frame(0), "BCopyFrom").text()), QStringLiteral("Copy from:"));
    EXPECT_EQ(Grid(Frame(0)).model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Section / Value name"));
    // The record at position 3 has code 5, so a position can't stand in for a code.
    EXPECT_EQ(Languages(Frame(0)).Record(3)->Code(), 5);
    ASSERT_TRUE(ChangeGUILanguage(0));
    EXPECT_EQ(TabText(2), QStringLiteral("niemiecki"));
}

// The first rows are a section heading, two values, an empty separator, the next heading and a
// value. Only the values are numbered, and the count runs on across sections: row 5 shows 3.
TEST_F(TranslatorWndTest, GridNumbersValueRowsAndLetsOnlyTheirTextsBeSelected)
{
    const QAbstractItemModel& model = *Grid(Frame(0)).model();
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("[HEAD]"));
    EXPECT_EQ(model.index(0, 0).data().toString(), QString());
    EXPECT_EQ(model.index(1, 0).data().toInt(), 1);
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("Symbol"));
    EXPECT_EQ(model.index(3, 1).data().toString(), QString()); // separator
    EXPECT_EQ(model.index(3, 0).data().toString(), QString());
    EXPECT_EQ(model.index(4, 1).data().toString(), QStringLiteral("[NUMBERS]"));
    EXPECT_EQ(model.index(5, 0).data().toInt(), 3);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool selectable = column == 2 && (row == 1 || row == 2 || row == 5);
            // IsCellLocked takes the column first, model.index the row first.
            EXPECT_EQ(Frame(0).IsCellLocked(column, row), !selectable) << row << "," << column;
            EXPECT_EQ(model.flags(model.index(row, column)).testFlag(Qt::ItemIsSelectable), selectable);
        }
    }
    EXPECT_EQ(Grid(Frame(0)).currentIndex(), model.index(1, 2));
}

TEST_F(TranslatorWndTest, BuiltInLanguageCannotBeEditedAndWarnsOnce)
{
    TDocTranslFrm& polish = Frame(0);
    const QModelIndex cell = ValueCell(polish, QStringLiteral("Yes"));
    // The flag stops the view from opening an editor, and setData refuses on its own, so a write
    // past the view fails too.
    EXPECT_FALSE(Grid(polish).model()->flags(cell).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(Grid(polish).model()->setData(cell, QStringLiteral("Ja")));
    EXPECT_FALSE(Button(polish, "BSave").isEnabled());
    EXPECT_FALSE(Button(polish, "BCopyFrom").isEnabled());
    EXPECT_FALSE(Languages(polish).Enabled());

    QString warning;
    // The answer has to be ready before the click, as a modal box holds up the code that opens it
    // until a button is pressed.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    const QRect rect = Grid(polish).visualRect(cell);
    QTest::mouseClick(Grid(polish).viewport(), Qt::LeftButton, {}, rect.center());
    // The box may open only after the click has returned, so the event loop runs until the answer
    // is used.
    EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
    EXPECT_TRUE(warning.startsWith(QString::fromUtf8("Jest to jedno z wbudowanych tłumaczeń")));
    QTest::mouseClick(Grid(polish).viewport(), Qt::LeftButton, {}, rect.center()); // no second box
    EXPECT_EQ(ShellText(polish, "NUMBERS", "Yes"), "Tak");
}

TEST_F(TranslatorWndTest, TypedTextIsSavedIntoTheShell)
{
    TDocTranslFrm& user = Frame(FirstUserFrame);
    EXPECT_FALSE(Button(user, "BSave").isEnabled());
    TypeInto(user, QStringLiteral("Yes"), QStringLiteral("Jawohl #1"));
    EXPECT_TRUE(user.ContentChanged());
    EXPECT_EQ(TabText(FirstUserFrame), QString::fromUtf8("użytkownika 1*"));
    EXPECT_TRUE(Button(user, "BSave").isEnabled());
    EXPECT_EQ(ShellText(user, "NUMBERS", "Yes"), "Tak"); // nothing stored before saving

    QTest::mouseClick(&Button(user, "BSave"), Qt::LeftButton);
    EXPECT_EQ(ShellText(user, "NUMBERS", "Yes"), "Jawohl #1");
    // Saving writes the # doubled and reading back folds the pair, so both the shell and the grid
    // show what was typed.
    EXPECT_NE(ShellFile(user).find("Yes=Jawohl ##1"), std::string::npos);
    EXPECT_FALSE(user.ContentChanged());
    EXPECT_EQ(TabText(FirstUserFrame), QString::fromUtf8("użytkownika 1"));
    EXPECT_EQ(ValueCell(user, QStringLiteral("Yes")).data().toString(), QStringLiteral("Jawohl #1"));
    EXPECT_EQ(GTL_GetActiveShell(), 0u);
}

TEST_F(TranslatorWndTest, TabWalksTheButtonsTheLanguageAndTheGrid)
{
    TDocTranslFrm& user = Frame(FirstUserFrame);
    // Tab passes over disabled buttons, so without a change Save and Undo would be missing from
    // the walk.
    TypeInto(user, QStringLiteral("Yes"), QStringLiteral("Ja"));
    ASSERT_TRUE(Button(user, "BUndo").isEnabled()) << "a change enables every button";
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    const std::vector<QWidget*> stops{&Button(user, "BSave"), &Button(user, "BUndo"), &Button(user, "BCopyFrom"),
                                      &GuiTest::Child<QComboBox>(Languages(user), "CBLanguage"), &Grid(user)};
    const GuiTest::TTabRound round = GuiTest::PressTabRound(*stops.front());
    // The round may end early or go on past the grid; the shorter length keeps the range inside
    // Visited, and a short round then fails in the comparison.
    const std::vector<QWidget*> walked(round.Visited.begin(),
                                       round.Visited.begin() + std::min(round.Visited.size(), stops.size()));
    EXPECT_EQ(GuiTest::WidgetPaths(walked), GuiTest::WidgetPaths(stops));
}

struct THashCase
{
    const char* Typed;
    const char* Stored; // as the file form holds it
    const char* Text;   // as the program reads it
};

// Adds the parameter to the window fixture, so every hash case gets a new window and newly
// registered languages.
class TranslatorHashTest : public TranslatorWndTest, public testing::WithParamInterface<THashCase>
{
};

TEST_P(TranslatorHashTest, SaveWritesTheFileForm)
{
    TDocTranslFrm& user = Frame(FirstUserFrame + 1);
    // Set straight on the model: the case is about what Save makes of the text, not about typing.
    ASSERT_TRUE(Grid(user).model()->setData(ValueCell(user, QStringLiteral("TaxNA")), QString::fromUtf8(GetParam().Typed)));
    user.Save();
    // The line end is part of the search, so that anything left after the value, such as trailing
    // spaces, is caught.
    EXPECT_NE(ShellFile(user).find(std::string("TaxNA=") + GetParam().Stored + "\r\n"), std::string::npos)
        << ShellFile(user);
    EXPECT_EQ(ShellText(user, "NUMBERS", "TaxNA"), GetParam().Text);
}

// A single # is doubled and a pair is kept, so n#p and n##p are both stored as n##p and read as
// n#p. Spaces around the text are cut off.
INSTANTIATE_TEST_SUITE_P(Hashes, TranslatorHashTest,
                         testing::Values(THashCase{"n#p", "n##p", "n#p"}, THashCase{"n##p", "n##p", "n#p"},
                                         THashCase{"np#", "np##", "np#"}, THashCase{"  n.p.  ", "n.p.", "n.p."},
                                         THashCase{"#a##b#", "##a##b##", "#a#b#"}));

TEST_F(TranslatorWndTest, UndoAsksAndThenDropsTheChanges)
{
    TDocTranslFrm& user = Frame(FirstUserFrame);
    TypeInto(user, QStringLiteral("No"), QStringLiteral("Nein"));
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    QTest::mouseClick(&Button(user, "BUndo"), Qt::LeftButton);
    EXPECT_TRUE(user.ContentChanged());
    EXPECT_EQ(ValueCell(user, QStringLiteral("No")).data().toString(), QStringLiteral("Nein"));

    QString prompt;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, prompt)});
    QTest::mouseClick(&Button(user, "BUndo"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(prompt.startsWith(QString::fromUtf8("Ta operacja spowoduje utratę")));
    EXPECT_FALSE(user.ContentChanged());
    // Nie is the Polish text that a language without a file starts with.
    EXPECT_EQ(ValueCell(user, QStringLiteral("No")).data().toString(), QStringLiteral("Nie"));
    EXPECT_EQ(TabText(FirstUserFrame), QString::fromUtf8("użytkownika 1"));
    EXPECT_EQ(ShellText(user, "NUMBERS", "No"), "Nie");
}

TEST_F(TranslatorWndTest, CopyFromShowsTheOtherLanguageAsChangesUntilSaved)
{
    TDocTranslFrm& user = Frame(FirstUserFrame);
    Languages(user).SetSelection(1); // English
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    QTest::mouseClick(&Button(user, "BCopyFrom"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(user.ContentChanged());
    EXPECT_EQ(TabText(FirstUserFrame), QString::fromUtf8("użytkownika 1*"));
    EXPECT_EQ(ValueCell(user, QStringLiteral("Yes")).data().toString(), QStringLiteral("Yes"));
    // The copy is in the grid alone; the shell still has the Polish text it started with.
    EXPECT_EQ(ShellText(user, "NUMBERS", "Yes"), "Tak");

    QTest::mouseClick(&Button(user, "BSave"), Qt::LeftButton);
    EXPECT_EQ(ShellText(user, "NUMBERS", "Yes"), "Yes");
    // A second key shows that more of the language came across than the row looked at above.
    EXPECT_EQ(ShellText(user, "NUMBERS", "DecimalSeparator"), ".");
    // After the save the box points back at the frame's own language.
    EXPECT_EQ(Languages(user).Selection(), 31);
}

TEST_F(TranslatorWndTest, CopyFromItsOwnLanguageOrRefusedDoesNothing)
{
    TDocTranslFrm& user = Frame(FirstUserFrame);
    Languages(user).SetSelection(31);
    QTest::mouseClick(&Button(user, "BCopyFrom"), Qt::LeftButton); // no question is asked
    EXPECT_FALSE(user.ContentChanged());

    Languages(user).SetSelection(2);
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    QTest::mouseClick(&Button(user, "BCopyFrom"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(user.ContentChanged());
    EXPECT_EQ(ValueCell(user, QStringLiteral("Yes")).data().toString(), QStringLiteral("Tak"));
}

TEST_F(TranslatorWndTest, ClosingWithoutChangesAsksNothing)
{
    // No answer is prepared, so a question here would have nothing to press it.
    Window.close();
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(TranslatorWndTest, ClosingAsksPerChangedLanguageAndCancelKeepsTheWindowOpen)
{
    TDocTranslFrm& first = Frame(FirstUserFrame);
    TDocTranslFrm& second = Frame(FirstUserFrame + 1);
    TypeInto(first, QStringLiteral("Yes"), QStringLiteral("Ja"));
    TypeInto(second, QStringLiteral("Yes"), QStringLiteral("Oui"));

    QString firstPrompt;
    // The answers are used in the order of the questions: Yes for the first language, Cancel for
    // the second.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, firstPrompt), GuiTest::Press(QMessageBox::Cancel)});
    QTest::mouseClick(Window.BOK, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(firstPrompt, QString::fromUtf8("Tłumaczenie \"użytkownika 1\" zostało zmienione, ale nie zapisane. "
                                             "Zapamiętać zmiany?"));
    EXPECT_TRUE(Window.isVisible());
    // Cancel stops the closing but does not take back the save already made for the first
    // language.
    EXPECT_EQ(ShellText(first, "NUMBERS", "Yes"), "Ja");
    EXPECT_EQ(TabText(FirstUserFrame), QString::fromUtf8("użytkownika 1"));
    EXPECT_EQ(TabText(FirstUserFrame + 1), QString::fromUtf8("użytkownika 2*"));
    EXPECT_EQ(Window.PGC->currentIndex(), FirstUserFrame + 1);

    // One answer is enough now, since the first language has nothing unsaved.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    Window.close();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(Window.isVisible());
    // No throws the change away: the shell keeps its text and the frame counts as unchanged.
    EXPECT_EQ(ShellText(second, "NUMBERS", "Yes"), "Tak");
    EXPECT_FALSE(second.ContentChanged());
}

TEST_F(TranslatorWndTest, ShowingAgainGivesTheFramesTheirLanguagesAnew)
{
    TDocTranslFrm& user = Frame(FirstUserFrame);
    ASSERT_TRUE(Grid(user).model()->setData(ValueCell(user, QStringLiteral("Yes")), QStringLiteral("Si")));
    // hide() is not a close, so no question is asked, and the change is dropped by the showing
    // that follows.
    Window.hide();
    Window.show();
    EXPECT_FALSE(user.ContentChanged());
    EXPECT_EQ(ValueCell(user, QStringLiteral("Yes")).data().toString(), QStringLiteral("Tak"));
    // Showing again must fill the frames there are, not add a second set.
    EXPECT_EQ(Window.Frames().size(), 6u);
    EXPECT_EQ(Window.PGC->count(), 6);
}

} // namespace
