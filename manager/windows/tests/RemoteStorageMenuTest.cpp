// The remote storage menu of the "Archiwizacja" tab end to end: a running kvserver under the pid-file
// controller, the FTP browser opened from the menu over the fake FTP server, the mailbox browser
// over the fake SMTP and POP3 servers and the Google Drive browser over the fake Google, a store of the real
// database, and a retrieve into a restore that brings the archived rows back and restarts the service.
#include "manager/windows/RemoteStorageMenu.h"
#include "manager/PidFileServiceController.h"
#include "manager/remotestorage/ftp/FtpStorageClient.h"
#include "manager/remotestorage/mailbox/EmailStorageClient.h"
#include "manager/remotestorage/windows/EmailStorageWnd.h"
#include "manager/remotestorage/windows/FtpStorageWnd.h"
#include "manager/remotestorage/windows/GoogleDriveStorageWnd.h"
#include "manager/windows/ManagerMainWindow.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ftp/FakeFtpServer.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/mail/FakePop3Server.h"
#include "testsupport/mail/FakeSmtpServer.h"
#include "testsupport/remotestorage/FakeGoogleDrive.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

namespace {

using namespace Kvmanager;
using namespace std::chrono_literals;

// Runs one statement and hands back the first column of its first row. An empty string covers
// every other outcome alike: the database can't be opened, the SQL doesn't prepare, there is no
// row, or the value is NULL or empty. Callers therefore have to treat "" as failure. The open
// flags leave out creation, so a missing file fails here and no blank database is made.
std::string Query(const std::filesystem::path& database, const char* sql)
{
    sqlite3* connection = nullptr;
    std::string text;
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // The server may still be writing as it starts (its stored secrets, its maintenance).
        sqlite3_busy_timeout(connection, 30000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
            // The text belongs to the statement and dies with it, so it is copied before the
            // finalize below.
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Reached after a failed prepare too, where the statement is still null and finalizing it
        // does nothing. It has to come before the close, which refuses a connection that still has
        // open statements.
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return text;
}

// A kvserver of its own under the pid-file controller over a fresh data folder.
struct TRunningServer
{
    // Only starts the server and does not wait for it; SetUp does the waiting, where a failure can
    // be reported as a test failure.
    explicit TRunningServer(const char* name)
    {
        // The process id keeps test programs running side by side apart. Within one process the
        // path is the same for each test, so leftovers are removed first.
        settings.DataFolder = std::filesystem::temp_directory_path() /
                              (std::string("kvmanager-") + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(settings.DataFolder);
        std::filesystem::create_directories(settings.DataFolder);
        // The stream is a temporary, closed at the end of this statement, so the ini file is
        // complete on disk before the server starts.
        std::ofstream(settings.ServerIniFile()) << "[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n";
        server = std::make_unique<TPidFileServiceController>(KVSERVER_PATH, settings.DataFolder);
        server->Start();
    }
    ~TRunningServer()
    {
        // A server that never came up has nothing to stop, and a throw here would end every case.
        if (server->GetState() == ServiceRunning) {
            // Stopping is a request followed by a wait, so that the folder is not removed beneath
            // a server that is still shutting down.
            server->Stop();
            server->WaitForState(ServiceStopped, 30s);
        }
        std::filesystem::remove_all(settings.DataFolder);
    }
    std::filesystem::path Database() const { return settings.DataFolder / "kv.dat"; }

    TManagerSettings settings;
    std::unique_ptr<TPidFileServiceController> server;
};

// Each browser stores the running server's database, the database changes, and the restore from the
// stored archive brings the archived rows back and restarts the service.
class RemoteStorageMenu : public testing::Test
{
protected:
    // Remembers the admin's stored password as the mark of the archived state. It must not be
    // empty: Query also returns "" on failure, and two failed reads would later compare as equal
    // in ExpectRestored.
    void SetUp() override
    {
        ASSERT_TRUE(Server().WaitForState(ServiceRunning, 30s));
        Archived = Query(Running.Database(), "SELECT password FROM tb_users WHERE login = 'admin'");
        ASSERT_FALSE(Archived.empty());
    }

    TPidFileServiceController& Server() { return *Running.server; }

    // Makes the live database differ from the stored archive, so that a restore that did nothing
    // would be noticed. The row is edited only while the server is stopped. An ASSERT leaves just
    // this method, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void ChangeTheDatabase()
    {
        Server().Stop();
        ASSERT_TRUE(Server().WaitForState(ServiceStopped, 30s));
        // RETURNING yields a row only if the update matched one: with an admin row Query gives
        // "1", without it "", and the test stops here.
        ASSERT_TRUE(Query(Running.Database(),
                          "UPDATE tb_users SET password = 'changed' WHERE login = 'admin' RETURNING 1") ==
                    "1");
        Server().Start();
        ASSERT_TRUE(Server().WaitForState(ServiceRunning, 30s));
    }

    // The first row restored past the question, the notice kept.
    void RestoreTheFirstRow(QTableWidget& list, QAbstractButton& restore)
    {
        list.selectRow(0);
        // Queued before the click, because the dialogs open while the click is still being
        // handled. The order matters: first Yes to the question, then OK on the notice, whose text
        // lands in Notice for ExpectRestored.
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress(
            {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, Notice)})});
        QTest::mouseClick(&restore, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }

    // Call after RestoreTheFirstRow, which fills Notice. The password must be back to Archived;
    // had the restore not replaced the data, it would still read 'changed'.
    void ExpectRestored()
    {
        EXPECT_EQ(Notice, QStringLiteral("Baza danych została pomyślnie przywrócona."));
        EXPECT_TRUE(Server().WaitForState(ServiceRunning, 30s));
        EXPECT_EQ(Query(Running.Database(), "SELECT password FROM tb_users WHERE login = 'admin'"), Archived);
    }

    // A fixture object is built for each test, so each one gets its own server and data folder.
    // The windows are locals of the test bodies and are gone before this member stops the server
    // they refer to.
    TRunningServer Running{"remote"};
    std::string Archived;
    QString Notice;
};

// The password prompt of the connection answered with the accounts' password.
GuiTest::TModalAction TypeThePassword()
{
    // The prompt is activated first so that the typed keys reach its edit field. The ASSERT ends
    // only this lambda, leaving the prompt unanswered.
    return GuiTest::InOrderPastProgress({[](QWidget& prompt) {
        ASSERT_TRUE(GuiTest::ActivateWindow(prompt));
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(prompt, "EValue"), QStringLiteral("tajne"));
        QTest::mouseClick(&GuiTest::Child<QPushButton>(prompt, "BOK"), Qt::LeftButton);
    }});
}

