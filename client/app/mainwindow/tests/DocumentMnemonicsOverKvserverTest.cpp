// Every document editor opened by its main window command over a real kvserver, a new document of
// each family: Alt with each shown label's letter puts the focus on the label's field from wherever
// it is, every shown check box has a letter, no two shown texts of the window share one (nor with
// the focus in the items grid, whose Słownik... is Alt+S), and Save is Alt+Z in all of them.
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "testsupport/client/LetterWalk.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace DocumentMnemonics {
namespace {

using namespace WindowsOverKvserver;

class DocumentMnemonicsOverKvserver : public TWindowsOverKvserver, public testing::WithParamInterface<const char*>
{
};

// Checks the modal's letters; a window before the editor (the correction's kind) is passed by
// Enter, and the editor's Save is Alt+Z.
struct TCheckLetters
{
    bool& editorChecked;

    void operator()(QWidget& modal) const
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::ExpectNoSharedMnemonic(modal);
        GuiTest::ExpectLabelsReachTheirFields(modal);
        const auto* save = modal.findChild<QPushButton*>(QStringLiteral("BSave"));
        if (save == nullptr) {
            GuiTest::AnswerModals({*this});
            QTest::keyClick(&modal, Qt::Key_Return);
            return;
        }
        editorChecked = true;
        EXPECT_EQ(GuiTest::MnemonicOf(save->text()), QLatin1Char('z')) << save->text().toStdString();
        // With the focus in the items grid, too: the dictionary's button is Alt+S, and no label
        // shares its letter (the agreement's did).
        if (auto* grid = modal.findChild<QAbstractScrollArea*>(QStringLiteral("ListView")); grid != nullptr && grid->isVisible()) {
            grid->setFocus();
            QApplication::processEvents();
            GuiTest::ExpectNoSharedMnemonic(modal);
            const auto* dictionary = modal.findChild<QAbstractButton*>(QStringLiteral("BAddFromList"));
            if (dictionary != nullptr && dictionary->isVisible()) {
                EXPECT_EQ(GuiTest::MnemonicOf(dictionary->text()), QLatin1Char('s')) << dictionary->text().toStdString();
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->reject();
    }
};

TEST_P(DocumentMnemonicsOverKvserver, EveryLabelsLetterReachesItsFieldAndNoLetterRepeats)
{
    bool checked = false;
    GuiTest::AnswerModals({TCheckLetters{checked}});
    mainWindow->Action(GetParam())->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked) << "no editor opened";
}

INSTANTIATE_TEST_SUITE_P(Families, DocumentMnemonicsOverKvserver,
                         testing::Values("ANewVAT", "ANewCrt", "ANewGDN", "ANewGRN", "ANewOrder", "ANewKP",
                                         "ANewKW", "ANewReminder", "ANewInterestNote", "ANewAccountingNote"));

// The commands every document shares take their texts' first letters in both interface languages:
// Save and Print (in English a letter of Preview's own took the P).
struct TCheckCommonLetters
{
    bool& editorChecked;

    void operator()(QWidget& modal) const
    {
        const GuiTest::TClosedAtEnd closer(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        editorChecked = true;
        for (const char* name : {"BSave", "BPrint"}) {
            const auto* button = modal.findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            const QString text = button->text();
            EXPECT_EQ(GuiTest::MnemonicOf(text), QString(text).remove(QLatin1Char('&')).front().toLower())
                << name << ": " << text.toStdString();
        }
    }
};

class CommonLettersOverKvserver : public TWindowsOverKvserver, public testing::WithParamInterface<const char*>
{
protected:
    void TearDown() override
    {
        Velmocommons::ChangeGUILanguage(0);
        TWindowsOverKvserver::TearDown();
    }
};

TEST_P(CommonLettersOverKvserver, SaveAndPrintTakeTheirFirstLettersInBothLanguages)
{
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "Polish" : "English");
        ASSERT_TRUE(Velmocommons::ChangeGUILanguage(language));
        bool checked = false;
        GuiTest::AnswerModals({TCheckCommonLetters{checked}});
        mainWindow->Action(GetParam())->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(checked) << "no editor opened";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, CommonLettersOverKvserver,
                         testing::Values("ANewVAT", "ANewGDN", "ANewKP", "ANewReminder", "ANewInterestNote",
                                         "ANewAccountingNote"));

// Walks the editor's letters over its pages and its focus (testsupport/client/LetterWalk.h), the
// second opening against the first; a window before the editor (the correction's kind) is passed by
// Enter.
struct TWalkLetters
{
    bool& editorWalked;
    // What the editor's first opening showed, for its second.
    GuiTest::TMetLetters& firstOpening;

