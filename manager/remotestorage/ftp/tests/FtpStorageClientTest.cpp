/*
 * Runs the storage client against a fake FTP server whose files lie in a local folder, so a test
 * can compare what the client reports with what is really stored. Each test starts the server
 * first, because the fixture reads its port and certificate file, then connects and works through
 * the client's public calls. The client's hooks stand in for the user: they answer the prompts,
 * abort a transfer or record keep-alive changes. Entry pointers belong to the client's directory
 * tree and last only until the next listing replaces them.
 */
#include "manager/remotestorage/ftp/FtpStorageClient.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ftp/FakeFtpServer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/ksef/TestCa.h"

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>

namespace {

using namespace Remotefilestorage;
using FtpTest::TFakeFtpServer;
using FtpTest::TFtpSecurity;

// Makes repeatable test data. The values step by 138 modulo 251 (0, 138, 25, ...) and repeat every
// 251 bytes, a length that does not line up with power-of-two buffers, so a lost or doubled block
// changes the content and not just the size.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919) % 251);
    }
    return bytes;
}

// A client with one account on the fake server and scripted prompts.
struct TFtpClientFixture
{
    // Sets up the active account to match the server's security mode. The hooks capture this, so a
    // fixture must stay where it was built and not be copied or moved. Tests change the account or
    // the scripted answers afterwards, before the call that uses them.
    explicit TFtpClientFixture(const TFakeFtpServer& server, TFtpSecurity security = TFtpSecurity::Plain)
    {
        TFtpAccount* account = static_cast<TFtpAccount*>(Client.GetAccounts()->AddNewAccount());
        Client.GetAccounts()->SetActive(account);
        account->Host = "127.0.0.1";
        account->Port = server.Port();
        account->Username = "kopie";
        account->UseTLS = security != TFtpSecurity::Plain;
        account->TLSMode = security == TFtpSecurity::ImplicitTls ? ftmImplicit : ftmExplicit;
        account->TrustedCertificateFile = server.RootCertificateFile().string();
        // Answers as a cancelled prompt. The account has a user name, so this matters only to a
        // test that clears it.
        Client.OnGetUserName = [](TFtpStorageClient&, std::string&) { return false; };
        // Counts the prompt before it decides on cancelling, so cancelled prompts are in
        // PasswordPrompts too.
        Client.OnGetPassword = [this](TFtpStorageClient&, std::string& password) {
            ++PasswordPrompts;
            password = Password;
            return !CancelPassword;
        };
        Client.OnGetDirectoryName = [this](TFtpStorageClient&, std::string& name) {
            name = DirectoryName;
            return true;
        };
    }

    TFtpAccount& Account() { return *Client.GetAccounts()->GetActiveFtpAccount(); }

    TFtpStorageClient Client;
    std::string Password = "hasło-ąę";
    bool CancelPassword = false;
    int PasswordPrompts = 0;
    std::string DirectoryName;
};

class FtpSecurity : public testing::TestWithParam<TFtpSecurity>
{
};

// Takes one archive through its whole life, once for each security mode. The content is checked on
// the server's disk after the store and again after the retrieve, so a fault in one direction
// cannot hide behind the same fault in the other.
TEST_P(FtpSecurity, StoresListsRetrievesAndDeletesAnArchive)
{
    TFakeFtpServer server(GetParam(), "kopie", "hasło-ąę");
    std::filesystem::create_directories(server.Root() / "backups");
    TFtpClientFixture fixture(server, GetParam());
    ASSERT_TRUE(fixture.Client.Connect());
    ASSERT_TRUE(fixture.Client.Refresh());
    TRemoteItem* backups = fixture.Client.Current->FindByName("backups");
    ASSERT_NE(backups, nullptr);
    ASSERT_TRUE(fixture.Client.ChangeDirectory(static_cast<TRemoteDirectory*>(backups)));

    const std::string archive = Bytes(300000);
    std::istringstream data(archive);
    TRemoteItem* stored = nullptr;
    fixture.Client.StoreDatabase(data, stored);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->IsDatabase());
    EXPECT_TRUE(static_cast<TFtpFile*>(stored)->StoredNow);
    EXPECT_EQ(TestSupport::ReadFile(server.Root() / "backups" / stored->Name), archive);

    // A listing frees the entries it replaces, the stored one too.
    const std::string name = stored->Name;
    ASSERT_TRUE(fixture.Client.Refresh());
    // The listed entry is a new object built from the server's answer, so its sizes show that
    // 300000 was read back and not merely remembered from the store.
    auto* listed = dynamic_cast<TFtpFile*>(fixture.Client.Current->FindByName(name));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->StoredSize, 300000);
    EXPECT_EQ(listed->ArchiveSize, 300000u);
    std::ostringstream retrieved;
    fixture.Client.Retrieve(listed, retrieved);
    EXPECT_EQ(retrieved.str(), archive);

    ASSERT_TRUE(fixture.Client.DeleteItem(listed));
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "backups" / listed->Name));
    EXPECT_TRUE(fixture.Client.Disconnect());
    EXPECT_FALSE(fixture.Client.IsConnected());
    // Disconnecting also empties the tree, so no entry pointer from the session may be used after
    // it.
    EXPECT_EQ(fixture.Client.GetRoot()->Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FtpSecurities, FtpSecurity,
                         testing::Values(TFtpSecurity::Plain, TFtpSecurity::ExplicitTls,
                                         TFtpSecurity::ImplicitTls));

