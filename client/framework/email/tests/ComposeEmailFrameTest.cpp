// The compose frame driven with keys, in the send window (formatting) and in the message templates
// window (managing templates): tags around a selection and with the caret between them, lists,
// links, pictures, colour, font and size pickers (Cancel changes nothing, a size of 0 is refused),
// undo; captions with the default mark, duplicate names refused, the save question with Cancel
// staying, deletes selecting the neighbour, the body locked with none chosen, Cancel keeping the
// caller's templates after the discard question. Screenshots at 100 % and 200 % with KV_SCREENSHOTS=1.
#include "client/framework/email/ComposeEmailFrame.h"
#include "client/framework/email/MessageTemplatesWnd.h"
#include "client/framework/email/SendEmailWnd.h"
#include "shared/companysettings/messages/MessageTemplates.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

#include <gtest/gtest.h>

namespace ComposeEmailFrameTest {
namespace {

using Companysettings::TMessageTemplates;
using Velmocommons::TMessageTemplatesWnd;
using Velmocommons::TSendEmailWnd;

// The send window and the templates window both hold the compose frame, so this object name finds
// the body in either.
QPlainTextEdit& Memo(QWidget& window)
{
    return GuiTest::Child<QPlainTextEdit>(window, "MMessage");
}

// Looks the button up as QAbstractButton, so the same helper serves the frame's tool buttons and
// the window's push buttons.
void Click(QWidget& window, const char* name)
{
    QTest::mouseClick(&GuiTest::Child<QAbstractButton>(window, name), Qt::LeftButton);
}

// The memo emptied, then text typed into it.
void Retype(QWidget& window, const QString& text)
{
    QPlainTextEdit& memo = Memo(window);
    memo.setFocus();
    // Keys are used instead of setPlainText, which would also reset the undo history that the undo
    // check relies on. An empty text leaves the memo empty.
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Delete);
    GuiTest::TypeText(&memo, text);
}

void SelectAll(QWidget& window)
{
    QTest::keyClick(&Memo(window), Qt::Key_A, Qt::ControlModifier);
}

// Answers the one-value prompt, named by its class for its screenshots: its caption kept, its first
// value checked, the value typed over, Enter.
GuiTest::TModalAction Prompt(const QString& window, const QString& first, const QString& typed, QString& seen)
{
    // The action runs later, inside the prompt's own event loop. The texts are therefore captured
    // by value, while seen refers to the caller's string, which must still exist then.
    return [=, &seen](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        seen = modal.windowTitle();
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, window));
        auto& value = GuiTest::Child<QLineEdit>(modal, "EValue");
        EXPECT_EQ(value.text(), first) << window.toStdString();
        // Removed with a key first, so an empty typed text really confirms an empty value and not
        // the one offered.
        value.selectAll();
        QTest::keyClick(&value, Qt::Key_Delete);
        GuiTest::TypeText(&value, typed);
        QTest::keyClick(&value, Qt::Key_Return);
    };
}

