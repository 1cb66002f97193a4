/*
 * Builds predecessor backup archives in memory, saves them to a temporary folder, loads them into
 * a TDBStorage and checks what its containers then hold. The archive signature decides which
 * sections are present, while the data version tag decides which conversion steps run, so the
 * conversion tests keep the newest signature and vary the tag around a step's limit. A plain load
 * converts as well. Where a test must change records between the two, it loads them unconverted,
 * edits them and calls the conversion itself. Record types and columns are addressed by number
 * throughout.
 */
#include "ArchiveSections.h"
#include "manager/dbstorage/Gxdbstorage.h"
#include "manager/dbstorage/PredecessorConversion.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/predecessor/PredecessorArchive.h"

#include <gtest/gtest.h>

#include <set>

namespace PredecessorDatabaseTest {
namespace {

using Datacore::TBasicDataObject;
using Dbstorage::TDBStorage;

// Has rank 18, the highest these tests expect, so archives built with it carry the sections that
// older signatures lack.
constexpr const char* Newest = "GX410ORV26_BCK";
// The document levels the factory makes no object for.
const std::set<std::uint32_t> AbstractLevels = {21, 23, 26, 41, 48, 68};

// Reads without converting, so that a test can set what an old version could not write (the
// columns a step fills are newer than the step's tag) before it converts.
class TUnconvertedStorage : public TDBStorage
{
protected:
    // The conversion hangs on this hook, so the empty body leaves the records as they were read. A
    // test that loads through this class has to call ConvertToCurrentModel itself before it checks
    // converted values.
    void AfterArchiveRead(const Dbstorage::TArchiveInformation&) override {}
};

std::string Value(const TBasicDataObject& record, std::uint16_t column)
{
    // The column has to exist on the record's type, as the property found is dereferenced
    // directly.
    return record.FindProperty(column)->AsString();
}

class PredecessorDatabase : public testing::Test
{
protected:
    void SetUp() override
    {
        // The data model is registered before the test body creates its first record or storage.
        Gxdataspace::RegisterDataModel();
        FFolder = TestSupport::FreshTestFolder("predecessor");
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // The storage read from the archive (saved plain or zipped).
    template <typename TStorage = TDBStorage>
    std::unique_ptr<TDBStorage> Read(const TestSupport::TPredecessorArchive& archive, bool zip = false)
    {
        // The name is the same for each call, so a test that loops over tags or over plain and
        // zipped saves replaces its previous archive. The storage returned must therefore be
        // checked as loaded, not read again from the path later.
        const std::filesystem::path path = FFolder / "archive.bck";
        archive.Save(path, zip);
        // Held through the base type, yet the override of AfterArchiveRead still applies, because
        // the hook is virtual.
        std::unique_ptr<TDBStorage> storage = std::make_unique<TStorage>();
        storage->LoadArchiveFromFile(path);
        return storage;
    }
    std::unique_ptr<TDBStorage> ReadUnconverted(const TestSupport::TPredecessorArchive& archive)
    {
        return Read<TUnconvertedStorage>(archive);
    }
    // An archive of the newest signature whose sections carry the tag.
    static TestSupport::TPredecessorArchive Tagged(const std::string& tag)
    {
        // Signature and tag are set independently: the sections are those of the newest archive,
        // and the tag alone makes the data count as old.
        TestSupport::TPredecessorArchive archive(Newest, 46000, ArchiveSectionsSupport::ArchivedTypes(Newest));
        archive.SetDataVersion(tag);
        return archive;
    }

    std::filesystem::path FFolder;
};

// Asks whether a container introduced in one version belongs to an archive of another. A container
// without a version belongs to known versions and to the empty one, but not to an unknown name
// such as TMP. One introduced in GX190ORV10_BCK is not part of the empty version.
TEST_F(PredecessorDatabase, ContainersInVersion)
{
    struct TCase
    {
        const char* since;
        const char* version;
        bool in;
    };
    const TCase cases[] = {
        {"GX340ORV19_BCK", "GX344ORV19_BCK", true}, {"GX344ORV19_BCK", "GX340ORV19_BCK", false},
        {"", "GX190ORV10_BCK", true},               {"", "TMP", false},
        {"GX190ORV10_BCK", "", false},              {"", "", true},
    };
    const TDBStorage storage;
    for (const TCase& test : cases) {
        EXPECT_EQ(storage.IsContainerInVersion(test.since, test.version), test.in)
            << test.since << " in " << test.version;
    }
}

// Ranks count from 1, and 0 stands for an unknown signature. The match is exact: lower case or a
// missing _BCK suffix already gives 0.
TEST_F(PredecessorDatabase, KnowsExactlyTheEighteenSignatures)
{
    struct TCase
    {
        const char* signature;
        unsigned rank;
    };
    const TCase cases[] = {{"GX190ORV10_BCK", 1}, {"GX271ORV16_BCK", 12}, {"GX410ORV26_BCK", 18},
                           {"gx410orv26_bck", 0}, {"GX410ORV26", 0},      {"TMP", 0},
                           {"", 0},               {"GX420ORV26_BCK", 0}};
    const TDBStorage storage;
    for (const TCase& test : cases) {
        EXPECT_EQ(TDBStorage::SignatureRank(test.signature), test.rank) << test.signature;
        EXPECT_EQ(storage.IsKnownArchiveSignature(test.signature), test.rank != 0) << test.signature;
    }
}

// Positions are fixed because archives are read in this order; a container inserted in the middle
// would shift those behind it.
TEST_F(PredecessorDatabase, RegistersTheContainersInArchiveOrder)
{
    const TDBStorage storage;
    ASSERT_EQ(storage.GetContainerCount(), 97u);
    EXPECT_EQ(storage.GetContainer(0)->TypeId(), 16u);
    EXPECT_EQ(storage.GetContainer(41)->TypeId(), 58u);
    // Positions count from 0, so 42 is the 43rd row and the first one that the oldest signature
    // does not have.
    EXPECT_EQ(storage.GetContainer(42)->SinceVersion(), "GX191ORV11_BCK");
    EXPECT_EQ(storage.GetContainer(45)->FileName(), "Data/reminderdata.h");
    EXPECT_EQ(storage.GetContainer(96)->TypeId(), 122u);
    // A container without a file name has no section in an archive.
    EXPECT_TRUE(storage.FindContainer(90)->FileName().empty());
    EXPECT_TRUE(storage.FindContainer(115)->FileName().empty());
    EXPECT_EQ(storage.FindContainer(17)->DirectoryTypeId(), 19u);
    EXPECT_TRUE(storage.FindContainer(17)->Columns().Contains(464));
    EXPECT_FALSE(storage.FindContainer(31)->HasDirectory());
    const Dbstorage::TGlobalContainer& thirdParties = *storage.FindContainer(116);
    ASSERT_EQ(thirdParties.GetIndexCount(), 4u);
    EXPECT_EQ(thirdParties.GetIndex(0)->GetKeyColumn(), 2602);
    EXPECT_EQ(thirdParties.GetIndex(3)->GetKeyColumn(), 2608);
}

// Rank 1 holds rows 1 to 42, rank 12 the orders but not the supplies, rank 18 everything with a
// file; the item options that the conversion makes for the old invoice lines come on top.
TEST_F(PredecessorDatabase, ReadsTheContainersOfTheArchivesVersion)
{
    struct TCase
    {
        const char* signature;
        // Types that must hold at least one record after the load, against those that must hold
        // none. A type in neither set is not checked by itself, though the count of filled
        // containers below covers it for the oldest signature.
        std::set<std::uint32_t> filled;
        std::set<std::uint32_t> empty;
    };
    const TCase cases[] = {
        {"GX190ORV10_BCK", {16, 18, 17, 57, 58, 119}, {59, 60, 93, 96, 97, 111, 116, 122}},
        {"GX271ORV16_BCK", {16, 59, 92, 93, 94, 95, 96}, {97, 98, 99, 100, 101, 102, 103, 111, 122}},
        {"GX410ORV26_BCK", {16, 93, 97, 103, 111, 116, 121, 122}, {}},
    };
    for (const TCase& test : cases) {
        for (const bool zip : {false, true}) {
            const std::vector<std::uint32_t> sections = ArchiveSectionsSupport::ArchivedTypes(test.signature);
            TestSupport::TPredecessorArchive archive(test.signature, 46000, sections);
            for (const std::uint32_t type : sections) {
                // The section of such a level stays in the archive but gets no record, since there
                // is no object to add.
                if (!AbstractLevels.contains(type)) {
                    archive.Add(type, 1);
                }
            }
            const std::unique_ptr<TDBStorage> storage = Read(archive, zip);
            std::uint32_t filledRows = 0;
            for (std::uint32_t i = 0; i < storage->GetContainerCount(); ++i) {
                // Counts containers that hold anything, not the records in them.
                filledRows += storage->GetContainer(i)->GetCount() != 0 ? 1 : 0;
            }
            for (const std::uint32_t type : test.filled) {
                EXPECT_NE(storage->GetObjectCount(type), 0u) << test.signature << " type " << type;
            }
            for (const std::uint32_t type : test.empty) {
                EXPECT_EQ(storage->GetObjectCount(type), 0u) << test.signature << " type " << type;
            }
            // The signature is a C string, so it is wrapped to compare the text instead of two
            // pointers.
            if (test.signature == std::string("GX190ORV10_BCK")) {
                // 42 rows less the five abstract levels among them, and the item options.
                EXPECT_EQ(filledRows, 42u - 5u + 1u);
                // Six line types receive item options in the conversion, but 93 and 111 are
                // missing from this old archive. That leaves 27, 37, 40 and 56 with one record
                // each, hence four options.
                EXPECT_EQ(storage->GetObjectCount(119), 4u);
            }
        }
    }
}

// The step runs for GX310ORV18 and no longer for GX340ORV19. It makes a record of type 30 for each
// empty link and writes the new id into the link. Here 1517 gets 1, 1518 is already set and is
// passed over, 1519 gets 2, and 1566 of the type 76 record gets 3, which makes three records.
TEST_F(PredecessorDatabase, StockQuantitiesAreMadeOnlyBelowTheirTag)
{
    for (const std::string tag : {"GX310ORV18", "GX340ORV19"}) {
        TestSupport::TPredecessorArchive archive = Tagged(tag);
        archive.Add(74, 1);
        archive.Add(76, 1);
        const std::unique_ptr<TDBStorage> storage = ReadUnconverted(archive);
        TBasicDataObject& read = *storage->FindContainer(74)->GetObject(0);
        // Any value other than zero counts as linked, even though no record 7 of type 30 exists,
        // so the step must leave it alone.
        read.FindProperty(1518)->SetAsString("7");
        Dbstorage::ConvertToCurrentModel(*storage);
        const bool converted = tag == "GX310ORV18";
        EXPECT_EQ(storage->GetObjectCount(30), converted ? 3u : 0u) << tag;
        EXPECT_EQ(Value(read, 1517), converted ? "1" : "0") << tag;
        EXPECT_EQ(Value(read, 1518), "7") << tag;
        EXPECT_EQ(Value(read, 1519), converted ? "2" : "0") << tag;
        EXPECT_EQ(Value(*storage->FindContainer(76)->GetObject(0), 1566), converted ? "3" : "0") << tag;
    }
}

// Each line type has two records: the first without options, which should get a new record, and
// the second with a link that must survive. Six types therefore give six options, not twelve.
TEST_F(PredecessorDatabase, ItemOptionsAreMadeOnlyBelowTheirTag)
{
    struct TLine
    {
        std::uint32_t type;
        std::uint16_t options;
    };
    // The order matters: it has to match the order in which the conversion visits the types,
    // because the ids expected below are counted along this list.
    const TLine lines[] = {{27, 215}, {111, 2465}, {37, 575}, {56, 1127}, {40, 585}, {93, 2108}};
    for (const std::string tag : {"GX391ORV25", "GX400ORV25"}) {
        TestSupport::TPredecessorArchive archive = Tagged(tag);
        for (const TLine& line : lines) {
            archive.Add(line.type, 1);
            archive.Add(line.type, 2);
        }
        const std::unique_ptr<TDBStorage> storage = ReadUnconverted(archive);
        for (const TLine& line : lines) {
            storage->FindContainer(line.type)->GetObjectById(2)->FindProperty(line.options)->SetAsString("900");
        }
        Dbstorage::ConvertToCurrentModel(*storage);
        const bool converted = tag == "GX391ORV25";
        ASSERT_EQ(storage->GetObjectCount(119), converted ? 6u : 0u) << tag;
        std::uint32_t madeId = 0;
        for (const TLine& line : lines) {
            const Dbstorage::TGlobalContainer& container = *storage->FindContainer(line.type);
            // The counter advances only when the step ran, so the first records expect 1 for type
            // 27, 2 for 111 and so on up to 6 for type 93. Without the step the link stays 0.
            EXPECT_EQ(Value(*container.GetObjectById(1), line.options), converted ? std::to_string(++madeId) : "0")
                << tag << " type " << line.type;
            EXPECT_EQ(Value(*container.GetObjectById(2), line.options), "900") << tag << " type " << line.type;
        }
        for (std::uint32_t i = 0; converted && i < 6; ++i) {
            const TBasicDataObject& options = *storage->FindContainer(119)->GetObject(i);
            EXPECT_EQ(Value(options, 2667), "0");
            EXPECT_EQ(Value(options, 2668), "0");
        }
    }
}

// Customer 7 is the owner and customer 5 the recipient. Each type 92 record that names both
// becomes a type 116 record attached to customer 7, which points to a fresh copy of customer 5
// instead of customer 5 itself.
TEST_F(PredecessorDatabase, ActualRecipientsBecomeThirdPartiesOfTheirCustomer)
{
    TestSupport::TPredecessorArchive archive = Tagged("GX391ORV25");
    TBasicDataObject& recipient = archive.Add(16, 5);
    recipient.FindProperty(422)->SetAsString("Odbiorca Łódź");
    recipient.FindProperty(423)->SetAsString("ul. Żółta 1");
    recipient.FindProperty(424)->SetAsString("7251801126");
    recipient.FindProperty(431)->SetAsString("kontakt@example.com");
    archive.Add(16, 7);
    struct TCase
    {
        std::uint32_t type;
        bool use;
    };
    // The types 1 and 2 map to the roles 2 and 6, while 3 has no role of its own and falls back to
    // the default.
    const TCase cases[] = {{1, true}, {2, false}, {3, true}};
    std::uint32_t id = 0;
    for (const TCase& test : cases) {
        TBasicDataObject& record = archive.Add(92, ++id);
        record.FindProperty(2082)->SetAsString("7");
        record.FindProperty(2083)->SetAsString("5");
        record.FindProperty(2084)->SetAsString(std::to_string(test.type));
        record.FindProperty(2085)->SetAsString(test.use ? "1" : "0");
    }
    // A recipient that names no customer is skipped.
    archive.Add(92, ++id).FindProperty(2083)->SetAsString("99");
    const std::unique_ptr<TDBStorage> storage = Read(archive);

    // Taken from a newly created record, so the test follows the model if its default role
    // changes.
    const std::string defaultRole = Value(*Datacore::CreateDataObject(116, true), 2602);
    const std::string roles[] = {"2", "6", defaultRole};
    ASSERT_EQ(storage->GetObjectCount(116), 3u);
    // The two customers of the archive and three copies. The recipient that was skipped leaves no
    // copy behind.
    ASSERT_EQ(storage->GetObjectCount(16), 5u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        const TBasicDataObject& party = *storage->FindContainer(116)->GetObject(i);
        EXPECT_EQ(Value(party, 2602), roles[i]) << i;
        EXPECT_EQ(Value(party, 2603), cases[i].use ? "1" : "0");
        EXPECT_EQ(Value(party, 2609), cases[i].use ? "1" : "0");
        EXPECT_EQ(Value(party, 2608), "16");
        EXPECT_EQ(Value(party, 2607), "7");
        // Copies continue after the highest customer id, 7, so they get 8, 9 and 10 in the order
        // of the recipients.
        const TBasicDataObject* copy = storage->FindContainer(16)->GetObjectById(8 + i);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Value(party, 2606), std::to_string(copy->GetId()));
        EXPECT_EQ(Value(*copy, 422), "Odbiorca Łódź");
        EXPECT_EQ(Value(*copy, 423), "ul. Żółta 1");
        EXPECT_EQ(Value(*copy, 424), "7251801126");
        // Unlike the columns checked above it, this one is not copied: the value set on customer 5
        // must not appear, and the copy keeps the default of a new record.
        EXPECT_EQ(Value(*copy, 431), Value(*Datacore::CreateDataObject(16, true), 431));
        // The customers of the conversion are old ones too.
        EXPECT_EQ(Value(*copy, 453), "1");
    }
    // Records made by the conversion must also enter the index, not just the container.
    EXPECT_EQ(storage->FindContainer(116)->FindIndex(2607)->GetCount(7), 3u);
}

// The document takes the owner's place here: the new type 116 record refers to type 20 and the
// document's id, and points to a copy of the issuing customer.
TEST_F(PredecessorDatabase, ActualIssuersBecomeOtherIssuersOfTheirDocument)
{
    TestSupport::TPredecessorArchive archive = Tagged("GX391ORV25");
    archive.Add(16, 3).FindProperty(422)->SetAsString("Wystawca Gdańsk");
    archive.Add(20, 4).FindProperty(1814)->SetAsString("1");
    TBasicDataObject& issuer = archive.Add(91, 1);
    issuer.FindProperty(2062)->SetAsString("4");
    issuer.FindProperty(2063)->SetAsString("3");
    TBasicDataObject& withoutDocument = archive.Add(91, 2);
    // There is no document 40, so this issuer must yield neither a third party nor a customer
    // copy.
    withoutDocument.FindProperty(2062)->SetAsString("40");
    withoutDocument.FindProperty(2063)->SetAsString("3");
    const std::unique_ptr<TDBStorage> storage = Read(archive);

    ASSERT_EQ(storage->GetObjectCount(116), 1u);
    const TBasicDataObject& party = *storage->FindContainer(116)->GetObject(0);
    EXPECT_EQ(Value(party, 2602), "12");
    EXPECT_EQ(Value(party, 2604), "Inny wystawca");
    EXPECT_EQ(Value(party, 2603), "1");
    EXPECT_EQ(Value(party, 2609), "1");
    EXPECT_EQ(Value(party, 2608), "20");
    EXPECT_EQ(Value(party, 2607), "4");
    const TBasicDataObject& copy = *storage->FindContainer(16)->GetObjectById(4);
    // This 4 is the id of the copy, the next after customer 3. It merely coincides with the id of
    // the document checked in column 2607.
    EXPECT_EQ(Value(party, 2606), "4");
    EXPECT_EQ(Value(copy, 422), "Wystawca Gdańsk");
    EXPECT_EQ(Value(copy, 453), "1");
}

// Two limits are tested with three tags. The layout flags are set for data below GX400ORV25, the
// legacy flags for data below GX410ORV26, so GX400ORV25 itself gets the second group without the
// first.
TEST_F(PredecessorDatabase, LegacyFlagsOnlyBelowTheirTags)
{
    struct TCase
    {
        const char* tag;
        bool layout;
        bool legacy;
    };
    const TCase cases[] = {{"GX391ORV25", true, true}, {"GX400ORV25", false, true}, {"GX410ORV26", false, false}};
    for (const TCase& test : cases) {
        TestSupport::TPredecessorArchive archive = Tagged(test.tag);
        archive.Add(16, 1);
        archive.Add(22, 1);
        archive.Add(57, 1);
        const std::unique_ptr<TDBStorage> storage = Read(archive);
        const TBasicDataObject& header = *storage->FindContainer(22)->GetObject(0);
        const char* layout = test.layout ? "1" : "0";
        const char* legacy = test.legacy ? "1" : "0";
        EXPECT_EQ(Value(*storage->FindContainer(57)->GetObject(0), 1150), layout) << test.tag;
        EXPECT_EQ(Value(header, 1890), layout) << test.tag;
        EXPECT_EQ(Value(header, 1889), layout) << test.tag;
        EXPECT_EQ(Value(header, 1914), legacy) << test.tag;
        EXPECT_EQ(Value(*storage->FindContainer(16)->GetObject(0), 453), legacy) << test.tag;
    }
}

} // namespace
} // namespace PredecessorDatabaseTest
