// The send-by-e-mail window driven with keys: it shows what it was proposed, Send refuses a blank
// address, then a blank subject, then a kept attachment without a path, each with its message
// and the focus on the field; a saved template fills the subject and the body; the path is
// enabled only while the file is kept; signing is off and disabled when not allowed; without an
// e-mail account it warns and refuses. Screenshots at 100 % and 200 % with KV_SCREENSHOTS=1.
#include "client/framework/email/SendEmailWnd.h"
#include "shared/companysettings/messages/MessageTemplates.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Velmocommons::TSendEmailWnd;

// Answers the next message box with action and passes over the send window itself, which the poll
// may see before the box that comes over it.
GuiTest::TModalAction OnMessageBox(GuiTest::TModalAction action)
{
    // The action is captured by value because the returned function runs after this call has
    // ended.
    return [action](QWidget& modal) {
        if (qobject_cast<QMessageBox*>(&modal) == nullptr) {
            // Seeing the send window has used up one answer, so the same one is queued again. If
            // the poll meets the send window and then the box, the first call only requeues and
            // the second runs the action.
            GuiTest::AnswerModals({OnMessageBox(action)});
            return;
        }
        action(modal);
    };
}

class SendEmailWndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // With an account the window opens without a warning and hides BSettings. The last test
        // turns this off before it shows the window.
        window.SetAccountConfigured(true);
        Clientcommons::TSendEmailProposal proposal;
        proposal.Address = "jan@przykład.pl";
        proposal.Subject = "FV/1/2024";
        proposal.Body = "Dzień dobry,\n[B]faktura[/B] w załączniku.";
        // A path is proposed although keeping the file is off at first, so EAttachmentPath starts
        // filled but disabled.
        proposal.AttachmentPath = "/home/jan/Dokumenty/FV_1_2024.pdf";
        proposal.Priority = 2;
        window.Prepare(proposal);
        Companysettings::TMessageTemplates templates;
        // The empty subject is deliberate test data: choosing this template must leave the current
        // subject alone. It is added first, so it stands one step above the default in the list.
        templates.Add("Zwykły", "", "Pozdrawiam");
        templates.SetDefault(templates.Add("Przypomnienie", "Przypomnienie o zapłacie", "Prosimy o wpłatę."));
        // Given after Prepare. The default template is only preselected in CBTemplates; the
        // proposed subject and body stay until the user picks a template.
        window.SetTemplates(templates);
    }

    // Deletes the selected text before typing, so that an empty text really clears the field.
    // Without the Delete, typing nothing would leave the old content there.
    static void Retype(QWidget& modal, const char* name, const QString& text)
    {
        auto& edit = GuiTest::Child<QLineEdit>(modal, name);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        GuiTest::TypeText(&edit, text);
    }

    TSendEmailWnd window;
};

TEST_F(SendEmailWndTest, SendChecksTheAddressTheSubjectAndThePathInTurn)
{
    QString first;
    QString second;
    QString third;
    GuiTest::AnswerModals({
        [&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Wyślij dokument PDF e-mailem"));
            EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EAddress").text(), QStringLiteral("jan@przykład.pl"));
            EXPECT_EQ(GuiTest::Child<QComboBox>(modal, "CBTemplates").currentText(), QStringLiteral("Przypomnienie (domyślny)"));
            EXPECT_FALSE(GuiTest::Child<QLineEdit>(modal, "EAttachmentPath").isEnabled());
            EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BSettings").isVisible());
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("SendEmailWnd")));
            // Three blanks make the field non-empty, so this checks that the address is judged
            // after trimming.
            Retype(modal, "EAddress", QStringLiteral("   "));
            // Return opens the box and does not come back until it is answered, so the answer is
            // queued first. The same order is repeated for each of the three refusals.
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, first)});
            QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EAddress"), Qt::Key_Return);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            // The message box took the activation. The send window must be active again before
            // hasFocus can tell where the focus is.
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "EAddress").hasFocus());
            // A valid address lets Send get as far as the subject check. The blanks around it must
            // be gone from GetRecipient at the end.
            Retype(modal, "EAddress", QStringLiteral(" anna@przykład.pl "));
            Retype(modal, "ETitle", QStringLiteral(" "));
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, second)});
            QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "ETitle"), Qt::Key_Return);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "ETitle").hasFocus());
            Retype(modal, "ETitle", QStringLiteral("Faktura FV/1/2024"));
            // Ticking the box enables the path entry and also makes an empty path a reason to
            // refuse.
            QTest::keyClick(&GuiTest::Child<QCheckBox>(modal, "CBStoreAttachment"), Qt::Key_Space);
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "EAttachmentPath").isEnabled());
            Retype(modal, "EAttachmentPath", QString());
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, third)});
            QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EAttachmentPath"), Qt::Key_Return);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            Retype(modal, "EAttachmentPath", QStringLiteral("/tmp/Faktura żółć.pdf"));
            // Address, subject and path are now all filled, so this Return passes the three checks
            // and closes the window with Execute returning true.
            QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EAttachmentPath"), Qt::Key_Return);
        },
    });
    ASSERT_TRUE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Each refusal was kept in its own string, so the three texts prove both the order of the
    // checks and that one Send reports only one fault.
    EXPECT_EQ(first, QStringLiteral("Adres odbiorcy nie może być pusty."));
    EXPECT_EQ(second, QStringLiteral("Temat wiadomości nie może być pusty."));
    EXPECT_EQ(third, QStringLiteral("Podaj ścieżkę, pod którą ma zostać zachowany plik załącznika."));
    EXPECT_EQ(window.GetRecipient(), "anna@przykład.pl");
    EXPECT_EQ(window.GetSubject(), "Faktura FV/1/2024");
    // The body is still the proposed one although the default template was selected all along.
    EXPECT_EQ(window.GetMessage(), "Dzień dobry,\n[B]faktura[/B] w załączniku.");
    EXPECT_TRUE(window.GetStoreAttachment());
    EXPECT_EQ(window.GetAttachmentPath(), "/tmp/Faktura żółć.pdf");
    EXPECT_EQ(window.Priority(), 2);
}