// Runs one showing of the send window from start to end. Each step retypes the body, so its
// expected markup does not depend on the step before; the size step is the exception and builds on
// the font step's result.
TEST(ComposeEmailFrame, FormattingButtonsAndKeysWriteTheMarkupInTheSendWindow)
{
    // The captions, tooltips and titles compared below are the Polish ones.
    GuiTest::UseClientLanguages(0);
    TSendEmailWnd window;
    // Without this, showEvent would open the account warning over the window, and no answer is
    // queued for it.
    window.SetAccountConfigured(true);
    Clientcommons::TSendEmailProposal proposal;
    proposal.Address = "jan@przykład.pl";
    proposal.Subject = "FV/1/2024";
    proposal.FontFamily = "Tahoma";
    // The family and size given here come back as the values the font and size pickers offer
    // first.
    proposal.FontSize = 10;
    window.Prepare(proposal);
    QString linkCaption;
    QString imageCaption;
    // This action runs while Execute blocks. Answers for inner dialogs are queued inside it,
    // before the click that opens them, because that click does not return until the inner dialog
    // has closed.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_FALSE(GuiTest::Child<QToolButton>(modal, "SBAdd").isVisible()) << "no management in the send window";
        EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QLabel>(modal, "LStoredTemplates").text()),
                  QStringLiteral("Zapisane szablony treści:"));
        EXPECT_EQ(GuiTest::Child<QToolButton>(modal, "SBBold").toolTip(), QStringLiteral("Pogrubienie (Ctrl+B)"));
        QPlainTextEdit& memo = Memo(modal);

        Retype(modal, QStringLiteral("żółć"));
        SelectAll(modal);
        QTest::keyClick(&memo, Qt::Key_B, Qt::ControlModifier);
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[B]żółć[/B]"));
        EXPECT_EQ(memo.textCursor().selectedText(), QStringLiteral("żółć")) << "the wrapped text stays selected";
        // Moves the caret behind [/B] and drops the selection, so the next key inserts an empty
        // pair of tags instead of wrapping text.
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_I, Qt::ControlModifier);
        GuiTest::TypeText(&memo, QStringLiteral("x"));
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[B]żółć[/B][I]x[/I]")) << "the caret stands between the tags";
        Click(modal, "SBUndo");
        // Checks just that the typed end is gone, without fixing how much of the typing one undo
        // step takes back.
        EXPECT_FALSE(memo.toPlainText().contains(QStringLiteral("x[/I]")));

        Retype(modal, QStringLiteral("pierwsza"));
        QTest::keyClick(&memo, Qt::Key_Return);
        // The second Return leaves an empty line between the two words. The list expected below
        // has two items, so an empty line must not become an item of its own.
        QTest::keyClick(&memo, Qt::Key_Return);
        GuiTest::TypeText(&memo, QStringLiteral("druga"));
        SelectAll(modal);
        Click(modal, "SBOrderedList");
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[OLIST]\n[LI]pierwsza[/LI]\n[LI]druga[/LI]\n[/OLIST]"));

        // Emptied so that nothing is selected: the typed address then serves both as the target
        // and as the visible text of the link.
        Retype(modal, QString());
        GuiTest::AnswerModals({Prompt(QStringLiteral("ComposeEmailLinkWnd"), QStringLiteral("http://"),
                                      QStringLiteral("http://example.pl"), linkCaption)});
        Click(modal, "SBLink");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[URL=\"http://example.pl\"]http://example.pl[/URL]"));

        // Unlike the formatting tags, the picture does not wrap the selection: the word logo is
        // replaced by the address.
        Retype(modal, QStringLiteral("logo"));
        SelectAll(modal);
        GuiTest::AnswerModals({Prompt(QStringLiteral("ComposeEmailImageWnd"), QStringLiteral("http://"),
                                      QStringLiteral("https://firma.pl/logo.png"), imageCaption)});
        Click(modal, "SBImage");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[IMAGE]https://firma.pl/logo.png[/IMAGE]"));

        Retype(modal, QStringLiteral("czerwony"));
        SelectAll(modal);
        GuiTest::AnswerModals({[](QWidget& colors) {
            // A cast to a reference throws when the modal window is not a QColorDialog, so a wrong
            // dialog cannot go unnoticed.
            auto& dialog = dynamic_cast<QColorDialog&>(colors);
            // Red 255, green 0 and blue 0 become FF, 00 and 00 in the tag.
            dialog.setCurrentColor(QColor(255, 0, 0));
            dialog.accept();
        }});
        Click(modal, "SBColor");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[COLOR=\"#FF0000\"]czerwony[/COLOR]"));

        Retype(modal, QStringLiteral("tekst"));
        SelectAll(modal);
        GuiTest::AnswerModals({[](QWidget& picker) {
            ASSERT_TRUE(GuiTest::ActivateWindow(picker));
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("Czcionka"));
            auto& fonts = GuiTest::Child<QComboBox>(picker, "CBFonts");
            EXPECT_EQ(fonts.currentText(), QStringLiteral("Tahoma")) << "the frame's font is offered";
            EXPECT_TRUE(GuiTest::SaveScreenshots(picker, QStringLiteral("ComposeEmailFontFaceWnd")));
            // One step down from Tahoma must land on Times New Roman, so the result expected below
            // depends on which fonts the list holds and on their order.
            QTest::keyClick(&fonts, Qt::Key_Down);
            QTest::keyClick(&fonts, Qt::Key_Return);
        }});
        Click(modal, "SBFont");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[FONT=\"Times New Roman\"]tekst[/FONT]"));

        const QString beforeSize = memo.toPlainText();
        GuiTest::AnswerModals({[](QWidget& picker) { QTest::keyClick(&picker, Qt::Key_Escape); }});
        Click(modal, "SBSize");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(memo.toPlainText(), beforeSize) << "Cancel changes nothing";
        // After a wrap the inner text is what stays selected, as the bold step shows. Selecting
        // everything again puts the size tags outside the font tags.
        SelectAll(modal);
        bool zeroRefused = false;
        GuiTest::AnswerModals({[&](QWidget& picker) {
            ASSERT_TRUE(GuiTest::ActivateWindow(picker));
            auto& sizes = GuiTest::Child<QComboBox>(picker, "CBSize");
            EXPECT_EQ(sizes.currentText(), QStringLiteral("10"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(picker, QStringLiteral("ComposeEmailFontSizeWnd")));
            sizes.lineEdit()->selectAll();
            GuiTest::TypeText(sizes.lineEdit(), QStringLiteral("0"));
            zeroRefused = !GuiTest::Child<QPushButton>(picker, "BOK").isEnabled();
            // Enter is pressed although OK is disabled. The picker must stay open, or the 14 typed
            // next would have no field to go to.
            QTest::keyClick(sizes.lineEdit(), Qt::Key_Return);
            EXPECT_TRUE(picker.isVisible()) << "Enter takes no size of 0";
            sizes.lineEdit()->selectAll();
            GuiTest::TypeText(sizes.lineEdit(), QStringLiteral("14"));
            QTest::keyClick(sizes.lineEdit(), Qt::Key_Return);
        }});
        Click(modal, "SBSize");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(zeroRefused);
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("[SIZE=\"14\"][FONT=\"Times New Roman\"]tekst[/FONT][/SIZE]"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ComposeEmailFrame_Send")));
        // Leaves through the window's reject, which is why Execute returns false below even though
        // the body was edited.
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Compared after the showing; a prompt that never ran would leave its string empty and fail
    // here.
    EXPECT_EQ(linkCaption, QStringLiteral("Adres odnośnika"));
    EXPECT_EQ(imageCaption, QStringLiteral("Adres obrazka"));
}

// Gives each test three named templates, the first one being the default, loaded into a fresh
// window. The source plays the caller's part: tests compare it after the showing to see that the
// window worked on its own copy.
class MessageTemplatesWndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // Add returns the new template, which SetDefault marks at once. The name is in lower case
        // so that a test can try Offer against it.
        source.SetDefault(source.Add("offer", "Oferta handlowa", "Przesyłamy ofertę."));
        source.Add("Monit", "Przypomnienie", "Prosimy o wpłatę.");
        source.Add("Podziękowanie", "Dziękujemy", "Dziękujemy za zakupy.");
        window.SetFontFamily("Verdana");
        window.SetFontSize(12);
        window.LoadTemplates(source);
    }

    static QComboBox& Templates(QWidget& modal) { return GuiTest::Child<QComboBox>(modal, "CBTemplates"); }

    // Reads the visible texts in list order, including the mark behind the default template's
    // name, so one comparison covers order, names and default.
    static QStringList Captions(QWidget& modal)
    {
        QStringList captions;
        for (int entry = 0; entry < Templates(modal).count(); ++entry) {
            captions << Templates(modal).itemText(entry);
        }
        return captions;
    }

    // Chooses the entry with keys on the closed list, one key per entry passed (a refused choice
    // leaves the list where it was).
    static void Choose(QWidget& modal, int entry)
    {
        QComboBox& list = Templates(modal);
        list.setFocus();
        // The sign gives the direction and the size the number of keys. With nothing chosen the
        // index is -1, so reaching entry 1 takes two presses down; going from 3 to 1 takes two
        // presses up.
        const int steps = entry - list.currentIndex();
        for (int step = 0; step < std::abs(steps); ++step) {
            QTest::keyClick(&list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    TMessageTemplates source;
    TMessageTemplatesWnd window;
};

// Follows one list through its changes: three templates, a fourth without a name, then two
// deletions that leave Monit and Podziękowanie. Later steps rely on the positions left by earlier
// ones, so a step cannot be moved or removed alone.
TEST_F(MessageTemplatesWndTest, AddingNamesTheSaveQuestionDeletesAndTheDefaultMark)
{
    QString duplicate;
    QString secondEmpty;
    QString name;
    QString question;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(modal.windowTitle(), QStringLiteral("Szablony wiadomości"));
        EXPECT_EQ(Captions(modal), (QStringList{QStringLiteral("offer (domyślny)"), QStringLiteral("Monit"),
                                                QStringLiteral("Podziękowanie")}));
        EXPECT_EQ(Templates(modal).currentIndex(), -1);
        EXPECT_FALSE(Memo(modal).isEnabled()) << "no template chosen: nothing to edit";
        EXPECT_FALSE(GuiTest::Child<QLineEdit>(modal, "ETitle").isEnabled());
        EXPECT_TRUE(GuiTest::Child<QToolButton>(modal, "SBAdd").isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("MessageTemplatesWnd")));

        // Two answers for one click: the name prompt first, then the message that refuses the
        // name. They are used in the order in which the dialogs open.
        GuiTest::AnswerModals({Prompt(QStringLiteral("NewMessageTemplateWnd"), QString(), QStringLiteral("Offer"), name),
                               GuiTest::PressAndKeep(QMessageBox::Ok, duplicate)});
        Click(modal, "SBAdd");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Templates(modal).count(), 3) << "a name differing in case only is refused";
        // Accepted because no template is without a name yet. The new entry goes to the end, index
        // 3, and is chosen at once.
        GuiTest::AnswerModals({Prompt(QStringLiteral("NewMessageTemplateWnd"), QString(), QString(), name)});
        Click(modal, "SBAdd");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Templates(modal).count(), 4) << "an empty name once";
        EXPECT_EQ(Templates(modal).currentIndex(), 3);
        EXPECT_TRUE(Memo(modal).isEnabled());
        EXPECT_TRUE(Memo(modal).toPlainText().isEmpty());
        // Two blanks count as an empty name, which the fourth template already has, so the count
        // stays at 4.
        GuiTest::AnswerModals({Prompt(QStringLiteral("NewMessageTemplateWnd"), QString(), QStringLiteral("  "), name),
                               GuiTest::PressAndKeep(QMessageBox::Ok, secondEmpty)});
        Click(modal, "SBAdd");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Templates(modal).count(), 4);

        // Goes from entry 3 over entry 2 to entry 1. Nothing has been edited yet, so passing an
        // entry raises no question.
        Choose(modal, 1);
        EXPECT_EQ(Memo(modal).toPlainText(), QStringLiteral("Prosimy o wpłatę."));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "ETitle").text(), QStringLiteral("Przypomnienie"));
        // The save button tells whether there is unsaved work: off right after choosing, on once
        // the body differs.
        EXPECT_FALSE(GuiTest::Child<QToolButton>(modal, "SBSave").isEnabled());
        Retype(modal, QStringLiteral("Prosimy o pilną wpłatę."));
        EXPECT_TRUE(GuiTest::Child<QToolButton>(modal, "SBSave").isEnabled());
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Cancel, question)});
        // Entry 2 is the direct neighbour of entry 1, so a single key is sent and a single
        // question appears, matching the one answer queued.
        Choose(modal, 2);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Templates(modal).currentIndex(), 1) << "Cancel stays on the edited template";
        EXPECT_EQ(Memo(modal).toPlainText(), QStringLiteral("Prosimy o pilną wpłatę."));
        // Yes stores the new body before the list moves on. The proof comes later, when Monit is
        // shown again and when the result is saved.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        Choose(modal, 2);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Memo(modal).toPlainText(), QStringLiteral("Dziękujemy za zakupy."));

        // The mark moves from offer to the chosen entry. The last caption is empty because the
        // fourth template has no name.
        Click(modal, "BDefault");
        EXPECT_EQ(Captions(modal), (QStringList{QStringLiteral("offer"), QStringLiteral("Monit"),
                                                QStringLiteral("Podziękowanie (domyślny)"), QString()}));
        Choose(modal, 3);
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        Click(modal, "SBDelete");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // Index 3 no longer exists after the deletion, so the choice falls back to 2.
        EXPECT_EQ(Templates(modal).currentIndex(), 2) << "the last entry deleted: the new last one";
        EXPECT_EQ(Memo(modal).toPlainText(), QStringLiteral("Dziękujemy za zakupy."));
        // Three entries remain here. Deleting the first moves Monit from index 1 to 0, and index 0
        // stays chosen.
        Choose(modal, 0);
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        Click(modal, "SBDelete");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Templates(modal).currentIndex(), 0) << "the entry at the same place";
        EXPECT_EQ(Memo(modal).toPlainText(), QStringLiteral("Prosimy o pilną wpłatę."));
        // The key works the button as a user would. No typed text is waiting, so OK closes the
        // window without a question.
        QTest::keyClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::Key_Space);
    }});
    ASSERT_TRUE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // All three prompts wrote into the same string, so this compares the caption of the last one.
    EXPECT_EQ(name, QStringLiteral("Nazwa nowego szablonu"));
    EXPECT_EQ(duplicate, QStringLiteral("Szablon o takiej nazwie już istnieje."));
    EXPECT_EQ(secondEmpty, duplicate);
    EXPECT_EQ(question, QStringLiteral("Treść szablonu została zmieniona. Czy zapisać zmiany?"));
    TMessageTemplates saved;
    window.SaveTemplates(saved);
    // Three loaded, one added and two deleted leave two.
    ASSERT_EQ(saved.getCount(), 2);
    EXPECT_EQ(saved.Pointer(0)->Description, "Monit");
    EXPECT_EQ(saved.Pointer(0)->Content, "Prosimy o pilną wpłatę.");
    EXPECT_EQ(saved.Pointer(1)->Description, "Podziękowanie");
    // Compares pointers: the default of the copy must be an entry of that same copy, not one
    // belonging to the window.
    EXPECT_EQ(saved.GetDefault(), saved.Pointer(1));
    EXPECT_EQ(source.getCount(), 3) << "the caller's templates change only when it takes them";
}

