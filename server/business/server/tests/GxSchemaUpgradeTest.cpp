// The business schema as the chain builds it: the shipped rows of a fresh database, databases made
// by the chain's own earlier steps brought up to the newest one, a failing step, an unknown version
// and a backup archive of a business database.
#include "server/business/server/GxSchemaVersions.h"
#include "server/business/server/tests/GxTestServer.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/DatabaseLifecycle.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/framework/sessions/ServerClock.h"
#include "shared/foundation/application/Exceptions.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Gxtesting::TGxSchemaFixture;
using Velmoserver::TSqliteConnection;

// Gives the first column of each row as text. NULL becomes "<null>", which keeps it apart from an
// empty text. Callers that take element [0] need a query that returns at least one row.
std::vector<std::string> Column(TSqliteConnection& connection, const std::string& sql)
{
    std::vector<std::string> values;
    const Velmoserver::TSqliteStatement statement = connection.Prepare(sql);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        values.emplace_back(text != nullptr ? text : "<null>");
    }
    return values;
}

// Every table with its columns and declared types, and every index, as one text.
std::string SchemaOf(TSqliteConnection& connection)
{
    std::string schema;
    // Tables and indexes are sorted by name, so two databases that created them in a different
    // order still give the same text. The columns stay in table order, so a column added in
    // another place does show as a difference.
    for (const std::string& table :
         Column(connection, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                            "ORDER BY name")) {
        schema += table + ":";
        for (const std::string& column :
             Column(connection, "SELECT name || ' ' || lower(type) FROM pragma_table_info('" + table + "')")) {
            schema += " " + column + ",";
        }
        schema += "\n";
    }
    // Indexes without SQL are the ones SQLite makes itself for UNIQUE and PRIMARY KEY constraints.
    // They follow from the table and carry automatic names, so they are left out.
    for (const std::string& index :
         Column(connection, "SELECT name || ' ' || tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
                            "NULL ORDER BY name")) {
        schema += index + "\n";
    }
    return schema;
}

// The whole chain runs once per process, in the initializer of the static, and later calls reuse
// the text. The fixture is gone when the lambda returns, so no database stays open behind it.
std::string FreshSchema()
{
    static const std::string schema = [] {
        TGxSchemaFixture fresh("gxfreshschema");
        fresh.Upgrade("");
        return SchemaOf(fresh.Connection());
    }();
    return schema;
}

