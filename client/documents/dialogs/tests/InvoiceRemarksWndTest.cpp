// The invoice remarks window against a real kvserver on 127.0.0.1: the saved invoice remarks are
// offered (not those of other documents), a typed text is wrapped in language tags and stored as a
// new saved text, which reaches the server with the remarks' OK; Cancel forgets the saved texts
// added and deleted while the window was shown. The warehouse documents' remarks window offers their
// own saved remarks.
#include "client/documents/dialogs/InvoiceRemarksWnd.h"
#include "client/documents/dialogs/InventoryRemarksWnd.h"

#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/framework/frames/dictionary/ReadyTexts.h"
#include "shared/datacore/dictionaries/MemoDictItem.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Clientdocuments::TInvoiceRemarksWnd;

// The saved texts of a kind as the server keeps them.
std::vector<std::string> StoredTexts(Clientcommons::TObjectStore& store, std::uint32_t kind)
{
    // Loads into a fresh object on each call, so the answer shows what the server holds and not
    // what a window keeps in memory.
    Velmocommons::TReadyTexts texts;
    texts.SetKind(kind);
    texts.Load(store);
    std::vector<std::string> values;
    for (const Datacore::TMemoDictItem* text : texts.Texts())
        values.push_back(text->value.GetValue());
    return values;
}

// Loads the kind's existing texts before adding, so the new values join them, and then sends the
// changes to the server.
void Store(Clientcommons::TObjectStore& store, std::uint32_t kind, const std::vector<std::string>& values)
{
    Velmocommons::TReadyTexts texts;
    texts.SetKind(kind);
    texts.Load(store);
    for (const std::string& value : values)
        texts.Add(value);
    texts.SaveChanges(store);
}

// Returns the entries in row order, so a comparison checks the order of the offered texts as well
// as their content.
QStringList ComboTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int row = 0; row < combo.count(); ++row)
        texts << combo.itemText(row);
    return texts;
}

// The window under test and the seed store share one server connection. The seed prepares the
// saved texts and later reads them back independently of the window's own dictionary.
class InvoiceRemarksWndTest : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp would only return from that function. This wrapper
        // stops here too, so nothing is stored through a server that did not start.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // Kind 1 holds the texts the invoice window must offer. Kind 2 is seeded only to show that
        // another document's remarks stay out of the list and survive a save.
        Store(seed, 1, {"Dziękujemy za zakupy.", "Płatne przelewem."});
        Store(seed, 2, {"Prosimy o zapłatę."});
    }
    // Triggers the menu action by its object name without opening the menu, so it also works while
    // the window is not shown.
    void Tag(const char* language)
    {
        // The tags button's menu items.
        auto* action = window.findChild<QAction*>(QString::fromLatin1(language));
        // A failed assertion leaves only this helper. The test goes on, so the language is printed
        // to tell which tag was missing.
        ASSERT_NE(action, nullptr) << language;
        action->trigger();
    }

    Clientcommons::TObjectStore seed{server.connection};
    TInvoiceRemarksWnd window{server.connection};
};

TEST_F(InvoiceRemarksWndTest, ATaggedTextIsSavedAndOnlyInvoiceRemarksAreOffered)
{
    window.LoadDictionary();
    // The outer spaces must be gone before tagging, otherwise they would end up inside the [EN]
    // pair compared below.
    window.SetRemarks("  Towar odebrano.  ");
    QStringList offered;
    QString memo;
    QString caption;
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        Velmocommons::TDictionaryMemoFrame& frame = *window.DictFrame;
        auto& text = GuiTest::Child<QPlainTextEdit>(frame, "MText");
        auto& save = GuiTest::Child<QToolButton>(frame, "SBSave");
        caption = window.windowTitle();
        offered = ComboTexts(GuiTest::Child<QComboBox>(frame, "CBDictionary"));
        EXPECT_TRUE(text.hasFocus());
        // With a selection, the tag wraps the selected text, here the whole remark.
        text.selectAll();
        Tag("popEnglish");
        // End puts the caret behind the closing tag and Return starts a new line, so the second
        // pair lands outside the first one.
        QTest::keyClick(&text, Qt::Key_End);
        QTest::keyClick(&text, Qt::Key_Return);
        // Nothing is selected now, so the caret is left between the two halves and the typed word
        // falls inside the [PL] pair.
        Tag("popPolish");
        GuiTest::TypeText(&text, QStringLiteral("Żółw"));
        memo = text.toPlainText();
        // Saving the same text twice must add it once: the server ends up with three texts, not
        // four.
        QTest::mouseClick(&save, Qt::LeftButton);
        QTest::mouseClick(&save, Qt::LeftButton);
        // Focus returns to the memo so that Tab is pressed there. It must move on to the list and
        // not put a tab character into the remark.
        text.setFocus();
        QTest::keyClick(&text, Qt::Key_Tab);
        EXPECT_TRUE(GuiTest::Child<QComboBox>(frame, "CBDictionary").hasFocus()) << "Tab leaves the text";
        EXPECT_EQ(GuiTest::Child<QLabel>(window, "LSaved").buddy(), &GuiTest::Child<QComboBox>(frame, "CBDictionary"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("InvoiceRemarksWnd")));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(caption, QStringLiteral("Uwagi na wydruku"));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Dziękujemy za zakupy."), QStringLiteral("Płatne przelewem.")}));
    EXPECT_EQ(memo, QStringLiteral("[EN]Towar odebrano.[/EN]\n[PL]Żółw[/PL]"));
    EXPECT_EQ(window.GetRemarks(), "[EN]Towar odebrano.[/EN]\n[PL]Żółw[/PL]");
    // OK alone changes only the window's dictionary. The server still has the two seeded texts
    // until SaveDictionary is called.
    EXPECT_EQ(StoredTexts(seed, 1).size(), 2u) << "nothing is sent before SaveDictionary";
    window.SaveDictionary();
    EXPECT_EQ(StoredTexts(seed, 1), (std::vector<std::string>{"Dziękujemy za zakupy.", "Płatne przelewem.",
                                                              "[EN]Towar odebrano.[/EN]\n[PL]Żółw[/PL]"}))
        << "saved once";
    EXPECT_EQ(StoredTexts(seed, 2), (std::vector<std::string>{"Prosimy o zapłatę."}));
}

