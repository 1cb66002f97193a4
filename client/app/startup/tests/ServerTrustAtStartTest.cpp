// kvclient's start-up against kvserver over TLS with the server's own certificate: the user trusts
// it once ("Tak"), and it is kept in the local settings; a later start asks nothing; a certificate
// other than the one kept for that server is refused without a question, naming both fingerprints;
// a trusted certificate file in the local settings replaces the question.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/startup/ClientStartup.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "shared/foundation/settings/LocalSettingsBase.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KsefModals.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/files/TestFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Velmocommons;
using ClientTest::TKvServerProcess;
using KsefWindowsTest::TKsefModalAction;

class ServerTrustAtStart : public testing::Test
{
protected:
    static constexpr const char* Pins = "TRUSTEDCERTIFICATES";
    static constexpr const char* TlsServer = "[HTTPSERVER]\nUseSSL=1\n";

    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

    std::filesystem::path IniFile() const
    {
        return FDir.filePath(QStringLiteral("kvclient.ini")).toStdString();
    }

    // The local settings of a client that used the server over TLS last, in Polish.
    void UseServer(const TKvServerProcess& server) const
    {
        TLocalSettingsBase local;
        local.LoadFromFile(IniFile());
        local.SetPath("127.0.0.1");
        local.SetPort(server.Port());
        local.SetUseSSL(true);
        local.SaveToFile(IniFile());
        SaveGUILanguageSetting(IniFile(), 0);
    }

    std::string Read(const std::string& section, const std::string& key) const
    {
        return TDBSafeMemIniFile(IniFile()).ReadString(section, key, "");
    }
    void Write(const std::string& section, const std::string& key, const std::string& value) const
    {
        TDBSafeMemIniFile ini(IniFile());
        ini.WriteString(section, key, value);
        ini.UpdateFile();
    }
    static std::string Server(const TKvServerProcess& server)
    {
        return "127.0.0.1:" + std::to_string(server.Port());
    }

    // The fingerprint of the certificate the server serves, from its log.
    static std::string LoggedFingerprint(const TKvServerProcess& server)
    {
        const std::string log = TestSupport::ReadFile(server.DataFolder() / "Logs" / "service.log");
        std::smatch match;
        return std::regex_search(log, match, std::regex("SHA-256 fingerprint ([0-9A-F:]+)\\."))
                   ? match[1].str()
                   : std::string();
    }

    // One start of the program over the local settings, its windows answered as given; a window
    // no answer is left for is noted in unexpected and closed. The main window, when it came, is
    // closed again and the user logged out.
    TClientStartup::TResult StartOnce(std::vector<TKsefModalAction> answers,
                                      std::vector<std::string>& unexpected)
    {
        KsefWindowsTest::TKsefModals modals;
        modals.Answer(std::move(answers));
        Clientcommons::TClientConnection connection;
        TClientStartup startup(IniFile(), connection);
        const TClientStartup::TResult result = startup.Start();
        if (startup.MainWindow() != nullptr) {
            QTimer::singleShot(0, startup.MainWindow(), &QWidget::close);
            EXPECT_EQ(QApplication::exec(), 0);
            connection.Client().Logout();
        }
        EXPECT_TRUE(modals.AllAnswered());
        unexpected = modals.unexpected;
        return result;
    }

    static TKsefModalAction LogIn(const TKvServerProcess& server)
    {
        return GuiTest::LogIn(QStringLiteral("127.0.0.1"), server.Port(),
                              QLatin1String(TKvServerProcess::AdministratorLogin),
                              QLatin1String(TKvServerProcess::AdministratorPassword));
    }
    static void CancelLogin(QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }

    QTemporaryDir FDir;
};

TEST_F(ServerTrustAtStart, TrustedOnceKeptForLaterStartsAndAnotherCertificateIsRefused)
{
    const TKvServerProcess server(TlsServer);
    ASSERT_NE(server.Port(), 0) << server.Output();
    const std::string fingerprint = LoggedFingerprint(server);
    ASSERT_EQ(fingerprint.size(), 95u) << server.Output();
    UseServer(server);

    std::vector<std::string> unexpected;
    std::string question;
    EXPECT_EQ(StartOnce({LogIn(server), KsefWindowsTest::Key(QMessageBox::Yes, &question)}, unexpected),
              TClientStartup::TResult::Started);
    EXPECT_EQ(unexpected, std::vector<std::string>());
    EXPECT_NE(question.find(fingerprint), std::string::npos) << question;
    EXPECT_EQ(Read(Pins, Server(server)), fingerprint);

    // A new start of the program takes the kept certificate without a question.
    EXPECT_EQ(StartOnce({LogIn(server)}, unexpected), TClientStartup::TResult::Started);
    EXPECT_EQ(unexpected, std::vector<std::string>());

    // The certificate kept for the server's address is not the one it serves now, as after the
    // certificate was replaced: refused, both named, and the user asked nothing.
    const TKvServerProcess replaced(TlsServer);
    ASSERT_NE(replaced.Port(), 0) << replaced.Output();
    const std::string replacedFingerprint = LoggedFingerprint(replaced);
    ASSERT_NE(replacedFingerprint, fingerprint);
    UseServer(replaced);
    Write(Pins, Server(replaced), fingerprint);
    std::string refusal;
    EXPECT_EQ(StartOnce({LogIn(replaced), KsefWindowsTest::Key(QMessageBox::Ok, &refusal), CancelLogin},
                        unexpected),
              TClientStartup::TResult::Stopped);
    EXPECT_EQ(unexpected, std::vector<std::string>());
    EXPECT_NE(refusal.find(fingerprint), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(replacedFingerprint), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("usuń zaufany odcisk"), std::string::npos) << refusal;
    EXPECT_EQ(Read(Pins, Server(replaced)), fingerprint);
}

TEST_F(ServerTrustAtStart, ATrustedCertificateFileReplacesTheQuestionAndTrustsNoOther)
{
    const TKvServerProcess server(TlsServer);
    ASSERT_NE(server.Port(), 0) << server.Output();
    const TKvServerProcess other(TlsServer);
    ASSERT_NE(other.Port(), 0) << other.Output();
    UseServer(server);
    // A path relative to the local settings' folder.
    std::filesystem::copy_file(server.DataFolder() / "kvserver.crt",
                               FDir.filePath(QStringLiteral("server.crt")).toStdString());
    Write("SERVER", "TrustedCertificate", "server.crt");

    std::vector<std::string> unexpected;
    EXPECT_EQ(StartOnce({LogIn(server)}, unexpected), TClientStartup::TResult::Started);
    EXPECT_EQ(unexpected, std::vector<std::string>());
    EXPECT_FALSE(TDBSafeMemIniFile(IniFile()).SectionExists(Pins));

    UseServer(other);
    std::string refusal;
    EXPECT_EQ(
        StartOnce({LogIn(other), KsefWindowsTest::Key(QMessageBox::Ok, &refusal), CancelLogin}, unexpected),
        TClientStartup::TResult::Stopped);
    EXPECT_EQ(unexpected, std::vector<std::string>());
    EXPECT_EQ(refusal, "Certyfikat serwera nie jest zaufany albo nie odpowiada jego adresowi.");
    EXPECT_FALSE(TDBSafeMemIniFile(IniFile()).SectionExists(Pins));
}

} // namespace
