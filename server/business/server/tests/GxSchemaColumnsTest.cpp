// Every business class of the factory against its table on a fresh database: the table's columns
// after "id" are the class's properties in order, named as the catalog names their column ids and
// declared with the type that the property's kind is stored as.
#include "server/business/server/tests/GxTestServer.h"
#include "server/catalog/generated/LinkFields.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "shared/datamodel/core/ColumnTable.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/schema/CoreSchemaTables.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Gxdataspace::TColumnKind;

struct TTableColumn
{
    std::string Name;
    std::string Type;
};

std::vector<TTableColumn> TableColumns(Velmoserver::TSqliteConnection& connection, std::string_view table)
{
    std::vector<TTableColumn> columns;
    const Velmoserver::TSqliteStatement statement = connection.Prepare("PRAGMA table_info(" + std::string(table) + ")");
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        // The engine reports some declared types in capitals.
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 2));
        // The parameter is unsigned char because tolower is undefined for negative values other
        // than EOF.
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
        columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1)), type});
    }
    return columns;
}

// Column id -> name in SQL, from every catalog source (core tables, business tables, link fields).
std::map<std::uint32_t, std::string> CatalogColumnNames()
{
    std::map<std::uint32_t, std::string> names;
    auto addTable = [&](const Kvschema::TTypeTable& table) {
        for (const Kvschema::TColumnDef& column : table.Columns) {
            std::string name(column.Name);
            // Backquotes are SQL quoting. The database reports the bare name, so a name kept with
            // them would never compare equal.
            std::erase(name, '`');
            // An id met twice keeps the name read last, and the link fields are read after the
            // other sources.
            names[column.Id] = name;
        }
    };
    for (const Kvschema::TTypeTable& table : Kvschema::Core::Tables) {
        addTable(table);
    }
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        addTable(table);
    }
    for (const Gxserverdatabase::TCoreTableColumn& column : Gxserverdatabase::BusinessColumnsOfCoreTables()) {
        names[column.Id] = column.Name;
    }
    for (const Gxserverdatabase::TLinkField& link : Gxserverdatabase::LinkFields()) {
        names[link.Id] = link.Column;
    }
    return names;
}

// The only dates stored as "date"; every other date is seconds since 1970 (bigint).
const std::set<std::string> DateColumns = {"tb_basicdocumentdata.date_of_issue", "tb_basicdocumentdata.duplicate_date",
                                           "tb_basicdocumentdata.exchange_rate_date", "tb_paymentterms.date"};

// The qualified name is "table.column" and matters only for the Date kind. The types come in lower
// case from TableColumns, so the comparisons are exact.
bool IsDeclaredAs(TColumnKind kind, const std::string& qualifiedName, const std::string& type)
{
    switch (kind) {
    case TColumnKind::Boolean:
        return type == "bool" || type == "boolean";
    case TColumnKind::Integer:
    case TColumnKind::UnsignedInteger:
    case TColumnKind::Word:
        return type == "int";
    case TColumnKind::Double:
    case TColumnKind::Currency:
        return type == "double";
    case TColumnKind::Byte:
        return type == "tinyint";
    case TColumnKind::Varchar:
        // Only these lengths pass: varchar(64) is accepted, varchar(100) is not. A column with a
        // new length needs it added here.
        return std::regex_match(type, std::regex(R"(varchar\((13|16|32|50|64|128|255|256)\))"));
    case TColumnKind::DateTime:
    case TColumnKind::Time:
        return type == "bigint";
    case TColumnKind::Date:
        // tb_paymentterms.date must be declared "date", while a Date property whose column is not
        // in the set must be "bigint". A new column of type "date" therefore has to be entered in
        // DateColumns.
        return type == (DateColumns.contains(qualifiedName) ? "date" : "bigint");
    case TColumnKind::Text:
        return type == "text";
    case TColumnKind::Blob:
        return type == "longblob";
    }
    // The kind is cast from the number a property reports, so it may match no case. Such a
    // property fails the check.
    return false;
}

