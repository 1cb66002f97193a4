#include "manager/dbstorage/Gxdbstorage.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/predecessor/PredecessorArchive.h"

#include <gtest/gtest.h>

namespace GlobalContainerTest {
namespace {

using Datacore::TBasicDataObject;
using Dbstorage::TGlobalContainer;
using Velmoserver::ECorruptedStorage;

constexpr std::uint32_t RowsType = 27;   // invoice rows, indexed by invoice (212)
constexpr std::uint16_t InvoiceColumn = 212;
const std::string Tag = "GX410ORV26";

std::unique_ptr<TBasicDataObject> Row(std::uint32_t id, std::uint32_t invoice)
{
    std::unique_ptr<TBasicDataObject> row = Datacore::CreateDataObject(RowsType, true);
    row->SetId(id);
    row->FindProperty(InvoiceColumn)->SetAsString(std::to_string(invoice));
    return row;
}

// A data file of the rows type: the header's words as given, then the records.
std::string Section(const std::string& tag, std::uint32_t count, std::uint32_t lastId,
                    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& rows = {})
{
    std::string bytes;
    Datacore::TStreamWriter stream(bytes);
    stream.WriteBytes(tag);
    stream.WriteInt<std::uint32_t>(count);
    stream.WriteInt<std::uint32_t>(lastId);
    for (const auto& [id, invoice] : rows) {
        TestSupport::WriteRecord(stream, *Row(id, invoice), tag);
    }
    return bytes;
}

class GlobalContainer : public testing::Test
{
protected:
    void SetUp() override { Gxdataspace::RegisterDataModel(); }

    TGlobalContainer& Rows() { return *FStorage.FindContainer(RowsType); }
    void Read(const std::string& bytes)
    {
        Datacore::TStreamReader stream(bytes);
        Rows().ReadFromStream(stream, "");
    }
    void Fill()
    {
        Read(Section(Tag, 3, 9, {{1, 100}, {4, 100}, {9, 200}}));
        ASSERT_EQ(Rows().GetCount(), 3u);
    }

