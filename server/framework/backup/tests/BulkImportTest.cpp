#include "server/framework/backup/DatabaseStorage.h"
#include "server/framework/db/DatabaseErrors.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/storage/ServerShells.h"
#include "testsupport/storage/StorageTestSupport.h"

#include <sstream>

using namespace ArchiveTest;

namespace {

class BulkImportTest : public StorageFixture
{
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        StorageTest::LoadServerShells();
        FDatabase = MakeDatabase();
        Execute(*FDatabase, "insert into tb_sessions values (1, 4, 'a', 0, 0), (2, 5, 'b', 0, 0)");
    }

    void ImportCsv(const std::string& text)
    {
        std::istringstream stream(text);
        TDatabaseStorage(*FDatabase).ImportCsvTable(RatesTable, stream);
    }

    std::string Rates() const
    {
        return Query(*FDatabase,
                     "SELECT group_concat(id || '/' || day || '/' || rate || '/' || note, ';') FROM "
                     "(SELECT * FROM tb_rates ORDER BY id)");
    }

    std::unique_ptr<TTestDatabase> FDatabase;
};

TEST_F(BulkImportTest, ACsvTextReplacesTheTableWithIdsFromOne)
{
    Execute(*FDatabase, "insert into tb_rates (id, day, rate, note) values (40, 0, 9, 'old')");
    const std::string text = "\xEF\xBB\xBF"
                             "2024-01-01,11.25,\"ustawowe, od 1 stycznia\"\r\n"
                             "\r\n"
                             "2024-07-01,12.5,\"wielo\r\nwierszowe żółte\"\r\n";
    const std::string expected = "1/" + std::to_string(Seconds(2024, 1, 1)) +
                                 "/11.25/ustawowe, od 1 stycznia;2/" + std::to_string(Seconds(2024, 7, 1)) +
                                 "/12.5/wielo wierszowe żółte";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Execute(*FDatabase, "update tb_sessions set updatedicts = 0");
        ImportCsv(text);
        EXPECT_EQ(Rates(), expected);
        EXPECT_EQ(Query(*FDatabase, "SELECT group_concat(updatedicts) FROM tb_sessions"), "1,1");
    }
}

TEST_F(BulkImportTest, ABadCsvTextChangesNothing)
{
    struct TCase
    {
        const char* name;
        std::string text;
        const char* key;
    };
    const TCase cases[] = {
        {"a line with a value too many", "2024-01-01,11.25,a\n2024-02-01,10,b,c\n2024-03-01,9,d\n",
         "ERROR_CSV_INVALID_COLUMN_COUNT"},
        {"a line with a value too few", "2024-01-01,11.25\n", "ERROR_CSV_INVALID_COLUMN_COUNT"},
        {"only a byte-order mark", "\xEF\xBB\xBF", "ERROR_NO_DATA_FOUND"},
        {"only empty lines", "\r\n\r\n\n", "ERROR_NO_DATA_FOUND"},
    };
    Execute(*FDatabase, "insert into tb_rates (day, rate, note) values (0, 8, 'kept')");
    const std::string before = Rates();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ImportCsv(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EServerDatabaseError& error) {
            EXPECT_EQ(error.what(), Velmocommons::GTL_LngStr("DBSERVER", c.key));
            EXPECT_FALSE(std::string(error.what()).empty());
        }
        EXPECT_EQ(Rates(), before);
        EXPECT_EQ(Query(*FDatabase, "SELECT group_concat(updatedicts) FROM tb_sessions"), "0,0");
    }
}

// Lists of objects, as the manager reads them from the predecessor's files.
class TStorage : public TBulkImportStorage
{
public:
    struct TList
    {
        std::uint32_t typeId;
        std::vector<std::unique_ptr<Datacore::TBasicDataObject>> objects;
    };
    std::vector<TList> lists;

    int GetListCount() const override { return static_cast<int>(lists.size()); }
    std::uint32_t GetListTypeId(int list) const override
    {
        return lists[static_cast<std::size_t>(list)].typeId;
    }
    int GetObjectCount(int list) const override
    {
        return static_cast<int>(lists[static_cast<std::size_t>(list)].objects.size());
    }
    const Datacore::TBasicDataObject& GetObject(int list, int index) const override
    {
        return *lists[static_cast<std::size_t>(list)].objects[static_cast<std::size_t>(index)];
    }
};

TStorage MakeStorage()
{
    TStorage storage;
    auto item = [](std::uint32_t id, int number, const std::string& name) {
        auto object = std::make_unique<TTestItem>();
        object->SetId(id);
        object->number.SetValue(number);
        object->name.SetValue(name);
        object->stamp.SetValue(*Velmocommons::TryEncodeDate(2020, 5, 4) +
                               *Velmocommons::TryEncodeTime(3, 2, 1));
        return object;
    };
    storage.lists.emplace_back();
    storage.lists.back().typeId = TTestItem::TypeId;
    storage.lists.back().objects.push_back(item(5, 50, "Żółw"));
    storage.lists.back().objects.push_back(item(9, 90, "O'Brien"));
    // The users' table is preserved: its list is left out.
    auto user = std::make_unique<Datacore::TSystemUserBase>();
    user->SetId(30);
    user->login.SetValue("imported");
    storage.lists.emplace_back();
    storage.lists.back().typeId = Datacore::TSystemUserBase::TypeId;
    storage.lists.back().objects.push_back(std::move(user));
    return storage;
}

TEST_F(BulkImportTest, AnObjectListReplacesTheDataTablesAndKeepsTheIds)
{
    Execute(*FDatabase, "insert into tb_items (id, number) values (1, 1);"
                        "insert into tb_users (login, password, privileges) values ('admin', 'x', 1)");
    std::vector<std::uint64_t> progress;
    TDatabaseStorage storage(*FDatabase);
    storage.OnImportProgress = [&](std::uint64_t done, std::uint64_t total, bool&) {
        progress.push_back(done * 10 + total);
    };
    storage.ImportObjectList(MakeStorage());
    EXPECT_EQ(progress, (std::vector<std::uint64_t>{13, 23}));
    EXPECT_EQ(Query(*FDatabase,
                    "SELECT group_concat(id || '/' || number || '/' || name || '/' || stamp, ';') FROM "
                    "(SELECT * FROM tb_items ORDER BY id)"),
              "5/50/Żółw/" + std::to_string(Seconds(2020, 5, 4, 3, 2, 1)) + ";9/90/O'Brien/" +
                  std::to_string(Seconds(2020, 5, 4, 3, 2, 1)));
    EXPECT_EQ(Query(*FDatabase, "SELECT group_concat(login) FROM tb_users"), "admin");
    EXPECT_EQ(Query(*FDatabase, "SELECT COUNT(*) FROM tb_sessions"), "0"); // everyone logs in again
}

TEST_F(BulkImportTest, AnAbortedImportLeavesTheDatabaseAsItWas)
{
    Execute(*FDatabase, "insert into tb_items (id, number) values (1, 1)");
    const std::string before = Dump(*FDatabase);
    TDatabaseStorage storage(*FDatabase);
    storage.OnImportProgress = [](std::uint64_t, std::uint64_t, bool& abort) { abort = true; };
    storage.ImportObjectList(MakeStorage());
    EXPECT_TRUE(SameBytes(Dump(*FDatabase), before));
}

} // namespace
