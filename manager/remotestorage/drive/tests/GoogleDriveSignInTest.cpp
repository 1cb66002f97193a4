/*
 * Drives the sign-in of the Drive client from Connect to its end, against a fake Google Drive and
 * the client's real loopback listener. OpenBrowser stands in for the browser: it either walks the
 * redirect to the listener, or just keeps the URL so that the test can send its own request. The
 * checks then compare the client's state, the count of finished sign-ins and the page shown to the
 * user. The last test adds a credential store and a second client that restores the session.
 */
#include "manager/remotestorage/drive/DriveUrls.h"
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "shared/restclient/RestErrors.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/remotestorage/FakeGoogleDrive.h"

#include <gtest/gtest.h>

namespace GoogleDriveSignInTest {
namespace {

using namespace Remotefilestorage;
using DriveTest::TFakeGoogleDrive;
using Restclient::TRestRequest;

// Joins the fake, an HTTP client playing the browser and the client being tested. Both sides get
// the same root certificate file, and a test must set OpenBrowser before it calls Connect.
class GoogleDriveSignIn : public testing::Test
{
protected:
    GoogleDriveSignIn()
    {
        const auto folder = TestSupport::FreshTestFolder("gdsignin");
        KsefTest::SharedTestCa().WriteRootPem(folder / "ca.pem");
        Web.TrustedCertificatesFile = (folder / "ca.pem").string();
        Client.Endpoints.TrustedCertificatesFile = Web.TrustedCertificatesFile;
        Client.Endpoints.AuthorizationUrl = Drive.AuthorizationUrl();
        Client.Endpoints.TokenUrl = Drive.TokenUrl();
        Client.Endpoints.DriveApiBase = Drive.DriveApiBase();
        Client.ErrorReportFolder = folder / "Errors";
        Client.ConfiguredClientId = "client-1";
        Client.OnAuthorizationFinished = [this] { ++Finished; };
    }

    // A GET as the browser makes it; the reply without following a redirect.
    TRestRequest Get(const std::string& url)
    {
        TRestRequest request;
        request.Client = &Web;
        request.Resource = url;
        request.Execute();
        return request;
    }

    // The browser: the fake's authorisation answers 302 to the listener, which gets the redirect.
    void BrowseThroughTheFake(const std::string& url)
    {
        Page = DriveTest::BrowseToRedirect(url, Web.TrustedCertificatesFile);
    }

    // The port is read at the time of the call, so the address has to be built while a sign-in is
    // waiting.
    std::string Listener(const std::string& pathAndQuery)
    {
        return "http://127.0.0.1:" + std::to_string(Client.ListenerPort()) + pathAndQuery;
    }

