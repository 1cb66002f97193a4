/*
 * Checks how the database client posts requests, singly or as a batch, and turns replies into
 * lines, text or exceptions. The recording client hands out the replies queued with AddReply, one
 * per post, and keeps single requests in posts and whole queues in batches, so a test can see
 * which way a call went. The batch tests turn on one state: while a batch is open, a call posts
 * the queue in place of its own request, until the batch is cancelled or batching is forbidden.
 * The remaining tests cover meta blocks, the process-wide connection and the errors.
 */
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/protocol/Errors.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

using namespace Datacore;
using DatacoreTest::TRecordingConnection;
using DatacoreTest::TRecordingDatabaseClient;

namespace {

// At namespace scope because the registered actions write to them: the lambdas capture nothing, so
// an action that outlives its test refers to nothing that is gone.
int dictsInvalidated = 0;
int listsInvalidated = 0;
// One letter per action run, so the sequence can be checked as well as the counts.
std::string order;

TRequest MakeRequest(std::string_view action)
{
    TRequest request;
    request.AddValue("action", action);
    return request;
}

} // namespace

TEST(DatabaseClientTest, RequestKeepsFieldsInOrderUntilCleared)
{
    TRequest request;
    request.AddValue("action", "6");
    request.AddValue("objecttype", "17");
    // A repeated name is added as a further field; it neither replaces the first "action" nor is
    // dropped.
    request.AddValue("action", "7");
    const std::vector<TRequest::TField> expected = {{"action", "6"}, {"objecttype", "17"}, {"action", "7"}};
    EXPECT_EQ(request.Fields(), expected);
    request.Clear();
    EXPECT_TRUE(request.Fields().empty());
}

TEST(DatabaseClientTest, ReplyLinesAndText)
{
    TRecordingDatabaseClient client;
    client.AddReply({"first", "", "third"});
    std::vector<std::string> lines;
    client.ExecuteLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "", "third"}));

    client.AddReply({"YES"});
    EXPECT_EQ(client.ExecuteText(), "YES");
    client.AddReply({"a", "b"});
    // Lines are joined with CR LF, with none after the last.
    EXPECT_EQ(client.ExecuteText(), "a\r\nb");
    // No reply is queued for this call, and the result is an empty text.
    EXPECT_EQ(client.ExecuteText(), "");

    // LF, CR and CR LF each end one line. After "c" two CR LF pairs follow: the first ends "c",
    // the second makes the empty line.
    EXPECT_EQ(SplitReplyLines("a\nb\rc\r\n\r\nd"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_TRUE(SplitReplyLines("").empty());
}

TEST(DatabaseClientTest, PostsCarryTheGivenOrTheCurrentRequest)
{
    TRecordingDatabaseClient client;
    client.Request().AddValue("action", "11");
    const TRequest given = MakeRequest("10");
    client.ExecuteText(&given);
    client.ExecuteText();
    // ASSERT, because the indexing below needs both posts to be there.
    ASSERT_EQ(client.posts.size(), 2u);
    EXPECT_EQ(client.posts[0], given);
    // Equal to the current request after the post, so posting does not clear it.
    EXPECT_EQ(client.posts[1], client.Request());
}

TEST(DatabaseClientTest, ABatchCollectsCopiesAndPostsThemUntilCancelled)
{
    TRecordingDatabaseClient client;
    const TRequest given = MakeRequest("8");
    // Without an open batch the call is dropped silently.
    client.QueueRequest(&given);
    EXPECT_TRUE(client.BatchQueue().empty()) << "no batch open";

    client.BeginBatch();
    EXPECT_TRUE(client.BatchMode());
    client.Request().AddValue("action", "7");
    client.QueueRequest();
    client.QueueRequest(&given);
    // Added after queueing, so it must not show in the queued copy, which still holds only action
    // 7.
    client.Request().AddValue("id", "3");
    const TRequest current = MakeRequest("7");
    client.ExecuteText();
    client.ExecuteText(&given);
    EXPECT_TRUE(client.posts.empty());
    // Two equal batches: a post sends the whole queue and does not empty it, so the second call
    // sends the same two requests again.
    EXPECT_EQ(client.batches, (std::vector<std::vector<TRequest>>(2, {current, given})))
        << "copies taken when queued; each post carries the queue, the request given is not written";

    client.BeginBatch();
    EXPECT_TRUE(client.BatchQueue().empty()) << "a new batch drops the one left open";
    client.QueueRequest(&given);
    client.CancelBatch();
    EXPECT_FALSE(client.BatchMode());
    EXPECT_TRUE(client.BatchQueue().empty());
    client.ExecuteText(&given);
    EXPECT_EQ(client.posts, std::vector<TRequest>{given});
    // Still the two from before, so the last call went out as a single post.
    EXPECT_EQ(client.batches.size(), 2u);
    EXPECT_TRUE(client.IsBatchingAllowed()) << "allowed, whether a batch is open or not";
}

TEST(DatabaseClientTest, ForbiddingBatchesClosesAnOpenOneAndLeavesTheCallsIdle)
{
    TRecordingDatabaseClient client;
    const TRequest given = MakeRequest("8");
    client.BeginBatch();
    client.QueueRequest(&given);
    client.SetBatchingAllowed(false);
    EXPECT_FALSE(client.IsBatchingAllowed());
    EXPECT_FALSE(client.BatchMode());
    EXPECT_TRUE(client.BatchQueue().empty());
    // While batches are forbidden these calls do nothing and raise nothing, so callers need not
    // ask first.
    client.BeginBatch();
    client.QueueRequest(&given);
    EXPECT_FALSE(client.BatchMode());
    client.ExecuteText(&given);
    EXPECT_EQ(client.posts, std::vector<TRequest>{given}) << "the next post sends its own request";
    EXPECT_TRUE(client.batches.empty());

    client.SetBatchingAllowed(true);
    client.BeginBatch();
    client.QueueRequest(&given);
    client.SetBatchingAllowed(false);
    client.SetBatchingAllowed(true);
    EXPECT_FALSE(client.BatchMode()) << "allowing again opens nothing";
}

TEST(DatabaseClientTest, AnOperationsRequestsGoAsOnePostAndTheBatchClosesAlsoAfterARefusal)
{
    // The caller's code is the same in both modes; only the number of posts, and so of replies,
    // differs.
    const std::vector<TRequest> requests = {MakeRequest("8"), MakeRequest("7"), MakeRequest("51")};
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "batches allowed" : "batches not allowed");
        TRecordingDatabaseClient client;
        client.SetBatchingAllowed(allowed);
        // A batch post is answered once; single posts once each.
        if (allowed) {
            client.AddReply({"the", "batch's"});
        } else {
            client.AddReply({"first"});
            client.AddReply({"second"});
            client.AddReply({"third", "lines"});
        }
        std::vector<std::string> lines;
        client.ExecuteBatch(lines, requests);
        if (allowed) {
            EXPECT_EQ(client.batches, std::vector<std::vector<TRequest>>{requests});
            EXPECT_TRUE(client.posts.empty());
            EXPECT_EQ(lines, (std::vector<std::string>{"the", "batch's"}));
        } else {
            EXPECT_EQ(client.posts, requests);
            EXPECT_EQ(lines, (std::vector<std::string>{"third", "lines"})) << "the last request's reply";
        }
        EXPECT_FALSE(client.BatchMode());

        client.AddReply(
            {"FAIL", std::to_string(Protocol::ERROR_OBJECT_DOESNT_EXIST), "Obiekt nie istnieje."});
        // The output lines are written only on success, so the old content must survive the
        // refusal.
        lines = {"kept"};
        EXPECT_THROW(client.ExecuteBatch(lines, requests), EDatabaseError);
        EXPECT_FALSE(client.BatchMode());
        EXPECT_TRUE(client.BatchQueue().empty());
        EXPECT_EQ(lines, std::vector<std::string>{"kept"});
        // Counted here because the number of posts differs between the two modes.
        const std::size_t sent = client.posts.size() + client.batches.size();
        client.ExecuteBatch(lines, {});
        EXPECT_EQ(client.posts.size() + client.batches.size(), sent) << "no requests, no post";
    }
}

