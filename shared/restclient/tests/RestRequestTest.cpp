/*
 * Sends requests to local servers and checks both ends: what the server recorded and what the
 * request and its response hold after Execute. The fixture starts an HTTPS server, writes the test
 * CA's root certificate to a file and sets up a client that trusts it; its Answer chooses the
 * reply by path. A parameterised suite on top of the fixture covers which body goes out with which
 * method. The tests for the TLS version, cancelling and a missing client do without the fixture.
 */
#include "shared/restclient/CancelFlag.h"
#include "shared/restclient/CurlTransfer.h"
#include "shared/restclient/RestErrors.h"
#include "shared/restclient/RestRequest.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/HttpsTestServer.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Restclient;
using KsefTest::THttpsTestServer;

namespace {

// GoogleTest builds a new fixture for each test, so the server's request list starts empty and
// tests may count its entries. FServer is declared, and so constructed, before FTrusted and
// FClient; Answer uses neither of them.
class RestRequestTest : public ::testing::Test
{
protected:
    RestRequestTest()
        : FServer([this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); })
    {
        const auto folder = TestSupport::FreshTestFolder("restclient");
        FTrusted = (folder / "ca.pem").string();
        // The server's certificate is accepted only because the client is given this root; the
        // test that clears TrustedCertificatesFile shows the refusal.
        KsefTest::SharedTestCa().WriteRootPem(FTrusted);
        FClient.BaseUrl = FServer.BaseUrl();
        FClient.TrustedCertificatesFile = FTrusted;
        FClient.ConnectTimeoutMs = 5000;
    }

    // A path not named here gets the plain "ok" reply, so a test can use whatever resource it
    // likes without preparing the server.
    virtual void Answer(const httplib::Request& request, httplib::Response& response)
    {
        if (request.path == "/missing") {
            response.status = 404;
            response.set_content("{\"exception\":\"none\"}", "application/json");
        } else if (request.path == "/endless" || request.path == "/dripping") {
            // A hostile server: a body without end, at full speed or two bytes at a time.
            const bool drips = request.path == "/dripping";
            // The provider runs after Answer has returned, so it captures drips by value; a
            // reference would point to a dead local.
            response.set_chunked_content_provider("application/octet-stream", [drips](std::size_t, httplib::DataSink& sink) {
                if (drips) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                }
                static const std::string piece(64 * 1024, 'x');
                // Returning false ends the body. Without the check of the sink, the endless reply
                // would go on after the client has hung up.
                return sink.is_writable() && sink.write(piece.data(), drips ? 2 : piece.size());
            });
        } else if (request.path == "/moved") {
            response.status = 302;
            // The target gives a client that follows redirects somewhere to go;
            // RedirectsAreNotFollowed would then count a second request.
            response.set_header("Location", "/elsewhere");
        } else {
            response.set_header("X-Ms-Meta-Hash", "abc=");
            response.set_content("ok", "text/plain; charset=UTF-8");
        }
    }

    // Uses EXPECT because the ASSERT macros need a function returning void. With no request
    // recorded it returns an empty one, so the caller's comparisons fail instead of front() being
    // called on an empty vector.
    KsefTest::TReceivedRequest OnlyRequest() const
    {
        const auto requests = FServer.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? KsefTest::TReceivedRequest{} : requests.front();
    }

    THttpsTestServer FServer;
    std::string FTrusted;
    TRestClient FClient;
};

// The second pair holds characters that would break a query: "&" becomes %26, the blank %20 rather
// than "+", "/" becomes %2F, and "ż" its two UTF-8 bytes %C5%BC. Url stays without the query,
// while FullUrl and the response's Url carry it.
TEST_F(RestRequestTest, QueryParametersAreAppendedEncodedInOrder)
{
    TRestRequest request;
    request.Client = &FClient;
    request.Resource = "sessions/x";
    request.QueryParams.Add("a", "1");
    request.QueryParams.Add("b&c", "2 3/ż");
    request.Execute();
    EXPECT_EQ(request.Url, FServer.BaseUrl() + "sessions/x");
    EXPECT_EQ(request.FullUrl, FServer.BaseUrl() + "sessions/x?a=1&b%26c=2%203%2F%C5%BC");
    EXPECT_EQ(request.Response.Url, request.FullUrl);
    EXPECT_EQ(OnlyRequest().Target, "/sessions/x?a=1&b%26c=2%203%2F%C5%BC");
}