TEST(GxSchemaFreshDatabase, EndsAtTheNewestVersionWithEveryTableAndTheShippedRows)
{
    TGxSchemaFixture fixture;
    fixture.Upgrade("");
    EXPECT_EQ(fixture.Query("SELECT custom_version FROM tb_database"), "KV221ORV26");
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '" +
                                std::string(table.Table) + "'"),
                  "1")
            << table.Table;
    }
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_interestrates"), "53");
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_currencies"), "159");
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_countries"), "243");
    // One row whose name and description are empty but not NULL: a single NULL in a chain of ||
    // would make the whole result NULL instead of "1||".
    EXPECT_EQ(fixture.Query("SELECT id || '|' || name || '|' || description FROM tb_stocks"), "1||");

    // Rows as the currency and country lists give them, column by column.
    const std::string currency = "SELECT name_pl || '|' || name_pl_plural_24 || '|' || name_pl_plural_59 || '|' || "
                                 "name_en || '|' || iso || '|' || sign || '|' || nbp_table || '|' || denominator || "
                                 "'|' || current_rate || '|' || rate_date || '|' || current_table_no "
                                 "FROM tb_currencies WHERE ";
    // Two bars in a row stand for an empty field: nbp_table for PLN and sign for VND. The bar at
    // the end is an empty current_table_no.
    EXPECT_EQ(fixture.Query(currency + "id = 1"), "złoty|złote|złotych|złoty|PLN|zł||1|1.0|-2209161600|");
    EXPECT_EQ(fixture.Query(currency + "iso = 'VND'"), "dong|dongi|dongów|Vietnamese dong|VND||B|10000|1.0|-2209161600|");
    EXPECT_EQ(fixture.Query(currency + "iso = 'EUR'"), "euro|euro|euro|Euro|EUR|€|A|1|1.0|-2209161600|");
    // The inner query sets the order in which group_concat joins the codes. Nine ids lie above
    // 150, so this fixes the order of the list's tail, where a currency inserted in between would
    // shift the ids.
    EXPECT_EQ(fixture.Query("SELECT group_concat(iso, ' ') FROM (SELECT iso FROM tb_currencies WHERE id > 150 "
                            "ORDER BY id)"),
              "ZWL SSP TMT BYN MRU SLE STN VES ZMW");
    EXPECT_EQ(fixture.Query("SELECT group_concat(iso, ' ') FROM (SELECT iso FROM tb_currencies WHERE denominator = "
                            "10000 ORDER BY id)"),
              "IDR VND");
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_currencies WHERE nbp_table = 'A'"), "36");
    EXPECT_EQ(fixture.Query("SELECT nbp_table FROM tb_currencies WHERE iso = 'RUB'"), "B");
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_currencies WHERE name_pl = '' OR name_en = '' OR "
                            "name_pl_plural_24 = '' OR name_pl_plural_59 = ''"),
              "0");

    const std::string country = "SELECT id || '|' || value || '|' || pl || '|' || en || '|' || de || '|' || nl "
                                "FROM tb_countries WHERE ";
    EXPECT_EQ(fixture.Query(country + "value = 'PL'"), "161|PL|Polska|Poland|Polen|Polen");
    EXPECT_EQ(fixture.Query(country + "id = 1"), "1|AF|Afganistan|Afghanistan|Afghanistan|Afghanistan");
    EXPECT_EQ(fixture.Query(country + "id = 243"),
              "243|QV|Kraje i terytoria nieokreślone w handlu wewnątrzunijnym|Countries and territories not "
              "specified within the framework of intra-EU trade|Nicht ermittelte Länder und Gebiete im "
              "innergemeinschaftlichen Handel|Niet nader bepaalde landen en gebieden in het intra-EU-handelsverkeer");
    // With the 243 rows counted above, 243 distinct two-letter values mean that no code is
    // repeated and that none has another length.
    EXPECT_EQ(fixture.Query("SELECT COUNT(DISTINCT value) FROM tb_countries WHERE length(value) = 2"), "243");

    // The three user document languages belong to the settings object and differ only in code and name.
    EXPECT_EQ(fixture.Query("SELECT group_concat(code || '/' || parent_id || '/' || parent_type, ' ') FROM "
                            "tb_documenttranslations"),
              "31/1/5 32/1/5 33/1/5");
    const std::string shell = fixture.Query("SELECT contents FROM tb_documenttranslations WHERE code = 32");
    EXPECT_TRUE(shell.starts_with("[HEAD]\r\nName=User2\r\nSymbol=PL\r\n")) << shell.substr(0, 40);
    for (const char* section : {"[COMMONS]", "[INVOICE]", "[VAT]", "[VATMP]", "[PROFORMA]", "[INTERNAL]", "[VATRR]",
                                "[MARGIN]", "[RECEIPT]", "[CRTINVOICE]", "[CRTNOTE]", "[DAILYREPORT]",
                                "[ACCOUNTINGNOTE]", "[ORDER]", "[GOODSDISPATCHEDNOTE]", "[GOODSRECEIVEDNOTE]",
                                "[NUMBERS]", "[PAYMENTS]"}) {
        // The line breaks on both sides make the section stand alone on its line. [HEAD] opens the
        // text with no line break before it, so it is checked by starts_with above.
        EXPECT_NE(shell.find(std::string("\r\n") + section + "\r\n"), std::string::npos) << section;
    }
    // User1 and User3 are turned into User2 before the comparison, so the three texts are equal
    // only if they differ in nothing but that name. The row with code 32 matches itself and is one
    // of the 3.
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_documenttranslations WHERE replace(replace(contents, 'User1', "
                            "'User2'), 'User3', 'User2') = (SELECT contents FROM tb_documenttranslations "
                            "WHERE code = 32)"),
              "3");
}

