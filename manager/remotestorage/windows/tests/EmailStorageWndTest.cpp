// The mailbox browser offscreen against the fake SMTP and POP3 servers over one mailbox: an account
// typed in the settings windows (its checks in order first), the password typed, a store, the
// refusals for the stored-now row, a refresh, the properties and headers, a retrieve into a file and
// into the restorer, a delete; screenshots.
#include "manager/remotestorage/windows/EmailStorageWnd.h"
#include "client/framework/windows/ProgressWnd.h"
#include "manager/remotestorage/windows/EmailAccountWnd.h"
#include "manager/remotestorage/windows/EmailItemWnds.h"
#include "manager/remotestorage/windows/EmailSettingsWnd.h"
#include "shared/mail/MimeWriter.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeMailbox.h"
#include "testsupport/mail/FakePop3Server.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <istream>
#include <ostream>

namespace EmailStorageWndTest {
namespace {

using namespace Remotefilestorage;
using MailTest::TSmtpSecurity;

// Serves as the sender, the recipient and the login name on both fake servers, so a stored message
// comes back to the account that sent it.
const char* const Address = "kopie@firma.test";
// The letters outside ASCII take the password through the UTF-8 conversions between the prompt and
// the servers' login check.
const char* const Password = "Hasło-żółć";

// Repeatable binary content: the bytes run 0, 131, 9, 140, since 2 * 131 = 262 leaves 9 after 253.
// As 131 and 253 share no factor, the pattern repeats after 253 bytes, so content shifted by fewer
// bytes than that compares unequal.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131) % 253);
    }
    return bytes;
}

// A message of the account's own address, as the mailbox could hold it.
std::string OwnMessage(const std::string& subject)
{
    Mail::TMailMessage message;
    message.SenderAddress = message.Recipient = Address;
    message.Subject = subject;
    message.HtmlBody = "x";
    // The subject is also the attachment's name. The tests pass a built archive name here as well
    // as ordinary words, and the browser recognises the first and not the second although the rest
    // of the message is made the same way.
    message.Attachments.push_back({{}, "zip", subject, "application/zip"});
    return Mail::WriteMime(message, Mail::NewMessageIdLocalPart(), 1767225600);
}