TEST_F(RestRequestTest, WithoutQueryTheFullUrlIsTheUrlAndAnEmptyBaseTakesTheWholeResource)
{
    // A copy of the fixture's client keeps the trusted certificate file, so only the base URL
    // differs.
    TRestClient bare = FClient;
    bare.BaseUrl.clear();
    TRestRequest request;
    request.Client = &bare;
    request.Resource = FServer.BaseUrl() + "auth/challenge";
    request.Execute();
    EXPECT_EQ(request.FullUrl, request.Url);
    EXPECT_EQ(request.FullUrl, FServer.BaseUrl() + "auth/challenge");
    EXPECT_EQ(OnlyRequest().Target, "/auth/challenge");
}

// ETransportError is for exchanges that fail; a 404 is a complete reply, so Execute returns and
// the caller has to look at StatusCode.
TEST_F(RestRequestTest, AnErrorStatusRaisesNothingAndKeepsTheBody)
{
    TRestRequest request;
    request.Client = &FClient;
    request.Resource = "missing";
    request.Execute();
    EXPECT_EQ(request.Response.StatusCode, 404);
    EXPECT_EQ(request.Response.StatusText, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request.Response.ContentAsBytes(), "{\"exception\":\"none\"}");
    EXPECT_EQ(request.Response.ContentType, "application/json");
}

TEST_F(RestRequestTest, RedirectsAreNotFollowed)
{
    TRestRequest request;
    request.Client = &FClient;
    request.Resource = "moved";
    request.Execute();
    EXPECT_EQ(request.Response.StatusCode, 302);
    EXPECT_EQ(FServer.Requests().size(), 1u);
}

// No resource is set, so the call goes to the base URL and gets the default reply. The announced
// length 2 counts the bytes of "ok"; the text is longer because ContentAsText ends the line with
// CR LF.
TEST_F(RestRequestTest, ReplyHeadersAreKeptAsReceived)
{
    TRestRequest request;
    request.Client = &FClient;
    request.Execute();
    EXPECT_EQ(request.Response.HeaderValue("x-ms-meta-hash"), "abc=");
    EXPECT_EQ(request.Response.CharSet, "UTF-8");
    EXPECT_EQ(request.Response.ContentLength, 2);
    EXPECT_EQ(request.Response.ContentAsText(), "ok\r\n");
}

// One row of the body suite. ExpectedBody is what the server received, ExpectedSentBody what the
// request keeps in SentBody; the two differ in several rows.
struct TBodyCase
{
    const char* Name;
    TRestMethod Method;
    // 0 no body, 1 a text body, 2 a stream body.
    int Body;
    std::string ExpectedMethod;
    std::string ExpectedBody;
    std::string ExpectedSentBody;
    std::string ExpectedContentType;
};

class RestRequestBodyTest : public RestRequestTest, public ::testing::WithParamInterface<TBodyCase>
{
};

TEST_P(RestRequestBodyTest, SendsWhatTheMethodTakes)
{
    const TBodyCase& testCase = GetParam();
    TRestRequest request;
    request.Client = &FClient;
    request.Method = testCase.Method;
    request.Resource = "auth/token/redeem";
    if (testCase.Body == 1) {
        request.Bodies.AddText("{\"a\":\"ą\"}");
        request.ContentType = "application/json";
        request.CharSet = "UTF-8";
    } else if (testCase.Body == 2) {
        // The length is given because the data starts with a zero byte; built from the bare
        // literal the string would be empty.
        request.Bodies.AddStream(std::string("\0\1\2", 3));
        request.ContentType = "application/octet-stream";
    }
    // A second body shows that only the first is sent. It is left out for the rows without a body,
    // where it would itself be the first.
    if (testCase.Body != 0) {
        request.Bodies.AddText("never sent");
    }
    request.Execute();
    const auto received = OnlyRequest();
    EXPECT_EQ(received.Method, testCase.ExpectedMethod);
    EXPECT_EQ(received.Body, testCase.ExpectedBody);
    EXPECT_EQ(request.SentBody, testCase.ExpectedSentBody);
    EXPECT_EQ(received.Header("Content-Type"), testCase.ExpectedContentType);
}