TEST_F(RemoteStorageMenu, StoresTheDatabaseOnFtpAndRestoresItFromThere)
{
    FtpTest::TFakeFtpServer ftp(FtpTest::TFtpSecurity::ExplicitTls, "kopie", "tajne");
    // The client is reached through a global accessor, so it is reset before the reference is
    // taken, and accounts from another test don't carry over. The browser works on this same
    // client, which is how the test can watch its connection.
    Remotefilestorage::ResetFtpStorageClient();
    auto& client = Remotefilestorage::GetFtpStorageClient();
    auto* account = static_cast<Remotefilestorage::TFtpAccount*>(client.GetAccounts()->AddNewAccount());
    client.GetAccounts()->SetActive(account);
    account->SessionName = "Kopie";
    account->Host = "127.0.0.1";
    // The port is asked of the running fake, so the server has to be constructed before the
    // account is filled in.
    account->Port = ftp.Port();
    account->Username = "kopie";
    account->UseTLS = true;
    account->TrustedCertificateFile = ftp.RootCertificateFile().string();

    TManagerMainWindow window(Running.settings, Server());
    // Set before the window closes, since closing writes this file. Inside the data folder it is
    // removed together with the rest.
    window.RemoteStorageFile = Running.settings.DataFolder / "remote.ini";
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentIndex(5);
    EXPECT_TRUE(window.BRemoteDataStorage->popEmail->isEnabled());

    // Triggering the menu entry returns only after the browser closes, so the whole session runs
    // inside this handler, queued beforehand. The cast to a reference throws if some other modal
    // opens instead.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& browser = dynamic_cast<Remotefilestorage::TFtpStorageWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(browser));
        EXPECT_EQ(window.BRemoteDataStorage->CurrentStorageWnd, &browser);
        // A nested answer for the password prompt that the connect click raises on top of the
        // browser.
        GuiTest::AnswerModals({TypeThePassword()});
        QTest::mouseClick(browser.BConnect, Qt::LeftButton);
        ASSERT_TRUE(client.IsConnected());
        QTest::mouseClick(browser.BStoreData, Qt::LeftButton);
        ASSERT_EQ(browser.ShownItems().size(), 1u);
        const std::string name = browser.ShownItems().front()->Name;
        EXPECT_TRUE(name.starts_with("KV_")) << name;
        // Compares the bytes that reached the server's disk with the size the row reports, which
        // would expose a cut-off upload.
        EXPECT_EQ(std::filesystem::file_size(ftp.Root() / name),
                  static_cast<Remotefilestorage::TRemoteFile*>(browser.ShownItems().front())->ArchiveSize);

        // Must come after the store and before the restore: the archive then holds the old
        // password and the live database the changed one.
        ASSERT_NO_FATAL_FAILURE(ChangeTheDatabase());
        RestoreTheFirstRow(*browser.List, *browser.BRestore);
        client.Disconnect();
        // Closes the browser, which lets the trigger call below return.
        browser.reject();
    }});
    window.BRemoteDataStorage->popFtp->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(window.BRemoteDataStorage->CurrentStorageWnd, nullptr);
    ExpectRestored();

    window.close();
    // Checked after the close that writes the file and before the fixture removes the data folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(window.RemoteStorageFile))
        << "remote.ini is saved at closing";
}