TEST_F(SendEmailWndTest, ATemplateFillsTheSubjectAndTheBodyAndSigningFollowsItsPermission)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& templates = GuiTest::Child<QComboBox>(modal, "CBTemplates");
        templates.setFocus();
        // Goes from "Przypomnienie" up to "Zwykły". The subject stays FV/1/2024 because that
        // template has none, while the body is replaced.
        QTest::keyClick(&templates, Qt::Key_Up);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "ETitle").text(), QStringLiteral("FV/1/2024"))
            << "a template without a subject keeps it";
        EXPECT_EQ(GuiTest::Child<QPlainTextEdit>(modal, "MMessage").toPlainText(), QStringLiteral("Pozdrawiam"));
        QTest::keyClick(&templates, Qt::Key_Down);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "ETitle").text(), QStringLiteral("Przypomnienie o zapłacie"));
        EXPECT_EQ(GuiTest::Child<QPlainTextEdit>(modal, "MMessage").toPlainText(), QStringLiteral("Prosimy o wpłatę."));
        QTest::keyClick(&GuiTest::Child<QCheckBox>(modal, "CBSign"), Qt::Key_Space);
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Execute(nullptr));
    // The tick set before Esc is still there: cancelling does not put the choice back.
    EXPECT_TRUE(window.GetSign());
    // Withdrawing the permission must clear a tick that is already set, in the getter as well as
    // in the box, and not merely grey it out.
    window.SetSignAllowed(false);
    EXPECT_FALSE(window.GetSign());
    EXPECT_FALSE(GuiTest::Child<QCheckBox>(window, "CBSign").isEnabled());
    EXPECT_FALSE(GuiTest::Child<QCheckBox>(window, "CBSign").isChecked());
}

TEST_F(SendEmailWndTest, WithoutAnAccountItWarnsAndRefusesToSend)
{
    window.SetAccountConfigured(false);
    QString warning;
    QString refusal;
    // The warning comes up on its own when the window is shown, so its answer has to be waiting
    // before Execute.
    GuiTest::AnswerModals({OnMessageBox(GuiTest::PressAndKeep(QMessageBox::Ok, warning))});
    // The timer fires once an event loop runs, which here is the one inside Execute, so this code
    // can work on the open window.
    QTimer::singleShot(0, &window, [&] {
        // Send is clicked only once the warning is answered and no longer blocks the window.
        const bool warned = QTest::qWaitFor(
            [&] { return !warning.isEmpty() && QApplication::activeModalWidget() == &window; });
        // A false result means the wait timed out. The click is then skipped, because the window
        // might still be blocked by the box.
        EXPECT_TRUE(warned) << "no warning over the window";
        if (warned) {
            GuiTest::AnswerModals({OnMessageBox(GuiTest::PressAndKeep(QMessageBox::Ok, refusal))});
            QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BSend"), Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "Send showed no refusal";
            EXPECT_TRUE(window.isVisible());
        }
        // Runs whether or not the warning came; otherwise Execute would never return and the test
        // would hang.
        window.reject();
    });
    EXPECT_FALSE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    const QString prompt = QStringLiteral("Aby wysyłać dokumenty e-mailem, należy najpierw skonfigurować dostęp do "
                                          "konta e-mail. Można to zrobić przyciskiem Ustawienia w tym oknie albo w "
                                          "ogólnym oknie Ustawienia (zakładka E-mail).");
    EXPECT_EQ(warning, prompt);
    // Send repeats the opening warning word for word, so both are compared with one prompt.
    EXPECT_EQ(refusal, prompt);
}

} // namespace
