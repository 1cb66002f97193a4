// The predecessor's data imported into a real kvserver's database with the service under the
// pid-file controller: the service is stopped, the business tables replaced and the service started
// again; every refusal before the import leaves the service running and the database as it was.
// The interest-rate table is loaded from CSV and restored to the shipped one.
#include "ManagerTestFolder.h"

#include "manager/DatabaseOperations.h"
#include "manager/InProcessServer.h"
#include "manager/PidFileServiceController.h"
#include "manager/dbstorage/tests/ArchiveSections.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/predecessor/PredecessorArchive.h"
#include "testsupport/storage/ServerShells.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

namespace PredecessorImportTest {
namespace {

using namespace ManagerTest;
using namespace Kvmanager;
using namespace std::chrono_literals;

// The 14 characters an archive begins with. The refusal cases cut and replace the archive's bytes
// at this length, so a signature of another length would need those offsets changed.
constexpr const char* Signature = "GX410ORV26_BCK";
constexpr const char* LoadingRefused =
    "Nie można wczytać archiwum, baza danych nie została zmodyfikowana. Komunikat błędu :Corrupted storage.";

// Four records: customers 7 and 8, product 9 and invoice 11, the ids that the import test reads
// back from the tables. The limit of 3 records and the expected progress of at least 4 rest on
// this number.
TestSupport::TPredecessorArchive Archive()
{
    TestSupport::TPredecessorArchive archive(Signature, 46000.25, ArchiveSectionsSupport::ArchivedTypes(Signature));
    archive.Add(16, 7).FindProperty(422)->SetAsString("Hurtownia Żółw");
    archive.Add(16, 8).FindProperty(422)->SetAsString("Sklep Gęś");
    archive.Add(17, 9).FindProperty(462)->SetAsString("Śruba M6");
    archive.Add(28, 11);
    return archive;
}

// One invoice (11) whose header (12) is in the predecessor's currency 2, which has the ISO code.
TestSupport::TPredecessorArchive InvoiceInCurrencyTwo(const std::string& iso)
{
    TestSupport::TPredecessorArchive archive(Signature, 46000.25, ArchiveSectionsSupport::ArchivedTypes(Signature));
    // Records of type 31 are currencies: 326 holds the ISO code and 322 the name that a refusal
    // puts in brackets after it.
    archive.Add(31, 1).FindProperty(326)->SetAsString("PLN");
    Datacore::TBasicDataObject& currency = archive.Add(31, 2);
    currency.FindProperty(326)->SetAsString(iso);
    currency.FindProperty(322)->SetAsString("waluta " + iso);
    // References are stored as ids in text form: the header names currency 2, and the invoice
    // below names header 12.
    archive.Add(20, 12).FindProperty(1802)->SetAsString("2");
    archive.Add(28, 11).FindProperty(2762)->SetAsString("12");
    return archive;
}

class PredecessorImport : public ManagerFolder
{
protected:
    void SetUp() override
    {
        // The base makes the folder that the tests and helpers use, so it runs first.
        ManagerFolder::SetUp();
        // The model is registered before a test builds an archive from its typed objects.
        Gxdataspace::RegisterDataModel();
        // The server's refusals are texts of its language shells.
        StorageTest::LoadServerShells();
    }

