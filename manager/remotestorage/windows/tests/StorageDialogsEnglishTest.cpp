// The FTP and mailbox dialogs under the English shell: every caption, label, list and message from
// the shell's sections (none left in Polish), the prompts' captions, and the screenshots.
#include "manager/remotestorage/windows/EmailAccountWnd.h"
#include "manager/remotestorage/windows/EmailItemWnds.h"
#include "manager/remotestorage/windows/EmailSettingsWnd.h"
#include "manager/remotestorage/windows/FtpAccountWnd.h"
#include "manager/remotestorage/windows/FtpItemPropertiesWnd.h"
#include "manager/remotestorage/windows/FtpSettingsWnd.h"
#include "manager/remotestorage/windows/StorageProgress.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace StorageDialogsEnglishTest {
namespace {

using namespace Remotefilestorage;

// Switches the language around each test. The constructor runs before the test body, so the
// dialogs built there already find the English texts, and the destructor switches back even when
// an ASSERT has ended the test early.
class StorageDialogsInEnglish : public testing::Test
{
protected:
    StorageDialogsInEnglish() { GuiTest::UseClientLanguages(1); }
    // Polish again for the tests that follow.
    ~StorageDialogsInEnglish() override { GuiTest::UseClientLanguages(0); }
};

// Screenshots of the window as it is laid out when shown.
void Shoot(QWidget& window, const QString& name)
{
    // The checks are EXPECT and not ASSERT, so a failed one doesn't skip the hide at the end and
    // leave the window open over the next one.
    window.show();
    EXPECT_TRUE(GuiTest::ActivateWindow(window));
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, name));
    window.hide();
}

// The shown texts of the window's labels, buttons, tabs and list items.
std::vector<QString> ShownTexts(QWidget& window)
{
    // findChildren walks the whole tree below the window, so texts on tabs that aren't in front
    // and in hidden children are collected too, whether or not the window is on screen. The
    // contents of edit fields are not collected.
    std::vector<QString> texts{window.windowTitle()};
    for (const auto* label : window.findChildren<QLabel*>()) {
        texts.push_back(label->text());
    }
    // QAbstractButton covers check boxes and radio buttons as well as push buttons. The mnemonic
    // is taken off, so a button written as "&Close" matches "Close"; labels are compared exactly
    // as they stand.
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
        texts.push_back(GuiTest::WithoutMnemonic(button->text()));
    }
    for (const auto* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts.push_back(GuiTest::WithoutMnemonic(tabs->tabText(i)));
        }
    }
    for (const auto* combo : window.findChildren<QComboBox*>()) {
        // Takes each entry of the list and not just the current one, so a choice the user hasn't
        // opened yet is checked as well.
        for (int i = 0; i < combo->count(); ++i) {
            texts.push_back(combo->itemText(i));
        }
    }
    return texts;
}

// No text is empty where a text belongs and none holds a Polish word or letter.
void ExpectEnglish(QWidget& window, const std::vector<QString>& expected)
{
    const std::vector<QString> texts = ShownTexts(window);
    // An expected text has to equal a whole collected text; being part of a longer one is not
    // enough.
    for (const QString& text : expected) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text.toStdString();
    }
    for (const QString& text : texts) {
        // Polish letters give away most Polish texts. "Anuluj" and "Zamknij" contain none of them
        // and are therefore listed as words; another such word would have to be added here to be
        // caught.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]|Anuluj|Zamknij"))))
            << text.toStdString();
    }
}

TEST_F(StorageDialogsInEnglish, FtpDialogsTakeTheirTextsFromTheShell)
{
    // Declared before the window that is built over it, so it is destroyed after it. An empty
    // library is enough, because only the fixed texts are checked.
    TFtpAccountsLib accounts;
    TFtpSettingsWnd settings(accounts);
    ExpectEnglish(settings, {QStringLiteral("FTP configuration"), QStringLiteral("Accounts:"),
                             QStringLiteral("New..."), QStringLiteral("Edit..."), QStringLiteral("Close")});
    Shoot(settings, QStringLiteral("FtpSettingsWnd_en"));

    // The account window is taken from the settings window rather than built separately, so this
    // is the very one the user gets from there.
    TFtpAccountWnd& account = *settings.AccountWnd;
    ExpectEnglish(account, {QStringLiteral("FTP account"), QStringLiteral("Session name:"),
                            QStringLiteral("Port:"), QStringLiteral("Require TLS:"),
                            QStringLiteral("explicit (negotiated)"), QStringLiteral("implicit"),
                            QStringLiteral("TLS 1.2"), QStringLiteral("Passive mode"), QStringLiteral("sec."),
                            QStringLiteral("Default directory:"), QStringLiteral("Cancel")});
    Shoot(account, QStringLiteral("FtpAccountWnd_en"));

    // The file is given a directory as its parent, and the root itself has none. Both are declared
    // before the properties window, which is built from the file.
    TFtpDirectory root(nullptr);
    TFtpFile file(&root);
    file.Name = "notes.txt";
    // The type is what the window turns into the word "File" expected below.
    file.EntryType = fetFile;
    TFtpItemPropertiesWnd properties(file);
    ExpectEnglish(properties, {QStringLiteral("Physical properties on the server"), QStringLiteral("Type:"),
                               QStringLiteral("Permissions:"), QStringLiteral("File")});
    Shoot(properties, QStringLiteral("FtpItemPropertiesWnd_en"));
}

