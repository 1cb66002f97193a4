// Every non-empty field text of the business catalog prepares in SQLite against a schema made from
// the catalog's own columns (every table with its plain columns, the link columns in the tables
// that carry them), with the tables the text names in scope under their own names.
#include "server/catalog/fields/tests/CatalogTestDatabase.h"

#include "server/catalog/generated/LinkFields.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace Gxserverdatabase;

namespace {

// Whether the text uses the column without a table before it.
bool UsesBare(const std::string& text, std::string_view column)
{
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (std::size_t at = text.find(column); at != std::string::npos; at = text.find(column, at + 1)) {
        const std::size_t end = at + column.size();
        const bool startsWord = at == 0 || (!isWord(text[at - 1]) && text[at - 1] != '.');
        if (startsWord && (end == text.size() || !isWord(text[end]))) {
            return true;
        }
    }
    return false;
}

// The query that places a text: the tables it names in scope under their own names, and the table
// of a link column it uses bare (a link field itself qualified by the first table that carries it).
std::string QueryOf(const std::string& text, const Velmoserver::TTablesArray& tables,
                    const std::map<std::string, std::vector<std::string>>& columns)
{
    std::set<std::string> names;
    for (const TLinkField& link : LinkFields()) {
        const std::string carrier = tables.GetTableName(link.Carriers.front());
        if (text == link.Column) {
            return "SELECT " + carrier + "." + text + " FROM " + carrier;
        }
        if (link.Carriers.size() == 1 && UsesBare(text, link.Column)) {
            names.insert(carrier);
        }
    }
    const std::regex table(R"(\btb_[a-z0-9_]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), table); it != std::sregex_iterator();
         ++it) {
        if (columns.count(it->str()) != 0) {
            names.insert(it->str());
        }
    }
    std::string sql = "SELECT " + text;
    for (const std::string& name : names) {
        sql += (name == *names.begin() ? " FROM " : ", ") + name;
    }
    return sql;
}

TEST(FieldTextsPrepareTest, TheBundledSqliteIsRecentEnough)
{
    EXPECT_GE(sqlite3_libversion_number(), 3046000);
}

TEST(FieldTextsPrepareTest, EveryFieldTextPreparesInItsTables)
{
    const TCatalogTestDatabase database;
    const Velmoserver::TTablesArray& tables = database.Tables();
    const Velmoserver::TFieldsArray& fields = database.Fields();
    const std::map<std::string, std::vector<std::string>>& columns = database.Columns();
    sqlite3* const connection = database.Handle();

    int prepared = 0;
    for (std::uint32_t id = 0; id <= Velmoserver::TFieldsArray::MaxId; ++id) {
        const std::string& text = fields.GetField(id);
        if (text.empty()) {
            continue;
        }
        const std::string sql = QueryOf(text, tables, columns);
        sqlite3_stmt* statement = nullptr;
        const int result =
            sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
        sqlite3_finalize(statement);
        EXPECT_EQ(result, SQLITE_OK) << id << ": " << sqlite3_errmsg(connection);
        prepared += result == SQLITE_OK ? 1 : 0;
    }
    EXPECT_EQ(prepared, 43 + 1125 - 4);
}

} // namespace
