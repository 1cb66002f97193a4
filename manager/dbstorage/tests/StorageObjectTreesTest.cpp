#include "manager/dbstorage/DBStorageCore.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/DataObjectOfType.h"
#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datacore/properties/TypedProperties.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

namespace StorageObjectTreesTest {
namespace {

using Datacore::TBasicDataObject;
using Dbstorage::EStorageError;
using Dbstorage::TDuplicatePolicy;

// A small tree of types no business class uses: a note owns an address, points to a customer and
// lists its lines; the customers have a directory.
enum : std::uint16_t { AddressType = 950, LineType = 951, CustomerType = 952, NoteType = 953, DirectoryType = 954 };
enum : std::uint16_t {
    Street = 4001,
    LineOwner = 4010,
    LineOwnerType = 4011,
    LineText = 4012,
    CustomerName = 4020,
    Title = 4030,
    AddressLink = 4031,
    CustomerLink = 4032,
    DirectoryEntry = 4040
};

class TAddress : public Datacore::TDataObjectOfType<AddressType>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    Datacore::TVarcharProperty street{*this, "", Street};
};

class TLine : public Datacore::TDataObjectOfType<LineType>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    Datacore::TUnsignedIntegerProperty owner{*this, 0, LineOwner};
    Datacore::TUnsignedIntegerProperty ownerType{*this, 0, LineOwnerType};
    Datacore::TVarcharProperty text{*this, "", LineText};
    // Lines of one text are duplicates.
    bool IsDuplicateOf(const TBasicDataObject& other) const override
    {
        return other.FindProperty(LineText)->AsString() == text.GetValue();
    }
};

class TCustomer : public Datacore::TDataObjectOfType<CustomerType>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    Datacore::TVarcharProperty name{*this, "", CustomerName};
    bool IsDuplicateOf(const TBasicDataObject& other) const override
    {
        return other.FindProperty(CustomerName)->AsString() == name.GetValue();
    }
};

class TDirectoryItem : public Datacore::TDataObjectOfType<DirectoryType>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    Datacore::TUnsignedIntegerProperty customer{*this, 0, DirectoryEntry};
};

using TLines = Datacore::TItemsListBase<TLine, LineType>;

class TNote : public Datacore::TDataObjectOfType<NoteType>
{
public:
    // A light note has its properties only, as the records do.
    TNote(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0, bool light = false)
        : TDataObjectOfType(owner, linkColumn, false)
    {
        if (!light) {
            address = new TAddress(this, AddressLink, false);
            customer = new TCustomer(this, CustomerLink, true);
            lines = new TLines(this, LineOwner, LineOwnerType);
        }
    }
    Datacore::TVarcharProperty title{*this, "", Title};
    Datacore::TUnsignedIntegerProperty addressId{*this, 0, AddressLink};
    Datacore::TUnsignedIntegerProperty customerId{*this, 0, CustomerLink};
    TAddress* address = nullptr;
    TCustomer* customer = nullptr;
    TLines* lines = nullptr;
};

template <typename T> std::unique_ptr<TBasicDataObject> Make(bool light)
{
    return std::make_unique<T>(nullptr, 0, light);
}

std::unique_ptr<TBasicDataObject> CreateTreeType(Datacore::TDataObjectFactory&, unsigned type, bool light)
{
    switch (type) {
    case AddressType:
        return Make<TAddress>(false);
    case LineType:
        return Make<TLine>(false);
    case CustomerType:
        return Make<TCustomer>(false);
    case NoteType:
        return Make<TNote>(light);
    case DirectoryType:
        return Make<TDirectoryItem>(false);
    default:
        return nullptr;
    }
}

class TTreeStorage : public Dbstorage::TDBStorageCore
{
public:
    explicit TTreeStorage(bool indexedLines)
    {
        AddContainer(AddressType, "", "", false, 0);
        Dbstorage::TGlobalContainer* lines = AddContainer(LineType, "", "", false, 0);
        if (indexedLines) {
            lines->AddIndex(LineOwner);
            lines->AddIndex(LineOwnerType);
        }
        AddContainer(CustomerType, "", "", true, DirectoryType);
        AddContainer(DirectoryType, "", "", false, 0);
        AddContainer(NoteType, "", "", false, 0);
    }
    bool IsKnownArchiveSignature(std::string_view) const override { return false; }
    bool IsContainerInVersion(std::string_view, std::string_view) const override { return true; }
};

std::string Text(const TBasicDataObject& object, std::uint16_t column)
{
    return object.FindProperty(column)->AsString();
}