TEST(DatabaseClientTest, ErrorReplyRaisesWithTheServersMessage)
{
    TRecordingDatabaseClient client;
    // The three lines are the failure mark, the error code and the message, which reach the caller
    // as Code() and what().
    client.AddReply({"FAIL", std::to_string(Protocol::ERROR_OBJECT_DOESNT_EXIST), "Obiekt nie istnieje."});
    try {
        client.ExecuteText();
        FAIL() << "no exception";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Code(), Protocol::ERROR_OBJECT_DOESNT_EXIST);
        EXPECT_STREQ(error.what(), "Obiekt nie istnieje.");
    }
}

TEST(DatabaseClientTest, MetaBlockRunsRegisteredActionsInOrderAndIsCut)
{
    RegisterMetaAction("updatedicts", [] {
        ++dictsInvalidated;
        order += "d";
    });
    RegisterMetaAction("updatelists", [] {
        ++listsInvalidated;
        order += "l";
    });
    TRecordingDatabaseClient client;
    // Lists stand before dictionaries here, the reverse of the order of registration, so the
    // expected "ld" shows that the reply sets the order. The element with no registered action is
    // skipped.
    client.AddReply({"OK", "<meta>", "<updatelists></updatelists>", "<other/>", "<updatedicts></updatedicts>",
                     "</meta>"});
    dictsInvalidated = listsInvalidated = 0;
    order.clear();
    // Only the text before the block reaches the caller.
    EXPECT_EQ(client.ExecuteText(), "OK");
    EXPECT_EQ(order, "ld");

    // Adds one run to the dictionaries' count from the reply above, making 2, while the lists stay
    // at 1.
    client.ProcessMeta("<meta><updatedicts/></meta>");
    EXPECT_EQ(dictsInvalidated, 2);
    EXPECT_EQ(listsInvalidated, 1);

    try {
        client.ProcessMeta("<meta><updatedicts>");
        FAIL() << "no exception";
    } catch (const Velmocommons::EXmlError& error) {
        // The exception's text is the unreadable block itself.
        EXPECT_STREQ(error.what(), "<meta><updatedicts>");
    }
}

// Connections nest: the end of the inner one makes the outer one current again, and after the last
// one DbClient raises. The braces matter, as they set the moment each connection ends.
TEST(DatabaseClientTest, ProcessWideConnection)
{
    {
        TRecordingConnection connection;
        EXPECT_EQ(&DbClient(), &connection.client);
        {
            TRecordingConnection inner;
            EXPECT_EQ(&DbClient(), &inner.client);
        }
        EXPECT_EQ(&DbClient(), &connection.client);
    }
    EXPECT_THROW(DbClient(), Velmocommons::Exception);
}

TEST(DatabaseClientTest, InvalidResponseHasTheFixedText)
{
    try {
        RaiseInvalidResponse("bad count");
        FAIL() << "no exception";
    } catch (const EInvalidResponse& error) {
        // The detail passed in does not appear in the message.
        EXPECT_STREQ(error.what(), "Nieprawidłowa odpowiedź serwera.");
    }
}