// A column that a later step adds, with the value it gives to the rows already there.
struct TAddedColumn
{
    const char* Table;
    const char* Column;
    const char* Value;
    const char* Tag; // the version whose step adds it
};

// The values are written as SQLite prints them, so a double zero is "0.0". Two are not constants
// of a step but follow from the rows of AddRows: date_of_sale_end must equal the date_of_sale
// 1700000000, and ci_date_of_sale_end the ci_date_of_sale 1600000000. Changing the dates there
// means changing them here.
const TAddedColumn AddedColumns[] = {
    {"tb_customers", "relation", "1", "KV140ORV17"},
    {"tb_customers", "active", "1", "KV140ORV17"},
    {"tb_customers", "local_government_unit", "0", "KV200ORV25"},
    {"tb_customers", "legacy_account", "1", "KV210ORV26"},
    {"tb_customers", "gln", "", "KV220ORV26"},
    {"tb_products", "ean", "", "KV140ORV17"},
    {"tb_products", "active", "1", "KV140ORV17"},
    {"tb_products", "groups", "0", "KV151ORV20"},
    {"tb_products", "attachment_15", "0", "KV200ORV25"},
    {"tb_basicdocumentdata", "use_actual_issuers", "0", "KV110ORV16"},
    {"tb_basicdocumentdata", "render_currency_recalc", "1", "KV142ORV19"},
    {"tb_basicdocumentdata", "exchange_rate_table_no", "", "KV170ORV23"},
    {"tb_basicdocumentdata", "currency_recalc_visibility", "1", "KV170ORV23"},
    {"tb_basicinvoicedata", "order_id", "0", "KV120ORV16"},
    {"tb_basicinvoicedata", "exemption_title", "1", "KV130ORV17"},
    {"tb_basicinvoicedata", "eu_transaction_rate", "0.0", "KV130ORV17"},
    {"tb_basicinvoicedata", "split_payment", "0", "KV141ORV19"},
    {"tb_basicinvoicedata", "order_specification_mode", "3", "KV142ORV19"},
    {"tb_basicinvoicedata", "taxated_by_customer", "0", "KV164ORV22"},
    {"tb_basicinvoicedata", "legacy_procedures", "1", "KV200ORV25"},
    {"tb_basicinvoicedata", "ksef_date_of_issue", "-2209161600", "KV200ORV25"},
    {"tb_basicinvoicedata", "ksef_render_qrs", "1", "KV200ORV25"},
    {"tb_basicinvoicedata", "legacy_exempted_dates", "1", "KV210ORV26"},
    {"tb_saledocumentdata", "date_of_sale_end", "1700000000", "KV200ORV25"},
    {"tb_crtdocumentdata", "ci_date_of_sale_end", "1600000000", "KV200ORV25"},
    {"tb_crtdocumentdata", "ci_margin_procedure", "0", "KV220ORV26"},
    {"tb_crtinvoicedata", "crt_mode", "2", "KV200ORV25"},
    {"tb_crtinvoicedata", "adjust_records", "1", "KV200ORV25"},
    {"tb_crtinvoicedata", "crt_values_mode", "1", "KV220ORV26"},
    {"tb_inventorydocumentdata", "order_id", "0", "KV120ORV16"},
    {"tb_stockitemevents", "purchase_price_resolution", "2", "KV140ORV17"},
    {"tb_stockitems", "purchase_price", "0.0", "KV140ORV17"},
    {"tb_payments", "payment_mode", "7", "KV200ORV25"},
    {"tb_reginvoicerecords", "options", "0", "KV200ORV25"},
    {"tb_orderdata", "exemption_title", "1", "KV130ORV17"},
    {"tb_orderdata", "legacy_procedures", "1", "KV200ORV25"},
    {"tb_orderdata", "export_transaction_rate", "0.0", "KV210ORV26"},
    {"tb_users", "provide_objects_history", "0", "KV140ORV17"},
};