// SentBody is filled only in the row that posts a text; streams, PUT and PATCH leave it empty
// though the server receives a body. GET and DELETE drop the body but still send its Content-Type,
// and a POST without a body goes out with the form type.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestRequestBodyTest,
    ::testing::Values(
        TBodyCase{"PostWithoutBody", TRestMethod::Post, 0, "POST", "", "", "application/x-www-form-urlencoded"},
        TBodyCase{"PostText", TRestMethod::Post, 1, "POST", "{\"a\":\"ą\"}", "{\"a\":\"ą\"}",
                  "application/json; charset=UTF-8"},
        TBodyCase{"PostStream", TRestMethod::Post, 2, "POST", std::string("\0\1\2", 3), "",
                  "application/octet-stream"},
        // A text goes out as one line of the Windows code page: B9 is "ą".
        TBodyCase{"PutText", TRestMethod::Put, 1, "PUT", "{\"a\":\"\xB9\"}\r\n", "",
                  "application/json; charset=UTF-8"},
        TBodyCase{"PutStream", TRestMethod::Put, 2, "PUT", std::string("\0\1\2", 3), "", "application/octet-stream"},
        // A patch keeps its UTF-8.
        TBodyCase{"PatchText", TRestMethod::Patch, 1, "PATCH", "{\"a\":\"ą\"}", "",
                  "application/json; charset=UTF-8"},
        TBodyCase{"GetSendsNoBody", TRestMethod::Get, 1, "GET", "", "", "application/json; charset=UTF-8"},
        TBodyCase{"DeleteSendsNoBody", TRestMethod::Delete, 1, "DELETE", "", "", "application/json; charset=UTF-8"}),
    [](const auto& testInfo) { return testInfo.param.Name; });

// The first call leaves as much as it can on the shared handle: another method, a range and an
// upload. The second sets none of these and must arrive as a plain GET. The client holds only a
// pointer to the connection, so the handle has to live through both calls.
TEST_F(RestRequestTest, ASharedConnectionCarriesNothingOfTheLastCall)
{
    Restclient::TCurlHandle connection;
    FClient.Connection = &connection;
    TRestRequest first;
    first.Client = &FClient;
    first.Method = TRestMethod::Put;
    first.Resource = "a";
    first.Range = "bytes=0-9";
    first.Bodies.AddStream("abc");
    first.Execute();
    TRestRequest second;
    second.Client = &FClient;
    second.Resource = "b";
    second.Execute();
    const auto requests = FServer.Requests();
    // Stops the test here if a request is missing, since the lines below index both entries.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("Range"), "bytes=0-9");
    EXPECT_EQ(requests[1].Method, "GET");
    EXPECT_FALSE(requests[1].HasHeader("Range"));
    EXPECT_EQ(requests[1].Body, "");
    EXPECT_EQ(second.Response.StatusCode, 200);
}

// Names and values are encoded apart, so the "=" inside "ż=1" becomes %3D and cannot be taken for
// the separator. An empty value still sends its name and "=", and SentBody stays empty for a form.
TEST_F(RestRequestTest, FormParametersArePostedEncodedWithoutBody)
{
    TRestRequest request;
    request.Client = &FClient;
    request.Method = TRestMethod::Post;
    request.FormParams.Add("a b", "ż=1");
    request.FormParams.Add("c", "");
    request.Execute();
    EXPECT_EQ(OnlyRequest().Body, "a%20b=%C5%BC%3D1&c=");
    EXPECT_EQ(request.SentBody, "");
}

// Three calls cover the order of choice: the request's own token, then the client's, then no
// Authorization header at all. The client's token is cleared only after the second call, and the
// server's list keeps the order of the calls.
TEST_F(RestRequestTest, TheRequestsTokenWinsOverTheClientsAndHeadersAreSent)
{
    FClient.BearerToken = "client-token";
    TRestRequest own;
    own.Client = &FClient;
    own.BearerToken = "request-token";
    own.Headers.Add("X-Error-Format", "problem-details");
    own.Accept = "application/json";
    own.UserAgent = "kv test";
    own.Execute();
    TRestRequest inherited;
    inherited.Client = &FClient;
    inherited.Execute();
    FClient.BearerToken.clear();
    TRestRequest none;
    none.Client = &FClient;
    none.Execute();

    const auto requests = FServer.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer request-token");
    EXPECT_EQ(requests[0].Header("X-Error-Format"), "problem-details");
    EXPECT_EQ(requests[0].Header("Accept"), "application/json");
    EXPECT_EQ(requests[0].Header("User-Agent"), "kv test");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer client-token");
    EXPECT_FALSE(requests[2].HasHeader("Authorization"));
}