    TFakeGoogleDrive Drive;
    Restclient::TRestClient Web;
    TGoogleDriveStorageClient Client;
    std::string AuthorizationUrl;
    std::string Page;
    int Finished = 0;
};

TEST_F(GoogleDriveSignIn, TheBrowserRedirectSignsInWithStateAndPkce)
{
    // The whole redirect is walked inside this callback, so the sign-in is expected to be complete
    // when Connect returns.
    Client.OpenBrowser = [this](const std::string& url) { BrowseThroughTheFake(url); };
    ASSERT_TRUE(Client.Connect());
    EXPECT_TRUE(Client.IsConnected());
    EXPECT_FALSE(Client.IsBusy());
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(Drive.ExchangedCodes(), 1);
    EXPECT_EQ(Client.Current, Client.GetRoot());
    EXPECT_NE(Page.find("color:#6495ED"), std::string::npos) << Page;
    EXPECT_NE(Page.find("Logowanie przebiegło poprawnie"), std::string::npos);
    // A client that is already signed in starts no second sign-in.
    EXPECT_FALSE(Client.Connect());
}

TEST_F(GoogleDriveSignIn, ADeniedSignInShowsTheDenialAndStaysSignedOut)
{
    Drive.DenyAccess = true;
    Client.OpenBrowser = [this](const std::string& url) { BrowseThroughTheFake(url); };
    // True means that a sign-in was started, not that access was granted; the denial shows in
    // IsConnected.
    ASSERT_TRUE(Client.Connect());
    EXPECT_FALSE(Client.IsConnected());
    EXPECT_FALSE(Client.IsBusy());
    EXPECT_NE(Page.find("Odmowa dostępu"), std::string::npos) << Page;
    EXPECT_NE(Page.find("color:#ff5733"), std::string::npos);
}

struct TRedirectCase
{
    const char* Name;
    // "{state}" stands for the sign-in's state.
    std::string PathAndQuery;
    // Whether the request ends the sign-in; if not, the client stays busy and waits for another
    // redirect.
    bool Finishes;
    // Empty: the reply must have no body at all.
    std::string PageHolds;
};

class GoogleDriveRedirect : public GoogleDriveSignIn, public testing::WithParamInterface<TRedirectCase>
{
};

TEST_P(GoogleDriveRedirect, AnswersTheQuery)
{
    // Keeps the URL and sends nothing, so the sign-in stays open for the request the test makes
    // itself.
    Client.OpenBrowser = [this](const std::string& url) { AuthorizationUrl = url; };
    ASSERT_TRUE(Client.Connect());
    std::string base;
    std::string resource;
    TQueryPairs pairs;
    SplitUrl(AuthorizationUrl, base, resource, pairs);
    std::string state;
    // The state belongs to this one sign-in, so it has to be read back from the authorisation URL.
    for (const auto& [name, value] : pairs) {
        state = name == "state" ? value : state;
    }
    std::string target = GetParam().PathAndQuery;
    if (const std::size_t mark = target.find("{state}"); mark != std::string::npos) {
        // 7 is the length of "{state}": with state "abc", "/?error=server_error&state={state}"
        // ends in "state=abc".
        target.replace(mark, 7, state);
    }
    const std::string page = Get(Listener(target)).Response.Content;
    EXPECT_EQ(Finished, GetParam().Finishes ? 1 : 0);
    EXPECT_EQ(Client.IsBusy(), !GetParam().Finishes);
    EXPECT_FALSE(Client.IsConnected());
    if (!GetParam().PageHolds.empty()) {
        EXPECT_NE(page.find(GetParam().PageHolds), std::string::npos) << page;
    } else {
        EXPECT_EQ(page, "");
    }
}

// The first three cases carry the right state and end the sign-in, though none of them connects.
// The other three leave it open: two have no query, and one has a foreign state, which is answered
// with an error page but must not end the user's own sign-in.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoogleDriveRedirect,
    testing::Values(
        TRedirectCase{"AccessDeniedWithMore", "/?error=access_denied&state={state}&x=1", true,
                      "Odmowa dostępu"},
        TRedirectCase{"AnotherError", "/?error=server_error&state={state}", true, "Kod błędu server_error."},
        // A code Google never issued: the exchange fails.
        TRedirectCase{"UnknownCode", "/?code=4%2Fobcy&scope=x&state={state}", true, "Kod błędu HTTP 400."},
        TRedirectCase{"Empty", "/", false, ""}, TRedirectCase{"Favicon", "/favicon.ico", false, ""},
        TRedirectCase{"WrongState", "/?code=4%2Fobcy&state=cudzy", false, "invalid_state"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(GoogleDriveSignIn, ALateRedirectAfterCancelFindsNoListener)
{
    Client.OpenBrowser = [](const std::string&) {};
    ASSERT_TRUE(Client.Connect());
    // Built before the cancel, while the client still reports the listener's port.
    const std::string late = Listener("/?error=access_denied");
    ASSERT_TRUE(Client.CancelAuthorization());
    EXPECT_FALSE(Client.IsBusy());
    EXPECT_FALSE(Client.CancelAuthorization());
    // A transport error, not an HTTP status: nothing accepts the connection any more. Finished
    // stays 0 because a cancel is not reported as a finished sign-in.
    EXPECT_THROW(Get(late), Restclient::ETransportError);
    EXPECT_EQ(Finished, 0);
}

TEST_F(GoogleDriveSignIn, ExhaustedPortsRaise)
{
    Client.OpenBrowser = [](const std::string&) {};
    // Marks 64511 ports, 1024 to 65534, as tried, which leaves Connect none to pick; it must then
    // raise and not be left busy.
    for (int port = 1024; port <= 65534; ++port) {
        Client.TriedPorts.push_back(static_cast<std::uint16_t>(port));
    }
    try {
        Client.Connect();
        ADD_FAILURE() << "no exception";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), ListenerErrorText);
    }
    EXPECT_FALSE(Client.IsBusy());
}

TEST_F(GoogleDriveSignIn, WithoutAClientIdNothingStarts)
{
    Client.ConfiguredClientId.clear();
    int opened = 0;
    Client.OpenBrowser = [&](const std::string&) { ++opened; };
    // Refused before anything is opened: the browser callback is not called and the listener's
    // port stays 0.
    EXPECT_FALSE(Client.Connect());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Client.ListenerPort(), 0);
}

} // namespace
} // namespace GoogleDriveSignInTest

namespace GoogleDriveSignInTest {
namespace {

TEST_F(GoogleDriveSignIn, ARememberedSignInIsRestoredByARefreshAndForgottenAtSignOut)
{
    const TCredentialStore store(TestSupport::FreshTestFolder("gdcred"), std::string(32, 'k'));
    Client.Credentials = &store;
    Client.Endpoints.RevocationUrl = Drive.RevocationUrl();
    Client.OnConfirmSessionStorage = [](TGoogleDriveStorageClient&, bool& remember) { remember = true; };
    Client.OpenBrowser = [this](const std::string& url) { BrowseThroughTheFake(url); };
    ASSERT_TRUE(Client.Connect());
    // Asks through OnConfirmSessionStorage; the answer true stores the refresh token and also
    // turns AutoStoreSessions on.
    Client.UpdateStoredSession();
    EXPECT_TRUE(Client.AutoStoreSessions);
    std::string remembered;
    ASSERT_TRUE(store.ReadCredentialText(GoogleDriveCredentialTarget, remembered));
    EXPECT_EQ(remembered, "refresh-1");

    // Plays the program's next run: it shares just the settings and the store with the first
    // client, so its access token has to come from a refresh, hence "access-2".
    TGoogleDriveStorageClient next;
    next.Endpoints = Client.Endpoints;
    next.ConfiguredClientId = "client-1";
    next.Credentials = &store;
    next.AutoStoreSessions = true;
    next.OnSessionRecoverPrompt = [](TGoogleDriveStorageClient&) { return true; };
    ASSERT_TRUE(next.RestoreSession());
    EXPECT_TRUE(next.IsConnected());
    EXPECT_EQ(next.Tokens.AccessToken, "access-2");

    // Signing out revokes the token and deletes the stored credential, so the restore after it
    // finds nothing to use.
    ASSERT_TRUE(next.Disconnect());
    EXPECT_EQ(Drive.RevokedTokens(), std::vector<std::string>{"access-2"});
    EXPECT_FALSE(store.CredentialExists(GoogleDriveCredentialTarget));
    EXPECT_FALSE(next.RestoreSession());
}

} // namespace
} // namespace GoogleDriveSignInTest
