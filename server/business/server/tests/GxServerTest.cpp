/*
 * Runs schema upgrades on a real SQLite file and reads the outcome back with SQL: versions, first
 * rows, interest rates, indices and rollback. Most tests go through one fixture, which starts with
 * no step applied; a test first upgrades to an older tag or to the newest version, changes some
 * rows, then upgrades or restores again. The notices gathered by the test server show which steps
 * ran in the last upgrade. The final test needs no database and checks only the table policies.
 */
#include "server/business/server/GxServer.h"
#include "server/business/server/tests/GxTestServer.h"
#include "server/business/server/GxSchemaVersions.h"
#include "server/framework/actions/objects/ListMembersSql.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/catalog/fields/GxFieldsArray.h"
#include "server/catalog/objects/GxObjectsArray.h"
#include "server/catalog/tables/GxTablesArray.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/PasswordHash.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using namespace Velmoserver;

using Gxtesting::AdministratorPassword;
using Gxtesting::TTestGxServer;

// "Updating database to GXDB_VERSION_nnn" for each step from rank first to rank last.
std::vector<std::string> StepNotices(int first, int last)
{
    std::vector<std::string> notices;
    for (int rank = first; rank <= last; ++rank) {
        // Ranks start at 1 but the list's indices at 0, so rank 1 reads element 0. StepNotices(4,
        // 21) gives 18 notices.
        notices.push_back("Updating database to " +
                          std::string(Gxserver::GxSchemaSteps()[static_cast<std::size_t>(rank - 1)].SchemaScript));
    }
    return notices;
}

// GoogleTest builds a new object of this class for each test, so rows changed or tables dropped in
// one test don't reach the next.
class GxServerSchema : public testing::Test
{
protected:
    // An empty target means the newest version.
    void Upgrade(std::string_view to) { FFixture.Upgrade(to); }
    std::string Query(const std::string& sql) { return FFixture.Query(sql); }

    // Must stay declared before the two members below: members are initialized in declaration
    // order, and both take their values from this one. FConnection only borrows the connection,
    // which the fixture closes.
    Gxtesting::TGxSchemaFixture FFixture;
    TTestGxServer& FServer = FFixture.Server();
    TSqliteConnection* FConnection = &FFixture.Connection();
};

TEST_F(GxServerSchema, AFreshDatabaseGetsEveryStepAndOneAdministratorWithTheInitialPassword)
{
    Upgrade("");
    // The core schema's step comes before the 21 of the list, so a fresh database gives 22
    // notices.
    std::vector<std::string> expected{"Updating database to DBCORE_VERSION_100"};
    for (const std::string& notice : StepNotices(1, 21)) {
        expected.push_back(notice);
    }
    EXPECT_EQ(FServer.Notices, expected);
    EXPECT_EQ(Query("SELECT custom_version FROM tb_database"), "KV221ORV26");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_users"), "1");
    EXPECT_EQ(Query("SELECT login || '|' || name || '|' || privileges || '|' || signature || '|' || active || '|' || "
                    "actions || '|' || departments || '|' || custom_settings_scope || "
                    "'|' || custom_settings || '|' || provide_objects_history || '|' || customer_assistant "
                    "FROM tb_users"),
              "admin|Administrator|1|ADMIN|1|0|0|3903||0|0");
    // The initial password expires as the database is made (local wall-clock seconds).
    EXPECT_EQ(Query("SELECT password_expiration BETWEEN CAST(strftime('%s', 'now', 'localtime') AS INTEGER) - 300 "
                    "AND CAST(strftime('%s', 'now', 'localtime') AS INTEGER) FROM tb_users"),
              "1");
    const std::string stored = Query("SELECT password FROM tb_users");
    EXPECT_EQ(MatchPassword(AdministratorPassword, stored), TPasswordMatch::Current);
    EXPECT_EQ(MatchPassword("admin", stored), TPasswordMatch::None);
    EXPECT_EQ(Query("SELECT id || '|' || session_timeout || '|' || global_settings FROM tb_settings"), "1|1200|");
    // The full table of statutory interest rates, newest first: 2026-03-05 and 1965-01-01 at midnight UTC.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_interestrates"), "53");
    EXPECT_EQ(Query("SELECT first_day || '|' || rate FROM tb_interestrates WHERE id = 1"), "1772668800|0.0925");
    EXPECT_EQ(Query("SELECT first_day || '|' || rate FROM tb_interestrates WHERE id = 53"), "-157766400|0.08");
}

