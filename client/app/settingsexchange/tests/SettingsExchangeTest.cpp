// The settings exchange: what the kvserver program stores and gives back, the refusal of a damaged
// or failed load without a trace in the live settings, the Retry and Cancel of the start-up's load,
// the user's scope in the saved packet, the local INI file, and the templates' pictures and the
// signing certificate that one client stores and another one finds in its folders after a load.
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/printouts/images/DesignerImages.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/connection/business/LocalSettings.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/PacketSettings.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/server/KvServerRunner.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Companysettings::TMySettings;
using Velmocommons::TSettingsExchange;

// Answers each retry question from a queue and keeps the texts it is given, so a test can check
// both the wording and the number of questions.
class TScriptedExchangePrompt : public Velmocommons::TSettingsExchangePrompt
{
public:
    // The answers in the order they are handed out. Once they run out the answer is false, so a
    // load that keeps failing stops asking.
    std::deque<bool> retries;
    std::vector<std::string> asked, warnings;

    bool AskRetry(const std::string& message) override
    {
        asked.push_back(message);
        // The emptiness test must come first, since front() on an empty deque is undefined. With
        // {true, false} the calls answer true, false, and then false for good.
        const bool retry = !retries.empty() && retries.front();
        if (!retries.empty()) {
            retries.pop_front();
        }
        return retry;
    }
    void Warn(const std::string& message) override { warnings.push_back(message); }
};

// A connection whose every request fails as a failure reply does.
class TFailingConnection : public ClientTest::TRecordingServerConnection
{
public:
    // The message thrown here is what the tests look for again, unchanged in a load's error and
    // embedded in a failed save's warning.
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        requests.push_back(request);
        throw Datacore::EDatabaseError(102, "Nie można pobrać ustawień.");
    }
};

// Wraps INI text with the packet's own writer, so a test can put a damaged INI text inside a
// well-formed envelope.
std::string PacketOf(const std::string& standard)
{
    Companysettings::TSettingsPacket packet;
    packet.Standard = standard;
    return Companysettings::PacketText(packet);
}

// Turns a packet's text into the list of lines that a scripted reply consists of. "a\r\nb\r\n"
// gives {"a", "b"}: start moves from 0 to 3 to 6, which is the size, so the closing line end adds
// no empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The value of a request's field; nothing when it has none.
std::optional<std::string> Field(const Datacore::TRequest& request, std::string_view name)
{
    for (const auto& [field, value] : request.Fields()) {
        if (field == name) {
            return value;
        }
    }
    // Nothing is unequal to whatever text a test expects, so a missing field fails the comparison
    // and is not mistaken for an empty one.
    return std::nullopt;
}

// Holds what outlives a single exchange: the live settings, the prompt and the test's folder. The
// exchanges work on these members directly, so a test sees the effect of a load or a warning here.
class SettingsExchangeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The messages come from the Polish interface shell; no language is registered yet.
        Velmocommons::InitGUITransl();
        // Both language lists are reached through global functions, so whatever was registered
        // earlier in the same process has to be emptied first.
        Velmocommons::GUILanguages().Clear();
        Velmocommons::DocLanguages().Clear();
        // The tests compare whole Polish sentences. Without these texts they would fail for a
        // misleading reason, so the set-up stops here instead.
        ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20102, 10002}));
        FFolder = TestSupport::FreshTestFolder("settingsexchange");
        // The header's time stamp would make two texts of the same settings differ across a second.
        live.SetIncludeHeader(false);
    }
    // GoogleTest calls this after a failed ASSERT as well, so a broken test does not leave its
    // files behind.
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // An exchange over the connection with the live settings, its local file in the test's folder.
    std::unique_ptr<TSettingsExchange> Exchange(Clientcommons::TServerConnection& connection)
    {
        // Each call makes a new exchange that lives only as long as the caller's expression. Two
        // successive calls therefore share just the fixture's members, the connection and the
        // files on disk.
        auto exchange = std::make_unique<TSettingsExchange>(connection, live);
        exchange->SetPrompt(&prompt);
        exchange->SetLocalIniFile(FFolder / "kvclient.ini");
        exchange->SetFilesFolder(FFolder / "files");
        return exchange;
    }

    std::filesystem::path FFolder;
    TMySettings live;
    TScriptedExchangePrompt prompt;
};