TEST_F(StorageDialogsInEnglish, FtpAccountChecksSpeakEnglish)
{
    TFtpAccountWnd account;
    // Each row breaks one rule and leaves the other fields valid, so the message shown belongs to
    // that rule. Port 70000 is above 65535, the highest TCP port, but it only brings a question,
    // which is why that row answers No where the others press Ok.
    const struct
    {
        const char* Host;
        const char* Port;
        QMessageBox::StandardButton Answer;
        QString Message;
    } table[] = {
        {"", "21", QMessageBox::Ok, QStringLiteral("Host (server) name of address must be given.")},
        {"ftp.example", "", QMessageBox::Ok, QStringLiteral("Port number must be given.")},
        {"ftp.example", "70000", QMessageBox::No,
         QStringLiteral("Given port number seems to be out the valid range. Continue anyway?")},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.Message.toStdString());
        // All three fields are set for each row because the same dialog serves the whole table; a
        // value from the row before would otherwise trigger the wrong message.
        account.ESessionName->setText(QStringLiteral("Office"));
        account.EHost->setText(QString::fromLatin1(row.Host));
        account.EPort->setText(QString::fromLatin1(row.Port));
        QString shown;
        // The message is copied into shown while the box is open, and the box is gone by the time
        // the text is compared. A fresh string for each row keeps an older message from passing.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(row.Answer, shown)});
        QTest::mouseClick(account.BOK, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(shown, row.Message);
    }
}

TEST_F(StorageDialogsInEnglish, MailboxDialogsTakeTheirTextsFromTheShell)
{
    TEmailAccountsLib accounts;
    TEmailSettingsWnd settings(accounts);
    ExpectEnglish(settings, {QStringLiteral("Email configuration"), QStringLiteral("Accounts:"),
                             QStringLiteral("Delete")});
    Shoot(settings, QStringLiteral("EmailSettingsWnd_en"));

    TEmailAccountWnd& account = *settings.AccountWnd;
    ExpectEnglish(account, {QStringLiteral("Email account"), QStringLiteral("General"),
                            QStringLiteral("Sending (SMTP)"), QStringLiteral("Receiving (POP3)"),
                            QStringLiteral("Email address:"), QStringLiteral("Owner's name:"),
                            QStringLiteral("Username (login):"),
                            QStringLiteral("POP3 connection authorized with the same user as SMTP")});
    Shoot(account, QStringLiteral("EmailAccountWnd_en"));
    QString shown;
    // Nothing has been typed into the account window, so OK meets an empty address and complains
    // about it.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, shown)});
    QTest::mouseClick(account.BOK, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, QStringLiteral("Email address must be given."));

    TEmailDirectory root(nullptr);
    TEmailFile file(&root);
    file.Name = "KV_backup";
    // An empty header list is enough here; the headers have a window of their own, which is given
    // one line further down.
    TEmailItemPropertiesWnd properties(file, {});
    ExpectEnglish(properties, {QStringLiteral("Physical properties on the server"), QStringLiteral("Subject:"),
                               QStringLiteral("From:"), QStringLiteral("Show headers...")});
    Shoot(properties, QStringLiteral("EmailItemPropertiesWnd_en"));
    TEmailItemHeadersWnd headers({"Subject: KV_backup"});
    ExpectEnglish(headers, {QStringLiteral("Email headers"), QStringLiteral("Close")});
    Shoot(headers, QStringLiteral("EmailItemHeadersWnd_en"));
}

TEST_F(StorageDialogsInEnglish, PromptsTakeTheirCaptionsFromTheirSections)
{
    // A null CaptionKey takes the section's ordinary caption. The mailbox prompts share a section
    // between protocols, so the key picks the caption: "Pop3Caption" gives "Password (POP3)" and
    // "SmtpCaption" gives "Username (SMTP)".
    const struct
    {
        const char* Window;
        const char* CaptionKey;
        QString Caption;
    } table[] = {
        {"FtpFileStoragePasswordWnd", nullptr, QStringLiteral("Password")},
        {"FtpFileStorageUsernameWnd", nullptr, QStringLiteral("Username")},
        {"FtpFileStorageDirNameWnd", nullptr, QStringLiteral("New directory name")},
        {"EmailFileStoragePasswordWnd", "Pop3Caption", QStringLiteral("Password (POP3)")},
        {"EmailFileStorageUsernameWnd", "SmtpCaption", QStringLiteral("Username (SMTP)")},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.Window);
        QString caption;
        QString cancel;
        // Runs inside AskStorageValue while the prompt is open, so the captured locals and the row
        // are still alive. The texts are copied out here because the prompt can't be read after
        // the call.
        GuiTest::AnswerModals({[&](QWidget& prompt) {
            caption = prompt.windowTitle();
            auto& button = GuiTest::Child<QPushButton>(prompt, "BCancel");
            cancel = GuiTest::WithoutMnemonic(button.text());
            // The null check comes first because building a std::string from a null pointer is
            // undefined. Only one row of the table has this key, so a single screenshot is taken.
            if (row.CaptionKey != nullptr && std::string(row.CaptionKey) == "Pop3Caption") {
                EXPECT_TRUE(GuiTest::SaveScreenshots(prompt, QStringLiteral("EmailPasswordWnd_en")));
            }
            QTest::mouseClick(&button, Qt::LeftButton);
        }});
        std::string value;
        // Cancel must come back as false. The check after it that the modal was answered guards
        // the comparisons below, since without a prompt both strings would still be empty.
        EXPECT_FALSE(AskStorageValue(nullptr, row.Window, row.CaptionKey, value, false));
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(caption, row.Caption);
        EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    }
}

} // namespace
} // namespace StorageDialogsEnglishTest
