/*
 * Runs a real THttpListener on the loopback address and checks replies that are parked by the
 * handler and answered later, from another thread, or never. Raw client connections send the
 * requests, and the body of each one picks what the handler does. The handler and the OnGone
 * callbacks record what happened under FLock and signal FChanged. The tests wait for those records
 * before they answer, disconnect or stop the listener, so they do not depend on guessed delays for
 * that.
 */
#include "server/framework/http/HttpListener.h"
#include "testsupport/server/KvServerRunner.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Velmoserver;
using namespace std::chrono_literals;

namespace {

// HTTP/1.1 keeps a connection open by default, so a header is added only to have it closed.
std::string Post(const std::string& body, bool keepAlive = true)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           std::string(keepAlive ? "" : "Connection: close\r\n") + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// A listener whose handler parks the requests "park..." (kept for the test to answer), answers "early"
// through its parked reply before it returns, and the others at once.
class TParkingListener
{
public:
    TParkingListener()
        : FListener([this](const THttpRequestInfo& request, THttpResponseInfo& response) { Handle(request, response); })
    {
        // Port 0 lets the system choose a free port, which Port() then reports, so tests do not
        // collide over a fixed one.
        FListener.Start("127.0.0.1", 0, nullptr, {});
    }

    int Port() const { return FListener.Port(); }
    void Stop() { FListener.Stop(); }

    // False when fewer were parked within the time.
    bool WaitForParked(std::size_t count)
    {
        std::unique_lock lock(FLock);
        // The condition is checked before the first wait, so a count reached earlier returns at
        // once. FParked never shrinks, so the count covers all requests parked since the start.
        return FChanged.wait_for(lock, 10s, [&] { return FParked.size() >= count; });
    }
    bool WaitForGone(int count)
    {
        std::unique_lock lock(FLock);
        return FChanged.wait_for(lock, 10s, [&] { return FGone >= count; });
    }
    // Hands out a shared owner, so the caller answers without holding FLock. The index must
    // already be parked, so call WaitForParked first: at() throws otherwise.
    std::shared_ptr<THttpParkedReply> Parked(std::size_t index)
    {
        const std::lock_guard lock(FLock);
        return FParked.at(index).second;
    }
    // Answers each parked request with its own body after the prefix.
    void AnswerEach(const std::string& prefix)
    {
        // Keeps a handler from growing FParked during the loop. Answer therefore must not run an
        // OnGone callback on this thread, as Count locks the same mutex, which is not recursive.
        const std::lock_guard lock(FLock);
        for (const auto& [body, parked] : FParked) {
            parked->Answer(prefix + body);
        }
    }
    int Gone()
    {
        const std::lock_guard lock(FLock);
        return FGone;
    }

private:
    void Handle(const THttpRequestInfo& request, THttpResponseInfo& response)
    {
        // This body must match exactly, while parking goes by prefix, so "park0" and "park1" are
        // both parked and can be told apart.
        if (request.FormBody == "early") {
            const std::shared_ptr<THttpParkedReply> parked = response.Park();
            parked->OnGone([this] { Count(FGone); });
            parked->Answer("answered early");
            return;
        }
        if (!request.FormBody.starts_with("park")) {
            response.Content = "at once";
            return;
        }
        std::shared_ptr<THttpParkedReply> parked = response.Park();
        // Registered before the test can see the entry, so no departure goes uncounted. FLock is
        // not yet held, because Count takes it.
        parked->OnGone([this] { Count(FGone); });
        const std::lock_guard lock(FLock);
        FParked.emplace_back(request.FormBody, std::move(parked));
        FChanged.notify_all();
    }

    void Count(int& counter)
    {
        const std::lock_guard lock(FLock);
        ++counter;
        FChanged.notify_all();
    }

    std::mutex FLock;
    std::condition_variable FChanged;
    // In the order the handlers parked them, which may differ from the order the clients sent.
    // Entries stay after the answer or the client's departure, so a test can still call Answer
    // then.
    std::vector<std::pair<std::string, std::shared_ptr<THttpParkedReply>>> FParked;
    int FGone = 0;
    // Declared last, so it is built after the lock, the condition and the records its callbacks
    // use, and destroyed before them.
    THttpListener FListener;
};

} // namespace

