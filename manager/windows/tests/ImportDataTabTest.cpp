// The "Import danych" tab offscreen over a real kvserver under the pid-file controller: the archive
// chosen in the file dialog shows its creation time, "Importuj..." stops the service, imports,
// defragments and starts it again, and a login over HTTP then reads the predecessor's objects under
// their ids; a file that is no archive stops nothing. Screenshots of the tab.
#include "client/framework/languages/InterfaceLanguage.h"
#include "manager/PidFileServiceController.h"
#include "manager/dbstorage/tests/ArchiveSections.h"
#include "manager/windows/ImportDataTab.h"
#include "manager/windows/ManagerMainWindow.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/application/VersionSign.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/files/WaitUntil.h"
#include "testsupport/predecessor/PredecessorArchive.h"
#include "testsupport/server/FirstAdministrator.h"
#include "testsupport/server/ProtocolForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

namespace ImportDataTabTest {
namespace {

using namespace Kvmanager;
using namespace std::chrono_literals;

// Given both to the archive and to ArchivedTypes in SetUp; the two must agree on the signature.
constexpr const char* Signature = "GX410ORV26_BCK";
// 9 December 2025, 18:00.
constexpr double Created = 46000.75;

// The server's reply lines to a form.
std::string Post(int port, const std::string& form)
{
    // A request that gets no reply yields an empty string, which LogIn turns into an empty
    // session. An HTTP error status still returns its body.
    httplib::Client client("127.0.0.1", port);
    const httplib::Result reply = client.Post("/", form, "application/x-www-form-urlencoded");
    return reply ? reply->body : std::string();
}

// The administrator's session; empty when the login fails.
std::string LogIn(int port, const std::string& password)
{
    // The password goes into the form without URL encoding, so it must hold no characters with a
    // meaning there, such as an ampersand, a plus or a percent sign.
    const std::string body = Post(port, TestSupport::ActionForm(Protocol::ActionLogin) + "&login=admin&clientver=" +
                                            std::string(Velmocommons::CurrentVersionSign) + "&password=" + password);
    const std::size_t at = body.find("sessionid=");
    if (at == std::string::npos) {
        return {};
    }
    // The value begins 10 characters after the match, the length of "sessionid=". For
    // "sessionid=AB12" followed by a line end, at is 0 and end is 14, so 14 - 0 - 10 = 4
    // characters are taken: "AB12". Without a terminator the rest of the body is the value.
    const std::size_t end = body.find_first_of("\r\n&", at);
    return body.substr(at + 10, end == std::string::npos ? std::string::npos : end - at - 10);
}

// Gives each test a fresh data folder with a server configuration and a small predecessor archive.
// The tests start their own kvserver over that folder.
class ImportDataTab : public testing::Test
{
protected:
    void SetUp() override
    {
        // As the manager's start-up does.
        Gxdataspace::RegisterDataModel();
        Velmocommons::ApplyInterfaceFormats(0);
        FSettings.DataFolder = TestSupport::FreshTestFolder("kvmanager-import");
        // Port 0 lets the system pick a free port, so runs do not collide; Port() then finds the
        // chosen one in the log. The initial password is the one the first test logs in with.
        TestSupport::WriteFile(FSettings.ServerIniFile(), "[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n"
                                                          "[ADMINISTRATOR]\nInitialPassword=first1\n");
        // Add takes an object type and an id. The first test asks the server for the same pairs,
        // 16/7, 17/9 and 28/11, after the import. The Polish letters in the names also show
        // whether the text encoding survives.
        TestSupport::TPredecessorArchive archive(Signature, Created, ArchiveSectionsSupport::ArchivedTypes(Signature));
        archive.Add(16, 7).FindProperty(422)->SetAsString("Hurtownia Żółw");
        archive.Add(17, 9).FindProperty(462)->SetAsString("Śruba M6");
        archive.Add(28, 11);
        archive.Save(Archive(), true);
    }
    void TearDown() override { std::filesystem::remove_all(FSettings.DataFolder); }