// The setup is that of the explicit TLS run, which connects, except for the trusted root. The
// refusal can therefore only come from the certificate check, and it must leave no half-open
// connection behind.
TEST(FtpStorageClient, RefusesAServerThatAnotherCaSigned)
{
    TFakeFtpServer server(TFtpSecurity::ExplicitTls, "kopie", "hasło-ąę");
    TFtpClientFixture fixture(server, TFtpSecurity::ExplicitTls);
    const auto other = TestSupport::FreshTestFolder("ftp-ca") / "other.pem";
    KsefTest::TTestCa().WriteRootPem(other);
    fixture.Account().TrustedCertificateFile = other.string();
    EXPECT_THROW(fixture.Client.Connect(), EFtpError);
    EXPECT_FALSE(fixture.Client.IsConnected());
}

// A refused login is an error, while a cancelled prompt is an ordinary false without an exception.
TEST(FtpStorageClient, AWrongPasswordRaisesAndACancelledPromptAnswersFalse)
{
    TFakeFtpServer server(TFtpSecurity::Plain, "kopie", "hasło-ąę");
    TFtpClientFixture fixture(server);
    fixture.Password = "wrong";
    EXPECT_THROW(fixture.Client.Connect(), EFtpError);
    fixture.CancelPassword = true;
    EXPECT_FALSE(fixture.Client.Connect());
    EXPECT_FALSE(fixture.Client.IsConnected());
    fixture.Account().Username.clear();
    fixture.CancelPassword = false;
    EXPECT_FALSE(fixture.Client.Connect()) << "the user name prompt was cancelled";
    // The wrong password and the cancelled prompt make two. The third attempt stops at the user
    // name, which is asked for first, so the password prompt is not reached.
    EXPECT_EQ(fixture.PasswordPrompts, 2);
}

TEST(FtpStorageClient, AnAbortedStoreKeepsItsEntryWithoutASize)
{
    TFakeFtpServer server(TFtpSecurity::Plain, "kopie", "hasło-ąę");
    TFtpClientFixture fixture(server);
    ASSERT_TRUE(fixture.Client.Connect());
    // Lets the call at position 0 pass and aborts once some data has gone. The 8 MiB are there so
    // that the abort comes well before the end of the upload.
    fixture.Client.OnStoreProgress = [](TRemoteFileStorageClient&, bool& abort, std::int64_t position,
                                        std::int64_t) { abort = position > 0; };
    std::istringstream data(Bytes(8 << 20));
    TRemoteItem* stored = nullptr;
    fixture.Client.StoreDatabase(data, stored);
    ASSERT_NE(stored, nullptr);
    auto* file = static_cast<TFtpFile*>(stored);
    EXPECT_EQ(file->StoredSize, -1);
    EXPECT_TRUE(fixture.Client.Current->Contains(file));

    // The entry of an aborted store can still be retrieved and gives the part that arrived. Its
    // StoredSize of -1 reaches the progress hook as 4294967295, which is -1 read as an unsigned
    // 32-bit number, so that total is no real size.
    std::int64_t total = 0;
    fixture.Client.OnRetrieveProgress = [&](TRemoteFileStorageClient&, bool&, std::int64_t,
                                            std::int64_t all) { total = all; };
    std::ostringstream retrieved;
    fixture.Client.Retrieve(file, retrieved);
    EXPECT_EQ(total, 4294967295);
    EXPECT_LT(retrieved.str().size(), std::size_t(8) << 20);
}