TEST_F(InvoiceRemarksWndTest, CancelForgetsTheSavedTextsAddedAndDeleted)
{
    window.LoadDictionary();
    window.SetRemarks("Nowa uwaga");
    GuiTest::AnswerModals({[&](QWidget&) {
        Velmocommons::TDictionaryMemoFrame& frame = *window.DictFrame;
        auto& saved = GuiTest::Child<QComboBox>(frame, "CBDictionary");
        // The list goes from two texts to three. Deleting row 0 then leaves the second seeded text
        // and the new one, which covers an addition and a deletion in one showing.
        QTest::mouseClick(&GuiTest::Child<QToolButton>(frame, "SBSave"), Qt::LeftButton);
        saved.setCurrentIndex(0);
        QTest::mouseClick(&GuiTest::Child<QToolButton>(frame, "SBDelete"), Qt::LeftButton);
        EXPECT_EQ(ComboTexts(saved), (QStringList{QStringLiteral("Płatne przelewem."), QStringLiteral("Nowa uwaga")}));
        // Replaces the memo's content with the saved text that is current after the deletion, so
        // the unsaved wording gives way to it.
        QTest::mouseClick(&GuiTest::Child<QToolButton>(frame, "SBRevert"), Qt::LeftButton);
        EXPECT_EQ(GuiTest::Child<QPlainTextEdit>(frame, "MText").toPlainText(), QStringLiteral("Płatne przelewem."));
        QTest::keyClick(&window, Qt::Key_Escape);
    }});
    ASSERT_EQ(window.exec(), QDialog::Rejected);
    // After Escape the combo box is back to the two seeded texts: the added one is gone and the
    // deleted one has returned to its place.
    EXPECT_EQ(ComboTexts(GuiTest::Child<QComboBox>(*window.DictFrame, "CBDictionary")),
              (QStringList{QStringLiteral("Dziękujemy za zakupy."), QStringLiteral("Płatne przelewem.")}));
    // Called after Cancel on purpose: with the pending changes forgotten, there must be nothing
    // left to send.
    window.SaveDictionary();
    EXPECT_EQ(StoredTexts(seed, 1), (std::vector<std::string>{"Dziękujemy za zakupy.", "Płatne przelewem."}));

    // Deleted and confirmed, the text leaves the server.
    GuiTest::AnswerModals({[&](QWidget&) {
        GuiTest::Child<QComboBox>(*window.DictFrame, "CBDictionary").setCurrentIndex(0);
        QTest::mouseClick(&GuiTest::Child<QToolButton>(*window.DictFrame, "SBDelete"), Qt::LeftButton);
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    // The same window is shown a second time, so this also checks that the earlier Cancel left it
    // usable.
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    window.SaveDictionary();
    EXPECT_EQ(StoredTexts(seed, 1), (std::vector<std::string>{"Płatne przelewem."}));
}

TEST_F(InvoiceRemarksWndTest, ATagWithoutSelectionPutsTheCaretBetweenItsHalves)
{
    window.SetRemarks("");
    Tag("popUser2");
    auto& memo = GuiTest::Child<QPlainTextEdit>(*window.DictFrame, "MText");
    // The opening half [U2] is four characters long, so position 4 is exactly between the halves
    // and typing continues inside them.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("[U2][/U2]"));
    EXPECT_EQ(memo.textCursor().position(), 4);
    GuiTest::TypeText(&memo, QStringLiteral("ąę"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("[U2]ąę[/U2]"));
}

TEST_F(InvoiceRemarksWndTest, TheWarehouseRemarksWindowOffersTheWarehouseRemarks)
{
    // SetUp has already stored texts of kinds 1 and 2, so finding only this one shows that the
    // window asks for its own kind.
    Store(seed, 5, {"Wydano z magazynu głównego."});
    Clientdocuments::TInventoryRemarksWnd inventory{server.connection};
    inventory.LoadDictionary();
    EXPECT_EQ(inventory.windowTitle(), QStringLiteral("Uwagi do dokumentu"));
    EXPECT_EQ(ComboTexts(GuiTest::Child<QComboBox>(*inventory.DictFrame, "CBDictionary")),
              (QStringList{QStringLiteral("Wydano z magazynu głównego.")}));
    // Both windows share one dictionary tag although they offer different kinds of saved texts.
    EXPECT_EQ(inventory.GetDictionaryTag(), window.GetDictionaryTag());
}

} // namespace