    // Every row of every table, in rowid order, as text.
    std::string DatabaseRows(const std::string& where = "") const
    {
        sqlite3* connection = nullptr;
        std::string rows;
        if (sqlite3_open((Data() / "kv.dat").c_str(), &connection) == SQLITE_OK) {
            std::vector<std::string> tables;
            // The condition is appended to an existing WHERE, so a caller's text has to begin with
            // AND. Sorting by name makes two snapshots comparable as plain text.
            Each(connection, "SELECT name FROM sqlite_master WHERE type = 'table' " + where + " ORDER BY name",
                 [&](sqlite3_stmt* row) { tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))); });
            for (const std::string& table : tables) {
                rows += "[" + table + "]\n";
                Each(connection, "SELECT * FROM " + table + " ORDER BY rowid", [&](sqlite3_stmt* row) {
                    for (int column = 0; column < sqlite3_column_count(row); ++column) {
                        const unsigned char* text = sqlite3_column_text(row, column);
                        // NULL gets a word of its own, so a change between NULL and an empty text
                        // shows up in a comparison; a string could not be built from the null
                        // pointer either.
                        rows += (text == nullptr ? "NULL" : reinterpret_cast<const char*>(text)) + std::string("|");
                    }
                    rows += "\n";
                });
            }
        }
        sqlite3_close(connection);
        return rows;
    }
    // The first column of each row, each value followed by a semicolon: two customers read as "7
    // Hurtownia Żółw;8 Sklep Gęś;". No rows give an empty text.
    std::string Query(const std::string& sql) const
    {
        sqlite3* connection = nullptr;
        std::string text;
        if (sqlite3_open((Data() / "kv.dat").c_str(), &connection) == SQLITE_OK) {
            Each(connection, sql, [&](sqlite3_stmt* row) {
                const unsigned char* value = sqlite3_column_text(row, 0);
                text += (value == nullptr ? "NULL" : reinterpret_cast<const char*>(value)) + std::string(";");
            });
        }
        sqlite3_close(connection);
        return text;
    }
    // A running service on a fresh database; the count of its starts.
    void StartFresh(TPidFileServiceController& service)
    {
        WriteServerIni("first1");
        service.Start();
        // The ASSERT macros return from the function they stand in without a value, which is why
        // this helper returns void and the port is not handed back.
        ASSERT_NE(WaitUntilUp(++FStarts), 0);
    }

    // Counts the starts recorded in the log. Compared with FStarts it reveals a restart that the
    // state, read only between operations, would not show.
    std::size_t StartsLogged() const
    {
        const std::string log = ReadText(Data() / "Logs" / "service.log");
        std::size_t starts = 0;
        // Each search begins one character after the last hit, so every line is counted once and
        // the loop ends when no more is found.
        for (std::size_t at = log.find("Server up on port"); at != std::string::npos;
             at = log.find("Server up on port", at + 1)) {
            ++starts;
        }
        return starts;
    }

    // Raised before each wait for a start, whether the test or an operation makes it, so it stays
    // equal to the number of starts the log should show.
    std::size_t FStarts = 0;

private:
    // Calls row for each result row. The texts SQLite returns are valid only until the next step,
    // so a callback has to copy what it keeps. SQL that cannot be prepared yields no rows, which
    // is why tests check that a snapshot they rely on is not empty.
    template <typename TRow> static void Each(sqlite3* connection, const std::string& sql, TRow row)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                row(statement);
            }
        }
        sqlite3_finalize(statement);
    }
};