// The server gets a shorter permission string than in the tests that store with success, and the
// upload fails. The caller's pointer must stay null, and neither the tree nor the server may show
// a trace of the attempt.
TEST(FtpStorageClient, AFailedStoreLeavesNoEntryAndNoFile)
{
    TFakeFtpServer server(TFtpSecurity::Plain, "kopie", "hasło-ąę", "elr");
    TFtpClientFixture fixture(server);
    ASSERT_TRUE(fixture.Client.Connect());
    std::istringstream data(Bytes(1000));
    TRemoteItem* stored = nullptr;
    EXPECT_THROW(fixture.Client.StoreDatabase(data, stored), EFtpError);
    EXPECT_EQ(stored, nullptr);
    EXPECT_EQ(fixture.Client.Current->Count(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(server.Root()));
}

// The server ends the upload early, so a part of the archive does reach it. The client must raise
// an error instead of reporting a short archive as stored, and must remove that part, which is why
// the server's folder is empty at the end.
TEST(FtpStorageClient, AnUploadTheServerCutIsNoArchive)
{
    TFakeFtpServer server(TFtpSecurity::Plain, "kopie", "hasło-ąę", "elradfmwMT", FtpTest::TFtpQuirk::CutUploads);
    TFtpClientFixture fixture(server);
    ASSERT_TRUE(fixture.Client.Connect());
    std::istringstream data(Bytes(200000));
    TRemoteItem* stored = nullptr;
    EXPECT_THROW(fixture.Client.StoreDatabase(data, stored), EFtpError);
    EXPECT_EQ(stored, nullptr);
    EXPECT_EQ(fixture.Client.Current->Count(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(server.Root()));
}

// Loads the texts once per process, however many tests ask for them. A failed load is reported in
// the test that asked first and is not tried again, because the lambda still returns normally.
void LoadPolishTexts()
{
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        Velmocommons::InitGUITransl();
        EXPECT_TRUE(Velmocommons::GTL_LoadShellRes(10002)) << Velmocommons::GTL_LastLoadError();
    });
}

TEST(FtpStorageClient, AnEndlessListingIsRefusedAtItsCapAndTheConnectionGoesOn)
{
    LoadPolishTexts();
    TFakeFtpServer server(TFtpSecurity::Plain, "kopie", "hasło-ąę", "elradfmwMT",
                          FtpTest::TFtpQuirk::EndlessListings);
    TFtpClientFixture fixture(server);
    // Limits apply to connections made after they are set, so this has to come before Connect. The
    // cap of 1024 * 1024 bytes is the 1 MiB in the expected message; the 100000 entries there are
    // the untouched default.
    fixture.Client.ListingLimits.MaxBytes = 1024 * 1024;
    ASSERT_TRUE(fixture.Client.Connect());
    try {
        fixture.Client.Refresh();
        FAIL() << "an endless listing was taken";
    } catch (const EFtpListingTooLong& error) {
        EXPECT_NE(std::string(error.what()).find("dopuszczalne 1 MiB lub 100000 pozycji"), std::string::npos)
            << error.what();
    }
    // Nothing read before the cap may show up as entries. The store that follows proves that the
    // refusal ended only the listing and left the connection usable.
    EXPECT_EQ(fixture.Client.Current->Count(), 0u);
    std::istringstream data(Bytes(5000));
    TRemoteItem* stored = nullptr;
    fixture.Client.StoreDatabase(data, stored);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(std::filesystem::file_size(server.Root() / stored->Name), 5000u);
}

// With 30 files and a cap of 20, the listing must fail as a whole. Showing the first 20 would pass
// off an incomplete directory as a complete one.
TEST(FtpStorageClient, AListingOfMoreEntriesThanTheCapIsRefusedWhole)
{
    LoadPolishTexts();
    TFakeFtpServer server(TFtpSecurity::Plain, "kopie", "hasło-ąę");
    for (int i = 0; i < 30; ++i) {
        TestSupport::WriteFile(server.Root() / ("plik" + std::to_string(i) + ".txt"), "x");
    }
    TFtpClientFixture fixture(server);
    fixture.Client.ListingLimits.MaxEntries = 20;
    ASSERT_TRUE(fixture.Client.Connect());
    EXPECT_THROW(fixture.Client.Refresh(), EFtpListingTooLong);
    EXPECT_EQ(fixture.Client.Current->Count(), 0u);
    // The open connection keeps the old limit, so the new one needs a reconnect. With 40 allowed,
    // all 30 files appear, and the root adds no up entry to the count.
    ASSERT_TRUE(fixture.Client.Disconnect());
    fixture.Client.ListingLimits.MaxEntries = 40;
    ASSERT_TRUE(fixture.Client.Connect());
    ASSERT_TRUE(fixture.Client.Refresh());
    EXPECT_EQ(fixture.Client.Current->Count(), 30u);
}

