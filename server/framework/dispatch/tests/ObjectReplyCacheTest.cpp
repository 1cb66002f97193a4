#include "server/framework/dispatch/ObjectReplyCache.h"

#include "server/framework/db/DataGeneration.h"
#include "server/framework/db/SqliteConnection.h"

#include "testsupport/files/DatabaseTestFolder.h"

#include <memory>
#include <string>

using namespace Velmoserver;

namespace {

std::shared_ptr<const TPreparedReply> Reply(const std::string& body)
{
    return std::make_shared<const TPreparedReply>(TPreparedReply{body, "digest of " + body.substr(0, 8)});
}

class ObjectReplyCacheTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        FConnection = std::make_unique<TSqliteConnection>(DatabasePath());
        FConnection->Execute("CREATE TABLE t (value TEXT)");
    }

    void Commit() { FConnection->Execute("INSERT INTO t VALUES ('x')"); }
    static TTableSet ReadT()
    {
        TTableSet tables;
        tables.Add(TableIdOf("t"));
        return tables;
    }

    std::unique_ptr<TSqliteConnection> FConnection;
    TObjectReplyCache FCache;
};

} // namespace

TEST_F(ObjectReplyCacheTest, AReplyLivesUntilTheNextCommit)
{
    FCache.Store("a", CurrentDataGeneration(), ReadT(), Reply("one"));
    FCache.Store("b", CurrentDataGeneration(), ReadT(), Reply("two"));
    ASSERT_NE(FCache.Find("a"), nullptr);
    EXPECT_EQ(FCache.Find("a")->Body, "one");
    EXPECT_EQ(FCache.Find("b")->Digest, "digest of two");
    EXPECT_EQ(FCache.Find("c"), nullptr);

    {
        const TSqliteConnection::TBookkeepingScope bookkeeping(*FConnection);
        Commit();
    }
    EXPECT_NE(FCache.Find("a"), nullptr);

    Commit();
    EXPECT_EQ(FCache.Find("a"), nullptr);
    EXPECT_EQ(FCache.Find("b"), nullptr);
}

TEST_F(ObjectReplyCacheTest, AReplyReadBeforeACommitIsNotKept)
{
    // The load read its generation, then another request committed while it read.
    const std::uint64_t read = CurrentDataGeneration();
    Commit();
    FCache.Store("a", read, ReadT(), Reply("old"));
    EXPECT_EQ(FCache.Find("a"), nullptr);

    // A late store of an older read leaves a newer reply in place.
    const std::uint64_t newer = CurrentDataGeneration();
    FCache.Store("b", newer, ReadT(), Reply("new"));
    FCache.Store("a", read, ReadT(), Reply("old"));
    EXPECT_NE(FCache.Find("b"), nullptr);
    EXPECT_EQ(FCache.Find("a"), nullptr);
}

TEST_F(ObjectReplyCacheTest, KeepsNoMoreThanItsBound)
{
    const std::string half(TObjectReplyCache::MaxBytes / 2, 'x');
    FCache.Store("a", CurrentDataGeneration(), ReadT(), Reply(half));
    FCache.Store("b", CurrentDataGeneration(), ReadT(), Reply(half));
    // The second would pass the bound: the cache starts over with it.
    EXPECT_EQ(FCache.Find("a"), nullptr);
    EXPECT_NE(FCache.Find("b"), nullptr);
    FCache.Store("c", CurrentDataGeneration(), ReadT(),
                 Reply(std::string(TObjectReplyCache::MaxBytes, 'y')));
    EXPECT_EQ(FCache.Find("c"), nullptr);
    EXPECT_NE(FCache.Find("b"), nullptr);
}