    Dbstorage::TDBStorage FStorage;
};

TEST_F(GlobalContainer, ReadsRecordsWithTheirIndices)
{
    Fill();
    EXPECT_EQ(Rows().GetObjectById(4), Rows().GetObject(1));
    EXPECT_EQ(Rows().GetObjectById(5), nullptr);
    EXPECT_EQ(Rows().GetInformation().Tag, Tag);
    EXPECT_EQ(Rows().GetInformation().Count, 3u);
    const Dbstorage::TDataObjectsMultiIndex& byInvoice = *Rows().FindIndex(InvoiceColumn);
    ASSERT_EQ(byInvoice.GetCount(100), 2u);
    EXPECT_EQ(byInvoice.Get(100, 0)->GetId(), 1u);
    EXPECT_EQ(byInvoice.Get(100, 1)->GetId(), 4u);
    EXPECT_EQ(byInvoice.Get(200, 0)->GetId(), 9u);
}

TEST_F(GlobalContainer, RefusesDamagedFiles)
{
    struct TCase
    {
        const char* name;
        std::string bytes;
    };
    std::string cut = Section(Tag, 2, 9, {{1, 100}, {4, 100}});
    cut.resize(cut.size() - 3);
    const TCase cases[] = {
        {"17 bytes", Section(Tag, 0, 0).substr(0, 17)},
        {"unknown tag", Section("GX999ORV99", 0, 0)},
        {"lower-case tag", Section("gx410orv26", 0, 0)},
        {"last id above the limit", Section(Tag, 0, 52428801)},
        {"id 0", Section(Tag, 1, 5, {{0, 100}})},
        {"id above the last id", Section(Tag, 2, 5, {{1, 100}, {6, 100}})},
        {"count beyond the bytes", Section(Tag, 1000000, 5, {{1, 100}})},
        {"record cut short", cut},
        {"index key above the limit", Section(Tag, 1, 5, {{1, 52428801}})},
    };
    for (const TCase& test : cases) {
        Dbstorage::TDBStorage storage;
        Datacore::TStreamReader stream(test.bytes);
        EXPECT_THROW(storage.FindContainer(RowsType)->ReadFromStream(stream, ""), ECorruptedStorage) << test.name;
    }
}

TEST_F(GlobalContainer, EmptyAndHeaderOnlyFiles)
{
    Fill();
    Read("");
    EXPECT_EQ(Rows().GetCount(), 3u);
    Read(Section(Tag, 0, 0));
    EXPECT_EQ(Rows().GetCount(), 0u);
    EXPECT_EQ(Rows().LastId(), 0u);
    EXPECT_EQ(Rows().GetObjectById(1), nullptr);
    EXPECT_EQ(Rows().FindIndex(InvoiceColumn)->GetCount(100), 0u);
}

TEST_F(GlobalContainer, TheIdIndexGrowsWithTheRecordsNotTheHeader)
{
    Read(Section(Tag, 3, 52428800, {{1, 100}, {2, 100}, {3, 100}}));
    EXPECT_EQ(Rows().GetCount(), 3u);
    EXPECT_EQ(Rows().LastId(), 52428800u);
    EXPECT_EQ(Rows().GetIdIndex().Size(), 1000u);
    EXPECT_EQ(Rows().GetNextId(), 52428801u);
}

TEST_F(GlobalContainer, InsertTakesTheIdAfterTheLastOne)
{
    Read(Section(Tag, 1, 57, {{3, 100}}));
    EXPECT_EQ(Rows().GetNextId(), 58u);
    Rows().Insert(Row(0, 300));
    EXPECT_EQ(Rows().GetObject(1)->GetId(), 58u);
    EXPECT_EQ(Rows().GetObjectById(58), Rows().GetObject(1));
    EXPECT_EQ(Rows().FindIndex(InvoiceColumn)->Get(300, 0), Rows().GetObject(1));
    EXPECT_EQ(Rows().LastId(), 58u);

    Rows().Insert(Datacore::CreateDataObject(16, true));
    EXPECT_EQ(Rows().GetCount(), 2u);
    EXPECT_EQ(Rows().LastId(), 58u);
}

TEST_F(GlobalContainer, DeleteLeavesNoTrace)
{
    Fill();
    TBasicDataObject* second = Rows().GetObjectById(4);
    Rows().Delete(second);
    EXPECT_EQ(Rows().GetCount(), 2u);
    EXPECT_EQ(Rows().GetObjectById(4), nullptr);
    ASSERT_EQ(Rows().FindIndex(InvoiceColumn)->GetCount(100), 1u);
    EXPECT_EQ(Rows().FindIndex(InvoiceColumn)->Get(100, 0)->GetId(), 1u);
    Rows().DeleteAt(0);
    EXPECT_EQ(Rows().GetObjectById(1), nullptr);
    EXPECT_EQ(Rows().GetObject(0)->GetId(), 9u);
}

TEST_F(GlobalContainer, AnIndexAddedLateKnowsNoRecords)
{
    Fill();
    const std::uint32_t indices = Rows().GetIndexCount();
    Rows().AddIndex(InvoiceColumn);
    EXPECT_EQ(Rows().GetIndexCount(), indices);
    Rows().AddIndex(213);
    EXPECT_EQ(Rows().GetIndexCount(), indices + 1);
    EXPECT_EQ(Rows().FindIndex(213)->Size(), 0u);
}

TEST_F(GlobalContainer, ARecordOfAnAbstractLevelIsCorrupt)
{
    TGlobalContainer& basicDocuments = *FStorage.FindContainer(21);
    std::string bytes = Section(Tag, 1, 5);
    Datacore::TStreamWriter(bytes).WriteInt<std::uint32_t>(1);
    Datacore::TStreamReader stream(bytes);
    EXPECT_THROW(basicDocuments.ReadFromStream(stream, ""), ECorruptedStorage);
    const std::string empty = Section(Tag, 0, 0);
    Datacore::TStreamReader emptyStream(empty);
    EXPECT_NO_THROW(basicDocuments.ReadFromStream(emptyStream, ""));
}

TEST_F(GlobalContainer, ANewerContainerIsNotReadFromItsOwnFile)
{
    TGlobalContainer& payments = *FStorage.FindContainer(59);
    const std::string bytes = Section(Tag, 0, 0);
    Datacore::TStreamReader stream(bytes);
    payments.ReadFromStream(stream, "");
    EXPECT_EQ(stream.Position(), 0u);
}

TEST_F(GlobalContainer, SavesAndLoadsItsOwnFile)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("dbstorage");
    std::filesystem::create_directories(folder / "Data");
    FStorage.SetDataVersionTag(Tag);
    Fill();
    Rows().SaveToFile(folder);
    EXPECT_EQ(Rows().FileName(), "Data/reginvoicerecords.dat");
    Dbstorage::TDBStorage loaded;
    loaded.FindContainer(RowsType)->LoadFromFile(folder);
    ASSERT_EQ(loaded.FindContainer(RowsType)->GetCount(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(TestSupport::PropertyTexts(*loaded.FindContainer(RowsType)->GetObject(i)),
                  TestSupport::PropertyTexts(*Rows().GetObject(i)));
    }
    std::filesystem::remove(folder / Rows().FileName());
    loaded.FindContainer(RowsType)->LoadFromFile(folder);
    EXPECT_EQ(loaded.FindContainer(RowsType)->GetCount(), 3u);
    std::filesystem::remove_all(folder);
}

TEST_F(GlobalContainer, LoadsRecordsFromAResource)
{
    TGlobalContainer& currencies = *FStorage.FindContainer(31);
    currencies.LoadFromResource("\xEF\xBB\xBFPLN,złoty\n\nEUR,euro\nUSD,\"dolar\"\n", true);
    ASSERT_EQ(currencies.GetCount(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(currencies.GetObject(i)->GetId(), i + 1);
    }
    EXPECT_EQ(currencies.GetObject(0)->GetProperty(0)->AsString(), "PLN");
    EXPECT_EQ(currencies.GetObject(2)->GetProperty(1)->AsString(), "dolar");
    currencies.LoadFromResource("\xEF\xBB\xBF" "7,CHF\n3,GBP\n", false);
    EXPECT_EQ(currencies.GetCount(), 2u);
    EXPECT_EQ(currencies.LastId(), 7u);
    EXPECT_EQ(currencies.GetObjectById(3)->GetProperty(0)->AsString(), "GBP");
    currencies.LoadFromResource("ab", true);
    EXPECT_EQ(currencies.GetCount(), 2u);
}

} // namespace
} // namespace GlobalContainerTest
