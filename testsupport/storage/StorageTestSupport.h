#pragma once

// A database with a business schema of three numbered steps (T1, T2, T3) over a real file in a
// temporary folder, without a server; its data objects (a table of every property kind and a small
// table of rates) and helpers to fill and compare databases.

#include "server/framework/db/DatabaseLifecycle.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/TablesArray.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/datacore/properties/BlobProperty.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ArchiveTest {

using namespace Velmoserver;
using Velmocommons::TDateTime;

constexpr std::uint32_t ItemsTable = 16;
constexpr std::uint32_t RatesTable = 17;

// tb_items: one property of every kind; "extra" is a column the step T2 adds.
class TTestItem : public Datacore::TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = ItemsTable;
    TTestItem() : TBasicDataObject(TypeId) {}

    Datacore::TBooleanProperty flag{*this, false, 301};
    Datacore::TIntegerProperty number{*this, 0, 302};
    Datacore::TUnsignedIntegerProperty count{*this, 0, 303};
    Datacore::TDoubleProperty ratio{*this, 0, 304};
    Datacore::TCurrencyProperty amount{*this, {}, 305};
    Datacore::TVarcharProperty name{*this, "", 306};
    Datacore::TDateTimeProperty stamp{*this, 0, 307};
    Datacore::TDateProperty day{*this, 0, 308};
    Datacore::TTimeProperty clock{*this, 0, 309};
    Datacore::TTextProperty memo{*this, "", 310};
    Datacore::TBlobProperty data{*this, 311};
    Datacore::TByteProperty small{*this, 0, 312};
    Datacore::TWordProperty word{*this, 0, 313};
    Datacore::TVarcharProperty extra{*this, "", 314, "", "T2"};
};

// tb_rates: what a CSV import fills.
class TTestRate : public Datacore::TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = RatesTable;
    TTestRate() : TBasicDataObject(TypeId) {}

    Datacore::TDateProperty day{*this, 0, 401};
    Datacore::TDoubleProperty rate{*this, 0, 402};
    Datacore::TVarcharProperty note{*this, "", 403};
};

class TTestFactory : public Datacore::TDataObjectFactory
{
public:
    std::unique_ptr<Datacore::TBasicDataObject> CreateObject(unsigned typeId, bool) override
    {
        switch (typeId) {
        case Datacore::TSystemUserBase::TypeId:
            return std::make_unique<Datacore::TSystemUserBase>();
        case Datacore::TSystemSettingsBase::TypeId:
            return std::make_unique<Datacore::TSystemSettingsBase>();
        case TTestItem::TypeId:
            return std::make_unique<TTestItem>();
        case TTestRate::TypeId:
            return std::make_unique<TTestRate>();
        default:
            return nullptr;
        }
    }
    bool IsDataVersionAtLeast(std::string_view required, std::string_view available) override
    {
        return Datacore::IsDataVersionAtLeastIn({}, required, available);
    }
    bool IsKnownDataVersion(std::string_view) override { return false; }
};

class TTestTables : public TTablesArray
{
protected:
    void FillCustom() override
    {
        AddTable(ItemsTable, "tb_items", false);
        AddTable(RatesTable, "tb_rates", false);
    }
};

class TTestFields : public TFieldsArray
{
protected:
    void FillCustom(const TTablesArray&) override {}
};

class TTestObjects : public TObjectsArray
{
protected:
    void FillCustom() override
    {
        AddObject(ItemsTable, ItemsTable, 0, TDBFieldSet(), false, false);
        AddObject(RatesTable, RatesTable, 0, TDBFieldSet(), false, false);
    }
};

struct TBusinessStep
{
    const char* version;
    const char* sql;
};

// The business schema: T2 adds a column that it fills from the rows, T3 an index.
inline const TBusinessStep BusinessSteps[] = {
    {"T1", "create table tb_items (id integer primary key autoincrement not null, flag boolean, number int, "
           "count int, ratio double, amount double, name varchar(255), stamp bigint, day bigint, clock int, "
           "memo text, data text, small int, word int);"
           "create table tb_rates (id integer primary key autoincrement not null, day bigint, rate double, "
           "note varchar(64));"
           "update tb_database set custom_version = 'T1';"},
    {"T2", "alter table tb_items add column extra varchar(64);"
           "update tb_items set extra = 'converted ' || number;"
           "update tb_database set custom_version = 'T2';"},
    {"T3", "create index items_number_index on tb_items (number);"
           "update tb_database set custom_version = 'T3';"},
};

