// A request to a slow or silent server from the GUI thread: the windows stay live behind the
// progress window, its Abort ends the request with a clear error, a reply that comes late is still
// taken, and a second request started meanwhile is refused rather than sent over the busy line.
#include "client/app/startup/ServerRequestWait.h"
#include "client/connection/requests/ConnectError.h"
#include "client/connection/session/DatabaseClient.h"
#include "client/framework/windows/ProgressWnd.h"
#include "testsupport/network/LocalHttpServer.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Network::EConnectError;
using Velmocommons::TProgressWnd;
using Velmocommons::TServerRequestWait;

// The request wait's window once it is shown, polled from the GUI thread's event loop.
void WhenWaitShown(const std::function<void(TProgressWnd&)>& action)
{
    QTimer::singleShot(20, [action] {
        auto* window = qobject_cast<TProgressWnd*>(QApplication::activeModalWidget());
        if (window != nullptr && window->objectName() == QLatin1String("ServerRequestWait") && window->isVisible())
            action(*window);
        else
            WhenWaitShown(action);
    });
}

// A connection to the port that waits through the wait; made after the server, so that it ends
// its kept-alive connection before the server stops.
struct TWaitingClient
{
    explicit TWaitingClient(int port)
    {
        client.Settings().Host = "127.0.0.1";
        client.Settings().Port = port;
        client.SetRequestWait(&wait);
    }

    std::string Send()
    {
        client.Request().Clear();
        client.Request().AddValue("action", "6");
        return client.ExecuteText();
    }

    TServerRequestWait wait{50ms};
    Network::TDatabaseClient client;
};

} // namespace

TEST(ServerRequestWait, AbortEndsARequestToASilentServer)
{
    TestSupport::TSilentPort silent;
    TWaitingClient connection(silent.Port());
    bool shown = false;
    WhenWaitShown([&](TProgressWnd& window) {
        shown = true;
        window.BAbort->click();
    });
    try {
        connection.Send();
        ADD_FAILURE() << "answered";
    } catch (const EConnectError& error) {
        EXPECT_STREQ(error.what(), "Przerwano komunikację z serwerem.");
    }
    EXPECT_TRUE(shown);
}

TEST(ServerRequestWait, ALateReplyIsTakenAndARequestMeanwhileIsRefused)
{
    TestSupport::TLocalHttpServer server([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(400ms);
        response.set_content(TestSupport::FramedReply({"late"}), "text/plain");
    });
    TWaitingClient connection(server.Port());
    std::string refusal;
    WhenWaitShown([&](TProgressWnd&) {
        try {
            connection.Send();
        } catch (const EConnectError& error) {
            refusal = error.what();
        }
    });
    EXPECT_EQ(connection.Send(), "late");
    EXPECT_EQ(refusal, "Poprzednie zapytanie do serwera jeszcze trwa; spróbuj ponownie za chwilę.");
    EXPECT_EQ(server.Posts().size(), 1u);
}