Datacore::TSmartColsRange Range(std::initializer_list<unsigned> columns)
{
    Datacore::TSmartColsRange range;
    for (const unsigned column : columns) {
        range.Include(column);
    }
    return range;
}

Protocol::TServerError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EStorageError& error) {
        return error.Code();
    }
    return Protocol::TServerError{};
}

class StorageObjectTrees : public testing::Test
{
protected:
    void SetUp() override
    {
        Gxdataspace::RegisterDataModel();
        Datacore::SetFallbackCreator(CreateTreeType);
    }
    void TearDown() override { Datacore::SetFallbackCreator({}); }

    // A stored customer and a stored note with its address and two lines.
    std::uint32_t StoreNote(Dbstorage::TDBStorageCore& storage)
    {
        TCustomer customer;
        customer.name.SetValue("Żaneta");
        storage.InsertObject(customer);
        TNote note;
        note.title.SetValue("Zamówienie");
        note.address->street.SetValue("Łąkowa 3");
        note.customer->SetId(customer.GetId());
        note.customerId.SetValue(customer.GetId());
        note.lines->AddNew()->text.SetValue("pierwszy");
        note.lines->AddNew()->text.SetValue("drugi");
        storage.InsertObject(note);
        return note.GetId();
    }
    Dbstorage::TGlobalContainer& Container(Dbstorage::TDBStorageCore& storage, std::uint32_t type)
    {
        return *storage.FindContainer(type);
    }
};

TEST_F(StorageObjectTrees, InsertsTheSubObjectFirstThenTheObjectThenItsItems)
{
    TTreeStorage storage(true);
    StoreNote(storage);
    ASSERT_EQ(storage.GetObjectCount(AddressType), 1u);
    ASSERT_EQ(storage.GetObjectCount(NoteType), 1u);
    ASSERT_EQ(storage.GetObjectCount(LineType), 2u);
    const TBasicDataObject& note = *Container(storage, NoteType).GetObject(0);
    EXPECT_EQ(Text(note, AddressLink), "1");
    EXPECT_EQ(Text(*Container(storage, AddressType).GetObject(0), Street), "Łąkowa 3");
    for (std::uint32_t i = 0; i < 2; ++i) {
        const TBasicDataObject& line = *Container(storage, LineType).GetObject(i);
        EXPECT_EQ(line.GetId(), i + 1);
        EXPECT_EQ(Text(line, LineOwner), std::to_string(note.GetId()));
        EXPECT_EQ(Text(line, LineOwnerType), "953");
    }
    // The referential customer was stored on its own and not again with the note.
    EXPECT_EQ(storage.GetObjectCount(CustomerType), 1u);
    EXPECT_EQ(Text(note, CustomerLink), "1");
}

TEST_F(StorageObjectTrees, LoadsTheTreeWithOrWithoutTheLinkIndex)
{
    for (const bool indexed : {true, false}) {
        TTreeStorage storage(indexed);
        const std::uint32_t id = StoreNote(storage);
        // A line of another owner type under the same id is not the note's when the index can tell.
        TLine stranger;
        stranger.owner.SetValue(id);
        stranger.ownerType.SetValue(AddressType);
        stranger.text.SetValue("obcy");
        storage.InsertObject(stranger);

        TNote loaded;
        loaded.SetId(id);
        storage.LoadObject(loaded);
        EXPECT_EQ(loaded.title.GetValue(), "Zamówienie") << indexed;
        EXPECT_EQ(loaded.address->street.GetValue(), "Łąkowa 3");
        EXPECT_EQ(loaded.customer->name.GetValue(), "Żaneta");
        ASSERT_EQ(loaded.lines->GetItemCount(), indexed ? 2 : 3);
        EXPECT_EQ(loaded.lines->GetItem(0)->text.GetValue(), "pierwszy");
        EXPECT_EQ(loaded.lines->GetItem(1)->text.GetValue(), "drugi");
    }
}

TEST_F(StorageObjectTrees, AnIdNotStored)
{
    TTreeStorage storage(true);
    StoreNote(storage);
    TNote missing;
    missing.SetId(77);
    missing.title.SetValue("bez zmian");
    storage.LoadObject(missing);
    EXPECT_EQ(missing.title.GetValue(), "bez zmian");
    EXPECT_EQ(ErrorOf([&] { storage.LoadRecord(missing); }), Protocol::ERROR_OBJECT_DOESNT_EXIST);
    TCustomer reference(nullptr, 0, true);
    reference.SetId(77);
    EXPECT_EQ(ErrorOf([&] { storage.LoadRecord(reference); }), Protocol::TServerError{});
    EXPECT_EQ(ErrorOf([&] { storage.UpdateRecord(missing); }), Protocol::ERROR_OBJECT_DOESNT_EXIST);
    storage.DeleteById(NoteType, 77);
    EXPECT_EQ(storage.GetObjectCount(NoteType), 1u);
}