void Click(QCheckBox* box)
{
    // Clicks near the left edge, where the indicator is; the centre of a box stretched by its
    // layout can lie beyond the text, where a click does nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Joins the two fake servers through one mailbox: what the window sends over SMTP is what it later
// lists, reads and deletes over POP3. The window runs its real dialogs, which the tests answer by
// queuing actions before the click that opens them.
class EmailStorageWindow : public testing::Test
{
protected:
    EmailStorageWindow()
        : Smtp(TSmtpSecurity::StartTls, Address, Password),
          Pop3(TSmtpSecurity::StartTls, Address, Password, Mailbox)
    {
        Smtp.DeliverTo(Mailbox);
        // A fresh folder keeps the local mailbox file of an earlier run from telling the client
        // about messages this mailbox doesn't hold.
        Client.MailboxFolder = (TestSupport::FreshTestFolder("mailboxwnd") / "Remote" / "Mailbox").string();
        // Stands in for the database on the store side by writing the prepared bytes; the handler
        // below keeps what a restore delivers, so a test can compare the two.
        Window.OnGetDatabaseArchive = [this](std::ostream& archive, Velmocommons::TProgressTask&) {
            archive << Archive;
        };
        Window.OnRestoreDatabaseArchive = [this](std::istream& archive, Velmocommons::TProgressTask&) {
            Restored.assign(std::istreambuf_iterator<char>(archive), {});
            return std::string("Przywrócono.");
        };
        Window.OnSettingsChanged = [this] { ++SettingsChanges; };
    }
    // The body runs before the members are destroyed, so the client disconnects while both servers
    // still exist, also when a test stopped halfway.
    ~EmailStorageWindow() override { Client.Disconnect(); }

    // The account typed in the settings and account windows; OK is pressed once before the
    // address, which is asked for first.
    void TypeAccount()
    {
        QString missing;
        // A click that opens a modal window returns after that window has closed, so the answers
        // are queued first. They nest as the windows do: the settings action queues the editor's,
        // and the editor's queues the one for the message box.
        GuiTest::AnswerModals({[&](QWidget& settings) {
            ASSERT_TRUE(GuiTest::ActivateWindow(settings));
            GuiTest::AnswerModals({[&](QWidget& editor) {
                ASSERT_TRUE(GuiTest::ActivateWindow(editor));
                auto& account = static_cast<TEmailAccountWnd&>(editor);
                GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, missing)});
                // Leaves the address page on purpose: the refused OK must bring page 0 to the
                // front, which could not be seen if that page were already showing.
                account.PageControl->setCurrentIndex(2);
                QTest::mouseClick(account.BOK, Qt::LeftButton);
                EXPECT_EQ(account.PageControl->currentIndex(), 0);
                GuiTest::TypeText(account.ESenderAddress, QString::fromUtf8(Address));
                GuiTest::TypeText(account.ESenderName, QStringLiteral("Biuro Łódź"));
                EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("EmailAccountWnd_General")));
                account.PageControl->setCurrentIndex(1);
                GuiTest::TypeText(account.ESmtpHost, QStringLiteral("127.0.0.1"));
                GuiTest::TypeText(account.ESmtpUsername, QString::fromUtf8(Address));
                account.CBSmtpTLSMode->setCurrentIndex(0);
                Click(account.CBSmtpUseTLS);
                // Ticking TLS in the first mode fills in 587, the usual submission port for
                // STARTTLS. The field is then cleared, since the fake server listens on a port of
                // its own.
                EXPECT_EQ(account.ESmtpPort->text(), QStringLiteral("587"));
                account.ESmtpPort->clear();
                GuiTest::TypeText(account.ESmtpPort, QString::number(Smtp.Port()));
                EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("EmailAccountWnd_Smtp")));
                account.PageControl->setCurrentIndex(2);
                GuiTest::TypeText(account.EPop3Host, QStringLiteral("127.0.0.1"));
                account.CBPop3TLSMode->setCurrentIndex(0);
                Click(account.CBPop3UseTLS);
                account.EPop3Port->clear();
                GuiTest::TypeText(account.EPop3Port, QString::number(Pop3.Port()));
                EXPECT_FALSE(account.EPop3Username->isEnabled()) << "the common user is the default";
                EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("EmailAccountWnd_Pop3")));
                // The second OK finds the address filled in and closes the editor, which lets the
                // BAdd click below return.
                QTest::mouseClick(account.BOK, Qt::LeftButton);
            }});
            auto& window = static_cast<TEmailSettingsWnd&>(settings);
            QTest::mouseClick(window.BAdd, Qt::LeftButton);
            EXPECT_TRUE(window.BEdit->isEnabled());
            EXPECT_TRUE(GuiTest::SaveScreenshots(settings, QStringLiteral("EmailSettingsWnd")));
            QTest::mouseClick(window.BClose, Qt::LeftButton);
        }});
        QTest::mouseClick(Window.BSettings, Qt::LeftButton);
        // Checked before the client is looked at: an action still waiting would mean that one of
        // the windows did not open. The assertions inside the actions leave just their own lambda,
        // so the count below also guards the callers.
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(missing, QStringLiteral("Należy podać adres email."));
        ASSERT_EQ(Client.GetAccounts()->Count(), 1u);
        // The trusted certificate is a key of remote.ini the dialog leaves alone.
        Client.GetAccounts()->GetEmailAccount(0)->TrustedCertificateFile =
            Pop3.RootCertificateFile().string();
    }

    // Static, so that it can be put into a list of modal actions as a plain function, without the
    // fixture. The title check makes sure that the POP3 password is being asked for and not some
    // other value.
    static void TypePassword(QWidget& prompt)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(prompt));
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Hasło użytkownika (POP3)"));
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(prompt, "EValue"), QString::fromUtf8(Password));
        QTest::mouseClick(&GuiTest::Child<QPushButton>(prompt, "BOK"), Qt::LeftButton);
    }

    void ConnectWithPassword()
    {
        // The progress window is open when the password is asked for, so the queue has to pass
        // over it and give the action to the prompt.
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress({TypePassword})});
        QTest::mouseClick(Window.BConnect, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(Client.IsConnected());
    }

    // Presses a button that is expected to answer with a message box and returns its text. The
    // text is filled in while the click is still running, so it is read after the click has
    // returned.
    QString Refusal(QPushButton* button)
    {
        QString text;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, text)});
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return text;
    }

    // The window takes its texts from the shells.
    const bool ShellsLoaded = (GuiTest::UseClientLanguages(0), true);
    // The order of declaration matters: Pop3 is constructed with Mailbox and Window with Client.
    // Destruction runs backwards, so the window goes before the client it refers to.
    std::shared_ptr<MailTest::TFakeMailbox> Mailbox = std::make_shared<MailTest::TFakeMailbox>();
    MailTest::TFakeSmtpServer Smtp;
    MailTest::TFakePop3Server Pop3;
    TEmailStorageClient Client;
    TEmailStorageWnd Window{Client};
    std::string Archive = Bytes(200000);
    std::string Restored;
    int SettingsChanges = 0;
};