namespace {

// A reply read from the tables of an invoice: its own rows, its items and a dictionary it joins.
class ObjectReplyStampsTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        FWriter = std::make_unique<TSqliteConnection>(DatabasePath());
        FWriter->Execute("CREATE TABLE invoices (id INTEGER PRIMARY KEY, unit_ref INTEGER, name TEXT);"
                         "CREATE TABLE invoiceitems (id INTEGER PRIMARY KEY, invoice_ref INTEGER, name TEXT);"
                         "CREATE TABLE units (id INTEGER PRIMARY KEY, name TEXT);"
                         "CREATE TABLE sysevents (id INTEGER PRIMARY KEY, name TEXT);"
                         "INSERT INTO units VALUES (1, 'pcs'); INSERT INTO invoices VALUES (1, 1, 'FV 1');"
                         "INSERT INTO invoiceitems VALUES (1, 1, 'first');");
        FReader = std::make_unique<TSqliteConnection>(DatabasePath());
    }

    // What the reader reads of the invoice in one snapshot, with the tables it read.
    std::string ReadInvoice(TTableSet& tables)
    {
        FReader->RecordTablesRead(&tables);
        FReader->Execute("BEGIN DEFERRED TRANSACTION");
        std::string text;
        for (const char* sql : {"SELECT i.name || ' ' || u.name FROM invoices i JOIN units u ON u.id = i.unit_ref",
                                "SELECT name FROM invoiceitems WHERE invoice_ref = 1"}) {
            TSqliteStatement statement;
            EXPECT_EQ(FReader->PrepareCached(sql, statement), SQLITE_OK);
            while (sqlite3_step(statement.get()) == SQLITE_ROW) {
                text += reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
                text += ';';
            }
        }
        FReader->RecordTablesRead(nullptr);
        return text;
    }

    void EndRead() { FReader->Execute("ROLLBACK TRANSACTION"); }

    // Reads the invoice and keeps the reply as a load does.
    void LoadAndKeep()
    {
        const std::uint64_t generation = CurrentDataGeneration();
        TTableSet tables;
        const std::string text = ReadInvoice(tables);
        EndRead();
        FCache.Store("invoice", generation, std::move(tables), Reply(text));
    }

    std::unique_ptr<TSqliteConnection> FWriter;
    std::unique_ptr<TSqliteConnection> FReader;
    TObjectReplyCache FCache;
};

} // namespace

TEST_F(ObjectReplyStampsTest, OnlyACommitToATableTheReplyReadEndsIt)
{
    struct Case
    {
        const char* name;
        const char* sql;
        bool ends;
    };
    const Case cases[] = {
        {"an unrelated table", "INSERT INTO sysevents (name) VALUES ('login')", false},
        {"the object's own table", "UPDATE invoices SET name = 'FV 2'", true},
        {"its items", "INSERT INTO invoiceitems VALUES (2, 1, 'second')", true},
        {"a dictionary it joins", "UPDATE units SET name = 'kg'", true},
        {"an unrelated table emptied", "DELETE FROM sysevents", false},
        {"a dictionary row it does not join", "INSERT INTO units VALUES (2, 'm')", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadAndKeep();
        ASSERT_NE(FCache.Find("invoice"), nullptr);
        FWriter->Execute(c.sql);
        EXPECT_EQ(FCache.Find("invoice") == nullptr, c.ends);
        if (!c.ends) {
            TTableSet tables;
            EXPECT_EQ(FCache.Find("invoice")->Body, ReadInvoice(tables));
            EndRead();
        }
    }
}

TEST_F(ObjectReplyStampsTest, ACommitOfAnotherProgramEndsEveryReply)
{
    LoadAndKeep();
    FCache.Store("unrelated", CurrentDataGeneration(), TTableSet(), Reply("no tables"));
    ASSERT_NE(FCache.Find("invoice"), nullptr);
    MoveDataGeneration();
    EXPECT_EQ(FCache.Find("invoice"), nullptr);
    EXPECT_EQ(FCache.Find("unrelated"), nullptr);
}

TEST_F(ObjectReplyStampsTest, ACommitAroundTheSnapshotsOpeningNeverKeepsStaleData)
{
    struct Case
    {
        const char* name;
        bool commitBeforeTheSnapshot; // else while it reads
    };
    for (const Case& c : {Case{"between the stamp read and the snapshot", true}, Case{"while it reads", false}}) {
        SCOPED_TRACE(c.name);
        const std::uint64_t generation = CurrentDataGeneration();
        if (c.commitBeforeTheSnapshot) {
            FWriter->Execute("UPDATE invoiceitems SET name = name || '+'");
        }
        TTableSet tables;
        const std::string text = ReadInvoice(tables);
        if (!c.commitBeforeTheSnapshot) {
            FWriter->Execute("UPDATE invoiceitems SET name = name || '+'");
        }
        EndRead();
        FCache.Store("invoice", generation, std::move(tables), Reply(text));
        const std::shared_ptr<const TPreparedReply> kept = FCache.Find("invoice");
        TTableSet now;
        const std::string current = ReadInvoice(now);
        EndRead();
        // Whatever is kept is what a read now gives; a reply read from the older state is never kept.
        EXPECT_TRUE(kept == nullptr || kept->Body == current);
        if (!c.commitBeforeTheSnapshot) {
            EXPECT_EQ(kept, nullptr);
        }
    }
}
