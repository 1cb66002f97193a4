// The indices of the document numbers on a database of the schema before them: the upgrade step adds
// them, the numbering's and the duplicate check's statements are served by them, and the numbering
// gives what reading every stored number gave.
#include "server/business/numbering/StoredNumberKeys.h"
#include "server/business/numbering/DocumentNumbering.h"

#include "server/business/server/GxServerThread.h"
#include "server/business/server/tests/GxTestServer.h"
#include "server/catalog/registries/GxServerDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Gxtesting::TGxSchemaFixture;

// Stored as older releases may have left them: blanks about a number, another letter case, no
// number, no digits, counters beyond 32 bits, and one whose key is a template's without its shape.
const char* const StoredNumbers[] = {
    "FV/1/03/2024",
    "FV/12/03/2024",
    " FV/13/03/2024\t",
    "fv/14/03/2024",
    "FV/9/04/2024",
    "FV/2024/03/7",
    "FV/2024/03/8",
    "12/2024",
    "3/2024",
    "FV/2024/5/03",
    "FV/41/02/2024",
    "FV/99999999999/02/2024",
    "FV/4294967295/02/2024",
    "77",
    "",
    "BEZ NUMERU",
    "FV/77X/2024",
    "FV5/X/2024",
    "FV/2024/4294967295/06",
};

// Duplicates repeat their originals' numbers, or a number no original holds: never a counter.
const char* const StoredDuplicates[] = {
    "FV/20/03/2024",
    "FV/2024/03/30",
    "FV/2024/9/03",
    "FV/4294967295/05/2024",
};

// The plan's lines of the statement.
std::string PlanOf(Velmoserver::TSqliteConnection& connection, const std::string& sql)
{
    std::string plan;
    const Velmoserver::TSqliteStatement statement = connection.Prepare("EXPLAIN QUERY PLAN " + sql);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        plan += reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 3));
        plan += "\n";
    }
    return plan;
}

class TBareRequest : public Gxserver::TGxServerThread
{
};

class StoredNumberKeys : public testing::Test
{
protected:
    void SetUp() override
    {
        // As an initialized server has them: the statements name their columns through them.
        Gxserverdatabase::InstallBusinessCatalogs();
        FSchema.Upgrade("KV220ORV26");
        std::string rows;
        for (const char* number : StoredNumbers) {
            // Older releases may have left the duplicate mark unset: such a number counts.
            const bool unmarked = std::string_view(number) == "FV/9/04/2024";
            rows += std::string(rows.empty() ? "" : ", ") + "(1, '" + number + "', " +
                    (unmarked ? "NULL" : "0") + ")";
        }
        for (const char* number : StoredDuplicates) {
            rows += ", (1, '" + std::string(number) + "', 1)";
        }
        FSchema.Connection().Execute(
            "INSERT INTO tb_basicdocumentdata (document_type, serial_no, duplicate) VALUES " + rows +
            ", (1, NULL, 0)");
        FSchema.Upgrade("");
        FRequest.SetDatabasePath(FSchema.Server().DatabasePath());
    }

    TGxSchemaFixture FSchema{"gxnumberkeys"};
    TBareRequest FRequest;
};

TEST_F(StoredNumberKeys, TheUpgradeIndexesTheNumbersAndTheStatementsUseTheIndices)
{
    EXPECT_EQ(FSchema.Query(
                  "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'index' "
                  "AND name LIKE 'tb_basicdocumentdata_serial_no_%' ORDER BY name)"),
              "tb_basicdocumentdata_serial_no_first_run_index tb_basicdocumentdata_serial_no_last_run_index "
              "tb_basicdocumentdata_serial_no_runs_index");
    const std::string select = "SELECT serial_no FROM tb_basicdocumentdata WHERE ";
    const std::string originals = select + Gxserver::NotDuplicateSql("duplicate") + " AND ";
    struct TCase
    {
        const char* name;
        std::string sql;
        const char* index;
    };
    const TCase cases[] = {
        {"the first run's numbering",
         originals + Gxserver::WithoutFirstRunSql("serial_no") + " = ?1 ORDER BY " +
             Gxserver::FirstRunCounterSql("serial_no") + " DESC",
         "tb_basicdocumentdata_serial_no_first_run_index"},
        {"the last run's numbering",
         originals + Gxserver::WithoutLastRunSql("serial_no") + " = ?1 ORDER BY " +
             Gxserver::LastRunCounterSql("serial_no") + " DESC",
         "tb_basicdocumentdata_serial_no_last_run_index"},
        {"the duplicate check",
         select + Gxserver::SameNumberSql("serial_no", "?1") + " LIMIT 1",
         "tb_basicdocumentdata_serial_no_runs_index"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plan = PlanOf(FSchema.Connection(), c.sql);
        EXPECT_NE(plan.find(std::string("SEARCH tb_basicdocumentdata USING INDEX ") + c.index),
                  std::string::npos)
            << plan;
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << "sorted apart: " << plan;
    }
}

TEST_F(StoredNumberKeys, TheNumberingCountsTheStoredNumbersOfTheTemplatesShape)
{
    struct TCase
    {
        const char* prefix;
        const char* suffix;
        int padding;
        const char* next;
        // The stored number that ends the series, when no next one can be made.
        const char* seriesEnd;
    };
    const TCase cases[] = {
        // The counter is the first run: blanks about a stored number aside, letter case not.
        {"FV/", "/03/2024", 0, "FV/14/03/2024", ""},
        {"FV/", "/04/2024", 3, "FV/010/04/2024", ""},
        // A counter too large to be followed ends the series: a lower one is never taken again.
        {"FV/", "/02/2024", 0, "", "FV/99999999999/02/2024"},
        {"", "/2024", 0, "13/2024", ""},
        {"", "", 0, "78", ""},
        {"FV/", "/05/2024", 0, "FV/1/05/2024", ""},
        // FV/77X/2024 without its first run is FV/X/2024 too, but no number of the shape FV<n>/X/2024.
        {"FV", "/X/2024", 0, "FV6/X/2024", ""},
        // The last run.
        {"FV/2024/03/", "", 0, "FV/2024/03/9", ""},
        // Neither: every number is read.
        {"FV/2024/", "/03", 0, "FV/2024/6/03", ""},
        {"FV/2024", "", 0, "FV/20241", ""},
        {"FV/2024/", "/06", 0, "", "FV/2024/4294967295/06"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + "<counter>" + c.suffix);
        Gxserver::TDocumentNumberRequest number;
        number.DocumentType = 1;
        number.Prefix = c.prefix;
        number.Suffix = c.suffix;
        number.Padding = c.padding;
        const Gxserver::TNextDocumentNumber next = Gxserver::ComputeNextDocumentNumber(FRequest, number);
        EXPECT_EQ(next.Number, c.next);
        EXPECT_EQ(next.SeriesEnd, c.seriesEnd);
    }
}

} // namespace