TEST(FtpStorageClient, CreatesWalksAndGoesToTheDefaultDirectory)
{
    TFakeFtpServer server(TFtpSecurity::Plain, "kopie", "hasło-ąę");
    std::filesystem::create_directories(server.Root() / "backups");
    TFtpClientFixture fixture(server);
    ASSERT_TRUE(fixture.Client.Connect());
    ASSERT_TRUE(fixture.Client.Refresh());
    ASSERT_TRUE(fixture.Client.ChangeDirectory(
        static_cast<TRemoteDirectory*>(fixture.Client.Current->FindByName("backups"))));
    // CreateDirectory takes the name from the OnGetDirectoryName hook, so it has to be set first.
    // Creating does not enter the new directory: one step up from backups then reaches the root.
    fixture.DirectoryName = "dzienne kopie";
    TRemoteDirectory* created = nullptr;
    ASSERT_TRUE(fixture.Client.CreateDirectory(created));
    EXPECT_TRUE(std::filesystem::is_directory(server.Root() / "backups" / "dzienne kopie"));
    EXPECT_EQ(created->GetCaption(), "[dzienne kopie]");
    EXPECT_TRUE(fixture.Client.ChangeDirectoryUp());
    EXPECT_EQ(fixture.Client.Current, fixture.Client.GetRoot());
    EXPECT_FALSE(fixture.Client.ChangeDirectoryUp());

    // The doubled and trailing slashes give no components, so the walk is backups, then dzienne
    // kopie.
    fixture.Account().DefaultDir = "/backups//dzienne kopie/";
    ASSERT_TRUE(fixture.Client.GoToDefaultDirectory());
    EXPECT_EQ(fixture.Client.Current->Name, "dzienne kopie");
    EXPECT_EQ(fixture.Client.Current->Parent->Name, "backups");
    // A missing leaf stops the walk where it is.
    fixture.Account().DefaultDir = "backups/missing";
    // The walk starts at the root again, not at dzienne kopie. It still answers true when a
    // component is missing; only the name of Current tells how far it came.
    ASSERT_TRUE(fixture.Client.GoToDefaultDirectory());
    EXPECT_EQ(fixture.Client.Current->Name, "backups");
    fixture.Account().DefaultDir = "backups/../x";
    // The path is refused before the walk begins, so Current stays at backups and does not go back
    // to the root.
    EXPECT_FALSE(fixture.Client.GoToDefaultDirectory());
    EXPECT_EQ(fixture.Client.Current->Name, "backups");

    // The up entry is the last one in a directory below the root. Deleting it answers true
    // although nothing is removed, so true is no proof that something was deleted.
    TRemoteItem* up = fixture.Client.Current->GetItem(fixture.Client.Current->Count() - 1);
    EXPECT_EQ(up->GetCaption(), "[..]");
    ASSERT_TRUE(fixture.Client.DeleteItem(up));
    EXPECT_TRUE(std::filesystem::is_directory(server.Root() / "backups"))
        << "the [..] entry is never removed";
    TRemoteItem* leaf = fixture.Client.Current->FindByName("dzienne kopie");
    ASSERT_TRUE(fixture.Client.DeleteItem(leaf));
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "backups" / "dzienne kopie"));
}

TEST(FtpStorageClient, KeepsAliveOnlyBetweenOperationsAndDropsADeadConnection)
{
    // Declared before the fixture so that it outlives the client, whose hook writes to it by
    // reference.
    std::vector<int> intervals;
    // Held by pointer so that the test can end the server while the client is still connected.
    auto server = std::make_unique<TFakeFtpServer>(TFtpSecurity::Plain, "kopie", "hasło-ąę");
    TFtpClientFixture fixture(*server);
    fixture.Account().Noop = true;
    fixture.Account().NoopInterval = 45;
    fixture.Client.OnKeepAliveChanged = [&](int interval) { intervals.push_back(interval); };
    ASSERT_TRUE(fixture.Client.Connect());
    ASSERT_TRUE(fixture.Client.Refresh());
    // The account's interval is in seconds and the hook's in milliseconds. Connect starts the
    // keep-alive with 45000; Refresh stops it with 0 and starts it again afterwards.
    EXPECT_EQ(intervals, (std::vector<int>{45000, 0, 45000}));
    int noops = 0;
    fixture.Client.OnAfterNoop = [&](TFtpStorageClient&) { ++noops; };
    EXPECT_TRUE(fixture.Client.KeepAliveTick());
    EXPECT_EQ(noops, 1);
    // With the server gone, the next tick fails. It must answer false without throwing, drop the
    // connection and report interval 0, so that the timer does not go on ticking for a closed
    // connection.
    server.reset();
    EXPECT_FALSE(fixture.Client.KeepAliveTick());
    EXPECT_FALSE(fixture.Client.IsConnected());
    EXPECT_EQ(intervals.back(), 0);
}

} // namespace