// Runs the exchange against a real kvserver process. The server belongs to the fixture, so each
// test starts its own and logs in to a new database as admin.
class SettingsExchangeOverKvServer : public SettingsExchangeTest
{
protected:
    void SetUp() override
    {
        // The base part goes first: it prepares the messages and the folder that the exchanges
        // use.
        SettingsExchangeTest::SetUp();
        ASSERT_GT(FServer.Port(), 0) << "kvserver did not come up";
        Clientcommons::TClientConnection& connection = FConnection;
        connection.Client().Settings().Host = "127.0.0.1";
        connection.Client().Settings().Port = FServer.Port();
        connection.Client().SetLoginPrompt(&FLoginPrompt);
        // The password must match InitialPassword in the server's INI text below. The prompt's
        // answers are queued before Login, which takes them from there.
        FLoginPrompt.logins.push_back({"admin", "adminPass1"});
        // The new database's first login changes the initial password.
        FLoginPrompt.newPasswords.push_back({"adminPass2", "adminPass2"});
        connection.Client().Login(false);
        // Confirms that the change of password went through, so the tests start with an ordinary
        // session.
        ASSERT_FALSE(connection.Client().PasswordExpired());
    }

    // Members are destroyed in reverse order, so the connection goes first, then the prompt it
    // points to, and the server last. GoogleTest sets the current test before it constructs the
    // fixture, so its name is available here.
    KvServerTest::TKvServerRunner FServer{KVSERVER_PATH,
                                          testing::UnitTest::GetInstance()->current_test_info()->name(),
                                          "[ADMINISTRATOR]\nInitialPassword=adminPass1\n"};
    ConnectionTest::TScriptedLoginPrompt FLoginPrompt;
    Clientcommons::TClientConnection FConnection;
};

// Saves through one exchange and reads through another into fresh settings, so the value can only
// have come back from the server.
TEST_F(SettingsExchangeOverKvServer, TheViewStoredAsTheUsersOwnIsReadBackAndTheCompanysTemplateKeepsItsOwn)
{
    live.View = 1;
    std::string error;
    ASSERT_TRUE(Exchange(FConnection)->SaveCustomSettings(error)) << error;

    TMySettings loaded;
    TSettingsExchange again(FConnection, loaded);
    // This exchange gets neither a prompt nor a local file: LoadGlobalSettings hands its error
    // back through the argument.
    again.SetFilesFolder(FFolder / "files");
    ASSERT_TRUE(again.LoadGlobalSettings(error)) << error;
    EXPECT_EQ(loaded.View, 1u);
    // The company's template is read separately and still has View 0, which shows that the user's
    // 1 was stored for him alone.
    TMySettings company;
    again.LoadGlobalSettingsInto(company);
    EXPECT_EQ(company.View, 0u);
}

TEST_F(SettingsExchangeOverKvServer, TheReportFormatsAreSavedWithTheUsersSettingsAndBackAfterALoad)
{
    // A reference to the formats shared by the whole process, not a copy: the save picks the
    // changes up from there and the load puts them back there.
    Clientcommons::TReportFormats& formats = Clientcommons::ReportFormats();
    formats.SalesRegister.FontSize = 12;
    formats.Lists.MarginLeft = 15;
    std::string error;
    ASSERT_TRUE(Exchange(FConnection)->SaveCustomSettings(error)) << error;
    // The save also carries the formats over into the live settings: the 12 set on SalesRegister
    // turns up in SalesReportFontSize.
    EXPECT_EQ(live.SalesReportFontSize, 12);

    // Back to the defaults before the load; otherwise 12 and 15 would still be in the shared
    // object and the checks would prove nothing.
    formats = Clientcommons::DefaultReportFormats();
    TMySettings loaded;
    TSettingsExchange again(FConnection, loaded);
    again.SetFilesFolder(FFolder / "files");
    ASSERT_TRUE(again.LoadGlobalSettings(error)) << error;
    // Copied, and the shared object reset, before the checks, so that tests run later in this
    // process find the defaults again.
    const Clientcommons::TReportFormats read = formats;
    formats = Clientcommons::DefaultReportFormats();
    EXPECT_EQ(read.SalesRegister.FontSize, 12);
    EXPECT_EQ(read.Lists.MarginLeft, 15);
    // Values that were not changed come back as the defaults, so the load does not spread one
    // report's format to another.
    EXPECT_EQ(read.Lists.FontSize, 9);
    EXPECT_EQ(read.StockTaking, Clientcommons::DefaultReportFormats().StockTaking);
}