TEST_F(PredecessorImport, ReplacesTheBusinessDataAndKeepsUsersAndSettings)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    StartFresh(service);
    // Login and stored password are joined, so a change to either one would show.
    const std::string users = Query("SELECT login || password FROM tb_users ORDER BY id");
    const std::string settings = DatabaseRows("AND name = 'tb_settings'");
    ASSERT_FALSE(users.empty());
    Archive().Save(FFolder / "lm.bck", true);

    TDatabaseOperations operations(Data(), &service);
    std::vector<std::string> statuses;
    operations.OnStatus = [&](const std::string& status) { statuses.push_back(status); };
    std::uint64_t imported = 0;
    operations.OnProgress = [&](std::uint64_t done, std::uint64_t) {
        // Overwritten on each call, so the last position reported remains.
        imported = done;
        return false;
    };
    const TOperationResult result = operations.ImportPredecessorData(FFolder / "lm.bck");
    EXPECT_TRUE(result.Succeeded) << result.Message;
    EXPECT_EQ(result.Message, "Import danych z programu Lumeo zakończony pomyślnie.");
    EXPECT_EQ(result.ServiceProblem, "");
    // The source data is read before the service is stopped. The refusal tests below depend on
    // this order: an archive that does not load never interrupts the service.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Wczytywanie danych źródłowych...", "Zatrzymywanie usługi...",
                                                  "Podłączanie się do bazy danych...", "Importowanie rekordów...",
                                                  "Defragmentowanie bazy danych...",
                                                  "Ponowne uruchamianie usługi..."}));
    EXPECT_GE(imported, 4u);
    // The second start, made by the import after its work.
    ASSERT_NE(WaitUntilUp(++FStarts), 0);
    EXPECT_EQ(service.GetState(), ServiceRunning);
    // The archive's ids are kept, and nothing but its rows is left in the table.
    EXPECT_EQ(Query("SELECT id || ' ' || name FROM tb_customers ORDER BY id"), "7 Hurtownia Żółw;8 Sklep Gęś;");
    EXPECT_EQ(Query("SELECT id || ' ' || name FROM tb_products ORDER BY id"), "9 Śruba M6;");
    EXPECT_EQ(Query("SELECT id FROM tb_regularinvoices ORDER BY id"), "11;");
    EXPECT_EQ(Query("SELECT login || password FROM tb_users ORDER BY id"), users);
    EXPECT_EQ(DatabaseRows("AND name = 'tb_settings'"), settings);
    service.Stop();
    EXPECT_TRUE(service.WaitForState(ServiceStopped, 30s));
}

TEST_F(PredecessorImport, DocumentsKeepTheirCurrencyThroughItsIsoCode)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    StartFresh(service);
    // Follows the invoice to its header and the header to the currency, so the answer is the ISO
    // code a reader of the invoice would get and not just an id.
    const std::string invoiceCurrency = "SELECT c.iso FROM tb_regularinvoices i JOIN tb_basicdocumentdata d ON "
                                        "d.id = i.basic_document_data JOIN tb_currencies c ON c.id = d.base_currency";
    // This system's currency 2 is another one: the predecessor's id alone would make it AUD.
    ASSERT_EQ(Query("SELECT iso FROM tb_currencies WHERE id = 2"), "AUD;");
    TDatabaseOperations operations(Data(), &service);

    InvoiceInCurrencyTwo("EUR").Save(FFolder / "eur.bck", false);
    const TOperationResult imported = operations.ImportPredecessorData(FFolder / "eur.bck");
    EXPECT_TRUE(imported.Succeeded) << imported.Message;
    ASSERT_NE(WaitUntilUp(++FStarts), 0);
    EXPECT_EQ(Query(invoiceCurrency), "EUR;");

    // A currency no row of this system's table matches refuses the import and names it.
    const std::string before = Query("SELECT id || ' ' || base_currency FROM tb_basicdocumentdata");
    InvoiceInCurrencyTwo("XYZ").Save(FFolder / "xyz.bck", false);
    const TOperationResult refused = operations.ImportPredecessorData(FFolder / "xyz.bck");
    EXPECT_FALSE(refused.Succeeded);
    EXPECT_EQ(refused.Message, "Błąd podczas wykonywania operacji. Komunikat błędu: Waluta \"XYZ\" (waluta XYZ) z "
                               "importowanych danych nie występuje w tabeli walut. Import nie został wykonany.");
    // Unlike an archive that does not load, an unknown currency is found after the service was
    // stopped, so one more start is expected here.
    ASSERT_NE(WaitUntilUp(++FStarts), 0);
    EXPECT_EQ(service.GetState(), ServiceRunning);
    EXPECT_EQ(Query("SELECT id || ' ' || base_currency FROM tb_basicdocumentdata"), before);
    // The invoice from the first import is still there with its currency, so the refused import
    // did not clear the table either.
    EXPECT_EQ(Query(invoiceCurrency), "EUR;");
    service.Stop();
    EXPECT_TRUE(service.WaitForState(ServiceStopped, 30s));
}