// Two rows in each table the columns above belong to, as far as the version has it.
void AddRows(TGxSchemaFixture& fixture, int rank)
{
    for (int row = 0; row < 2; ++row) {
        auto& connection = fixture.Connection();
        for (const char* table : {"tb_customers", "tb_products", "tb_basicdocumentdata", "tb_basicinvoicedata",
                                  "tb_crtinvoicedata", "tb_inventorydocumentdata", "tb_stockitemevents",
                                  "tb_stockitems", "tb_payments", "tb_reginvoicerecords"}) {
            // DEFAULT VALUES names no column, so the same statement works on every version,
            // whichever columns its table already has.
            connection.Execute("INSERT INTO " + std::string(table) + " DEFAULT VALUES");
        }
        // These two rows get a date of their own because the end dates added later are expected to
        // repeat it.
        connection.Execute("INSERT INTO tb_saledocumentdata (date_of_sale) VALUES (1700000000)");
        connection.Execute("INSERT INTO tb_crtdocumentdata (ci_date_of_sale) VALUES (1600000000)");
        // tb_orderdata exists from KV120ORV16 on. On an older database the insert would raise an
        // error and end the test.
        if (rank >= Gxserver::GxSchemaRank("KV120ORV16")) {
            connection.Execute("INSERT INTO tb_orderdata DEFAULT VALUES");
        }
    }
}

class GxSchemaOlderDatabase : public testing::TestWithParam<int>
{
};

TEST_P(GxSchemaOlderDatabase, UpgradesStepByStepAndKeepsItsRows)
{
    const int rank = GetParam();
    // Ranks count from 1 and the steps from 0: rank 1 is the tag of step [0].
    const std::string tag(Gxserver::GxSchemaSteps()[static_cast<std::size_t>(rank - 1)].Tag);
    TGxSchemaFixture fixture("gxolder");
    fixture.Upgrade(tag);
    ASSERT_EQ(fixture.Query("SELECT custom_version FROM tb_database"), tag);
    AddRows(fixture, rank);
    // A dictionary product and a copy of it whose link the auxiliary data update sets.
    fixture.Connection().Execute("INSERT INTO tb_products (id, name) VALUES (101, 'Śruba M6'), (102, 'ŚRUBA m6')");
    // Only 101 enters the directory, so after the upgrade 102 must point to it while 101 keeps 0.
    // The test does not ask for the auxiliary data update itself, so "102:101" below shows that
    // the upgrade brought it. Ids above 100 keep these two apart from the rows of AddRows, which
    // have no name set.
    fixture.Connection().Execute("INSERT INTO tb_productsdiritems (object) VALUES (101)");

    fixture.Upgrade("");
    std::vector<std::string> expected;
    // One notice is expected for each step above the starting rank, in order. From rank 19 these
    // are steps 20 and 21; from rank 20 only step 21 is left. The limit 21 is the newest step and
    // has to grow with the chain.
    for (int step = rank + 1; step <= 21; ++step) {
        expected.push_back("Updating database to " +
                           std::string(Gxserver::GxSchemaSteps()[static_cast<std::size_t>(step - 1)].SchemaScript));
    }
    EXPECT_EQ(fixture.Server().Notices, expected);
    EXPECT_EQ(fixture.Query("SELECT custom_version FROM tb_database"), "KV221ORV26");
    // An upgraded database must not differ from a fresh one in its tables, columns, declared types
    // or indexes. A step that appends a column where a fresh database has it elsewhere fails here.
    EXPECT_EQ(SchemaOf(fixture.Connection()), FreshSchema());
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_users WHERE login = 'admin'"), "1");
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_customers"), "2");
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_crtdocumentdata"), "2");
    EXPECT_EQ(fixture.Query("SELECT group_concat(id || ':' || dictionary_ref, ' ') FROM tb_products WHERE id > 100"),
              "101:0 102:101");
    for (const TAddedColumn& added : AddedColumns) {
        // Only a column added after the starting version shows the value its step gives to
        // existing rows. Starting from KV200ORV25, for example, legacy_account of KV210ORV26 is
        // checked, but local_government_unit of KV200ORV25 is not. Below KV120ORV16 tb_orderdata
        // had no rows to receive a value.
        if (Gxserver::GxSchemaRank(added.Tag) <= rank ||
            (std::string_view(added.Table) == "tb_orderdata" && rank < Gxserver::GxSchemaRank("KV120ORV16"))) {
            continue; // the column was there when the rows came, or the table was not
        }
        // DISTINCT folds equal values into one. Rows with different values would give a list such
        // as "0,1", which matches no expected value.
        EXPECT_EQ(fixture.Query("SELECT group_concat(DISTINCT " + std::string(added.Column) + ") FROM " + added.Table),
                  added.Value)
            << added.Table << "." << added.Column << " from " << tag;
    }
}