TEST_F(SettingsExchangeOverKvServer, TheCompanysTemplateStoredIsReadBack)
{
    TMySettings company;
    // Quotes and an ampersand have a meaning of their own in XML, and the Polish letters take more
    // than one byte in UTF-8; all of them must survive the trip through the packet.
    company.SellerName = "Firma \"Łąka\" & syn";
    Exchange(FConnection)->SaveGlobalSettings(company);
    TMySettings loaded;
    Exchange(FConnection)->LoadGlobalSettingsInto(loaded);
    EXPECT_EQ(loaded.SellerName, company.SellerName);
}

TEST_F(SettingsExchangeOverKvServer, ALogoAndACertificateStoredByOneClientReachAnotherAtItsLoad)
{
    const std::filesystem::path chosen = FFolder / "chosen";
    std::filesystem::create_directories(chosen);
    // One mebibyte, 1024 * 1024 bytes, and the certificate below has 100 * 1024. Both are compared
    // whole after the download, so a truncated transfer would show.
    const std::string logoBytes(1048576, 'L');
    std::ofstream(chosen / "logo.png", std::ios::binary) << logoBytes;
    std::ofstream(chosen / "firma.p12", std::ios::binary) << std::string(102400, 'C');
    TMySettings company;
    // Stays usable to the end of the test because company is only saved, never loaded; a load
    // would replace the item it refers to.
    Docoutput::TDocumentImage& logo = company.InvoiceTemplate().FindItem(Docoutput::diLogo)->Image;
    logo.Path = (chosen / "logo.png").string();
    company.CertificateFile = (chosen / "firma.p12").string();
    Exchange(FConnection)->SaveGlobalSettings(company);
    // The save writes the digest back into the image. It must not be empty, or the comparison with
    // the second client's copy would pass on two empty texts.
    ASSERT_FALSE(logo.ControlSum.empty()) << "the server's digest";
    // The save also replaces the chosen path: the settings now point to the copy in the client's
    // own folder, under a fixed name instead of firma.p12.
    EXPECT_EQ(company.CertificateFile, (FFolder / "files" / "Cert" / "Global" / "pdf.cert").string());

    // The second client: another folder, the company's template loaded.
    const std::filesystem::path other = FFolder / "other";
    // The live settings only serve to construct this exchange; what it loads goes into the
    // separate object below.
    TSettingsExchange second(FConnection, live);
    second.SetFilesFolder(other);
    TMySettings loaded;
    second.LoadGlobalSettingsInto(loaded);
    const std::filesystem::path pictures = other / "Images" / "Global";
    // Kept by value: every load makes the templates' items anew.
    const Docoutput::TDocumentImage copy = loaded.InvoiceTemplate().FindItem(Docoutput::diLogo)->Image;
    // Only the folder is checked, not the file's name. The test stops on a mismatch, because the
    // steps below overwrite files at this path.
    ASSERT_EQ(std::filesystem::path(copy.Path).parent_path(), pictures);
    EXPECT_EQ(copy.ControlSum, logo.ControlSum);
    EXPECT_EQ(TestSupport::ReadFile(copy.Path), logoBytes);
    // The digest lies beside the picture under the same name with the extension .md5, as one line
    // ended by a newline.
    std::filesystem::path digest = copy.Path;
    digest.replace_extension(".md5");
    EXPECT_EQ(TestSupport::ReadFile(digest.string()), logo.ControlSum + "\n");
    EXPECT_EQ(loaded.CertificateFile, (other / "Cert" / "Global" / "pdf.cert").string());
    EXPECT_EQ(TestSupport::ReadFile(loaded.CertificateFile), std::string(102400, 'C'));

    // A copy whose digest differs is downloaded again; one the server no longer lists goes.
    std::ofstream(copy.Path, std::ios::binary) << "zepsute";
    // The digest file is spoiled along with the picture, so neither of them agrees with the server
    // any more.
    std::ofstream(digest, std::ios::binary) << "inny\n";
    std::ofstream(pictures / "stare.img", std::ios::binary) << "stare";
    second.LoadGlobalSettingsInto(loaded);
    EXPECT_EQ(TestSupport::ReadFile(copy.Path), logoBytes);
    EXPECT_FALSE(std::filesystem::exists(pictures / "stare.img"));

    // Removed by the first client: deleted on the server, so the second client's copy goes.
    logo.Deleted = true;
    // The two removals are expressed differently: a picture by its Deleted flag, the certificate
    // by an empty file name. The save that follows passes both on.
    company.CertificateFile.clear();
    Exchange(FConnection)->SaveGlobalSettings(company);
    // After the save the deleted image has no path left either, so the first client does not keep
    // pointing to its file.
    EXPECT_TRUE(logo.Path.empty());
    second.LoadGlobalSettingsInto(loaded);
    // The folder itself stays, as is_empty would throw for a missing one, but the picture and its
    // digest file are both gone.
    EXPECT_TRUE(std::filesystem::is_empty(pictures));
    EXPECT_TRUE(loaded.InvoiceTemplate().FindItem(Docoutput::diLogo)->Image.Path.empty());
    EXPECT_EQ(loaded.CertificateFile, "");
    EXPECT_FALSE(std::filesystem::exists(other / "Cert" / "Global" / "pdf.cert"));
}