TEST_F(PredecessorImport, RefusalsStopNothingAndChangeNothing)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    StartFresh(service);
    const std::string archive = Archive().Bytes();
    // The first section's tag begins at byte 30, after the 14 characters of the signature and two
    // fields of 8 bytes.
    const std::size_t firstSection = 14 + 8 + 8;
    std::string unknownTag = archive;
    // Ten characters replace ten, so the rest of the archive keeps its place and only the tag is
    // wrong.
    unknownTag.replace(firstSection, 10, "GX999ORV99");
    TestSupport::TPredecessorArchive zeroId = Archive();
    zeroId.Add(16, 0);
    TestSupport::TPredecessorArchive craftedLastId = Archive();
    craftedLastId.SetLastId(16, 52428801);
    struct TCase
    {
        const char* name;
        std::string bytes;
    };
    // Each case breaks one thing. 21 bytes are enough for the signature but end before the first
    // section at byte 30, and the false signature has the same 14 characters in length as the real
    // one.
    const TCase cases[] = {
        {"0 bytes", ""},
        {"21 bytes", archive.substr(0, 21)},
        {"unknown signature", "GX999ORV99_BCK" + archive.substr(14)},
        {"unknown tag", unknownTag},
        {"id 0", zeroId.Bytes()},
        {"crafted last id", craftedLastId.Bytes()},
    };
    const std::string before = DatabaseRows();
    TDatabaseOperations operations(Data(), &service);
    for (const TCase& test : cases) {
        // The same file is overwritten for each case, and the same operations object is used
        // throughout, so a refusal must not hinder the next attempt.
        WriteText(FFolder / "refused.bck", test.bytes);
        const TOperationResult result = operations.ImportPredecessorData(FFolder / "refused.bck");
        EXPECT_FALSE(result.Succeeded) << test.name;
        EXPECT_EQ(result.Message, LoadingRefused) << test.name;
        EXPECT_EQ(service.GetState(), ServiceRunning) << test.name;
    }
    // Aborted while loading: nothing stopped, nothing changed.
    Archive().Save(FFolder / "lm.bck", false);
    // Asked during loading, unlike the return value of OnProgress, which aborts the import in a
    // later test. It answers true from the start, so the load cannot finish.
    operations.Aborted = [] { return true; };
    const TOperationResult aborted = operations.ImportPredecessorData(FFolder / "lm.bck");
    EXPECT_TRUE(aborted.Aborted);
    // An abort at the user's wish is marked as a notice.
    EXPECT_TRUE(aborted.Notice);
    EXPECT_EQ(aborted.Message, "Operacja przerwana na żądanie, baza danych nie została zmodyfikowana.");
    EXPECT_EQ(service.GetState(), ServiceRunning);
    // The service is stopped before the last snapshot so that nothing writes to the database while
    // it is read.
    service.Stop();
    ASSERT_TRUE(service.WaitForState(ServiceStopped, 30s));
    // The service never went down in between: its log shows one start only.
    EXPECT_EQ(StartsLogged(), FStarts);
    EXPECT_EQ(DatabaseRows(), before);
}