    std::filesystem::path Archive() const { return FSettings.DataFolder / "lm.bck"; }
    // The port of the latest start in the service log.
    int Port() const
    {
        const std::string log = TestSupport::ReadFile(FSettings.DataFolder / "Logs" / "service.log");
        // rfind finds the last start, since a restart adds another line to the log. The searched
        // text is 18 characters long, and stoi stops at the first character after the digits. The
        // result is 0 while no start has been logged.
        const std::size_t at = log.rfind("Server up on port ");
        return at == std::string::npos ? 0 : std::stoi(log.substr(at + 18));
    }

    // The rows of tb_interestrates at the file's second rate.
    int RatesOfTheFile() const
    {
        sqlite3* database = nullptr;
        // Stays -1 if the database cannot be opened or queried, so a failed read cannot pass for a
        // table without the rate. The rate 12.5 is exact in binary, which makes the equality in
        // the query reliable.
        int rows = -1;
        sqlite3_stmt* count = nullptr;
        if (sqlite3_open((FSettings.DataFolder / "kv.dat").c_str(), &database) == SQLITE_OK &&
            sqlite3_prepare_v2(database, "SELECT count(*) FROM tb_interestrates WHERE rate = 12.5", -1, &count,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            rows = sqlite3_column_int(count, 0);
        }
        // The statement goes before the connection, because sqlite3_close refuses while a
        // statement is open. Both calls accept null, and a failed open can still leave a handle to
        // close.
        sqlite3_finalize(count);
        sqlite3_close(database);
        return rows;
    }

    TManagerSettings FSettings;
};

// The first run of the server creates the database, which is then edited while the server is down.
// The second run is the one the import has to stop and start again. The result is read over HTTP,
// not from the file.
TEST_F(ImportDataTab, ImportsTheChosenArchiveWithTheServiceStoppedAndStartedAgain)
{
    TPidFileServiceController server(KVSERVER_PATH, FSettings.DataFolder);
    // A database whose administrator is past his first password change, which the import keeps.
    server.Start();
    ASSERT_TRUE(server.WaitForState(ServiceRunning, 30s));
    server.Stop();
    ASSERT_TRUE(server.WaitForState(ServiceStopped, 30s));
    // Opened after the stop has been confirmed and closed before the next start, so the test and
    // the server do not hold the file together.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((FSettings.DataFolder / "kv.dat").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, TestSupport::PastFirstPasswordChangeSql.c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    server.Start();
    ASSERT_TRUE(server.WaitForState(ServiceRunning, 30s));
    TManagerMainWindow window(FSettings, server);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentWidget(window.ImportDataTab);
    TImportDataTab& tab = *window.ImportDataTab;
    // With no path chosen there is nothing to import, and the creation time is unknown.
    EXPECT_FALSE(tab.BStartLmImport->isEnabled());
    EXPECT_EQ(tab.LLmImportArchiveTime->text(), QStringLiteral("Czas utworzenia archiwum: ???"));

    // The answers are queued before the click, because the click returns only after the modal
    // dialog has closed.
    GuiTest::AnswerModals({GuiTest::ChooseFile(QString::fromStdString(Archive().string()))});
    QTest::mouseClick(tab.SBLmImportPath, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(tab.ELmImportPath->text().toStdString(), Archive().string());
    // Created is 46000.75: the whole part is the day and .75 of a day is 18 hours. The layout of
    // the text depends on the formats applied in SetUp.
    EXPECT_EQ(tab.LLmImportArchiveTime->text(), QStringLiteral("Czas utworzenia archiwum: 09.12.2025 18:00:00"));
    EXPECT_TRUE(tab.LLmImportArchiveTime->isEnabled());
    EXPECT_TRUE(tab.BStartLmImport->isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ManagerImportDataTab")));

    QString question;
    QString message;
    // The question comes first. The nested list covers what follows it, where progress windows may
    // appear before the final message.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question),
                           GuiTest::InOrderPastProgress({GuiTest::PressAndKeep(QMessageBox::Ok, message)})});
    QTest::mouseClick(tab.BStartLmImport, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Czy jesteś pewien że chcesz dokonać operacji importu?")));
    EXPECT_EQ(message, QStringLiteral("Import danych z programu Lumeo zakończony pomyślnie."));
    ASSERT_TRUE(server.WaitForState(ServiceRunning, 30s));
    EXPECT_FALSE(tab.Busy());

    int port = 0;
    std::string session;
    // The restarted server takes logins once it is up again.
    TestSupport::WaitUntil(
        [&] {
            // Until the new start is logged, this may still be the port of the run before the
            // import. The login then gets no reply, the session stays empty and the next round
            // reads the log again.
            port = Port();
            session = port == 0 ? "" : LogIn(port, "first1");
            return !session.empty();
        },
        30s, 50ms);
    // The loads below send this session, so without it their failures would say nothing about the
    // import.
    ASSERT_FALSE(session.empty());
    // Asks for one object by type and id and returns the raw reply.
    const auto load = [&](int type, int id) {
        return Post(port, TestSupport::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + session +
                              "&objecttype=" + std::to_string(type) + "&id=" + std::to_string(id) + "&mode=0");
    };
    // Finding the name under the archived id shows that the import kept the id and did not assign
    // a new one. The load after the stream operator only supplies the text of a failure.
    EXPECT_NE(load(16, 7).find("Hurtownia Żółw"), std::string::npos) << load(16, 7);
    EXPECT_NE(load(17, 9).find("Śruba M6"), std::string::npos) << load(17, 9);
    // No property was set on this object, so there is no text to look for. rfind with position 0
    // matches at the very beginning only, where a refusal puts FAIL.
    EXPECT_EQ(load(28, 11).rfind("FAIL", 0), std::string::npos) << load(28, 11);
    window.close();
    server.Stop();
    EXPECT_TRUE(server.WaitForState(ServiceStopped, 30s));
}

// Tries the damaged file twice: choosing it reports an error, and importing it anyway must leave
// the service as it was.
TEST_F(ImportDataTab, AFileThatIsNoArchiveStopsNothing)
{
    TPidFileServiceController server(KVSERVER_PATH, FSettings.DataFolder);
    server.Start();
    ASSERT_TRUE(server.WaitForState(ServiceRunning, 30s));
    const std::filesystem::path damaged = FSettings.DataFolder / "krótki.bck";
    // The first 21 bytes of the real archive: it begins as an archive does but breaks off early.
    TestSupport::WriteFile(damaged, TestSupport::ReadFile(Archive()).substr(0, 21));
    TManagerMainWindow window(FSettings, server);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentWidget(window.ImportDataTab);
    TImportDataTab& tab = *window.ImportDataTab;

    QString error;
    // Two windows follow this click, the file dialog and then the error about the file just
    // chosen.
    GuiTest::AnswerModals({GuiTest::ChooseFile(QString::fromStdString(damaged.string())),
                           GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    QTest::mouseClick(tab.SBLmImportPath, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(error, QStringLiteral("Błąd przy próbie odczytania informacji o archiwum. Komunikat błędu: "
                                    "Corrupted storage."));
    EXPECT_EQ(tab.LLmImportArchiveTime->text(), QStringLiteral("Czas utworzenia archiwum: ???"));
    EXPECT_FALSE(tab.LLmImportArchiveTime->isEnabled());
    // The path is accepted although the time could not be read, so the import can still be
    // started. The second half of the test relies on that.
    EXPECT_TRUE(tab.BStartLmImport->isEnabled());

    int port = 0;
    // The service counts as running once its process is there; its port only once it has logged it.
    TestSupport::WaitUntil([&] { return (port = Port()) != 0; }, 30s, 50ms);
    // Without a real port here, the comparison after the import could succeed as 0 with 0.
    ASSERT_NE(port, 0);
    QString message;
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes),
                           GuiTest::InOrderPastProgress({GuiTest::PressAndKeep(QMessageBox::Ok, message)})});
    QTest::mouseClick(tab.BStartLmImport, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Nie można wczytać archiwum, baza danych nie została zmodyfikowana. Komunikat "
                                      "błędu :Corrupted storage."));
    EXPECT_EQ(server.GetState(), ServiceRunning);
    // With port 0 in the configuration a restart would log a start of its own, normally on another
    // port. The same port therefore points to the same run of the server.
    EXPECT_EQ(Port(), port);
    window.close();
    server.Stop();
    EXPECT_TRUE(server.WaitForState(ServiceStopped, 30s));
}

// Imports a rate table, puts the default one back and then searches for a predecessor database.
// RatesOfTheFile tells the two tables apart by a rate that comes from the file.
TEST_F(ImportDataTab, LoadsAndRestoresTheInterestRatesAndSearchesInVain)
{
    TPidFileServiceController server(KVSERVER_PATH, FSettings.DataFolder);
    server.Start();
    ASSERT_TRUE(server.WaitForState(ServiceRunning, 30s));
    const std::filesystem::path rates = FSettings.DataFolder / "stawki.csv";
    // One date and rate per line. The second rate, 12.5, is the one RatesOfTheFile counts.
    TestSupport::WriteFile(rates, "2024-01-01,11.25\n2024-07-01,12.5\n");
    TManagerMainWindow window(FSettings, server);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentWidget(window.ImportDataTab);
    TImportDataTab& tab = *window.ImportDataTab;
    EXPECT_FALSE(tab.BStartDelayImport->isEnabled());

    GuiTest::AnswerModals({GuiTest::ChooseFile(QString::fromStdString(rates.string()))});
    QTest::mouseClick(tab.SBDelayImportPath, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(tab.EDelayImportPath->text().toStdString(), rates.string());
    // A click on a disabled button would open no window and leave the queued answers unused, so
    // the test stops here instead.
    ASSERT_TRUE(tab.BStartDelayImport->isEnabled());

    QString question;
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question),
                           GuiTest::InOrderPastProgress({GuiTest::PressAndKeep(QMessageBox::Ok, message)})});
    QTest::mouseClick(tab.BStartDelayImport, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Czy chcesz zaimportować tabelę stawek odsetek")));
    EXPECT_EQ(message, QStringLiteral("Operacja importu tabeli stawek odsetek ustawowych zakończona pomyślnie."));
    ASSERT_TRUE(server.WaitForState(ServiceRunning, 30s));
    // One line of the file has this rate, so exactly one row must have it.
    EXPECT_EQ(RatesOfTheFile(), 1);

    // The variable still holds the message of the import; the restore must replace it with its
    // own.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes),
                           GuiTest::InOrderPastProgress({GuiTest::PressAndKeep(QMessageBox::Ok, message)})});
    QTest::mouseClick(tab.BRestoreDefaultDelay, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Operacja przywracania domyślnej tabeli stawek odsetek ustawowych zakończona "
                                      "pomyślnie."));
    ASSERT_TRUE(server.WaitForState(ServiceRunning, 30s));

    // Linux keeps no uninstall entries: the warning, and the path stays.
    tab.ELmImportPath->setText(QStringLiteral("/dane/lm.dat"));
    QString warning;
    // The search asks for confirmation before it reports that it found nothing.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    QTest::mouseClick(tab.BSearchForLmDatabase, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(warning, QStringLiteral("Nie można odnaleźć pliku zawierającego bazę danych programu Lumeo. Należy "
                                      "wskazać go ręcznie."));
    EXPECT_EQ(tab.ELmImportPath->text(), QStringLiteral("/dane/lm.dat"));
    window.close();
    // The table is read for the last time after the server has stopped.
    server.Stop();
    EXPECT_TRUE(server.WaitForState(ServiceStopped, 30s));

    // The shipped table is back, without the rates of the file.
    EXPECT_EQ(RatesOfTheFile(), 0);
}

} // namespace
} // namespace ImportDataTabTest