TEST_F(EmailStorageWindow, StoresRetrievesAndDeletesAnArchiveMessage)
{
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    // Nothing can be stored before a connection exists.
    EXPECT_FALSE(Window.BStoreData->isEnabled());
    TypeAccount();
    EXPECT_EQ(SettingsChanges, 1);
    EXPECT_EQ(Window.CBAccounts->currentText(), QStringLiteral("Biuro Łódź <kopie@firma.test>"));
    ConnectWithPassword();
    EXPECT_FALSE(Window.CBAccounts->isEnabled());
    EXPECT_TRUE(Window.BDisconnect->isVisible());

    QTest::mouseClick(Window.BStoreData, Qt::LeftButton);
    // The store is checked from both ends: the message has arrived on the server, and the window
    // shows a selected row for it without a refresh.
    ASSERT_EQ(Mailbox->Messages().size(), 1u);
    ASSERT_EQ(Window.ShownItems().size(), 1u);
    const std::string name = Window.ShownItems().front()->Name;
    EXPECT_TRUE(name.starts_with("KV_")) << name;
    EXPECT_TRUE(Window.List->item(0, 0)->isSelected());
    const auto received = Smtp.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].From, Address);
    EXPECT_EQ(received[0].Recipients, std::vector<std::string>{Address});
    EXPECT_TRUE(received[0].OverTls);
    EXPECT_TRUE(GuiTest::SaveScreenshots(Window, QStringLiteral("EmailStorageWnd")));

    // The row was added by the store and not by a listing, so the commands that need the message
    // as the server lists it refuse until the refresh below.
    EXPECT_TRUE(Refusal(Window.BItemProperties).startsWith(QStringLiteral("Informacja nt. fizycznych")));
    EXPECT_TRUE(Refusal(Window.BRetrieve).startsWith(QStringLiteral("Nie można pobrać archiwum")));
    EXPECT_TRUE(Refusal(Window.BDelete).startsWith(QStringLiteral("Nie można usunąć archiwum")));

    QTest::mouseClick(Window.BRefresh, Qt::LeftButton);
    ASSERT_EQ(Window.ShownItems().size(), 1u);
    EXPECT_EQ(Window.ShownItems().front()->Name, name);
    // The refresh has rebuilt the rows, so the row is selected anew for the commands that follow.
    Window.List->selectRow(0);
    QString recipients;
    QString headers;
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({[&](QWidget& modal) {
        // The cast to a reference throws when a different window turns up, so a wrong dialog can't
        // pass for the properties.
        auto& properties = dynamic_cast<TEmailItemPropertiesWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(properties));
        recipients = properties.LRecipientsValue->text();
        EXPECT_EQ(properties.ESubject->text(), QString::fromStdString(name));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("EmailItemPropertiesWnd")));
        // The headers window opens on top of the properties, so its answer is queued from inside
        // their action; both are closed by reject so that the outer click can return.
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress({[&](QWidget& shown) {
            auto& window = dynamic_cast<TEmailItemHeadersWnd&>(shown);
            headers = window.MHeaders->toPlainText();
            EXPECT_TRUE(GuiTest::SaveScreenshots(shown, QStringLiteral("EmailItemHeadersWnd")));
            window.reject();
        }})});
        QTest::mouseClick(properties.BShowHeaders, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        properties.reject();
    }})});
    QTest::mouseClick(Window.BItemProperties, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(recipients, QString::fromUtf8(Address));
    EXPECT_TRUE(headers.contains(QStringLiteral("Subject: ") + QString::fromStdString(name)))
        << headers.toStdString();

    const auto saved = TestSupport::FreshTestFolder("mailboxwnd-save") / "kopia.bck";
    GuiTest::AnswerModals(
        {GuiTest::InOrderPastProgress({GuiTest::ChooseFile(QString::fromStdString(saved.string()))})});
    QTest::mouseClick(Window.BRetrieve, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The saved file must equal the archive byte for byte after its way through the mail encoding
    // and back.
    EXPECT_EQ(TestSupport::ReadFile(saved), Archive);

    QString notice;
    // Two boxes in a fixed order: the question before the data is replaced, then the notice, which
    // carries the text returned by the fixture's restore handler.
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress(
        {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, notice)})});
    QTest::mouseClick(Window.BRestore, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Restored, Archive);
    EXPECT_EQ(notice, QStringLiteral("Przywrócono."));

    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({GuiTest::Press(QMessageBox::Yes)})});
    // The key is handled by the list, so the list gets the focus first; the row selected earlier
    // is what gets deleted.
    Window.List->setFocus();
    QTest::keyClick(Window.List, Qt::Key_Delete);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(Mailbox->Messages().empty());
    EXPECT_TRUE(Window.ShownItems().empty());

    QTest::mouseClick(Window.BDisconnect, Qt::LeftButton);
    EXPECT_FALSE(Client.IsConnected());
    EXPECT_EQ(Window.List->rowCount(), 0);
    EXPECT_TRUE(Window.CBAccounts->isEnabled());
}