// Range leaves out its end, so the ranks are 1 to 20: each version but the newest, which has
// nothing left to upgrade.
INSTANTIATE_TEST_SUITE_P(EveryOlderTag, GxSchemaOlderDatabase, testing::Range(1, 21),
                         [](const testing::TestParamInfo<int>& tested) {
                             return std::string(Gxserver::GxSchemaSteps()[static_cast<std::size_t>(tested.param - 1)].Tag);
                         });

TEST(GxSchemaFailingStep, TheCountriesStepOnADatabaseWithCountriesRollsBackWhole)
{
    TGxSchemaFixture fixture("gxfailing");
    fixture.Upgrade("KV171ORV25");
    // Made by hand, this table stands in the way of the later step that brings the countries, and
    // so makes that step fail.
    fixture.Connection().Execute("CREATE TABLE tb_countries (id integer primary key, value varchar(128))");
    fixture.Connection().Execute("INSERT INTO tb_customers (name) VALUES ('Kowalski')");
    // Taken after the table was made by hand, so that table belongs to the state the rollback must
    // return to.
    const std::string before = SchemaOf(fixture.Connection());

    EXPECT_THROW(fixture.Upgrade(""), Velmoserver::EServerDatabaseError);
    // The notice goes out before its step is finished, so the last one names the step that failed.
    EXPECT_EQ(fixture.Server().Notices.back(), "Updating database to GXDB_VERSION_200");
    EXPECT_EQ(fixture.Query("SELECT custom_version FROM tb_database"), "KV171ORV25");
    EXPECT_EQ(SchemaOf(fixture.Connection()), before);
    // The newest version has 53 interest rates, so 47 shows that no rows of later steps were left
    // behind. Together with the version, the schema and the customer it shows the database as it
    // was before the upgrade.
    EXPECT_EQ(fixture.Query("SELECT COUNT(*) FROM tb_interestrates"), "47");
    EXPECT_EQ(fixture.Query("SELECT name FROM tb_customers"), "Kowalski");
}

// A clock that never moves: both roads stamp the initial administrator alike.
class TStandingClock : public Velmoserver::TServerClock
{
public:
    std::int64_t Now() const override { return 1767225600; }
};

// sqlite_master whole, in its order and with its pages, then every row of every table.
std::string SchemaAndRowsOf(TSqliteConnection& connection)
{
    // Stricter than SchemaOf: the text holds the SQL, the root page and the order of the entries.
    // Two databases match only if their tables were created in the same order and lie on the same
    // pages.
    std::string text;
    for (const std::string& entry :
         Column(connection, "SELECT type || '|' || name || '|' || tbl_name || '|' || rootpage || '|' || "
                            "ifnull(sql, '') FROM sqlite_master ORDER BY rowid")) {
        text += entry + "\n";
    }
    for (const std::string& table : Column(connection, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                                       "ORDER BY name")) {
        text += "[" + table + "]\n";
        // The order by rowid makes the rows comparable between two databases. Tables whose names
        // begin with sqlite_ are not left out here, unlike in SchemaOf.
        const Velmoserver::TSqliteStatement rows = connection.Prepare("SELECT * FROM " + table + " ORDER BY rowid");
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(rows.get()); ++c) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), c));
                text += std::to_string(sqlite3_column_type(rows.get(), c)) + ":" + (value != nullptr ? value : "") + "|";
            }
            text += "\n";
        }
    }
    return text;
}

