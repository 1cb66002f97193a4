// The import's staging store against the storage in memory: the same records, converted alike, in
// the same order; the same refusals; and a staging file that no folder lists and that goes with
// the store.
#include "ArchiveSections.h"
#include "manager/dbstorage/Gxdbstorage.h"
#include "manager/dbstorage/StagingStore.h"
#include "manager/dbstorage/StorageIndex.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/predecessor/PredecessorArchive.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace StagingStoreTest {
namespace {

using Datacore::TBasicDataObject;
using TestSupport::TPredecessorArchive;

constexpr const char* Newest = "GX410ORV26_BCK";

// The record's id and column texts.
std::string RowOf(const TBasicDataObject& record)
{
    // Gives text such as "5 422=Name", so a failed comparison shows the record and the column that
    // differ.
    std::string row = std::to_string(record.GetId());
    for (const auto& [column, text] : TestSupport::PropertyTexts(record)) {
        row += " " + std::to_string(column) + "=" + text;
    }
    return row;
}

// Each record as its row, type by type in container order.
std::vector<std::string> RecordsOf(const Dbstorage::TDBStorage& storage)
{
    std::vector<std::string> rows;
    for (std::uint32_t type = 0; type < storage.GetContainerCount(); ++type) {
        const Dbstorage::TGlobalContainer& container = *storage.GetContainer(type);
        // The heading records type and count, so an empty or misplaced container shows up as well.
        // The overload for the staging store has to build exactly the same text, or equal contents
        // would compare as different.
        rows.push_back("type " + std::to_string(container.TypeId()) + ": " + std::to_string(container.GetCount()));
        for (std::uint32_t i = 0; i < container.GetCount(); ++i) {
            rows.push_back(RowOf(*container.GetObject(i)));
        }
    }
    return rows;
}

// Here a type is addressed by its position in the store, not by its number. Each record is turned
// into text before the next one is requested, so none is held across calls.
std::vector<std::string> RecordsOf(Dbstorage::TStagingStore& store)
{
    std::vector<std::string> rows;
    for (std::size_t type = 0; type < store.GetTypeCount(); ++type) {
        rows.push_back("type " + std::to_string(store.GetTypeId(type)) + ": " +
                       std::to_string(store.GetRecordCount(type)));
        for (std::uint32_t i = 0; i < store.GetRecordCount(type); ++i) {
            rows.push_back(RowOf(store.RecordAt(type, i)));
        }
    }
    return rows;
}

// An archive of the newest signature whose sections carry the tag, with records for every step of
// the conversion: stock items and events, invoice records, recipients and issuers of customers and
// documents that exist and of some that do not.
TPredecessorArchive Convertible(const std::string& tag)
{
    TPredecessorArchive archive(Newest, 46000, ArchiveSectionsSupport::ArchivedTypes(Newest));
    archive.SetDataVersion(tag);
    TBasicDataObject& customer = archive.Add(16, 5);
    customer.FindProperty(422)->SetAsString("Odbiorca Łódź");
    customer.FindProperty(424)->SetAsString("7251801126");
    archive.Add(16, 7).FindProperty(422)->SetAsString("Hurtownia Żółw");
    archive.Add(20, 3).FindProperty(1814)->SetAsString("1");
    archive.Add(22, 3);
    archive.Add(57, 2);
    archive.Add(74, 1);
    archive.Add(76, 1);
    archive.Add(27, 1);
    archive.Add(27, 2).FindProperty(215)->SetAsString("900");
    archive.Add(111, 4);
    // The recipients 1 and 2 name customer 5, whereas the third names customer 99, who does not
    // exist and must be skipped.
    for (std::uint32_t id = 1; id <= 3; ++id) {
        TBasicDataObject& recipient = archive.Add(92, id);
        recipient.FindProperty(2082)->SetAsString("7");
        recipient.FindProperty(2083)->SetAsString(id == 3 ? "99" : "5");
        recipient.FindProperty(2084)->SetAsString(std::to_string(id));
    }
    TBasicDataObject& issuer = archive.Add(91, 1);
    issuer.FindProperty(2062)->SetAsString("3");
    issuer.FindProperty(2063)->SetAsString("7");
    // Names a document but no customer, so no third party comes of it.
    archive.Add(91, 2).FindProperty(2062)->SetAsString("3");
    return archive;
}

class StagingStore : public testing::Test
{
protected:
    void SetUp() override
    {
        Gxdataspace::RegisterDataModel();
        FFolder = TestSupport::FreshTestFolder("staging");
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::filesystem::path Saved(const TPredecessorArchive& archive, bool zip = false) const
    {
        // One file name per test: saving again replaces the archive, and both loaders have to read
        // it before that.
        const std::filesystem::path path = FFolder / "archive.bck";
        archive.Save(path, zip);
        return path;
    }

    std::filesystem::path FFolder;
};

// Loads the same file both ways and compares the complete contents as text. The tags reach from
// data that needs every step tested to data that needs none, and one of them is saved zipped to
// cover that path too.
TEST_F(StagingStore, HoldsWhatTheStorageInMemoryHoldsConvertedAlike)
{
    for (const std::string tag : {"GX310ORV18", "GX391ORV25", "GX400ORV25", "GX410ORV26"}) {
        SCOPED_TRACE(tag);
        const std::filesystem::path path = Saved(Convertible(tag), tag == "GX391ORV25");
        Dbstorage::TDBStorage memory;
        memory.LoadArchiveFromFile(path);
        Dbstorage::TStagingStore staged;
        staged.LoadArchiveFromFile(path, {});
        const std::vector<std::string> expected = RecordsOf(memory);
        EXPECT_EQ(RecordsOf(staged), expected);
        // The conversion did make records, so the comparison covers its steps.
        if (tag == "GX310ORV18") {
            // The type 74 record has three empty links and the type 76 record one, so four
            // quantities are made.
            EXPECT_EQ(memory.GetObjectCount(30), 4u);
            // Two recipients and one issuer; the recipient of customer 99 and the issuer without a
            // customer add nothing.
            EXPECT_EQ(memory.GetObjectCount(116), 3u);
        }
    }
}

TEST_F(StagingStore, RecordsComeInAnyOrderAsked)
{
    TPredecessorArchive archive(Newest, 46000, ArchiveSectionsSupport::ArchivedTypes(Newest));
    for (std::uint32_t id = 1; id <= 3; ++id) {
        archive.Add(16, id * 10).FindProperty(422)->SetAsString("Klient " + std::to_string(id));
    }
    Dbstorage::TStagingStore staged;
    staged.LoadArchiveFromFile(Saved(archive), {});
    // RecordAt takes the position of the type, so the test first makes sure that position 0 holds
    // the customers.
    ASSERT_EQ(staged.GetTypeId(0), 16u);
    // Jumps forwards and backwards and asks for position 2 twice, so the store cannot rely on
    // being read in sequence. The ids are 10, 20 and 30, which makes position 2 expect 30.
    for (const std::uint32_t position : {2u, 0u, 1u, 2u}) {
        EXPECT_EQ(staged.RecordAt(0, position).GetId(), (position + 1) * 10) << position;
    }
    const TBasicDataObject* found = staged.FindRecord(16, 20);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FindProperty(422)->AsString(), "Klient 2");
    // An unknown id and an unknown type both give null instead of raising an error. FindRecord
    // takes the type's number, unlike RecordAt.
    EXPECT_EQ(staged.FindRecord(16, 21), nullptr);
    EXPECT_EQ(staged.FindRecord(4000, 20), nullptr);
}

// The name of what the load raised; empty when it raised nothing.
std::string RefusalOf(const std::function<void()>& load)
{
    // Handlers are tried in order, so the general one has to stay last or it would hide the two
    // storage errors. The text of a size refusal is kept, which makes the comparison cover the
    // message too; for corrupted data the kind alone counts.
    try {
        load();
    } catch (const Velmoserver::EStorageTooLarge& refusal) {
        return std::string("too large: ") + refusal.what();
    } catch (const Velmoserver::ECorruptedStorage&) {
        return "corrupted";
    } catch (const std::exception& other) {
        return std::string("other: ") + other.what();
    }
    return {};
}

TEST_F(StagingStore, RefusesWhatTheStorageInMemoryRefuses)
{
    struct TCase
    {
        const char* name;
        std::function<void(TPredecessorArchive&)> spoil;
        Dbstorage::TArchiveLimits limits;
        // Just the beginning of the expected result, since the message of a size refusal follows
        // it.
        const char* refusal;
    };
    // Each case spoils an archive that holds the customers 5 and 7 and one record of type 17. A
    // last id of 6 is below customer 7, and a limit of two records is one short of the three
    // present.
    const TCase cases[] = {
        {"a record above the section's last id", [](TPredecessorArchive& archive) { archive.SetLastId(16, 6); }, {},
         "corrupted"},
        {"an indexed link no index takes",
         [](TPredecessorArchive& archive) {
             archive.Add(116, 1).FindProperty(2606)->SetAsString(std::to_string(Dbstorage::MaxIndexKey + 1));
         },
         {}, "corrupted"},
        {"an unknown data version", [](TPredecessorArchive& archive) { archive.SetDataVersion("GX999XXX99"); }, {},
         "corrupted"},
        {"one record too many", [](TPredecessorArchive&) {}, {.MaxRecords = 2}, "too large"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TPredecessorArchive archive(Newest, 46000, ArchiveSectionsSupport::ArchivedTypes(Newest));
        archive.Add(16, 5);
        archive.Add(16, 7);
        archive.Add(17, 1);
        test.spoil(archive);
        const std::filesystem::path path = Saved(archive);
        const std::string inMemory = RefusalOf([&] {
            Dbstorage::TDBStorage memory;
            // The storage in memory takes its limits from a member that must be set before
            // loading, while the staging store receives them with the call.
            memory.Limits = test.limits;
            memory.LoadArchiveFromFile(path);
        });
        EXPECT_EQ(inMemory.substr(0, std::string(test.refusal).size()), test.refusal);
        EXPECT_EQ(RefusalOf([&] { Dbstorage::TStagingStore().LoadArchiveFromFile(path, test.limits); }), inMemory);
    }
    // No particular refusal is expected for this path, just the same outcome from both loaders.
    EXPECT_EQ(RefusalOf([&] { Dbstorage::TStagingStore().LoadArchiveFromFile(FFolder / "empty.bck", {}); }),
              RefusalOf([&] { Dbstorage::TDBStorage().LoadArchiveFromFile(FFolder / "empty.bck"); }));
}

// The process's open files that lie, or lay, in the folder.
std::vector<std::string> OpenFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor that cannot be resolved is passed over through the error code instead of
        // ending the test with an exception.
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        // Linux appends " (deleted)" to the target of an unlinked file. Comparing the beginning of
        // the path therefore still finds it.
        if (!error && target.starts_with(folder.string())) {
            open.push_back(target);
        }
    }
    return open;
}