TEST_F(EmailStorageWindow, ConnectsOnlyWithAnAccountAndConfiguresOnlyDisconnected)
{
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    // With no account configured, the connect button answers with a message and the client stays
    // disconnected. Later the settings button is refused in turn, because a connection is open.
    EXPECT_TRUE(Refusal(Window.BConnect).startsWith(QStringLiteral("Aby ustanowić połączenie")));
    EXPECT_FALSE(Client.IsConnected());
    TypeAccount();
    ConnectWithPassword();
    EXPECT_TRUE(Refusal(Window.BSettings).startsWith(QStringLiteral("W celu zmiany parametrów kont email")));
}

TEST_F(EmailStorageWindow, RetrievesOnlyDatabaseArchivesAndDeletesOnlyArchives)
{
    // A name is built for a settings archive, which the browser recognises but which holds no
    // database. The kind and size are set before BuildName, which has nothing else to make the
    // name from.
    TEmailFile settings(nullptr);
    settings.Kind = akSettings;
    settings.ArchiveSize = 3;
    settings.BuildName();
    Mailbox->Add(OwnMessage(settings.Name));
    Mailbox->Add(OwnMessage("Zwykła wiadomość"));
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    TypeAccount();
    ConnectWithPassword();
    ASSERT_EQ(Window.ShownItems().size(), 1u) << "only the archive is shown at first";
    Window.List->selectRow(0);
    // Column 4 is the kind, the last of the stored size columns counted from 0.
    EXPECT_EQ(Window.List->item(0, 4)->text(), QStringLiteral("USTAWIENIA"));
    EXPECT_TRUE(Refusal(Window.BRestore).startsWith(QStringLiteral("Wybrany obiekt nie został rozpoznany")));

    // Unticks the filter, so the ordinary message joins the archive and two rows are shown.
    Click(Window.CBShowOnlyRecognizedFiles);
    ASSERT_EQ(Window.ShownItems().size(), 2u);
    Window.List->selectAll();
    QString refused;
    // The question is answered with Yes and the refusal comes after it, because the selection
    // contains a message that isn't an archive.
    GuiTest::AnswerModals(
        {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, refused)});
    QTest::mouseClick(Window.BDelete, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refused,
              QStringLiteral("Usunięte mogą zostać tylko elementy rozpoznane jako archiwa z danymi lub "
                             "ustawieniami."));
    // Both messages are still there: one unsuitable entry keeps the archive selected with it from
    // being deleted too.
    EXPECT_EQ(Mailbox->Messages().size(), 2u);
    // Listing the mailbox and refusing the commands did not fetch a whole message.
    EXPECT_EQ(Pop3.RetrCount(), 0);
}