// A restore starts from a kept image of the fresh database at the archive's versions: the same
// schema and rows as the upgrade chain builds in a file, for the first tag, a middle one and the
// newest.
TEST(GxSchemaFreshImage, IsTheDatabaseTheChainBuildsToTheSameVersions)
{
    const TStandingClock clock;
    for (const char* tag : {"KV100ORV14", "KV171ORV25", "KV221ORV26"}) {
        SCOPED_TRACE(tag);
        TGxSchemaFixture chain("gxfreshimage");
        // Set before the upgrade, because that creates the administrator. The image is made later
        // by the same server and so takes its time from the same clock. With a running clock the
        // two databases could differ in the stamps alone.
        chain.Server().SetClock(clock);
        chain.Upgrade(tag);
        // Held by reference, because the address is compared with that of a second request below.
        const std::string& image =
            chain.Server().FreshDatabaseImage(Velmoserver::CoreDatabaseVersion, tag, 4096);
        const std::filesystem::path file = TestSupport::FreshTestFolder("gxfreshimagecopy") / "image.dat";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before SQLite opens it.
        std::ofstream(file, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
        TSqliteConnection copy(file.string(), TSqliteConnection::TJournal::AsFound);
        EXPECT_EQ(SchemaAndRowsOf(copy), SchemaAndRowsOf(chain.Connection()));
        EXPECT_EQ(Gxtesting::QueryText(copy, "SELECT custom_version FROM tb_database"), tag);
        // Made once: the second ask runs no upgrade step.
        chain.Server().Notices.clear();
        // Equal addresses show that the kept image itself comes back and not an equal one made
        // anew.
        EXPECT_EQ(&chain.Server().FreshDatabaseImage(Velmoserver::CoreDatabaseVersion, tag, 4096), &image);
        EXPECT_TRUE(chain.Server().Notices.empty());
        std::filesystem::remove_all(file.parent_path());
    }
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class GxSchemaServer : public testing::Test
{
protected:
    void SetUp() override { FFolder = TestSupport::FreshTestFolder("gxschemaserver"); }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // Creates the database when the file does not exist yet, as in a new test folder. The paths
    // must be set before Initialize, which works on them. Servers started in one test share the
    // folder and kvserver.ini and differ only in their database file. An exception from Initialize
    // leaves the caller without a server.
    std::unique_ptr<Gxtesting::TTestGxServer> Start(const std::string& database)
    {
        auto server = std::make_unique<Gxtesting::TTestGxServer>();
        server->SetDataDirectory(FFolder);
        server->SetConfigurationPath(FFolder / "kvserver.ini");
        server->SetDatabasePath((FFolder / database).string());
        server->Initialize(false);
        return server;
    }

    std::filesystem::path FFolder;
};

TEST_F(GxSchemaServer, AnUnknownVersionIsRefusedAndTheFileStaysAsItWas)
{
    {
        // The inner block ends the server and its connection before the file is read, so no open
        // connection can still change the bytes taken as the reference.
        const auto server = Start("kv.dat");
        server->OpenConnection()->Execute("UPDATE tb_database SET custom_version = 'KV230ORV27'");
    }
    const std::string before = FileBytes(FFolder / "kv.dat");
    // Start is not used here: it would throw and take the server with it, while the test still has
    // to ask Initialized() after the refusal.
    auto server = std::make_unique<Gxtesting::TTestGxServer>();
    server->SetDataDirectory(FFolder);
    server->SetConfigurationPath(FFolder / "kvserver.ini");
    server->SetDatabasePath((FFolder / "kv.dat").string());
    try {
        server->Initialize(false);
        // Only records the failure, without leaving the test, so the checks after the catch run in
        // that case too.
        ADD_FAILURE() << "an unknown version was accepted";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid database version.");
    }
    EXPECT_FALSE(server->Initialized());
    // Compares the whole file, so even a change that no query would show, such as one in the
    // database header, is noticed.
    EXPECT_EQ(FileBytes(FFolder / "kv.dat"), before);
}

// Every row of the tables the archive keeps, in id order.
std::string ArchivedRows(TSqliteConnection& connection)
{
    std::string rows;
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        if (table.TableId == 109 || table.TableId == 110) {
            continue; // left out of archives
        }
        const std::string name(table.Table);
        // The name and the row count come first, so an empty table still appears in the text and a
        // difference can be traced to its table.
        rows += name + ":" + Column(connection, "SELECT COUNT(*) FROM " + name)[0] + "\n";
        const Velmoserver::TSqliteStatement statement = connection.Prepare("SELECT * FROM " + name + " ORDER BY id");
        while (sqlite3_step(statement.get()) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement.get()); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), c));
                // NULL is written differently from an empty text, so a restore that turned one
                // into the other would fail the comparison.
                rows += (text != nullptr ? std::string(text) : "<null>") + "|";
            }
            rows += "\n";
        }
    }
    return rows;
}