// The company's logo reaches the user through his own load. The copy then belongs under
// Images/User with his login name, not under Images/Global, where a load of the template puts it.
TEST_F(SettingsExchangeOverKvServer, TheUsersLoadCopiesThePicturesHisScopeSeesIntoHisOwnFolder)
{
    const std::filesystem::path chosen = FFolder / "chosen";
    std::filesystem::create_directories(chosen);
    std::ofstream(chosen / "stopka.png", std::ios::binary) << "stopka";
    TMySettings company;
    company.InvoiceTemplate().FindItem(Docoutput::diLogo)->Image.Path = (chosen / "stopka.png").string();
    Exchange(FConnection)->SaveGlobalSettings(company);
    std::string error;
    ASSERT_TRUE(Exchange(FConnection)->LoadGlobalSettings(error)) << error;
    // Taken only after the load, which makes the templates' items anew; a reference from before it
    // would dangle.
    const Docoutput::TDocumentImage& copy = live.InvoiceTemplate().FindItem(Docoutput::diLogo)->Image;
    EXPECT_EQ(std::filesystem::path(copy.Path).parent_path(), FFolder / "files" / "Images" / "User" / "admin");
    EXPECT_EQ(TestSupport::ReadFile(copy.Path), "stopka");
}

TEST_F(SettingsExchangeTest, ADamagedOrFailedLoadIsAnErrorAndLeavesTheSettingsExactlyAsTheyWere)
{
    live.SellerName = "kept";
    // The whole settings as text, so a change to any value written there is noticed, not just one
    // to SellerName.
    const std::string before = live.AsString();
    // Three kinds of damage: an empty reply, an envelope that breaks off after two lines, and a
    // complete packet whose INI text has an unclosed section bracket.
    const std::vector<std::vector<std::string>> replies = {
        {},
        {"<settings>", "<standard>"},
        Lines(PacketOf("[GENERAL\r\nView=1\r\n")),
    };
    for (const std::vector<std::string>& reply : replies) {
        ClientTest::TRecordingServerConnection connection;
        connection.replies.push_back(reply);
        std::string error;
        EXPECT_FALSE(Exchange(connection)->LoadGlobalSettings(error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(live.AsString(), before);
        // A single request shows that LoadGlobalSettings does not try again by itself; repeating
        // is left to LoadSettingsOrCancel.
        ASSERT_EQ(connection.requests.size(), 1u);
        EXPECT_EQ(Field(connection.requests[0], "action"), "51");
        EXPECT_EQ(Field(connection.requests[0], "exaction"), "33");
    }
    TFailingConnection failing;
    std::string error;
    EXPECT_FALSE(Exchange(failing)->LoadGlobalSettings(error));
    EXPECT_EQ(error, "Nie można pobrać ustawień.");
    EXPECT_EQ(live.AsString(), before);
    // LoadGlobalSettingsInto has no error argument and throws instead. The type tells the causes
    // apart: EDatabaseError for a refused request, EConvertError for a reply that is no packet.
    EXPECT_THROW(Exchange(failing)->LoadGlobalSettingsInto(live), Datacore::EDatabaseError);
    ClientTest::TRecordingServerConnection damaged;
    damaged.replies.push_back({"not a packet"});
    EXPECT_THROW(Exchange(damaged)->LoadGlobalSettingsInto(live), Velmocommons::EConvertError);
    EXPECT_EQ(live.AsString(), before);
}

// The first reply is damaged in each case, so the user is asked at least once; his answers decide
// what follows.
TEST_F(SettingsExchangeTest, TheStartUpsLoadAsksAgainUntilItLoadsOrTheUserGivesUp)
{
    struct TCase
    {
        std::deque<bool> retries;
        bool loaded;
        std::size_t asked;
    };
    // With {true} the second request gets a good packet after one question. With {true, false} the
    // second load fails as well, so a second question is asked and the false ends it.
    const TCase cases[] = {{{true}, true, 1}, {{false}, false, 1}, {{true, false}, false, 2}};
    for (const TCase& c : cases) {
        ClientTest::TRecordingServerConnection connection;
        connection.replies.push_back({"damaged"});
        if (c.loaded) {
            connection.replies.push_back(Lines(PacketOf("[GENERAL]\r\nView=1\r\n")));
        }
        // Clears the questions recorded by the previous case, which would otherwise be counted
        // again.
        prompt = {};
        prompt.retries = c.retries;
        // Starts from 0 so that the 1 in the good packet shows whether the settings were really
        // replaced.
        live.View = 0;
        EXPECT_EQ(Exchange(connection)->LoadSettingsOrCancel(), c.loaded);
        ASSERT_EQ(prompt.asked.size(), c.asked);
        EXPECT_EQ(prompt.asked[0], "Nie można pobrać ustawień użytkownika. Komunikat błędu: Pakiet ustawień "
                                   "otrzymany z serwera jest uszkodzony.");
        EXPECT_EQ(live.View, c.loaded ? 1u : 0u);
    }
}

TEST_F(SettingsExchangeTest, TheSavedPacketHoldsTheGroupsOfTheUsersScope)
{
    struct TCase
    {
        std::int32_t scope;
        bool seller;
    };
    for (const TCase c : {TCase{0, false}, TCase{0x80, true}}) {
        ClientTest::TRecordingServerConnection connection;
        // The scope belongs to the logged-in user, so the connection needs one before the save.
        connection.user = Clientcommons::TSessionUser{};
        connection.user->SettingsScope = c.scope;
        std::string error;
        ASSERT_TRUE(Exchange(connection)->SaveCustomSettings(error)) << error;
        ASSERT_EQ(connection.requests.size(), 1u);
        EXPECT_EQ(Field(connection.requests[0], "exaction"), "34");
        Companysettings::TSettingsPacket sent;
        ASSERT_TRUE(sent.LoadFromXml(Field(connection.requests[0], "settings").value_or("")));
        // This section is sent with either scope, so its presence shows that the packet is filled
        // even when the seller is left out.
        EXPECT_NE(sent.Standard.find("[HINTS]"), std::string::npos);
        // Compares two truth values, so the section must be there with scope 0x80 and must be
        // absent with scope 0.
        EXPECT_EQ(sent.Standard.find("[DEFAULT_SELLER]") != std::string::npos, c.seller);
    }
}

// The flag silences only the message box: both calls return false, so the caller still learns of
// the failure.
TEST_F(SettingsExchangeTest, AFailedSaveWarnsUnlessQuiet)
{
    TFailingConnection failing;
    EXPECT_FALSE(Exchange(failing)->SaveCustomSettings(true));
    EXPECT_TRUE(prompt.warnings.empty());
    EXPECT_FALSE(Exchange(failing)->SaveCustomSettings(false));
    ASSERT_EQ(prompt.warnings.size(), 1u);
    // The two full stops are expected: the server's message ends with one and the warning's
    // sentence adds its own after it.
    EXPECT_NE(prompt.warnings[0].find(
                  "Nie można zapisać osobistych ustawień użytkownika; komunikat błędu: Nie można "
                  "pobrać ustawień.."),
              std::string::npos)
        << prompt.warnings[0];    EXPECT_TRUE(prompt.warnings[0].ends_with(
        ". Jeśli wprowadziłeś zmiany w ustawieniach, mogą one zostać utracone z chwilą zamknięcia programu."))
        << prompt.warnings[0];
}

TEST_F(SettingsExchangeTest, TheLocalFileKeepsTheAddressThatWasUsedAndTheFiscalDevice)
{
    ClientTest::TRecordingServerConnection connection;
    // Both values are set before the save and changed before the load, which then shows which of
    // them the local file gives back.
    live.FiscalPaymentMode = 4;
    live.View = 1;
    Network::TConnectionSettings used;
    used.Host = "kv.example.com";
    used.Port = 4600;
    used.UseSSL = true;
    ASSERT_TRUE(Exchange(connection)->SaveLocalSettings(used, false));
    EXPECT_TRUE(prompt.warnings.empty());

    // Reads the file without the exchange, so a mistake made alike in its saving and its loading
    // could not go unnoticed. The host is kept there as Path.
    Network::TLocalSettings file;
    file.LoadFromFile(FFolder / "kvclient.ini");
    EXPECT_EQ(file.Path(), "kv.example.com");
    EXPECT_EQ(file.Port(), 4600);
    EXPECT_TRUE(file.UseSSL());
    Network::TConnectionSettings read;
    ASSERT_TRUE(Exchange(connection)->LoadConnectionSettings(read));
    EXPECT_EQ(read.Host, "kv.example.com");
    EXPECT_EQ(read.Port, 4600);
    EXPECT_TRUE(read.UseSSL);
    // Only the fiscal device is the machine's own.
    live.FiscalPaymentMode = 1;
    live.View = 0;
    // The payment mode returns from 1 to the saved 4, while View keeps the 0 set just above
    // although it was 1 at the save.
    ASSERT_TRUE(Exchange(connection)->LoadLocalSettings());
    EXPECT_EQ(live.FiscalPaymentMode, 4u);
    EXPECT_EQ(live.View, 0u);
}

TEST_F(SettingsExchangeTest, TheStartReadsTheConnectionsSecurityFromTheLocalFile)
{
    ClientTest::TRecordingServerConnection recording;
    TestSupport::WriteFile(
        FFolder / "kvclient.ini",
        "[SERVER]\r\nPath=kv.example.com\r\nPort=4600\r\nUseSSL=0\r\nTrustedCertificate=certs/kv.pem\r\n"
        "AllowPlainTextPassword=1\r\n[TRUSTEDCERTIFICATES]\r\nkv.example.com:4600=AA:BB\r\n");
    Clientcommons::TClientConnection connection;
    ASSERT_TRUE(Exchange(recording)->LoadConnectionSettings(connection.Client().Settings()));
    // A reference to the connection's own settings, so the second load further down shows through
    // it without being fetched again.
    const Network::TConnectionSettings& read = connection.Client().Settings();
    // The relative path in the file is resolved against the folder of the INI file, not the
    // working directory.
    EXPECT_EQ(read.Transport.TrustedCertificateFile, FFolder / "certs" / "kv.pem");
    EXPECT_TRUE(read.AllowPlainTextPassword);
    // The permission lets the password go over plain HTTP to another machine.
    EXPECT_TRUE(connection.MaySendPassword());
    EXPECT_EQ(read.CertificatePins.Find("kv.example.com", 4600), "AA:BB");

    // A certificate trusted later is kept in the same file, beside what was there.
    connection.Client().Settings().CertificatePins.Keep("kv.example.com", 4601, "CC:DD");
    // Each check opens the file anew, which proves that Keep wrote to the disk at once and did not
    // drop the entry for port 4600.
    EXPECT_EQ(Network::TCertificatePins(FFolder / "kvclient.ini").Find("kv.example.com", 4601), "CC:DD");
    EXPECT_EQ(Network::TCertificatePins(FFolder / "kvclient.ini").Find("kv.example.com", 4600), "AA:BB");

    // Without the keys: no certificate file, no plain-text password.
    TestSupport::WriteFile(FFolder / "kvclient.ini",
                           "[SERVER]\r\nPath=kv.example.com\r\nPort=4600\r\nUseSSL=0\r\n");
    // Loads into the same object that the first file filled, so the checks below show that a
    // missing key resets the old value and does not leave it standing.
    ASSERT_TRUE(Exchange(recording)->LoadConnectionSettings(connection.Client().Settings()));
    EXPECT_TRUE(read.Transport.TrustedCertificateFile.empty());
    EXPECT_FALSE(read.AllowPlainTextPassword);
    EXPECT_FALSE(connection.MaySendPassword());
    EXPECT_EQ(read.CertificatePins.Find("kv.example.com", 4600), "");
}

TEST_F(SettingsExchangeTest, AnUnreadableOrUnwritableLocalFileWarnsNamingTheFile)
{
    ClientTest::TRecordingServerConnection connection;
    // An unclosed section bracket makes the file unreadable, although it exists and can be opened.
    TestSupport::WriteFile(FFolder / "kvclient.ini", "[SERVER\r\nPort=1\r\n");
    live.View = 1;
    const std::string before = live.AsString();
    EXPECT_FALSE(Exchange(connection)->LoadLocalSettings());
    EXPECT_EQ(live.AsString(), before);
    Network::TConnectionSettings kept;
    kept.Host = "kept";
    // Settings the caller already had are left alone when the file cannot be read.
    EXPECT_FALSE(Exchange(connection)->LoadConnectionSettings(kept));
    EXPECT_EQ(kept.Host, "kept");
    // The two failed loads give one warning between them, not one each.
    ASSERT_EQ(prompt.warnings.size(), 1u);
    EXPECT_TRUE(prompt.warnings[0].starts_with("Nie można odczytać lokalnych ustawień komputera (plik " +
                                                Velmocommons::MyApp().IniFile() + "); komunikat błędu: "))
        << prompt.warnings[0];
    EXPECT_TRUE(prompt.warnings[0].ends_with(". Zastosowane zostaną ustawienia domyślne.")) << prompt.warnings[0];

    // A folder under the file's name makes writing fail whatever rights the test runs with. The
    // file has to go first, as the folder could not be created over it.
    std::filesystem::remove(FFolder / "kvclient.ini");
    std::filesystem::create_directory(FFolder / "kvclient.ini");
    // Quiet: the failure is only returned, and the count of warnings stays at 1 until the next
    // call.
    EXPECT_FALSE(Exchange(connection)->SaveLocalSettings({}, true));
    EXPECT_EQ(prompt.warnings.size(), 1u);
    EXPECT_FALSE(Exchange(connection)->SaveLocalSettings({}, false));
    ASSERT_EQ(prompt.warnings.size(), 2u);
    EXPECT_TRUE(prompt.warnings[1].starts_with("Nie można zapisać lokalnych ustawień komputera (plik " +
                                                Velmocommons::MyApp().IniFile() + "); komunikat błędu: "))
        << prompt.warnings[1];
    EXPECT_TRUE(prompt.warnings[1].ends_with(
        ". Jeśli wprowadziłeś zmiany w ustawieniach, mogą one zostać utracone z chwilą zamknięcia programu."))
        << prompt.warnings[1];
}

TEST_F(SettingsExchangeTest, TheSettingsWarningsReadInPolishAsTheUserIsTold)
{
    struct TWarning
    {
        const char* Key;
        const char* Text;
    };
    // The patterns are compared raw, so the number and order of their %s count too: the save of
    // the user's settings takes just the message, the two local ones take the file and then the
    // message.
    const TWarning warnings[] = {
        {"ErrorSaveCustomSettings",
         "Nie można zapisać osobistych ustawień użytkownika; komunikat błędu: %s. Jeśli wprowadziłeś zmiany w "
         "ustawieniach, mogą one zostać utracone z chwilą zamknięcia programu."},
        {"ErrorSaveLocalSettings",
         "Nie można zapisać lokalnych ustawień komputera (plik %s); komunikat błędu: %s. Jeśli wprowadziłeś zmiany w "
         "ustawieniach, mogą one zostać utracone z chwilą zamknięcia programu."},
        {"ErrorLoadLocalSettings",
         "Nie można odczytać lokalnych ustawień komputera (plik %s); komunikat błędu: %s. Zastosowane zostaną "
         "ustawienia domyślne."},
    };
    for (const TWarning& warning : warnings)
        EXPECT_EQ(Velmocommons::GTL_LngStr("ERRORS", warning.Key), warning.Text) << warning.Key;
}

} // namespace