TEST_F(PredecessorImport, AnArchiveBeyondTheLimitsIsRefusedBeforeTheServiceStops)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    StartFresh(service);
    // A small zip file that unpacks to more than 1 MiB, as a zip bomb does.
    TestSupport::TPredecessorArchive large = Archive();
    // 5900 customers with names of 200 characters make 1,180,000 bytes of names alone, above the
    // limit of 1,048,576. The ids begin at 100 to keep clear of customers 7 and 8.
    for (std::uint32_t id = 100; id < 6000; ++id) {
        // A single repeated letter compresses well, which keeps the file small.
        large.Add(16, id).FindProperty(422)->SetAsString(std::string(200, 'a'));
    }
    large.Save(FFolder / "large.bck", true);
    Archive().Save(FFolder / "lm.bck", false);
    struct TCase
    {
        const char* name;
        const char* file;
        Dbstorage::TArchiveLimits limits;
        const char* refusal;
    };
    // Each case sets one limit and leaves the other at its default, so the refusal can come only
    // from the limit named. The second file holds four records against three allowed.
    const TCase cases[] = {
        {"unpacked above the size", "large.bck", {.MaxBytes = 1 << 20},
         "Archiwum jest większe niż dopuszczalne 1 MiB; nie zostało odczytane."},
        {"more records", "lm.bck", {.MaxRecords = 3},
         "Archiwum zawiera więcej niż dopuszczalne 3 rekordów; nie zostało odczytane."},
    };
    // The file itself is below the limit, so the refusal has to come from the unpacked size.
    // Without this check a test on the file's size alone would pass as well.
    ASSERT_LT(std::filesystem::file_size(FFolder / "large.bck"), std::uintmax_t{1} << 20);
    const std::string before = DatabaseRows();
    TDatabaseOperations operations(Data(), &service);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        operations.PredecessorLimits = test.limits;
        const TOperationResult result = operations.ImportPredecessorData(FFolder / test.file);
        EXPECT_FALSE(result.Succeeded);
        EXPECT_EQ(result.Message,
                  std::string("Nie można wczytać archiwum, baza danych nie została zmodyfikowana. Komunikat błędu :") +
                      test.refusal);
        EXPECT_EQ(service.GetState(), ServiceRunning);
    }
    service.Stop();
    ASSERT_TRUE(service.WaitForState(ServiceStopped, 30s));
    // The log shows the one start from StartFresh, so neither refusal stopped the service even for
    // a moment.
    EXPECT_EQ(StartsLogged(), FStarts);
    EXPECT_EQ(DatabaseRows(), before);
}

TEST_F(PredecessorImport, AnAbortDuringTheImportRollsBackAndTheServiceComesBack)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    StartFresh(service);
    Archive().Save(FFolder / "lm.bck", false);
    // The service is down while the snapshot is taken and is started again afterwards, because the
    // import has to find it running to bring it back.
    service.Stop();
    ASSERT_TRUE(service.WaitForState(ServiceStopped, 30s));
    // The sessions are the service's own.
    const std::string before = DatabaseRows("AND name != 'tb_sessions'");
    service.Start();
    ASSERT_NE(WaitUntilUp(++FStarts), 0);

    TDatabaseOperations operations(Data(), &service);
    // Aborts at the second unit of progress, when the import is under way, so the unchanged rows
    // below show a rollback and not an import that never began.
    operations.OnProgress = [](std::uint64_t done, std::uint64_t) { return done == 2; };
    const TOperationResult result = operations.ImportPredecessorData(FFolder / "lm.bck");
    EXPECT_TRUE(result.Aborted);
    EXPECT_FALSE(result.Succeeded);
    EXPECT_EQ(result.Message, "Operacja przerwana. Baza danych nie uległa modyfikacji.");
    // The third start: one from StartFresh, one after the snapshot and this one by the aborted
    // import.
    ASSERT_NE(WaitUntilUp(++FStarts), 0);
    EXPECT_EQ(service.GetState(), ServiceRunning);
    service.Stop();
    ASSERT_TRUE(service.WaitForState(ServiceStopped, 30s));
    EXPECT_EQ(DatabaseRows("AND name != 'tb_sessions'"), before);
}