TEST_F(GxSchemaServer, ABackupArchiveOfABusinessDatabaseRestoresEveryRow)
{
    // Stays alive to the end, because its database is read again for the comparison with the
    // restored one.
    const auto source = Start("source.dat");
    {
        const auto connection = source->OpenConnection();
        // The values are chosen to be easily damaged on the way: Polish letters, a line break
        // inside a text, a fraction, and digits in a text column.
        connection->Execute("INSERT INTO tb_customers (name, address, nip, discount, gln, legacy_account, country) "
                            "VALUES ('Żółć Sp. z o.o.', 'ul. Długa 1\r\n00-001 Warszawa', '521-000-00-00', 0.05, "
                            "'5901234123457', 1, 180)");
        connection->Execute("INSERT INTO tb_products (name, net_price, gross_price, tax_rate, price_resolution, "
                            "active, excise_rate) VALUES ('Śruba M6', 1.25, 1.54, 0.23, 2, 1, 0)");
        connection->Execute("INSERT INTO tb_productsdiritems (object) VALUES (1)");
        connection->Execute("INSERT INTO tb_basicdocumentdata (document_type, serial_no, exchange_rate, issuer) "
                            "VALUES (1, 'FV 1/2026', 4.2512, 1)");
        // This table is expected to be empty after the restore, so the row shows that its contents
        // do not travel with the archive.
        connection->Execute("INSERT INTO tb_orderitemtoproductlinks (dictionary_ref) VALUES (1)");
        // Alters a shipped row. The target starts with the same shipped currencies, so a restore
        // that kept its own rows instead of the archive's would show here.
        connection->Execute("UPDATE tb_currencies SET current_rate = 4.2512, current_table_no = '049/A/NBP/2026' "
                            "WHERE iso = 'EUR'");
    }
    {
        // The server writes whole objects: no column stays NULL.
        const auto connection = source->OpenConnection();
        for (const char* table : {"tb_customers", "tb_products", "tb_productsdiritems", "tb_basicdocumentdata"}) {
            // The query writes the assignments itself: a varchar column c gives c = coalesce(c,
            // ''), a double c = coalesce(c, 0.0) and any other type c = coalesce(c, 0). Values
            // already set stay as they are, and so does id, which is never NULL as the integer
            // primary key.
            for (const std::string& column :
                 Column(*connection, "SELECT name || ' = coalesce(' || name || ', ' || CASE WHEN type LIKE '%char%' "
                                     "OR type = 'text' THEN '''''' WHEN type = 'double' THEN '0.0' ELSE '0' END || ')' "
                                     "FROM pragma_table_info('" + std::string(table) + "')")) {
                connection->Execute("UPDATE " + std::string(table) + " SET " + column);
            }
        }
    }
    source->WriteArchiveToFile(FFolder / "business.bck", true);

    // The target is a complete fresh database with its own shipped rows. The restore must replace
    // them, since rows added to them would change the counts in ArchivedRows.
    const auto target = Start("target.dat");
    target->ReadArchiveFromFile(FFolder / "business.bck");

    const auto written = source->OpenConnection();
    const auto restored = target->OpenConnection();
    EXPECT_EQ(Column(*restored, "SELECT custom_version FROM tb_database")[0], "KV221ORV26");
    EXPECT_EQ(Column(*restored, "SELECT COUNT(*) FROM tb_orderitemtoproductlinks")[0], "0");
    EXPECT_EQ(Column(*restored, "SELECT name || '|' || gln FROM tb_customers")[0], "Żółć Sp. z o.o.|5901234123457");
    EXPECT_EQ(ArchivedRows(*restored), ArchivedRows(*written));
}