// Customers of names of 1,000 letters, twice the staging cache of them, so that the pages reach the
// staging file.
constexpr std::uint32_t SpillingRecords = 2 * Dbstorage::TStagingStore::CacheKiB;

TPredecessorArchive Spilling()
{
    TPredecessorArchive archive(Newest, 46000, ArchiveSectionsSupport::ArchivedTypes(Newest));
    // The number of records follows the cache size: for a cache of N KiB, 2N names take 2,000 N
    // bytes against 1,024 N bytes of cache. Shorter names could fit in the cache and leave no file
    // to observe.
    const std::string name(1000, 'x');
    for (std::uint32_t id = 1; id <= SpillingRecords; ++id) {
        archive.Add(16, id).FindProperty(422)->SetAsString(name);
    }
    return archive;
}

// SQLite's temporary files go to the folder while it lives.
class TTemporaryFolder
{
public:
    explicit TTemporaryFolder(const std::filesystem::path& folder)
    {
        // This variable is global to the process, and SQLite requires its string to come from its
        // own allocator.
        sqlite3_temp_directory = sqlite3_mprintf("%s", folder.c_str());
    }
    // With a copy, the first of the two to be destroyed would reset the folder while the other is
    // still in use.
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder()
    {
        sqlite3_free(sqlite3_temp_directory);
        sqlite3_temp_directory = nullptr;
    }
};