TEST_F(RemoteStorageMenu, StoresTheDatabaseInAMailboxAndRestoresItFromThere)
{
    // One mailbox shared by both fakes: what the SMTP server accepts is what the POP3 server
    // lists, so a stored archive can be fetched again.
    auto mailbox = std::make_shared<MailTest::TFakeMailbox>();
    MailTest::TFakeSmtpServer smtp(MailTest::TSmtpSecurity::ImplicitTls, "kopie@firma.test", "tajne");
    MailTest::TFakePop3Server pop3(MailTest::TSmtpSecurity::ImplicitTls, "kopie@firma.test", "tajne",
                                   mailbox);
    smtp.DeliverTo(mailbox);
    Remotefilestorage::ResetEmailStorageClient();
    auto& client = Remotefilestorage::GetEmailStorageClient();
    // Kept below the data folder, so it is removed with it at the end of the test.
    client.MailboxFolder = (Running.settings.DataFolder / "Remote" / "Mailbox").string();
    auto* account = static_cast<Remotefilestorage::TEmailAccount*>(client.GetAccounts()->AddNewAccount());
    client.GetAccounts()->SetActive(account);
    account->SenderAddress = "kopie@firma.test";
    account->SenderName = "Kopie";
    account->SmtpHost = account->Pop3Host = "127.0.0.1";
    account->SmtpPort = smtp.Port();
    account->Pop3Port = pop3.Port();
    account->SmtpUsername = "kopie@firma.test";
    account->SmtpUseTLS = account->Pop3UseTLS = true;
    // A single root file serves both connections, so the certificates of the SMTP and POP3 fakes
    // both have to be accepted under it.
    account->TrustedCertificateFile = pop3.RootCertificateFile().string();

    TManagerMainWindow window(Running.settings, Server());
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentIndex(5);

    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& browser = dynamic_cast<Remotefilestorage::TEmailStorageWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(browser));
        GuiTest::AnswerModals({TypeThePassword()});
        QTest::mouseClick(browser.BConnect, Qt::LeftButton);
        ASSERT_TRUE(client.IsConnected());
        QTest::mouseClick(browser.BStoreData, Qt::LeftButton);
        ASSERT_EQ(mailbox->Messages().size(), 1u);
        const auto received = smtp.Received();
        ASSERT_EQ(received.size(), 1u);
        const std::string name = browser.ShownItems().at(0)->Name;
        const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
        ASSERT_TRUE(parsed.Ok) << parsed.Error;
        EXPECT_EQ(parsed.Subject, name);
        EXPECT_EQ(parsed.To, "kopie@firma.test");
        // The archive is the second part of the mail, index 1. Its file name must equal the
        // subject and the row's name, and its decoded size the row's ArchiveSize.
        ASSERT_EQ(parsed.Parts.size(), 2u);
        EXPECT_EQ(parsed.Parts[1].FileName, name);
        EXPECT_EQ(parsed.Parts[1].Bytes.size(),
                  static_cast<Remotefilestorage::TRemoteFile*>(browser.ShownItems().at(0))->ArchiveSize);

        ASSERT_NO_FATAL_FAILURE(ChangeTheDatabase());

        // Listed from the POP3 server, the archive is no longer a row of this session only.
        QTest::mouseClick(browser.BRefresh, Qt::LeftButton);
        // Still exactly one row: the listed message must replace the row of the store and not
        // appear beside it.
        ASSERT_EQ(browser.ShownItems().size(), 1u);
        RestoreTheFirstRow(*browser.List, *browser.BRestore);
        client.Disconnect();
        browser.reject();
    }});
    window.BRemoteDataStorage->popEmail->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ExpectRestored();
    window.close();
}