struct TClassTable
{
    std::uint32_t TypeId;
    std::string_view Table;
};

std::vector<TClassTable> ClassTables()
{
    // Users and settings come from the core schema and not from the business catalog, so they are
    // put in front by hand.
    std::vector<TClassTable> tables{{Kvschema::Core::Users.TypeId, Kvschema::Core::Users.Table},
                                    {Kvschema::Core::Settings.TypeId, Kvschema::Core::Settings.Table}};
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        tables.push_back({table.TypeId, table.Table});
    }
    return tables;
}

TEST(GxSchemaColumns, EveryBusinessClassMatchesItsTableColumnByColumn)
{
    Gxtesting::TGxSchemaFixture fixture;
    fixture.Upgrade("");
    const std::map<std::uint32_t, std::string> names = CatalogColumnNames();
    int classes = 0;
    for (const TClassTable& entry : ClassTables()) {
        const auto object = Gxdataspace::DataObjectFactory().CreateObject(entry.TypeId, true);
        if (object == nullptr) {
            continue; // a table whose class the data model does not build
        }
        // Tables without a class are skipped above, so a factory that built nothing would pass
        // unnoticed. The count is compared with a lower limit at the end to prevent that.
        ++classes;
        const std::string table(entry.Table);
        const std::vector<TTableColumn> columns = TableColumns(fixture.Connection(), table);
        // The extra column is id, so an object with 12 properties needs a table of 13 columns. A
        // mismatch has to stop the test, because the loop below indexes the columns by property
        // position: property 0 belongs to column 1.
        ASSERT_EQ(columns.size(), static_cast<std::size_t>(object->GetPropertyCount()) + 1) << table;
        EXPECT_EQ(columns[0].Name, "id") << table;
        EXPECT_EQ(columns[0].Type, "integer") << table;
        for (int i = 0; i < object->GetPropertyCount(); ++i) {
            const Datacore::TObjectProperty& property = *object->GetProperty(i);
            const TTableColumn& column = columns[static_cast<std::size_t>(i) + 1];
            // names.at throws on an unknown id. Stopping here names the table and the column id
            // instead.
            ASSERT_TRUE(names.contains(property.GetColumnId())) << table << " " << property.GetColumnId();
            EXPECT_EQ(column.Name, names.at(property.GetColumnId())) << table << " position " << i + 1;
            EXPECT_TRUE(IsDeclaredAs(static_cast<TColumnKind>(property.GetType()), table + "." + column.Name,
                                     column.Type))
                << table << "." << column.Name << " declared " << column.Type << " for kind " << property.GetType();
        }
    }
    // Every class the factory builds today; the rest of the 99 tables wait for their classes.
    EXPECT_GE(classes, 70);
}

TEST(GxSchemaColumns, EveryBusinessTableOfTheCatalogExistsWithItsCatalogColumns)
{
    Gxtesting::TGxSchemaFixture fixture;
    fixture.Upgrade("");
    const std::map<std::uint32_t, std::string> names = CatalogColumnNames();
    // No object is created here, so the tables whose class the factory does not build are compared
    // as well.
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        std::vector<std::string> expected;
        for (const Kvschema::TColumnDef& column : table.Columns) {
            expected.push_back(names.at(column.Id));
        }
        // Link columns follow the table's own, in the order of LinkFields, on the tables listed as
        // carriers. The lists are compared whole and in order, so a column that is missing, left
        // over or in another place fails.
        for (const Gxserverdatabase::TLinkField& link : Gxserverdatabase::LinkFields()) {
            if (std::find(link.Carriers.begin(), link.Carriers.end(), table.TableId) != link.Carriers.end()) {
                expected.push_back(std::string(link.Column));
            }
        }
        std::vector<std::string> actual;
        for (const TTableColumn& column : TableColumns(fixture.Connection(), table.Table)) {
            actual.push_back(column.Name);
        }
        EXPECT_EQ(actual, expected) << table.Table;
    }
}

} // namespace