// Shows the window three times, loading the source before each showing: leaving by OK with typed
// text, by Esc after a deletion, and by Esc with nothing changed. Only the first returns true.
TEST_F(MessageTemplatesWndTest, OkAsksAboutTypedWorkAndCancelKeepsTheCallersTemplates)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        Choose(modal, 0);
        // Left unsaved on purpose, so that OK finds work it has to ask about.
        Retype(modal, QStringLiteral("Nowa treść"));
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Cancel)});
        Click(modal, "BOK");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(modal.isVisible()) << "Cancel of the question keeps the window";
        // No drops the typed body but still closes with OK, so Execute returns true and the saved
        // template has its earlier content.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
        Click(modal, "BOK");
    }});
    ASSERT_TRUE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    TMessageTemplates saved;
    window.SaveTemplates(saved);
    EXPECT_EQ(saved.First()->Content, "Przesyłamy ofertę.") << "No keeps the earlier body";

    // OK kept the edited copy in the window, so the next showing starts from a new load.
    window.LoadTemplates(source);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        Choose(modal, 1);
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        // The deletion alone, with no typed text, is enough for Esc to ask before discarding.
        Click(modal, "SBDelete");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The template was removed from the window's copy, so the source still has all three.
    EXPECT_EQ(source.getCount(), 3);
    window.LoadTemplates(source);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(Templates(modal).count(), 3) << "the copy is loaded again";
        EXPECT_EQ(Templates(modal).itemText(0), QStringLiteral("offer (domyślny)"));
        // No answer is queued for this Esc, since an unchanged copy must close without asking.
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Execute(nullptr)) << "nothing edited: no question";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace
} // namespace ComposeEmailFrameTest
