/*
 * Runs the transport against small servers on this machine and checks both sides: what PostForm
 * returns or throws, and what the server recorded. Failures must arrive as EConnectError, whether
 * they come from an HTTP status, a dead or silent port, a refused scheme or an unusable
 * certificate file. The recorded posts show what the return value cannot, such as a reused
 * connection or a request that was never sent.
 */
#include "client/connection/transport/HttpTransport.h"

#include "client/connection/requests/ConnectError.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/network/LocalHttpServer.h"

#include <gtest/gtest.h>

using Network::EConnectError;
using Network::THttpTransport;
using Network::TTransportOptions;

namespace {

using TestSupport::TLocalHttpServer;
using TestSupport::TSilentPort;

TTransportOptions ShortTimeout()
{
    // Half a second keeps the tests that wait for a silent server short.
    TTransportOptions options;
    options.Timeout = std::chrono::milliseconds(500);
    return options;
}

} // namespace

TEST(HttpTransport, PostsTheFormAndAnswersTheBody)
{
    TLocalHttpServer server([](const httplib::Request& request, httplib::Response& response) {
        response.set_content("got " + std::to_string(request.body.size()) + "\r\n", "text/plain");
    });
    THttpTransport transport;
    // The server echoes the body's length: "action=1&login=a%20b" is 20 bytes, so the escape must
    // arrive as written, neither decoded nor encoded again.
    EXPECT_EQ(transport.PostForm(server.Url(), "action=1&login=a%20b", {}), "got 20\r\n");
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Body, "action=1&login=a%20b");
    EXPECT_EQ(posts[0].ContentType, "application/x-www-form-urlencoded");
}

TEST(HttpTransport, KeepsTheConnectionAliveBetweenPosts)
{
    TLocalHttpServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content("OK", "text/plain");
    });
    THttpTransport transport;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(transport.PostForm(server.Url(), "action=22", {}), "OK");
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 3u);
    // The client's port identifies the connection: the same port on the server's side means that
    // the transport, kept across the loop, did not open a new one.
    EXPECT_EQ(posts[1].PeerPort, posts[0].PeerPort);
    EXPECT_EQ(posts[2].PeerPort, posts[0].PeerPort);
}

TEST(HttpTransport, HttpErrorStatusesAndRedirectsFail)
{
    TLocalHttpServer server([](const httplib::Request& request, httplib::Response& response) {
        // The redirect leads to another port. Were it followed, the outcome would depend on that
        // port and not on the redirect's own status, which the message must name.
        if (request.body == "moved")
            response.set_redirect("http://127.0.0.1:1/");
        else
            response.status = 500;
    });
    THttpTransport transport;
    for (const char* body : {"fail", "moved"}) {
        try {
            transport.PostForm(server.Url(), body, {});
            ADD_FAILURE() << body;
        } catch (const EConnectError& error) {
            EXPECT_NE(std::string(error.what()).find("kodem HTTP "), std::string::npos) << error.what();
        }
    }
    // One post for each body: a failed status is not tried again.
    EXPECT_EQ(server.Posts().size(), 2u);
}

TEST(HttpTransport, UnreachableAndSilentServersFail)
{
    THttpTransport transport;
    int closedPort = 0;
    {
        const TSilentPort port;
        // Only the number outlives the inner scope; the object that held the port is gone before
        // the post.
        closedPort = port.Port();
    }
    EXPECT_THROW(transport.PostForm("http://127.0.0.1:" + std::to_string(closedPort) + "/", "a=1", ShortTimeout()),
                 EConnectError);
    // This one lives to the end of the test, so both the plain and the https post meet a port that
    // is held but gives no answer.
    const TSilentPort silent;
    EXPECT_THROW(transport.PostForm("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", "a=1", ShortTimeout()),
                 EConnectError);
    EXPECT_THROW(transport.PostForm("https://127.0.0.1:" + std::to_string(silent.Port()) + "/", "a=1", ShortTimeout()),
                 EConnectError);
}

TEST(HttpTransport, OnlyHttpAndHttpsAreSpoken)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("transport");
    // The file really exists, so a missing file cannot be what makes the post throw.
    TestSupport::WriteFile(folder / "secret.txt", "secret");
    THttpTransport transport;
    EXPECT_THROW(transport.PostForm("file://" + (folder / "secret.txt").string(), "a=1", {}), EConnectError);
    std::filesystem::remove_all(folder);
}

TEST(HttpTransport, ATrustedCertificateFileWithoutCertificatesFails)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("transport");
    TestSupport::WriteFile(folder / "trusted.pem", "no certificate here");
    TLocalHttpServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content("OK", "text/plain");
    });
    THttpTransport transport;
    TTransportOptions options;
    // One file exists but holds no certificate, the other does not exist; neither may be passed
    // over silently.
    for (const char* name : {"trusted.pem", "missing.pem"}) {
        options.TrustedCertificateFile = folder / name;
        EXPECT_THROW(transport.PostForm(server.Url(), "a=1", options), EConnectError) << name;
    }
    // The server speaks plain HTTP and would have answered, so an empty record proves that the
    // post failed before anything was sent.
    EXPECT_TRUE(server.Posts().empty());
    std::filesystem::remove_all(folder);
}
