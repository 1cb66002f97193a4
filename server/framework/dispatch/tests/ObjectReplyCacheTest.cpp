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

    std::unique_ptr<TSqliteConnection> FConnection;
    TObjectReplyCache FCache;
};

} // namespace

TEST_F(ObjectReplyCacheTest, AReplyLivesUntilTheNextCommit)
{
    FCache.Store("a", CurrentDataGeneration(), Reply("one"));
    FCache.Store("b", CurrentDataGeneration(), Reply("two"));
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
    FCache.Store("a", read, Reply("old"));
    EXPECT_EQ(FCache.Find("a"), nullptr);

    // A late store of an older read leaves a newer reply in place.
    const std::uint64_t newer = CurrentDataGeneration();
    FCache.Store("b", newer, Reply("new"));
    FCache.Store("a", read, Reply("old"));
    EXPECT_NE(FCache.Find("b"), nullptr);
    EXPECT_EQ(FCache.Find("a"), nullptr);
}

TEST_F(ObjectReplyCacheTest, KeepsNoMoreThanItsBound)
{
    const std::string half(TObjectReplyCache::MaxBytes / 2, 'x');
    FCache.Store("a", CurrentDataGeneration(), Reply(half));
    FCache.Store("b", CurrentDataGeneration(), Reply(half));
    // The second would pass the bound: the cache starts over with it.
    EXPECT_EQ(FCache.Find("a"), nullptr);
    EXPECT_NE(FCache.Find("b"), nullptr);
    FCache.Store("c", CurrentDataGeneration(), Reply(std::string(TObjectReplyCache::MaxBytes, 'y')));
    EXPECT_EQ(FCache.Find("c"), nullptr);
    EXPECT_NE(FCache.Find("b"), nullptr);
}