TEST_F(StorageObjectTrees, DeleteByIdTakesTheTreeButNotTheReferences)
{
    TTreeStorage storage(true);
    const std::uint32_t id = StoreNote(storage);
    storage.DeleteById(NoteType, id);
    EXPECT_EQ(storage.GetObjectCount(NoteType), 0u);
    EXPECT_EQ(storage.GetObjectCount(AddressType), 0u);
    EXPECT_EQ(storage.GetObjectCount(LineType), 0u);
    EXPECT_EQ(storage.GetObjectCount(CustomerType), 1u);
    EXPECT_EQ(Container(storage, LineType).FindIndex(LineOwner)->GetCount(id), 0u);
}

TEST_F(StorageObjectTrees, SavesInsertedDeletedAndModifiedItems)
{
    TTreeStorage storage(true);
    const std::uint32_t id = StoreNote(storage);
    TLine third;
    third.text.SetValue("trzeci");
    storage.InsertObject(third);
    third.SetId(0);
    TNote note;
    note.SetId(id);
    storage.LoadObject(note);
    note.title.SetValue("Zmienione");
    TLine* added = note.lines->AddNew();
    added->text.SetValue("nowy");
    added->SetInserted(true);
    note.lines->GetItem(0)->SetDeleted(true);
    note.lines->GetItem(1)->text.SetValue("poprawiony");
    note.lines->GetItem(1)->SetModified(true);
    note.SetSaveColumns(Range({Datacore::AllColumns}));
    storage.SaveObject(note);

    EXPECT_EQ(Text(*Container(storage, NoteType).GetObjectById(id), Title), "Zmienione");
    EXPECT_EQ(Container(storage, LineType).GetObjectById(1), nullptr);
    EXPECT_EQ(Text(*Container(storage, LineType).GetObjectById(2), LineText), "poprawiony");
    const TBasicDataObject* inserted = Container(storage, LineType).GetObjectById(4);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(Text(*inserted, LineText), "nowy");
    EXPECT_EQ(Text(*inserted, LineOwner), std::to_string(id));
    TNote reloaded;
    reloaded.SetId(id);
    storage.LoadObject(reloaded);
    ASSERT_EQ(reloaded.lines->GetItemCount(), 2);
    EXPECT_EQ(reloaded.lines->GetItem(1)->text.GetValue(), "nowy");
    EXPECT_EQ(storage.GetObjectCount(CustomerType), 1u);
}

TEST_F(StorageObjectTrees, ClearDirectoryObjectsTakesTheListedRecordsOnly)
{
    TTreeStorage storage(true);
    for (const char* name : {"A", "B", "C"}) {
        TCustomer customer;
        customer.name.SetValue(name);
        storage.InsertRecord(customer);
        storage.AddDirectoryEntry(customer, customer.GetId() != 2);
    }
    TDirectoryItem dangling;
    dangling.customer.SetValue(40);
    storage.InsertRecord(dangling);
    ASSERT_EQ(storage.GetObjectCount(DirectoryType), 3u);
    storage.ClearDirectoryObjects(CustomerType);
    EXPECT_EQ(storage.GetObjectCount(CustomerType), 1u);
    EXPECT_EQ(Text(*Container(storage, CustomerType).GetObject(0), CustomerName), "B");
    ASSERT_EQ(storage.GetObjectCount(DirectoryType), 1u);
    EXPECT_EQ(Text(*Container(storage, DirectoryType).GetObject(0), DirectoryEntry), "40");
    storage.ClearDirectoryObjects(LineType);
    EXPECT_EQ(ErrorOf([&] { storage.ClearDirectoryObjects(999); }), Protocol::ERROR_DBQUERY_FAILED);
}