TEST_F(GxServerSchema, AnUpgradeKeepsTheRatesEnteredAfterTheShippedOnes)
{
    Upgrade("KV120ORV16");
    // The script of this older version ships 30 rates, the newest from 2016-01-01 at midnight UTC.
    EXPECT_EQ(Query("SELECT COUNT(*) || '|' || MAX(first_day) FROM tb_interestrates"), "30|1451606400");
    // A rate newer than any shipped one, and an older one that the shipped table replaces.
    FConnection->Execute("INSERT INTO tb_interestrates (first_day, rate) VALUES (1900000000, 0.05), "
                         "(1000000000, 0.99)");
    Upgrade("");
    // The 53 shipped rates and the one from 1900000000, which lies after the newest shipped day,
    // 1772668800. The rate from 1000000000 lies before that day and goes with the old table.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_interestrates"), "54");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_interestrates WHERE first_day = 1000000000"), "0");
    EXPECT_EQ(Query("SELECT rate FROM tb_interestrates WHERE first_day = 1900000000"), "0.05");
    // Temporary tables live as long as their connection, and this one stays open after the
    // upgrade, so anything left behind would still be listed here.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_temp_master"), "0");
}

TEST_F(GxServerSchema, AnOlderDatabaseUpgradesStepByStep)
{
    Upgrade("KV120ORV16");
    // KV120ORV16 has rank 3: one core notice and three steps. The comparison below skips the core
    // notice with begin() + 1.
    EXPECT_EQ(FServer.Notices.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(FServer.Notices.begin() + 1, FServer.Notices.end()), StepNotices(1, 3));
    EXPECT_EQ(Query("SELECT custom_version FROM tb_database"), "KV120ORV16");
    // The column is added by a later step, so its absence shows that the upgrade really stopped at
    // the requested version.
    EXPECT_THROW(Query("SELECT provide_objects_history FROM tb_users"), EServerDatabaseError);

    Upgrade("");
    // The core schema is already in place from the first upgrade, so this time no core notice
    // comes before the steps.
    EXPECT_EQ(FServer.Notices, StepNotices(4, 21));
    EXPECT_EQ(Query("SELECT custom_version FROM tb_database"), "KV221ORV26");
    EXPECT_EQ(Query("SELECT COUNT(*) || '|' || provide_objects_history || '|' || customer_assistant FROM tb_users"),
              "1|0|0");

    Upgrade("");
    EXPECT_TRUE(FServer.Notices.empty());
}