TEST_F(StagingStore, TheStagingFileIsListedNowhereAndGoesWithTheStore)
{
    // A folder of its own, apart from the archive, so that it can be expected to be empty.
    const std::filesystem::path temporary = FFolder / "tmp";
    std::filesystem::create_directories(temporary);
    // Declared before the store, so that the setting is in place when the store opens and is reset
    // after the store has gone.
    const TTemporaryFolder staging(temporary);
    const std::filesystem::path path = Saved(Spilling(), true);
    const std::uint32_t records = SpillingRecords;
    {
        Dbstorage::TStagingStore staged;
        staged.LoadArchiveFromFile(path, {});
        EXPECT_EQ(staged.GetRecordCount(0), records);
        EXPECT_EQ(staged.RecordAt(0, records - 1).GetId(), records);
        const std::vector<std::string> open = OpenFilesIn(temporary);
        // No open file here would mean that the records stayed in the cache and the checks below
        // had nothing to test.
        ASSERT_EQ(open.size(), 1u) << "the staging file is on disk";
        // The file is unlinked while still open, so the folder lists nothing and the space is
        // released with the last descriptor.
        EXPECT_TRUE(open.front().ends_with(" (deleted)")) << open.front();
        EXPECT_TRUE(std::filesystem::is_empty(temporary));
    }
    // The store has been destroyed at the end of the block above, and its descriptor must have
    // been closed with it.
    EXPECT_TRUE(OpenFilesIn(temporary).empty());
}

} // namespace
} // namespace StagingStoreTest
