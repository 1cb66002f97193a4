#include "ArchiveSections.h"
#include "manager/dbstorage/ArchiveFile.h"
#include "manager/dbstorage/Gxdbstorage.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/protocol/DocumentKindTable.h"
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

// What a source hands out of the file, read in small pieces.
std::string ReadWhole(Dbstorage::TArchiveFileSource& source)
{
    std::string bytes;
    char piece[7];
    while (const std::size_t read = source.Read(piece, sizeof piece)) {
        bytes.append(piece, read);
    }
    return bytes;
}

TEST_F(DBStorageCore, CapsTheArchivePlainOrUnpackedBeforeReadingIt)
{
    const std::string plain = Archive(Newest).Bytes();
    for (const bool zip : {false, true}) {
        SCOPED_TRACE(zip);
        const std::filesystem::path path = Saved(Archive(Newest), zip);
        Dbstorage::TArchiveFileSource source(path, plain.size());
        EXPECT_EQ(source.Size(), plain.size());
        EXPECT_EQ(ReadWhole(source), plain);
        EXPECT_THROW(Dbstorage::TArchiveFileSource(path, plain.size() - 1), Velmoserver::EStorageTooLarge);
    }
}

TEST_F(DBStorageCore, AnArchiveBeyondTheLimitsIsRefusedAndKeepsTheContainers)
{
    const std::string plain = Archive(Newest).Bytes();
    struct TCase
    {
        const char* name;
        bool zip;
        Dbstorage::TArchiveLimits limits;
    };
    const TCase cases[] = {
        {"a plain file one byte too long", false, {.MaxBytes = plain.size() - 1}},
        {"a zip file that unpacks one byte too long", true, {.MaxBytes = plain.size() - 1}},
        {"one record too many", false, {.MaxRecords = 2}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TDBStorage storage;
        Load(storage);
        storage.Limits = test.limits;
        EXPECT_THROW(storage.LoadArchiveFromFile(Saved(Archive(Newest), test.zip)), Velmoserver::EStorageTooLarge);
        EXPECT_EQ(storage.GetObjectCount(Customers), 2u);
        EXPECT_EQ(storage.GetObjectCount(Payments), 1u);
    }
    TDBStorage storage;
    storage.Limits.MaxRecords = 3;
    storage.LoadArchiveFromFile(Saved(Archive(Newest), false));
    EXPECT_EQ(storage.GetObjectCount(Customers), 2u) << "three records are within a limit of three";
}

// The 4-byte little-endian number at the offset.
void Patch(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

TEST_F(DBStorageCore, AZipEntryLongerOrShorterThanItDeclaresIsRefused)
{
    const std::string plain = Archive(Newest).Bytes();
    const std::string zipped = TestSupport::ReadFile(Saved(Archive(Newest), true));
    const std::size_t central = zipped.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    for (const std::int64_t change : {-1, 1}) {
        SCOPED_TRACE(change);
        // A bomb's entry declares less than it inflates to; the local header and the central
        // directory agree, as a crafted file makes them.
        std::string lying = zipped;
        const auto declared = static_cast<std::uint32_t>(static_cast<std::int64_t>(plain.size()) + change);
        Patch(lying, 22, declared);
        Patch(lying, central + 24, declared);
        TestSupport::WriteFile(FFolder / "lying.bck", lying);
        EXPECT_THROW(
            {
                Dbstorage::TArchiveFileSource source(FFolder / "lying.bck", plain.size() + 1);
                ReadWhole(source);
            },
            ECorruptedStorage);
        TDBStorage storage;
        Load(storage);
        EXPECT_THROW(storage.LoadArchiveFromFile(FFolder / "lying.bck"), ECorruptedStorage);
        EXPECT_EQ(storage.GetObjectCount(Customers), 2u);
    }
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

// A kind whose documents a backup holds has its class's container there, in the file its row
// states; one that states none has no container.
TEST_F(DBStorageCore, EveryKindsClassHasTheContainerItsRowStates)
{
    TDBStorage storage;
    for (const Protocol::TDocumentKindRow& row : Protocol::DocumentKindRows) {
        SCOPED_TRACE(row.Name);
        const Dbstorage::TGlobalContainer* container = storage.FindContainer(row.TypeId);
        if (row.BackupFile.FileName.empty()) {
            EXPECT_EQ(container, nullptr);
            continue;
        }
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->FileName(), row.BackupFile.FileName);
        EXPECT_EQ(container->SinceVersion(), row.BackupFile.Since);
    }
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