TEST_F(GxServerSchema, TheListIndicesComeWithTheNewestSchemaAndAgainWhenMissing)
{
    // In LIKE a bare underscore matches any character. The escape makes it literal, so only names
    // that start with "kv_" count.
    const std::string count = "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'kv\\_%' "
                              "ESCAPE '\\'";
    Upgrade("KV120ORV16");
    EXPECT_EQ(Query(count), "0");
    Upgrade("");
    EXPECT_EQ(Query(count), "31");
    EXPECT_EQ(Query("SELECT sql FROM sqlite_master WHERE name = 'kv_fiscalreceiptdata_invoice_index'"),
              "CREATE INDEX kv_fiscalreceiptdata_invoice_index ON tb_fiscalreceiptdata (invoice_id, "
              "invoice_object_type)");
    // Every column that holds a document's copy of a customer (8) or a product (13).
    EXPECT_EQ(Query("SELECT sql FROM sqlite_master WHERE name = 'kv_reginvoicerecords_product_index'"),
              "CREATE INDEX kv_reginvoicerecords_product_index ON tb_reginvoicerecords (product)");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tb_basicdocumentdata' "
                    "AND name IN ('kv_basicdocumentdata_issuer_index', 'kv_basicdocumentdata_recipient_index')"),
              "2");
    // A database already at the newest version that lost one, e.g. to an older program's script.
    FConnection->Execute("DROP INDEX kv_payments_document_index");
    // No step is due, as the empty notices show, yet the dropped index returns: the indices are
    // restored apart from the version steps.
    Upgrade("");
    EXPECT_TRUE(FServer.Notices.empty());
    EXPECT_EQ(Query(count), "31");
}

// The first line of the statement's query plan that searches the table.
std::string TableSearch(TSqliteConnection& connection, const std::string& sql, const std::string& table)
{
    // EXPLAIN QUERY PLAN describes the statement without running it, so the parameters can stay
    // unbound. Column 3 of each row holds the readable detail.
    const TSqliteStatement plan = connection.Prepare("EXPLAIN QUERY PLAN " + sql);
    while (sqlite3_step(plan.get()) == SQLITE_ROW) {
        const std::string detail = reinterpret_cast<const char*>(sqlite3_column_text(plan.get(), 3));
        if (detail.find(table) != std::string::npos) {
            return detail;
        }
    }
    // Empty when no plan line names the table.
    return {};
}

// The planner's choice for owners' members: with an index on each column alone it takes the owner
// type's, which walks every member of every owner of that type.
TEST_F(GxServerSchema, OwnersMembersAreFoundThroughTheirOwnersIds)
{
    Upgrade("");
    for (const std::string table : {"tb_authorizedparties", "tb_bankaccounts", "tb_customfields",
                                    "tb_designerimages", "tb_documenttranslations", "tb_settlements",
                                    "tb_thirdparties", "tb_translatedvalues"}) {
        SCOPED_TRACE(table);
        // Both columns must appear as equalities in one index search. An index on parent_type
        // alone would show only "(parent_type=?)" and fail here.
        EXPECT_NE(TableSearch(*FConnection, "SELECT * FROM " + table + " WHERE parent_id = ?1 AND parent_type = ?2",
                              table)
                      .find("(parent_type=? AND parent_id=?)"),
                  std::string::npos);
        // A tree's read of several owners' members at once.
        const std::string several =
            TableSearch(*FConnection,
                        ListMembersSql(table, true, "parent_id", "parent_id IN (SELECT value FROM json_each(?1))",
                                       "parent_type"),
                        table);
        // This check also guards the next one, which an empty plan text would pass.
        EXPECT_NE(several.find("parent_id=?"), std::string::npos) << several;
        EXPECT_EQ(several.find("parent_type_index"), std::string::npos) << several;
    }
}

TEST_F(GxServerSchema, AFailingStepRollsTheWholeUpgradeBack)
{
    Upgrade("");
    // As if the version had been lost: the first step finds its columns there and fails.
    FConnection->Execute("UPDATE tb_database SET custom_version = ''");
    // The fourth argument is the version to start from. Empty means before rank 1, so the steps
    // begin again on tables that already have their columns.
    EXPECT_THROW(FServer.UpgradeDatabase(*FConnection, true, "VELMOSERVER_VERSIGN_100", "", "", ""),
                 EServerDatabaseError);
    // The version is still the empty text set above, which was written before the upgrade began.
    // Single rows in the users and settings tables show that no second set of first rows stayed.
    EXPECT_EQ(Query("SELECT custom_version FROM tb_database"), "");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_users"), "1");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_settings"), "1");
}