TEST_F(StorageObjectTrees, FindsDuplicatesInTheDirectoryOrEverywhere)
{
    TTreeStorage storage(true);
    for (const char* name : {"Ala", "Ola", "Ala", "Ala"}) {
        TCustomer customer;
        customer.name.SetValue(name);
        storage.InsertRecord(customer);
        storage.AddDirectoryEntry(customer, customer.GetId() != 4);
    }
    TCustomer probe;
    probe.name.SetValue("Ala");
    probe.SetId(1);
    std::vector<std::uint32_t> ids;
    storage.FindDuplicates(probe, {2, 0}, ids);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{3, 4}));
    ids.clear();
    storage.FindDuplicates(probe, {3, 1}, ids);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{3}));
    ids.clear();
    EXPECT_EQ(ErrorOf([&] { storage.FindDuplicates(probe, {1, 0}, ids); }), Protocol::ERROR_DUPLICATED_OBJECT);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(storage.ResolveDuplicates(probe, nullptr), 0u);
    const TDuplicatePolicy none{0, 0};
    EXPECT_EQ(storage.ResolveDuplicates(probe, &none), 0u);
    const TDuplicatePolicy remove{2, 1};
    EXPECT_EQ(storage.ResolveDuplicates(probe, &remove), 0u);
    EXPECT_EQ(storage.GetObjectCount(CustomerType), 3u);
    EXPECT_FALSE(storage.ObjectExists(CustomerType, 3));
}

TEST_F(StorageObjectTrees, OverwritingDuplicatesKeepsTheIndicesTrue)
{
    TTreeStorage storage(true);
    for (const std::uint32_t owner : {1u, 2u, 3u}) {
        TLine line;
        line.owner.SetValue(owner);
        line.text.SetValue(owner == 3 ? "inny" : "wspólny");
        storage.InsertRecord(line);
    }
    TLine probe;
    probe.owner.SetValue(9);
    probe.ownerType.SetValue(5);
    probe.text.SetValue("wspólny");
    // Only the saved column is copied.
    probe.SetSaveColumns(Range({LineOwner}));
    const TDuplicatePolicy overwrite{3, 0};
    EXPECT_EQ(storage.ResolveDuplicates(probe, &overwrite), 1u);
    const Dbstorage::TDataObjectsMultiIndex& byOwner = *Container(storage, LineType).FindIndex(LineOwner);
    EXPECT_EQ(byOwner.GetCount(1), 0u);
    EXPECT_EQ(byOwner.GetCount(2), 0u);
    ASSERT_EQ(byOwner.GetCount(9), 2u);
    EXPECT_EQ(byOwner.Get(9, 0)->GetId(), 1u);
    EXPECT_EQ(byOwner.Get(9, 1)->GetId(), 2u);
    EXPECT_EQ(Text(*Container(storage, LineType).GetObjectById(2), LineOwner), "9");
    EXPECT_EQ(Text(*Container(storage, LineType).GetObjectById(2), LineOwnerType), "0");
    EXPECT_EQ(byOwner.GetCount(3), 1u);
}

TEST_F(StorageObjectTrees, SelectsIdsThroughAColumnIndex)
{
    TTreeStorage storage(true);
    const std::uint32_t id = StoreNote(storage);
    Dbstorage::TStorageQuery query;
    EXPECT_EQ(ErrorOf([&] { storage.SelectIdsByIndex(query, LineType, 1, LineOwner); }),
              Protocol::ERROR_INVALID_REQUEST);
    EXPECT_TRUE(query.ColumnIds.empty());
    query.Parameters = {std::to_string(id)};
    storage.SelectIdsByIndex(query, LineType, 1, LineOwner);
    EXPECT_EQ(query.ColumnIds, (std::vector<std::string>{"1"}));
    EXPECT_EQ(query.ColumnTypes, (std::vector<std::string>{"3"}));
    EXPECT_EQ(query.ColumnAliases, (std::vector<std::string>{""}));
    EXPECT_EQ(query.Values, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ErrorOf([&] { storage.SelectIdsByIndex(query, 999, 1, LineOwner); }), Protocol::ERROR_DBQUERY_FAILED);
}

TEST_F(StorageObjectTrees, ATypeWithoutAContainerIsError5)
{
    TTreeStorage storage(true);
    TBasicDataObject unknown(960);
    EXPECT_EQ(ErrorOf([&] { storage.InsertRecord(unknown); }), Protocol::ERROR_DBQUERY_FAILED);
    EXPECT_EQ(ErrorOf([&] { storage.LoadRecord(unknown); }), Protocol::ERROR_DBQUERY_FAILED);
    EXPECT_EQ(ErrorOf([&] { storage.UpdateRecord(unknown); }), Protocol::ERROR_DBQUERY_FAILED);
    EXPECT_EQ(ErrorOf([&] { storage.DeleteObject(unknown); }), Protocol::ERROR_DBQUERY_FAILED);
    EXPECT_EQ(ErrorOf([&] { storage.DeleteById(960, 1); }), Protocol::ERROR_DBQUERY_FAILED);
}

} // namespace
} // namespace StorageObjectTreesTest