// 0 for the empty version and any unknown one, then 1, 2, 3.
inline int Rank(std::string_view version)
{
    for (std::size_t i = 0; i < std::size(BusinessSteps); ++i) {
        if (version == BusinessSteps[i].version) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The test's catalogs and business schema over a database's life: the test database's and the test
// server's. The newest step the program knows is given.
template <class TBase> class TTestSchema : public TBase
{
public:
    explicit TTestSchema(std::string newest) : FNewest(std::move(newest)) {}

    bool AcceptsCustomVersion(std::string_view version) override
    {
        return version.empty() || (Rank(version) > 0 && Rank(version) <= Rank(FNewest));
    }
    bool IsCustomVersionAtLeast(std::string_view required, std::string_view available) const override
    {
        return Rank(available) >= Rank(required);
    }

protected:
    std::unique_ptr<TTablesArray> CreateTablesArray() override { return std::make_unique<TTestTables>(); }
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override { return std::make_unique<TTestFields>(); }
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override { return std::make_unique<TTestObjects>(); }
    void UpgradeCustomSchema(TSqliteConnection& connection, std::string_view from,
                             std::string_view to) override
    {
        const int last = Rank(to.empty() ? std::string_view(FNewest) : to);
        for (int rank = Rank(from) + 1; rank <= last; ++rank) {
            connection.Execute(BusinessSteps[rank - 1].sql);
        }
    }
    bool CustomMaintenance() override { return true; }
    void UpdateCustomAuxiliaryData(TSqliteConnection&) override {}

private:
    std::string FNewest;
};

// A database file of the test schema without a server; its log lines are kept.
class TTestDatabase : public TTestSchema<TDatabaseLifecycle>
{
public:
    TTestDatabase(std::string path, std::string newest)
        : TTestSchema(std::move(newest)), FPath(std::move(path))
    {
    }

    const std::string& DatabasePath() const override { return FPath; }
    void LogNotice(std::string_view text) override { Log.emplace_back(text); }
    void LogWarning(std::string_view text, std::string_view) override { Log.emplace_back(text); }
    void LogError(std::string_view text, std::string_view) override { Log.emplace_back(text); }

    std::vector<std::string> Log;

private:
    std::string FPath;
};

using TestSupport::ReadFile;
using TestSupport::WriteFile;

// Equal texts; on a difference, where it starts and a little of both texts there, rather than
// the whole of two database files.
inline testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected)
{
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    const auto difference = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(difference.first - actual.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    return testing::AssertionFailure()
           << "sizes " << actual.size() << " and " << expected.size() << ", first difference at " << at
           << ":\n  " << actual.substr(from, 80) << "\n  " << expected.substr(from, 80);
}

// A fresh data folder per test, removed afterwards.
class StorageFixture : public testing::Test
{
protected:
    TTestFactory factory;
    Datacore::TDataObjectFactoryScope factoryScope{factory};

    void SetUp() override { FFolder = TestSupport::FreshTestFolder("archive"); }

    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // An initialized database of its own in the folder (file name, business schema up to newest).
    std::unique_ptr<TTestDatabase> MakeDatabase(const std::string& database = "kv.dat",
                                                const std::string& newest = "T3")
    {
        auto result = std::make_unique<TTestDatabase>((FFolder / database).string(), newest);
        result->InitializeDatabase();
        return result;
    }

    static void Execute(const TDatabaseLifecycle& database, const std::string& sql)
    {
        database.OpenConnection()->Execute(sql);
    }

    // The first column of the first row as text; "<none>" without a row, "<null>" for NULL.
    static std::string Query(const TDatabaseLifecycle& database, const std::string& sql)
    {
        const std::unique_ptr<TSqliteConnection> connection = database.OpenConnection();
        const TSqliteStatement statement = connection->Prepare(sql);
        if (sqlite3_step(statement.get()) != SQLITE_ROW) {
            return "<none>";
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        return text == nullptr ? "<null>" : std::string(text, sqlite3_column_bytes(statement.get(), 0));
    }

    // Every row of every table (but SQLite's own), each value with its storage class.
    static std::string Dump(const TDatabaseLifecycle& database)
    {
        const std::unique_ptr<TSqliteConnection> connection = database.OpenConnection();
        std::vector<std::string> tables;
        {
            const TSqliteStatement list =
                connection->Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite_%' ORDER BY name");
            while (sqlite3_step(list.get()) == SQLITE_ROW) {
                tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0)));
            }
        }
        std::string dump;
        for (const std::string& table : tables) {
            dump += "[" + table + "]\n";
            const TSqliteStatement rows = connection->Prepare("SELECT * FROM " + table + " ORDER BY rowid");
            while (sqlite3_step(rows.get()) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(rows.get()); ++c) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), c));
                    dump += std::to_string(sqlite3_column_type(rows.get(), c)) + ":" +
                            (text == nullptr ? "" : std::string(text, sqlite3_column_bytes(rows.get(), c))) +
                            "|";
                }
                dump += "\n";
            }
        }
        return dump;
    }

    std::filesystem::path FFolder;
};

// Local wall-clock Unix seconds of a date and time.
inline std::int64_t Seconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTimeToUnixSeconds(*Velmocommons::TryEncodeDate(year, month, day) +
                                 *Velmocommons::TryEncodeTime(hour, minute, second));
}

} // namespace ArchiveTest