// Without the trusted file the test CA is unknown, and the call fails in the handshake. No HTTP
// request is sent, so the server's list stays empty and the status code keeps its 0.
TEST_F(RestRequestTest, AnUntrustedCertificateIsRefusedAndTheResponseStaysUnfilled)
{
    FClient.TrustedCertificatesFile.clear();
    TRestRequest request;
    request.Client = &FClient;
    // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
    try {
        request.Execute();
        ADD_FAILURE() << "a certificate of an unknown CA was accepted";
    } catch (const ETransportError& error) {
        EXPECT_NE(std::string(error.what()).find("certificate"), std::string::npos) << error.what();
    }
    EXPECT_EQ(request.Response.StatusCode, 0);
    EXPECT_TRUE(FServer.Requests().empty());
}

TEST(RestRequestTls, AServerOfferingOnlyTls11IsRefused)
{
    THttpsTestServer server([](const httplib::Request&, httplib::Response& response) { response.set_content("x", "text/plain"); },
                            KsefTest::TTlsCeiling::Tls11);
    const auto folder = TestSupport::FreshTestFolder("restclient");
    // The client trusts this server's CA, so the protocol version is what remains as the reason
    // for the refusal.
    KsefTest::SharedTestCa().WriteRootPem(folder / "ca.pem");
    TRestClient client;
    client.BaseUrl = server.BaseUrl();
    client.TrustedCertificatesFile = (folder / "ca.pem").string();
    TRestRequest request;
    request.Client = &client;
    EXPECT_THROW(request.Execute(), ETransportError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(RestRequestCancel, ASilentPortEndsOnTheCancelFlag)
{
    TestSupport::TSilentPort port;
    TCancelFlag cancel;
    TRestClient client;
    client.BaseUrl = "https://127.0.0.1:" + std::to_string(port.Port()) + "/";
    client.CancelFlag = &cancel;
    // Cancelled from another thread while the call waits for a handshake that never comes.
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel.Cancel();
    });
    TRestRequest request;
    request.Client = &client;
    EXPECT_THROW(request.Execute(), ECallAborted);
    // Must run before the thread object is destroyed, since destroying a joinable std::thread ends
    // the process.
    canceller.join();
    EXPECT_EQ(request.Response.StatusCode, 0);
}

// WaitFor returns false when the time runs out and true when the flag is set. The one-hour wait
// comes back at once because the flag is already set; if it did not, the test would hang.
TEST(RestRequestCancel, TheFlagWakesAWaitAndAnUnsetFlagLetsItRunOut)
{
    TCancelFlag cancel;
    EXPECT_FALSE(cancel.WaitFor(std::chrono::milliseconds(1)));
    cancel.Cancel();
    EXPECT_TRUE(cancel.IsCancelled());
    EXPECT_TRUE(cancel.WaitFor(std::chrono::hours(1)));
}

// Each path runs into a different limit. At full speed, sixteen pieces of 64 KiB make up the 1 MiB
// allowed, and the size check ends the call. The dripping body brings two bytes every 250 ms,
// about a dozen within the 1500 ms, so only the time limit can end it.
TEST_F(RestRequestTest, AHostileReplyEndsTheCallWithinItsLimits)
{
    struct TCase
    {
        const char* path;
        const char* failure;
    };
    const TCase cases[] = {
        {"/endless", "The reply is too large."},
        {"/dripping", "Operation timed out"},
    };
    FClient.MaxContentBytes = 1024 * 1024;
    FClient.TotalTimeoutMs = 1500;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path);
        TRestRequest request;
        request.Client = &FClient;
        // The base URL already ends with a slash, so "/endless" is passed as "endless".
        request.Resource = std::string(c.path).substr(1);
        try {
            request.Execute();
            ADD_FAILURE() << "the call ended well";
        } catch (const ETransportError& error) {
            EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
        }
        // The server had already begun its reply, yet a call that breaks off leaves the response
        // unfilled.
        EXPECT_EQ(request.Response.StatusCode, 0);
    }
}

// The client pointer is left unset; Execute reports this as an ETransportError, like a failed
// exchange.
TEST(RestRequestNoClient, ExecuteWithoutClientRaises)
{
    TRestRequest request;
    EXPECT_THROW(request.Execute(), ETransportError);
}

} // namespace