TEST_F(PredecessorImport, AFailureAmidTheImportLeavesEveryRowAsItWas)
{
    // The server object in the next block creates the database from this ini and is destroyed at
    // once, so the import has kv.dat to itself.
    WriteServerIni("first1");
    { TInProcessServer(Data(), {}); }
    // The second customer of id 8 comes after rows already imported, and the table refuses it.
    TestSupport::TPredecessorArchive archive = Archive();
    archive.Add(16, 8).FindProperty(422)->SetAsString("Sklep Gęś drugi");
    archive.Save(FFolder / "lm.bck", true);
    // With no service running, every table can be compared, the sessions included.
    const std::string before = DatabaseRows();

    // Without a controller there is no service to stop or start.
    TDatabaseOperations operations(Data(), nullptr);
    const TOperationResult result = operations.ImportPredecessorData(FFolder / "lm.bck");
    EXPECT_FALSE(result.Succeeded);
    // A failure and an abort are told apart, although both leave the data as it was.
    EXPECT_FALSE(result.Aborted);
    EXPECT_EQ(result.Message,
              "Błąd podczas wykonywania operacji. Komunikat błędu: Database error UNIQUE constraint failed: tb_customers.id");
    EXPECT_EQ(DatabaseRows(), before);
}

TEST_F(PredecessorImport, InterestRatesFromCsvAndTheShippedTable)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    StartFresh(service);
    // The days and rates are kept, without their ids, to be compared after the shipped table is
    // restored.
    const std::string shipped = Query("SELECT first_day || '/' || rate FROM tb_interestrates ORDER BY id");
    ASSERT_FALSE(shipped.empty());
    TDatabaseOperations operations(Data(), &service);

    // The file begins with a UTF-8 byte order mark and has CRLF line ends, and neither may end up
    // in a value. The literal is split because the digits of 2024 would otherwise be read as part
    // of the last hex escape.
    WriteText(FFolder / "rates.csv", "\xEF\xBB\xBF" "2024-01-01,11.25\r\n2024-07-01,12.5\r\n");
    const TOperationResult imported = operations.ImportInterestRates(FFolder / "rates.csv");
    EXPECT_TRUE(imported.Succeeded) << imported.Message;
    EXPECT_EQ(imported.Message, "Operacja importu tabeli stawek odsetek ustawowych zakończona pomyślnie.");
    ASSERT_NE(WaitUntilUp(++FStarts), 0);
    // The imported rows replace the shipped ones and are numbered from 1.
    EXPECT_EQ(Query("SELECT id || '/' || rate FROM tb_interestrates ORDER BY id"), "1/11.25;2/12.5;");

    // Three columns where the table takes two.
    WriteText(FFolder / "wrong.csv", "2024-01-01,11.25,x\n");
    const TOperationResult wrong = operations.ImportInterestRates(FFolder / "wrong.csv");
    EXPECT_FALSE(wrong.Succeeded);
    EXPECT_EQ(wrong.Message, "Liczba kolumn w wierszu nie zgadza się z zadeklarowaną.");
    // The service was stopped for this attempt too, so it has to come back after the refusal: the
    // third start in the log.
    ASSERT_NE(WaitUntilUp(++FStarts), 0);
    EXPECT_EQ(service.GetState(), ServiceRunning);
    // The rates from the first file are still there, so a refused file does not empty the table.
    EXPECT_EQ(Query("SELECT id || '/' || rate FROM tb_interestrates ORDER BY id"), "1/11.25;2/12.5;");

    const TOperationResult restored = operations.RestoreDefaultInterestRates();
    EXPECT_TRUE(restored.Succeeded) << restored.Message;
    EXPECT_EQ(restored.Message,
              "Operacja przywracania domyślnej tabeli stawek odsetek ustawowych zakończona pomyślnie.");
    ASSERT_NE(WaitUntilUp(++FStarts), 0);
    // The same days and rates in the same order as at the first start, with nothing left of the
    // imported file.
    EXPECT_EQ(Query("SELECT first_day || '/' || rate FROM tb_interestrates ORDER BY id"), shipped);
    service.Stop();
    EXPECT_TRUE(service.WaitForState(ServiceStopped, 30s));
}

} // namespace
} // namespace PredecessorImportTest