TEST(ParkedReplies, AreAnsweredFromAnotherThreadAndTheConnectionGoesOn)
{
    for (const bool keepAlive : {true, false}) {
        SCOPED_TRACE(keepAlive ? "kept alive" : "closed after the reply");
        TParkingListener listener;
        KvServerTest::TRawConnection client(listener.Port());
        ASSERT_TRUE(client.Send(Post("park", keepAlive)));
        ASSERT_TRUE(listener.WaitForParked(1));
        // An empty head after 100 ms means that the handler's return alone sent nothing.
        EXPECT_TRUE(client.ReadReply(100ms).Head.empty()) << "a reply before the answer";
        std::thread([&] { listener.Parked(0)->Answer("answered later"); }).join();
        const KvServerTest::THttpReply reply = client.ReadReply();
        EXPECT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, "answered later");
        if (keepAlive) {
            ASSERT_TRUE(client.Send(Post("next")));
            EXPECT_EQ(client.ReadReply().Body, "at once");
        } else {
            EXPECT_TRUE(client.ClosedWithin(5s));
        }
        // An answered request does not count as gone, even when the connection closes after its
        // reply.
        EXPECT_EQ(listener.Gone(), 0);
    }
}

TEST(ParkedReplies, AnAnswerGivenBeforeTheHandlerReturnsIsSentAtOnce)
{
    TParkingListener listener;
    KvServerTest::TRawConnection client(listener.Port());
    // The second turn uses the same connection, so the early answer must also leave it ready for
    // another request.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(client.Send(Post("early")));
        const KvServerTest::THttpReply reply = client.ReadReply();
        EXPECT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, "answered early");
    }
    EXPECT_EQ(listener.Gone(), 0);
}

TEST(ParkedReplies, AClientThatGoesAwayIsToldOnceAndALaterAnswerIsDropped)
{
    TParkingListener listener;
    {
        // The client lives only in this block. Its end takes the client away while the request is
        // still parked.
        KvServerTest::TRawConnection client(listener.Port());
        ASSERT_TRUE(client.Send(Post("park")));
        ASSERT_TRUE(listener.WaitForParked(1));
    }
    ASSERT_TRUE(listener.WaitForGone(1));
    listener.Parked(0)->Answer("too late");
    KvServerTest::TRawConnection other(listener.Port());
    ASSERT_TRUE(other.Send(Post("next")));
    EXPECT_EQ(other.ReadReply().Body, "at once");
    // Checked after a full exchange with another client, so a second call caused by the late
    // answer has had time to show.
    EXPECT_EQ(listener.Gone(), 1);
}

TEST(ParkedReplies, HoldNoWorkerWhileTheyWait)
{
    TParkingListener listener;
    // More parked requests than there are workers: each handler returned, or the last ones would
    // never have been parked.
    const std::size_t count = THttpListener::WorkerCount + 8;
    std::vector<std::unique_ptr<KvServerTest::TRawConnection>> clients;
    for (std::size_t i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<KvServerTest::TRawConnection>(listener.Port()));
        // The number in the body ties each answer to its client: clients[3] must read "answer to
        // park3", whatever order the workers parked the requests in.
        ASSERT_TRUE(clients.back()->Send(Post("park" + std::to_string(i))));
    }
    ASSERT_TRUE(listener.WaitForParked(count));
    KvServerTest::TRawConnection other(listener.Port());
    ASSERT_TRUE(other.Send(Post("next")));
    EXPECT_EQ(other.ReadReply().Body, "at once");
    listener.AnswerEach("answer to ");
    // Each answer reaches its own client.
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(clients[i]->ReadReply().Body, "answer to park" + std::to_string(i));
    }
}

TEST(ParkedReplies, AListenerThatStopsTellsEachParkedOneItsClientHasGone)
{
    TParkingListener listener;
    std::vector<std::unique_ptr<KvServerTest::TRawConnection>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<KvServerTest::TRawConnection>(listener.Port()));
        ASSERT_TRUE(clients.back()->Send(Post("park")));
    }
    ASSERT_TRUE(listener.WaitForParked(3));
    listener.Stop();
    // Read without waiting, so Stop must have run every callback before it returns.
    EXPECT_EQ(listener.Gone(), 3);
    // The loops are gone: an answer now is dropped.
    listener.Parked(0)->Answer("after the stop");
    EXPECT_TRUE(clients[0]->ClosedWithin(5s));
}
