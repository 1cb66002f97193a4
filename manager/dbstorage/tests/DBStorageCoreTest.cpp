#include "ArchiveSections.h"
#include "manager/dbstorage/ArchiveFile.h"
#include "manager/dbstorage/Gxdbstorage.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/predecessor/PredecessorArchive.h"

#include <gtest/gtest.h>

namespace DBStorageCoreTest {
namespace {

using Dbstorage::TArchiveInformation;
using Dbstorage::TDBStorage;
using Velmoserver::ECorruptedStorage;

constexpr const char* Newest = "GX410ORV26_BCK";
constexpr const char* Oldest = "GX190ORV10_BCK";
constexpr double Created = 46000.5;
constexpr std::uint32_t Customers = 16;
constexpr std::uint32_t Payments = 59;

TestSupport::TPredecessorArchive Archive(const std::string& signature)
{
    TestSupport::TPredecessorArchive archive(signature, Created, ArchiveSectionsSupport::ArchivedTypes(signature));
    archive.Add(Customers, 1).FindProperty(422)->SetAsString("Zażółć Sp. z o.o.");
    archive.Add(Customers, 2).FindProperty(422)->SetAsString("Gęślą");
    if (signature == Newest) {
        archive.Add(Payments, 5);
    }
    return archive;
}

class DBStorageCore : public testing::Test
{
protected:
    void SetUp() override
    {
        Gxdataspace::RegisterDataModel();
        FFolder = TestSupport::FreshTestFolder("dbstorage");
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::filesystem::path Saved(const TestSupport::TPredecessorArchive& archive, bool zip)
    {
        const std::filesystem::path path = FFolder / (zip ? "zipped.bck" : "plain.bck");
        archive.Save(path, zip);
        return path;
    }
    // A storage that holds the newest archive's records.
    void Load(TDBStorage& storage) { storage.LoadArchiveFromFile(Saved(Archive(Newest), false)); }

    std::filesystem::path FFolder;
};

TEST_F(DBStorageCore, ReadsAnArchivePlainOrZipped)
{
    for (const bool zip : {false, true}) {
        TDBStorage storage;
        storage.LoadArchiveFromFile(Saved(Archive(Newest), zip));
        EXPECT_EQ(storage.GetObjectCount(Customers), 2u) << zip;
        EXPECT_EQ(storage.FindContainer(Customers)->GetObjectById(1)->FindProperty(422)->AsString(),
                  "Zażółć Sp. z o.o.");
        EXPECT_EQ(storage.GetObjectCount(Payments), 1u);
        TArchiveInformation information;
        storage.ReadArchiveInformation(Saved(Archive(Newest), zip), information);
        EXPECT_EQ(information.Signature, Newest);
        EXPECT_DOUBLE_EQ(information.Created, Created);
        // Only the header is read.
        EXPECT_EQ(storage.GetObjectCount(Customers), 2u);
        TDBStorage fresh;
        fresh.ReadArchiveInformation(Saved(Archive(Newest), zip), information);
        EXPECT_EQ(fresh.GetObjectCount(Customers), 0u);
    }
}

TEST_F(DBStorageCore, RefusesWhatIsNoArchiveAndKeepsTheContainers)
{
    struct TCase
    {
        const char* name;
        std::string bytes;
        bool badHeader = true;
    };
    const std::string archive = Archive(Newest).Bytes();
    std::string unknown = archive;
    unknown.replace(0, 14, "GX999ORV99_BCK");
    const TCase cases[] = {
        {"empty file", ""},
        {"21 bytes", archive.substr(0, 21)},
        {"header without the reserved block", archive.substr(0, 29)},
        {"unknown signature", unknown},
        {"lower-case signature", "gx410orv26_bck" + archive.substr(14)},
        {"cut inside a section", archive.substr(0, archive.size() - 40), false},
        {"zip signature without a zip", std::string("PK\x03\x04", 4) + std::string(40, 'x')},
        {"zip without an entry", std::string("PK\x05\x06", 4) + std::string(18, '\0')},
    };
    for (const TCase& test : cases) {
        TDBStorage storage;
        Load(storage);
        TestSupport::WriteFile(FFolder / "refused.bck", test.bytes);
        EXPECT_THROW(storage.LoadArchiveFromFile(FFolder / "refused.bck"), ECorruptedStorage) << test.name;
        EXPECT_EQ(storage.GetObjectCount(Customers), 2u) << test.name;
        EXPECT_EQ(storage.GetObjectCount(Payments), 1u) << test.name;
        TArchiveInformation information;
        if (test.badHeader) {
            EXPECT_THROW(storage.ReadArchiveInformation(FFolder / "refused.bck", information), ECorruptedStorage)
                << test.name;
        }
    }
}

TEST_F(DBStorageCore, AMissingFileIsAFileError)
{
    TDBStorage storage;
    EXPECT_THROW(storage.LoadArchiveFromFile(FFolder / "none.bck"), Velmocommons::EFileError);
}

TEST_F(DBStorageCore, CapsTheUnpackedSize)
{
    const std::filesystem::path zipped = Saved(Archive(Newest), true);
    const std::string plain = Archive(Newest).Bytes();
    EXPECT_EQ(Dbstorage::ReadArchiveFile(zipped, plain.size()).size(), plain.size());
    EXPECT_THROW(Dbstorage::ReadArchiveFile(zipped, plain.size() - 1), ECorruptedStorage);
}

TEST_F(DBStorageCore, AnOlderArchiveEmptiesTheNewerContainers)
{
    TDBStorage storage;
    Load(storage);
    storage.LoadArchiveFromFile(Saved(Archive(Oldest), false));
    EXPECT_EQ(storage.GetObjectCount(Customers), 2u);
    EXPECT_EQ(storage.GetObjectCount(Payments), 0u);
}

TEST_F(DBStorageCore, WritesWhatItReads)
{
    TDBStorage storage;
    Load(storage);
    storage.SetDataVersionTag("GX410ORV26");
    storage.SetArchiveSignature(Newest);
    for (const bool zip : {false, true}) {
        storage.SaveArchiveToFile(FFolder / "written.bck", zip);
        TDBStorage read;
        read.LoadArchiveFromFile(FFolder / "written.bck");
        EXPECT_EQ(read.GetObjectCount(Customers), 2u);
        EXPECT_EQ(TestSupport::PropertyTexts(*read.FindContainer(Customers)->GetObject(1)),
                  TestSupport::PropertyTexts(*storage.FindContainer(Customers)->GetObject(1)));
        EXPECT_FALSE(std::filesystem::exists(FFolder / "written.bck.plain"));
    }
}

TEST_F(DBStorageCore, AddContainerTwiceKeepsTheFirst)
{
    TDBStorage storage;
    Dbstorage::TGlobalContainer* first = storage.FindContainer(Customers);
    const std::uint32_t count = storage.GetContainerCount();
    EXPECT_EQ(storage.AddContainer(Customers, "GX410ORV26_BCK", "Data/other.dat", false, 0), first);
    EXPECT_EQ(storage.GetContainerCount(), count);
    EXPECT_EQ(first->FileName(), "Data/customers.dat");
    EXPECT_EQ(first->SinceVersion(), "");
    EXPECT_TRUE(first->HasDirectory());
    EXPECT_EQ(first->DirectoryTypeId(), 18u);
}

TEST_F(DBStorageCore, ATypeWithoutAContainerIsError5)
{
    TDBStorage storage;
    Load(storage);
    EXPECT_TRUE(storage.ObjectExists(Customers, 2));
    EXPECT_FALSE(storage.ObjectExists(Customers, 3));
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { storage.ClearContainer(5000); }, [&] { storage.ObjectExists(5000, 1); },
             [&] { storage.GetObjectCount(5000); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Dbstorage::EStorageError& error) {
            EXPECT_EQ(error.Code(), Protocol::ERROR_DBQUERY_FAILED);
        }
    }
    storage.ClearContainer(Customers);
    EXPECT_EQ(storage.GetObjectCount(Customers), 0u);
    storage.ClearAllContainers();
    EXPECT_EQ(storage.GetObjectCount(Payments), 0u);
}

} // namespace
} // namespace DBStorageCoreTest
