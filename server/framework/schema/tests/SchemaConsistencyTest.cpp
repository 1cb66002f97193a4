// Every property of every registered object type is a column of a freshly created database, in
// order, with the declared name and a type that holds the property's value.
#include "server/framework/db/DatabaseLifecycle.h"
#include "server/framework/db/SqliteConnection.h"

#include "shared/datacore/objects/CoreObjectTypes.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/datacore/properties/DateProperties.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datacore/properties/StringProperties.h"
#include "shared/schema/SchemaRegistry.h"
#include "testsupport/files/DatabaseTestFolder.h"
#include "testsupport/server/ServerTestSupport.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

using namespace Velmoserver;

namespace {

// A server that only creates its database: the framework's schema and no business schema.
class TBlankDatabaseServer : public TDatabaseLifecycle
{
public:
    // The path is copied into the server, and DatabasePath hands out a reference to that member,
    // which stays valid as long as the server object does.
    explicit TBlankDatabaseServer(std::string path) : FPath(std::move(path)) {}

protected:
    const std::string& DatabasePath() const override { return FPath; }
    // The three log hooks discard their text, so nothing the lifecycle reports through them
    // appears in the test's output.
    void LogNotice(std::string_view) override {}
    void LogWarning(std::string_view, std::string_view) override {}
    void LogError(std::string_view, std::string_view) override {}
    std::unique_ptr<TTablesArray> CreateTablesArray() override
    {
        return std::make_unique<ServerTest::TCoreTables>();
    }
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override
    {
        return std::make_unique<ServerTest::TCoreFields>();
    }
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override
    {
        return std::make_unique<ServerTest::TCoreObjects>();
    }
    // Without a business schema there is no version to refuse or upgrade, so the four custom hooks
    // accept or do nothing.
    bool AcceptsCustomVersion(std::string_view) override { return true; }
    void UpgradeCustomSchema(TSqliteConnection&, std::string_view, std::string_view) override {}
    bool CustomMaintenance() override { return true; }
    void UpdateCustomAuxiliaryData(TSqliteConnection&) override {}

private:
    std::string FPath;
};

// The data object of a registered type: the data core's own types from its factory, the user and
// settings bases as the business data model extends them.
std::unique_ptr<Datacore::TBasicDataObject> CreateObjectOfType(unsigned typeId)
{
    if (typeId == Datacore::TSystemUserBase::TypeId) {
        return std::make_unique<Datacore::TSystemUserBase>();
    }
    if (typeId == Datacore::TSystemSettingsBase::TypeId) {
        return std::make_unique<Datacore::TSystemSettingsBase>();
    }
    // A registered type for which this gives null stops the test at its ASSERT_NE.
    return Datacore::CreateCoreObjectType(typeId);
}

// Both sides of a type comparison go through here, because SQLite reports a column's type in the
// letters it was declared with.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The SQL type (by its leading word) that holds each kind of property.
std::string SqlTypeOf(const Datacore::TObjectProperty& property)
{
    struct TKind
    {
        std::type_index type;
        const char* sql;
    };
    static const TKind Kinds[] = {
        {typeid(Datacore::TUnsignedIntegerProperty), "int"}, {typeid(Datacore::TBooleanProperty), "boolean"},
        {typeid(Datacore::TVarcharProperty), "varchar"},     {typeid(Datacore::TTextProperty), "text"},
        {typeid(Datacore::TDateTimeProperty), "bigint"},
    };
    for (const TKind& kind : Kinds) {
        // The typeid is that of the object behind the reference and must match exactly: a class
        // derived from one of the listed kinds needs a line of its own in Kinds.
        if (kind.type == std::type_index(typeid(property))) {
            return kind.sql;
        }
    }
    // No column type begins with this text, so a kind missing from Kinds fails the test's prefix
    // check. An empty string would pass it, being a prefix of everything.
    return "<unknown property kind>";
}

struct TColumnInfo
{
    std::string name;
    std::string type;
};

// Reads the columns as SQLite itself reports them, in table order. A table that does not exist
// gives no rows and so an empty vector, which the test sees as a wrong column count.
std::vector<TColumnInfo> TableInfo(TSqliteConnection& connection, std::string_view table)
{
    std::vector<TColumnInfo> columns;
    const TSqliteStatement statement = connection.Prepare("pragma table_info(" + std::string(table) + ")");
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        // Result columns 1 and 2 of table_info are the column's name and declared type. Both are
        // copied at once, since SQLite's pointers end with the next step.
        columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1)),
                           Lower(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 2)))});
    }
    return columns;
}

class SchemaConsistencyTest : public DatabaseTestFolder
{
};

// The registry stands in the middle: the database's columns are compared with it first, then the
// data object's properties, so agreement with both ties properties to columns.
TEST_F(SchemaConsistencyTest, EveryPropertyOfEveryTypeIsAColumnOfANewDatabaseInOrder)
{
    TBlankDatabaseServer server(DatabasePath());
    // This has to come before the connection is opened, as the tables read below are made here.
    server.InitializeDatabase();
    const std::unique_ptr<TSqliteConnection> connection = server.OpenConnection();

    const std::vector<Kvschema::TTypeTable>& types = Kvschema::SchemaRegistry().Tables();
    // With an empty registry the loop would check nothing and the test would pass.
    ASSERT_FALSE(types.empty());
    for (const Kvschema::TTypeTable& type : types) {
        SCOPED_TRACE(std::string(type.Table));
        const std::vector<TColumnInfo> columns = TableInfo(*connection, type.Table);
        // The loop below indexes both lists with one counter, so unequal sizes must end the test
        // here. The comparisons inside it are EXPECTs, so one run reports every differing column
        // of a table.
        ASSERT_EQ(columns.size(), type.Columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].name, type.Columns[i].Name);
            EXPECT_EQ(columns[i].type, Lower(type.Columns[i].SqlType));
        }

        const std::unique_ptr<Datacore::TBasicDataObject> object = CreateObjectOfType(type.TypeId);
        ASSERT_NE(object, nullptr) << "type " << type.TypeId;
        // The object's id is the first column; its properties are the others, in order.
        ASSERT_EQ(static_cast<std::size_t>(object->GetPropertyCount()) + 1, type.Columns.size());
        // Property i belongs to column i + 1. An object with 5 properties needs 6 columns, and its
        // last property, 4, is compared with column 5.
        for (int i = 0; i < object->GetPropertyCount(); ++i) {
            const Datacore::TObjectProperty& property = *object->GetProperty(i);
            const Kvschema::TColumnDef& column = type.Columns[static_cast<std::size_t>(i) + 1];
            EXPECT_EQ(property.GetColumnId(), column.Id) << column.Name;
            // rfind with position 0 looks only at the start of the text. A "varchar(40)" column
            // fits a varchar property, while "bigint" does not fit an unsigned integer one,
            // because its "int" is not at the start.
            EXPECT_EQ(Lower(column.SqlType).rfind(SqlTypeOf(property), 0), 0u)
                << column.Name << " " << column.SqlType;
            EXPECT_EQ(property.GetSinceVersion(), column.Since) << column.Name;
        }
    }
}

} // namespace
