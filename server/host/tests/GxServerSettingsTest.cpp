/*
 * Checks how the server settings travel between kvserver.ini and the object, with real files in
 * the temporary folder. The fixture gives each test its own path and raw access to the text, so a
 * test can write a file by hand, load it, save it and look at the bytes. The cases cover the
 * defaults, the reading and repair of values, sections that the settings do not own, and a full
 * round trip. They call LoadFromFile directly, without the range check that the server makes
 * first.
 */
#include "server/host/GxServerSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Velmoserver;

namespace {

class ServerSettingsFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process number and the test's name keep tests that run at the same time, in one
        // process or several, off each other's file.
        FPath = std::filesystem::temp_directory_path() /
                ("kv-settings-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    }
    void TearDown() override { std::filesystem::remove(FPath); }

    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next load; earlier content is replaced.
    void Write(const std::string& text) const { std::ofstream(FPath, std::ios::binary) << text; }
    std::string Read() const
    {
        std::ifstream file(FPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path FPath;
};

} // namespace

TEST_F(ServerSettingsFile, AnAbsentFileGivesTheDefaultsAndTheSaveWritesThemAll)
{
    TGxServerSettings settings;
    settings.LoadFromFile(FPath);
    EXPECT_EQ(settings.Port, 4501);
    EXPECT_FALSE(settings.UseSSL);
    EXPECT_TRUE(settings.EnableProtocolLog && settings.LogRequestsOnError && settings.LogQueriesOnError);
    EXPECT_TRUE(settings.EnableRegonSearch && settings.EnableViesSearch && settings.EnableVatRegisterSearch &&
                settings.EnableCurrencySearch);
    EXPECT_FALSE(settings.KsefConfigure);
    EXPECT_EQ(settings.KsefMode, 2);
    // The base class keeps its own default of 80, so 4501 above comes from the constructor of
    // TGxServerSettings.
    EXPECT_EQ(TVelmoServerSettings().Port, 80);

    settings.SaveToFile(FPath);
    const std::string text = Read();
    // The section before this one holds a creation time that differs at each run, so the exact
    // comparison starts at [HTTPSERVER]. If that heading is missing, substr throws and the test
    // fails.
    const std::string body = text.substr(text.find("\n\n[HTTPSERVER]"));
    EXPECT_TRUE(text.starts_with("[HEAD]\nCreationDateTime=")) << text;
    EXPECT_NE(text.find("\nRegistersTrustedCertificatesFile=\n\n[HTTPSERVER]"), std::string::npos) << text;
    // Pins the order of sections and keys as well as each default; a key added to the settings, or
    // a changed default, has to be entered here too.
    EXPECT_EQ(
        body,
        "\n\n[HTTPSERVER]\nPort=4501\nUseSSL=0\nListenAddress=\nSSLCertificateFile=kvserver.crt\nSSLPrivateKeyFile=kvserver.key\n"
        "MaxConnections=10000\nMaxConnectionsPerAddress=300\nMaxReplyMB=128\n\n"
        "[LOGS]\nEnableProtocolLog=1\nLogRequestsOnError=1\nLogQueriesOnError=1\nMaxDumpSizeKB=256\n"
        "MaxDumpFolderSizeMB=100\nMaxProtocolLogMB=16\nMaxLoggedErrorsPerAddress=120\nMinFreeDiskMB=64\n\n"
        "[REGON]\nEnableRegonSearch=1\n"
        "ServiceUrl=https://wyszukiwarkaregon.stat.gov.pl/wsBIR/UslugaBIRzewnPubl.svc\nUserKey=\n\n"
        "[VIES]\nEnableViesSearch=1\n"
        "ServiceUrl=https://ec.europa.eu/taxation_customs/vies/services/checkVatService\n"
        "TestServiceUrl=https://ec.europa.eu/taxation_customs/vies/services/checkVatTestService\n\n"
        "[VATREGISTER]\nEnableVatRegisterSearch=1\nApiUrl=https://wl-api.mf.gov.pl/\n\n"
        "[NBP]\nEnableCurrencySearch=1\nApiUrl=https://api.nbp.pl/\n"
        "RateFilesUrl=https://static.nbp.pl/dane/kursy/xml/\n\n"
        "[KSEF]\nKsefConfigure=0\nKsefMode=2\nKsefAccessCerFilePath=\nKsefAccessKeyFilePath=\n"
        "KsefOfflineCerFilePath=\nKsefOfflineKeyFilePath=\nKsefDemoAccessCerFilePath=\n"
        "KsefDemoAccessKeyFilePath=\nKsefDemoOfflineCerFilePath=\nKsefDemoOfflineKeyFilePath=\n\n"
        "[DESIGNERIMAGES]\nMaxImageKB=2048\nMaxImagesPerUserMB=16\n\n"
        "[ADMINISTRATOR]\nInitialPassword=admin\n");
    // The mask keeps only the rights of group and others, which must all be off; the owner's own
    // rights are not looked at.
    EXPECT_EQ(std::filesystem::status(FPath).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(ServerSettingsFile, ReadsValuesAndRepairsTheKsefMode)
{
    struct Case
    {
        const char* mode;
        int expected;
    };
    // Since 2 is also the default, "3" is the case that proves the key is read at all; "1", a word
    // and an empty value all end as 2.
    for (const Case c : {Case{"3", 3}, Case{"2", 2}, Case{"1", 2}, Case{"abc", 2}, Case{"", 2}}) {
        SCOPED_TRACE(c.mode);
        // The values are untidy on purpose: UseSSL=5 must count as on, blanks surround the address
        // and the certificate name, and the KSeF path has blanks inside its quotes.
        Write(std::string("[HTTPSERVER]\nPort=8443\nUseSSL=5\nListenAddress= 127.0.0.1\nSSLCertificateFile=  "
                          "tls/c.pem  \nMaxConnections=50\nMaxConnectionsPerAddress=5\n"
                          "[DESIGNERIMAGES]\nMaxImageKB=64\nMaxImagesPerUserMB=3\n"
                          "[LOGS]\nLogQueriesOnError=0\n[VIES]\nEnableViesSearch=0\n[KSEF]\nKsefMode=") +
              c.mode +
              "\nKsefAccessCerFilePath=\"  /etc/kv/a.cer \"\n[ADMINISTRATOR]\nInitialPassword=s3cret x\n");
        // A new object for each case, so no value is carried over from the case before.
        TGxServerSettings settings;
        settings.LoadFromFile(FPath);
        EXPECT_EQ(settings.KsefMode, c.expected);
        EXPECT_EQ(settings.Port, 8443);
        EXPECT_TRUE(settings.UseSSL);
        EXPECT_EQ(settings.SSLCertificateFile, "tls/c.pem");
        EXPECT_EQ(settings.ListenAddress, "127.0.0.1");
        EXPECT_FALSE(settings.LogQueriesOnError);
        // This key is not in the file: it keeps its default although its neighbour in [LOGS] was
        // switched off.
        EXPECT_TRUE(settings.LogRequestsOnError);
        EXPECT_FALSE(settings.EnableViesSearch);
        // The quotes go first and the blanks inside them next; the blank within the password below
        // stays.
        EXPECT_EQ(settings.KsefAccessCerFilePath, "/etc/kv/a.cer");
        EXPECT_EQ(settings.InitialAdminPassword, "s3cret x");
        EXPECT_EQ(settings.MaxConnections, 50);
        EXPECT_EQ(settings.MaxConnectionsPerAddress, 5);
        EXPECT_EQ(settings.MaxDesignerImageKB, 64);
        EXPECT_EQ(settings.MaxDesignerImagesPerUserMB, 3);
    }
}

TEST_F(ServerSettingsFile, SavingKeepsTheBackupSchedule)
{
    // The defaults written in the first test have no [AUTOBACKUP], so this section survives only
    // if saving keeps what it does not know. Port 9000 differs from the default 4501, which shows
    // that the loaded value is the one written back.
    Write("[AUTOBACKUP]\nCount=1\nEvent0=weekly\n[HTTPSERVER]\nPort=9000\n");
    TGxServerSettings settings;
    settings.LoadFromFile(FPath);
    settings.SaveToFile(FPath);
    const std::string text = Read();
    EXPECT_NE(text.find("[AUTOBACKUP]\nCount=1\nEvent0=weekly\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Port=9000\n"), std::string::npos) << text;
}

TEST_F(ServerSettingsFile, ReadsTheRegisterAddressesAndTheUserKeyTrimmed)
{
    // ServiceUrl and ApiUrl each occur in two sections, so every address has its own port or path:
    // a value taken from the wrong section would not match.
    Write("[HEAD]\nRegistersTrustedCertificatesFile= /etc/kv/ca.pem \n[REGON]\nServiceUrl=http://127.0.0.1:81/bir\n"
          "UserKey=  k3y  \n[VIES]\nServiceUrl=http://127.0.0.1:82/v\nTestServiceUrl=http://127.0.0.1:82/t\n"
          "[VATREGISTER]\nApiUrl=http://127.0.0.1:83/\n[NBP]\nApiUrl=http://127.0.0.1:84/\n"
          "RateFilesUrl=http://127.0.0.1:84/xml/\n");
    TGxServerSettings settings;
    settings.LoadFromFile(FPath);
    const Registers::TRegisterSettings& registers = settings.Registers;
    EXPECT_EQ(registers.TrustedCertificatesFile, "/etc/kv/ca.pem");
    EXPECT_EQ(registers.RegonUrl, "http://127.0.0.1:81/bir");
    EXPECT_EQ(registers.RegonUserKey, "k3y");
    EXPECT_EQ(registers.ViesUrl, "http://127.0.0.1:82/v");
    EXPECT_EQ(registers.ViesTestUrl, "http://127.0.0.1:82/t");
    EXPECT_EQ(registers.VatRegisterUrl, "http://127.0.0.1:83/");
    EXPECT_EQ(registers.NbpApiUrl, "http://127.0.0.1:84/");
    EXPECT_EQ(registers.NbpRateFilesUrl, "http://127.0.0.1:84/xml/");

    settings.SaveToFile(FPath);
    // A second object reads the saved file, so the values compared come from the disk and not from
    // the first object's memory.
    TGxServerSettings again;
    again.LoadFromFile(FPath);
    EXPECT_EQ(again.Registers.RegonUserKey, "k3y");
    EXPECT_EQ(again.Registers.NbpRateFilesUrl, "http://127.0.0.1:84/xml/");
    EXPECT_EQ(again.Registers.TrustedCertificatesFile, "/etc/kv/ca.pem");
}
