#include "manager/remotestorage/core/RemoteFileStorage.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Remotefilestorage;

// A client over memory: one setting in its section, and archives kept as strings.
class TMemoryClient : public TRemoteFileStorageClient
{
public:
    explicit TMemoryClient(std::string section) : Section(std::move(section))
    {
        MakeRoot();
        Current = Root.get();
    }

    std::string GetName() const override { return Section; }
    std::string GetDescription() const override { return Section; }
    void StoreDatabase(std::istream& data, TRemoteItem*& stored) override
    {
        Stored.assign(std::istreambuf_iterator<char>(data), {});
        stored = nullptr;
    }
    void StoreSettings(std::istream&, TRemoteItem*&) override {}
    void Retrieve(TRemoteFile*, std::ostream& dest) override
    {
        ++Retrievals;
        dest << Content;
    }
    TRemoteFile* NewFile(TRemoteDirectory* parent) override { return new TRemoteFile(parent); }
    TRemoteDirectory* NewDirectory(TRemoteDirectory* parent) override { return new TRemoteDirectory(parent); }
    bool DeleteItems(const std::vector<TRemoteItem*>&) override { return true; }
    bool ChangeDirectory(TRemoteDirectory*) override { return false; }
    bool ChangeDirectoryUp() override { return false; }
    bool CreateDirectory(TRemoteDirectory*&) override { return false; }
    bool Refresh() override { return true; }
    void SaveSettings(TIniFile& ini) override
    {
        ini.EraseSection(Section);
        ini.WriteString(Section, "Value", Value);
    }
    void LoadSettings(const TIniFile& ini) override { Value = ini.ReadString(Section, "Value", Value); }
    bool Connect() override { return Connected = true; }
    bool Disconnect() override { return !(Connected = false); }
    bool IsConnected() const override { return Connected; }

    std::string Section;
    std::string Value = "default";
    std::string Stored;
    std::string Content = "archive bytes";
    int Retrievals = 0;
    bool Connected = true;
};

TEST(RemoteFileStorage, RegistersAClientOnce)
{
    TRemoteFileStorage registry;
    TMemoryClient ftp("FTP");
    EXPECT_TRUE(registry.Register(&ftp));
    EXPECT_FALSE(registry.Register(&ftp));
    EXPECT_EQ(registry.Count(), 1u);
}

TEST(RemoteFileStorage, AMissingFileChangesNothing)
{
    TRemoteFileStorage registry;
    TMemoryClient ftp("FTP");
    registry.Register(&ftp);
    EXPECT_NO_THROW(registry.LoadFromFile(TestSupport::FreshTestFolder("remote") / "remote.ini"));
    EXPECT_EQ(ftp.Value, "default");
}

TEST(RemoteFileStorage, SavesEachClientInItsSectionAndKeepsForeignOnes)
{
    const auto file = TestSupport::FreshTestFolder("remote") / "remote.ini";
    TestSupport::WriteFile(file, "[MINE]\nKept=1\n[FTP]\nValue=old\nStale=1\n");
    TRemoteFileStorage registry;
    TMemoryClient ftp("FTP");
    TMemoryClient mail("MAIL");
    registry.Register(&ftp);
    registry.Register(&mail);
    ftp.Value = "żółw";
    registry.SaveToFile(file);

    TIniFile saved(file);
    EXPECT_EQ(saved.ReadString("MINE", "Kept", ""), "1");
    EXPECT_FALSE(saved.ValueExists("FTP", "Stale"));
    EXPECT_EQ(TestSupport::FileMode(file) & 0777, 0600u);

    TMemoryClient ftpAgain("FTP");
    TRemoteFileStorage again;
    again.Register(&ftpAgain);
    again.LoadFromFile(file);
    EXPECT_EQ(ftpAgain.Value, "żółw");
}

TEST(RemoteFileStorage, AnUnreadableFileRaises)
{
    const auto file = TestSupport::FreshTestFolder("remote") / "remote.ini";
    TestSupport::WriteFile(file, "[FTP\nbroken");
    TRemoteFileStorage registry;
    EXPECT_THROW(registry.LoadFromFile(file), Velmocommons::Exception);
}

struct TRetrieveCase
{
    const char* Name;
    bool Connected;
    bool Retrieved;
};

class RetrieveToHandler : public testing::TestWithParam<TRetrieveCase>
{
};

TEST_P(RetrieveToHandler, RetrievesOnlyDatabaseArchives)
{
    TMemoryClient client("FTP");
    client.Connected = GetParam().Connected;
    std::string handed;
    client.OnDatabaseRetrieved = [&](TRemoteFileStorageClient&, TRemoteFile*, std::istream& data) {
        handed.assign(std::istreambuf_iterator<char>(data), {});
        return true;
    };
    TRemoteFile file(client.GetRoot());
    file.Name = GetParam().Name;
    file.ParseName();
    EXPECT_EQ(client.RetrieveDatabaseToHandler(&file), GetParam().Retrieved);
    EXPECT_EQ(client.Retrievals, GetParam().Retrieved ? 1 : 0);
    EXPECT_EQ(handed, GetParam().Retrieved ? "archive bytes" : "");
}

INSTANTIATE_TEST_SUITE_P(ArchiveKinds, RetrieveToHandler,
                         testing::Values(TRetrieveCase{"KV_020200_DAT_20260115143005_13_042", true, true},
                                         TRetrieveCase{"KV_020200_INI_20260115143005_13_042", true, false},
                                         TRetrieveCase{"notes.txt", true, false},
                                         TRetrieveCase{"KV_020200_DAT_20260115143005_13_042", false, false}));

TEST(StoreFromHandler, ADecliningHandlerStoresNothing)
{
    TMemoryClient client("FTP");
    TRemoteItem* stored = nullptr;
    EXPECT_FALSE(client.StoreDatabaseFromHandler(stored));
    client.OnGetDatabaseData = [](TRemoteFileStorageClient&, std::ostream& dest) {
        dest << "partial";
        return false;
    };
    EXPECT_FALSE(client.StoreDatabaseFromHandler(stored));
    EXPECT_EQ(client.Stored, "");
    client.OnGetDatabaseData = [](TRemoteFileStorageClient&, std::ostream& dest) {
        dest << "whole";
        return true;
    };
    EXPECT_TRUE(client.StoreDatabaseFromHandler(stored));
    EXPECT_EQ(client.Stored, "whole");
}

TEST(RemoteFileStorageInstance, ResetBeforeFirstUseMakesNone)
{
    ResetRemoteFileStorage();
    EXPECT_FALSE(RemoteFileStorageExists());
    TMemoryClient client("FTP");
    GetRemoteFileStorage().Register(&client);
    ResetRemoteFileStorage();
    EXPECT_TRUE(RemoteFileStorageExists());
    EXPECT_EQ(GetRemoteFileStorage().Count(), 0u);
}

} // namespace