TEST_F(RemoteStorageMenu, StoresTheDatabaseOnGoogleDriveAndRestoresItFromThere)
{
    DriveTest::TFakeGoogleDrive drive;
    const auto folder = TestSupport::FreshTestFolder("menugdrive");
    KsefTest::SharedTestCa().WriteRootPem(folder / "ca.pem");
    const std::string trusted = (folder / "ca.pem").string();
    Remotefilestorage::ResetGoogleDriveStorageClient();
    auto& client = Remotefilestorage::GetGoogleDriveStorageClient();
    client.ConfiguredClientId = "installation-client";
    client.Endpoints.TrustedCertificatesFile = trusted;
    client.Endpoints.AuthorizationUrl = drive.AuthorizationUrl();
    client.Endpoints.TokenUrl = drive.TokenUrl();
    client.Endpoints.RevocationUrl = drive.RevocationUrl();
    client.Endpoints.DriveApiBase = drive.DriveApiBase();
    client.Endpoints.UploadApiBase = drive.UploadApiBase();
    client.ShowScopeInformation = false;
    client.AutoStoreSessionsAsked = true;
    // Plays the user's browser by following the login address to its redirect. The opener is kept
    // behind a static accessor and can outlast this test body, so it captures the path by value.
    Remotefilestorage::TGoogleDriveStorageWnd::BrowserOpener() = [trusted](const std::string& url) {
        DriveTest::BrowseToRedirect(url, trusted);
    };

    TManagerMainWindow window(Running.settings, Server());
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentIndex(5);

    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& browser = dynamic_cast<Remotefilestorage::TGoogleDriveStorageWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(browser));
        // The empty action takes a modal of the connect step without pressing anything in it.
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress({[](QWidget&) {}})});
        QTest::mouseClick(browser.SBConnect, Qt::LeftButton);
        // The login finishes through the event loop, unlike the other two browsers, where the
        // connection is checked right after the click. This polls for up to 10 seconds while
        // events are processed, and needs both the connection and a hidden splash before going on.
        QTRY_VERIFY_WITH_TIMEOUT(client.IsConnected() && !browser.LoginSplash->isVisible(), 10000);
        QTest::mouseClick(browser.SBStoreData, Qt::LeftButton);
        ASSERT_EQ(browser.ShownItems().size(), 1u);
        const std::string name = browser.ShownItems().front()->Name;
        EXPECT_TRUE(name.starts_with("KV_")) << name;
        ASSERT_EQ(drive.Files().size(), 1u);
        // The fake's stored content must be as long as the size shown in the row, as in the FTP
        // case.
        EXPECT_EQ(drive.Files().front().Content.size(),
                  static_cast<Remotefilestorage::TRemoteFile*>(browser.ShownItems().front())->ArchiveSize);

        ASSERT_NO_FATAL_FAILURE(ChangeTheDatabase());

        RestoreTheFirstRow(*browser.List, *browser.SBRestore);
        client.Disconnect();
        browser.reject();
    }});
    window.BRemoteDataStorage->popGoogle->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(window.BRemoteDataStorage->CurrentStorageWnd, nullptr);
    ExpectRestored();
    window.close();
}

} // namespace