// The local mailbox file turned into a folder while the password is asked for: its write after the
// scan fails, and the question about it shows what the progress says by then.
TEST_F(EmailStorageWindow, TheProgressSaysTheMailboxContentIsReadOnceTheMessagesAreCounted)
{
    Mailbox->Add(OwnMessage("KOPIA"));
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    TypeAccount();
    // Finds the visible progress window among the top-level ones and gives its title, or an empty
    // string when there is none. It is called from inside the modal actions, while the connection
    // is still in progress.
    const auto progressTitle = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<Velmocommons::TProgressWnd*>(widget); progress && progress->isVisible()) {
                return progress->windowTitle();
            }
        }
        return QString();
    };
    QString connecting;
    QString scanned;
    QString question;
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress(
        {[&](QWidget& prompt) {
             connecting = progressTitle();
             const std::filesystem::path file = Client.GetMailboxFilePath();
             std::filesystem::remove(file);
             // A folder now has the file's name, so opening that path for writing fails. It is
             // done at the password prompt, before the scan that leads to the write.
             std::filesystem::create_directory(file);
             TypePassword(prompt);
         },
         [&](QWidget& box) {
             scanned = progressTitle();
             // Yes goes on in spite of the failed write, which is why the client ends up
             // connected.
             GuiTest::PressAndKeep(QMessageBox::Yes, question)(box);
         }})});
    QTest::mouseClick(Window.BConnect, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(connecting, QStringLiteral("Aktualizowanie informacji o skrzynce"));
    EXPECT_EQ(scanned, QStringLiteral("Pobieranie informacji o zawartości skrzynki"));
    EXPECT_TRUE(Client.IsConnected()) << "the write error was ignored";
}

TEST_F(EmailStorageWindow, AsksBeforeReadingTheHeadersOfMoreThan2500NewMessages)
{
    // One message more than the 2500 in the test's name, the smallest number that must raise the
    // question.
    for (int i = 0; i < 2501; ++i) {
        Mailbox->Add("Subject: x\r\n\r\nx\r\n");
    }
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    TypeAccount();
    QString warning;
    // Starts as true, so the check at the end fails as well when no visible progress window was
    // found.
    bool abortEnabled = true;
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress(
        {TypePassword, [&](QWidget& box) {
             for (QWidget* widget : QApplication::topLevelWidgets()) {
                 if (auto* progress = qobject_cast<Velmocommons::TProgressWnd*>(widget);
                     progress && progress->isVisible()) {
                     abortEnabled = progress->GetAbortEnabled();
                 }
             }
             GuiTest::PressAndKeep(QMessageBox::No, warning)(box);
         }})});
    QTest::mouseClick(Window.BConnect, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(warning.contains(QStringLiteral("(2501)"))) << warning.toStdString();
    EXPECT_FALSE(abortEnabled) << "the listing runs before Abort can stop anything";
    EXPECT_FALSE(Client.IsConnected());
    // No headers were asked for: the question comes before the first TOP command, and No ends the
    // connection attempt there.
    EXPECT_EQ(Pop3.TopCount(), 0);
}

} // namespace
} // namespace EmailStorageWndTest
