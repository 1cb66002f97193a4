#include "testsupport/server/ArchiveTestSupport.h"

#include <sstream>

// Inside the namespace of its support: the other server tests of this executable bring their own
// TTestServer.
namespace ArchiveTest {
namespace {

using VelmoServerStorage = ArchiveFixture;

// One list of one item.
class TOneItem : public TBulkImportStorage
{
public:
    TOneItem() { FItem.SetId(8); }
    int GetListCount() const override { return 1; }
    std::uint32_t GetListTypeId(int) const override { return TTestItem::TypeId; }
    int GetObjectCount(int) const override { return 1; }
    const Datacore::TBasicDataObject& GetObject(int, int) const override { return FItem; }

private:
    TTestItem FItem;
};

TEST_F(VelmoServerStorage, TheServerReportsTheProgressOfItsDatabaseStorage)
{
    const auto server = MakeServer();
    Execute(*server, "insert into tb_items (id, number) values (3, 30)");
    // The last report of each operation: the four rows of the core tables and the item.
    std::vector<std::string> seen;
    const auto record = [&](const char* what) {
        return [&seen, &server, what](TVelmoServer* sender, std::uint64_t done, std::uint64_t total, bool&) {
            if (done == total) {
                seen.push_back(std::string(what) + (sender == server.get() ? " by the server " : " ") +
                               std::to_string(done));
            }
        };
    };
    server->OnArchiveProgress = record("archived");
    server->OnRestoreProgress = record("restored");
    server->OnImportProgress = record("imported");
    std::ostringstream archive;
    server->WriteArchive(archive, false);
    std::istringstream restore(archive.str());
    server->ReadArchive(restore);
    server->ImportObjectList(TOneItem());
    EXPECT_EQ(seen, (std::vector<std::string>{"archived 5", "restored by the server 5",
                                              "imported by the server 1"}));
    EXPECT_EQ(Query(*server, "SELECT group_concat(id) FROM tb_items"), "8");
}

TEST_F(VelmoServerStorage, NothingIsDoneBeforeInitialization)
{
    TTestServer server;
    server.SetDatabasePath((FFolder / "kv.dat").string());
    std::ostringstream stream;
    EXPECT_THROW(server.WriteArchive(stream, false), Velmocommons::Exception);
    std::istringstream input("");
    EXPECT_THROW(server.ReadArchive(input), Velmocommons::Exception);
    std::istringstream csv("2024-01-01,1,a\n");
    EXPECT_THROW(server.ImportCsvTable(RatesTable, csv), Velmocommons::Exception);
    EXPECT_FALSE(std::filesystem::exists(FFolder / "kv.dat"));
}

} // namespace
} // namespace ArchiveTest