// A server whose archives leave the users out, as an extension may ask.
class TServerWithoutUsersInArchives : public Gxtesting::TTestGxServer
{
public:
    bool IsTableSkippedInArchive(std::uint32_t tableId) const override
    {
        // Adds the users to the tables the base class skips, whose own exclusions stay in force.
        return tableId == Velmoserver::CoreSchema::UsersTable || TTestGxServer::IsTableSkippedInArchive(tableId);
    }
};

// The administrator's rows restored: the archive's, or, from an archive without users, the initial
// administrator with the initial password, as on a fresh database; never a half-made password.
TEST_F(GxSchemaServer, ARestoreGivesTheArchivesUsersOrTheInitialAdministrator)
{
    const std::string password = Gxtesting::AdministratorPassword;
    // Both rounds use the same folder. The database files are told apart by their prefix, "with"
    // or "without", while users.bck is written again by each source before its target reads it.
    for (const bool usersArchived : {true, false}) {
        SCOPED_TRACE(usersArchived);
        std::unique_ptr<Gxtesting::TTestGxServer> source;
        if (usersArchived) {
            // Start makes only the plain server, so the source is set up by hand. The rule for
            // skipped tables is a virtual method, so the class chosen here decides what the
            // archive holds.
            source = std::make_unique<Gxtesting::TTestGxServer>();
        } else {
            source = std::make_unique<TServerWithoutUsersInArchives>();
        }
        source->SetDataDirectory(FFolder);
        source->SetConfigurationPath(FFolder / "kvserver.ini");
        const std::string kind = usersArchived ? "with" : "without";
        source->SetDatabasePath((FFolder / (kind + "-source.dat")).string());
        source->Initialize(false);
        // Differs from the initial password on purpose. The target begins with an initial
        // administrator of its own, and equal passwords would not tell which of the two rows is
        // left after the restore.
        const std::string archivedHash = Velmoserver::HashPassword("archivePass1", 1000);
        source->OpenConnection()->Execute("UPDATE tb_users SET password = ?1 WHERE login = 'admin'", {archivedHash});
        source->WriteArchiveToFile(FFolder / "users.bck", false);

        // The target is a plain server in both rounds, whose own rule does not leave the users out
        // as the source's does. In the second round it therefore has to cope with an archive that
        // lacks a table it expects.
        const auto target = Start(kind + "-target.dat");
        target->ReadArchiveFromFile(FFolder / "users.bck");
        const auto restored = target->OpenConnection();
        const std::vector<std::string> stored = Column(*restored, "SELECT password FROM tb_users WHERE login = 'admin'");
        // Exactly one administrator may be left: neither none nor the archive's beside the
        // target's. Stops the test, because stored[0] is read next.
        ASSERT_EQ(stored.size(), 1u);
        if (usersArchived) {
            // The archive's hash must come back unchanged, so the texts are compared directly. The
            // initial administrator's hash is not known to the test, so there the stored text is
            // checked by matching the password against it.
            EXPECT_EQ(stored[0], archivedHash);
        } else {
            EXPECT_EQ(Velmoserver::MatchPassword(password, stored[0]), Velmoserver::TPasswordMatch::Current);
        }
    }
}

} // namespace