    void operator()(QWidget& modal) const
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        if (modal.findChild<QPushButton*>(QStringLiteral("BSave")) == nullptr) {
            GuiTest::AnswerModals({*this});
            QTest::keyClick(&modal, Qt::Key_Return);
            return;
        }
        editorWalked = true;
        const GuiTest::TMetLetters met = GuiTest::ExpectLettersHold(modal, modal.objectName(), firstOpening);
        if (firstOpening.empty()) {
            firstOpening = met;
        }
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->reject();
    }
};

class DocumentLettersOverKvserver : public TWindowsOverKvserver,
                                    public testing::WithParamInterface<const char*>
{
};

TEST_P(DocumentLettersOverKvserver, EveryLetterIsOneOfAKindActsAndStaysOverThePagesTheFocusAndTwoOpenings)
{
    QAction* command = mainWindow->Action(GetParam());
    ASSERT_NE(command, nullptr);
    GuiTest::TMetLetters firstOpening;
    for (const char* opening : {"first opening", "second opening"}) {
        SCOPED_TRACE(opening);
        bool walked = false;
        GuiTest::AnswerModals({TWalkLetters{walked, firstOpening}});
        command->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(walked) << "no editor opened";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, DocumentLettersOverKvserver,
                         testing::Values("ANewVAT", "ANewVATMP", "ANewVATRR", "ANewCrt", "ANewProForma",
                                         "ANewReceipt", "ANewInternal", "ANewMargin", "ANewKP", "ANewKW",
                                         "ANewRemittanceForm", "ANewReminder", "ANewDemand",
                                         "ANewInterestNote", "ANewAccountingNote", "ANewGDN", "ANewGDNCrt",
                                         "ANewGRN", "ANewGRNCrt", "ANewFiscalReceipt", "ANewDraft",
                                         "ANewEstimate", "ANewOffer", "ANewOrder", "ANewNote"));

// The KSeF button's menu opened from the keyboard (Alt with the button's letter) in each invoice
// window: it opens on its first entry and each Down goes one entry on, so that the same presses reach
// the same entry in every window, and each entry has a letter of its own.
struct TOpenKsefMenu
{
    QStringList& entries;

    void operator()(QWidget& modal) const
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto* ksef = modal.findChild<QPushButton*>(QStringLiteral("BKsef"));
        ASSERT_NE(ksef, nullptr);
        ASSERT_TRUE(ksef->isVisible());
        const QChar letter = GuiTest::MnemonicOf(ksef->text());
        ASSERT_FALSE(letter.isNull()) << ksef->text().toStdString();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')),
                        Qt::AltModifier);
        // A letter clicks its button after a moment.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            << "Alt+" << letter.toLatin1() << " opens the menu";
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QString letters;
        std::vector<const QAction*> shown;
        for (const QAction* entry : menu->actions()) {
            if (entry->isSeparator() || !entry->isVisible()) {
                continue;
            }
            const QChar own = GuiTest::MnemonicOf(entry->text());
            EXPECT_FALSE(own.isNull()) << entry->text().toStdString();
            EXPECT_FALSE(letters.contains(own)) << entry->text().toStdString();
            letters += own;
            entries << entry->text();
            if (entry->isEnabled())
                shown.push_back(entry);
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(menu->activeAction(), shown.front()) << "opens on its first entry";
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, *menu, modal.objectName() + QStringLiteral("_ksefmenu")));
        for (std::size_t down = 1; down < shown.size(); ++down) {
            QTest::keyClick(menu, Qt::Key_Down);
            EXPECT_EQ(menu->activeAction(), shown[down]) << shown[down]->text().toStdString();
        }
        menu->close();
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->reject();
    }
};

class KsefMenuOverKvserver : public TWindowsOverKvserver
{
};

TEST_F(KsefMenuOverKvserver, OpensOnItsFirstEntryWithALetterOnEachEntryInBothInvoiceWindows)
{
    std::map<std::string, QStringList> seen;
    for (const char* command : {"ANewVAT", "ANewVATRR"}) {
        SCOPED_TRACE(command);
        GuiTest::AnswerModals({TOpenKsefMenu{seen[command]}});
        mainWindow->Action(command)->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(seen[command].isEmpty());
    }
}

} // namespace
} // namespace DocumentMnemonics