// The catalogs that Initialize installs, for the operations that run on an initialized server.
void InstallBusinessCatalogs()
{
    // Ownership of the three catalogs passes to the installer, so each call has to build new ones.
    InstallSchemaCatalogs(std::make_unique<Gxserverdatabase::TGxTablesArray>(),
                          std::make_unique<Gxserverdatabase::TGxFieldsArray>(),
                          std::make_unique<Gxserverdatabase::TGxObjectsArray>());
}

TEST_F(GxServerSchema, RestoringTheDefaultInterestRatesReplacesTheTableAndMarksEverySession)
{
    InstallBusinessCatalogs();
    Upgrade("");
    // Leaves three shipped rates, and the next statement adds one of the user's own.
    FConnection->Execute("DELETE FROM tb_interestrates WHERE id > 3");
    FConnection->Execute("INSERT INTO tb_interestrates (first_day, rate) VALUES (1900000000, 0.05)");
    FConnection->Execute("INSERT INTO tb_sessions (user, sessionid, lastaccess, updatedicts) VALUES "
                         "(1, 'own', 0, 0), (2, 'other', 0, 0)");
    FServer.RestoreDefaultInterestRates();
    // Unlike an upgrade, the restore also drops the rate from 1900000000: the count is 53, not 54,
    // and the newest day is the shipped one again.
    EXPECT_EQ(Query("SELECT COUNT(*) || '|' || MAX(first_day) FROM tb_interestrates"), "53|1772668800");
    EXPECT_EQ(Query("SELECT first_day || '|' || rate FROM tb_interestrates WHERE id = 53"), "-157766400|0.08");
    // Both sessions change from 0 to 1, not only the first user's.
    EXPECT_EQ(Query("SELECT group_concat(updatedicts, ',') FROM tb_sessions"), "1,1");
}

TEST_F(GxServerSchema, AFailingRestoreOfTheInterestRatesLeavesTheTableWhole)
{
    InstallBusinessCatalogs();
    Upgrade("");
    FConnection->Execute("INSERT INTO tb_interestrates (first_day, rate) VALUES (1900000000, 0.05)");
    // The statement after the script fails: the script's drop and inserts must not stay.
    FConnection->Execute("DROP TABLE tb_sessions");
    EXPECT_THROW(FServer.RestoreDefaultInterestRates(), EServerDatabaseError);
    // A script that had stayed would give 53 rates ending at 1772668800. The count of 54 and the
    // later day prove that the old table came back.
    EXPECT_EQ(Query("SELECT COUNT(*) || '|' || MAX(first_day) FROM tb_interestrates"), "54|1900000000");
    EXPECT_EQ(Query("SELECT rate FROM tb_interestrates WHERE first_day = 1900000000"), "0.05");
}

TEST(GxServer, ArchiveAndClearPolicies)
{
    const TTestGxServer server;
    for (std::uint32_t id : {109u, 110u}) {
        EXPECT_TRUE(server.IsCustomTableSkipped(id)) << id;
    }
    for (std::uint32_t id : {1u, 7u, 8u, 111u}) {
        EXPECT_FALSE(server.IsCustomTableSkipped(id)) << id;
    }
    // Tables 7 and 8 are left out of the archive although the custom check above denies them, so
    // the archive rule covers more than the custom one.
    EXPECT_TRUE(server.IsTableSkippedInArchive(7) && server.IsTableSkippedInArchive(8));
    for (std::uint32_t id : {1u, 4u, 5u, 6u, 9u, 31u, 88u, 89u, 90u, 115u}) {
        EXPECT_TRUE(server.IsTablePreservedOnClear(id)) << id;
    }
    // Table 109 is skipped by the custom check yet not preserved on clear: the two policies are
    // separate.
    for (std::uint32_t id : {2u, 7u, 8u, 10u, 11u, 109u}) {
        EXPECT_FALSE(server.IsTablePreservedOnClear(id)) << id;
    }
}

} // namespace
