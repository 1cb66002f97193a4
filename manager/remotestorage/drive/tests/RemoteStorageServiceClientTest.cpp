/*
 * Runs the remote storage client, and the Drive client built on it, against a fake service that
 * records the forms it receives. The fixture joins the two by URL and a test root certificate, and
 * each test then checks both ends: what the fake recorded, and what the client returned, threw or
 * left in LastErrorCode. Credentials depend on the terms being accepted at the service, so a test
 * either sets that state first or lets the Drive client obtain it through OnShowTerms.
 */
#include "manager/remotestorage/drive/RemoteStorageServiceClient.h"
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/remotestorage/FakeRemoteStorageService.h"

#include <gtest/gtest.h>

namespace RemoteStorageServiceClientTest {
namespace {

using namespace Remotestorageclient;
using DriveTest::TFakeRemoteStorageService;
using TForm = std::vector<std::pair<std::string, std::string>>;

class RemoteStorageService : public testing::Test
{
protected:
    // Members are constructed before this body runs, so Service can already give its URL here.
    // GoogleTest builds a new fixture for each test, hence recorded forms, accepted terms and
    // error codes do not carry over from one test to the next.
    RemoteStorageService()
    {
        const auto folder = TestSupport::FreshTestFolder("rsservice");
        KsefTest::SharedTestCa().WriteRootPem(folder / "ca.pem");
        Client.TrustedCertificatesFile = (folder / "ca.pem").string();
        Client.ServiceUrl = Service.Url();
    }

    TFakeRemoteStorageService Service;
    TRemoteStorageClient Client;
};

TEST_F(RemoteStorageService, EveryRequestCarriesTheIdentityAfterTheAction)
{
    // Until the terms are accepted, the fake answers a credentials request with a refusal of code
    // 2.
    Service.SetTermsAccepted(true);
    std::string id;
    std::string secret;
    Client.GetGoogleDriveCredentials(id, secret);
    EXPECT_EQ(id, Service.ClientId);
    EXPECT_EQ(secret, Service.ClientSecret);
    // Without OnBeforeRequest the fields keep their first values; the language is -1.
    EXPECT_EQ(Service.Forms().at(0), (TForm{{"remotestorage_action", "4"},
                                            {"remotestorage_userlogin", ""},
                                            {"remotestorage_clientver", ""},
                                            {"remotestorage_clientlang", "-1"},
                                            {"remotestorage_service", "1"}}));
    // An unset user agent leaves libcurl's own, which is none.
    EXPECT_EQ(Service.UserAgentOf(0), "");

    // Set between the two requests, so that form 0 shows the defaults and form 1 the hook's
    // values. It also proves that the hook runs before the form and the user agent are put
    // together, because its changes appear in the very request that triggered it.
    Client.OnBeforeRequest = [](TRemoteStorageClient& sender) {
        sender.ClientVersion = "1.0";
        sender.ClientLanguage = 0;
        sender.UserAgent = "Orvanta/1.0.0.0/1.0";
    };
    TGoogleDriveServiceStatus status;
    Client.GetGoogleDriveServiceStatus(status);
    EXPECT_EQ(status.Status, 1);
    EXPECT_TRUE(status.Agreement);
    EXPECT_GT(status.AgreementTime, 0);
    // Vectors compare in order, so the position of the fields is checked along with their values.
    // The login stays empty because the hook does not set it.
    EXPECT_EQ(Service.Forms().at(1), (TForm{{"remotestorage_action", "1"},
                                            {"remotestorage_userlogin", ""},
                                            {"remotestorage_clientver", "1.0"},
                                            {"remotestorage_clientlang", "0"},
                                            {"remotestorage_service", "1"}}));
    EXPECT_EQ(Service.UserAgentOf(1), "Orvanta/1.0.0.0/1.0");
}

struct TReplyCase
{
    const char* Name;
    std::string Reply;
    bool Zipped;
    // Empty: the credentials are read.
    std::string Error;
    // The LastErrorCode expected afterwards. 0 does not mean success by itself: a reply of
    // unrecognised form throws yet leaves the code as it was.
    int Code;
};

TEST_F(RemoteStorageService, RepliesAreReadOrRefusedByTheirForm)
{
    const std::string credentials =
        "<googledrive_credentials><client_id>id-1</client_id><client_secret>s&amp;2</client_secret>"
        "</googledrive_credentials>";
    // A failure reply is FAIL, a number and a message on separate lines, ended by CRLF or LF
    // alone: "FAIL\n7\nKonto zablokowane." gives code 7 and the third line as the exception's
    // text. A blank reply is a case of its own, with code 15 and a different message from the
    // malformed ones.
    const TReplyCase cases[] = {
        {"credentials", credentials, false, "", 0},
        {"zipped credentials", credentials, true, "", 0},
        {"FAIL 2", "FAIL\r\n2\r\nWarunki nie są zaakceptowane.", false, "Warunki nie są zaakceptowane.", 2},
        {"zipped FAIL 7", "FAIL\n7\nKonto zablokowane.", true, "Konto zablokowane.", 7},
        {"fail in lower case is no failure reply", "fail\r\n2\r\nx", false,
         "Nieprawidłowa odpowiedź serwera.", 0},
        {"credentials without a secret",
         "<googledrive_credentials><client_id>id-1</client_id></googledrive_credentials>", false,
         "Nieprawidłowa odpowiedź serwera.", 0},
        {"another root",
         "<googledrive_agreement><client_id>a</client_id><client_secret>b</client_secret>"
         "</googledrive_agreement>",
         false, "Nieprawidłowa odpowiedź serwera.", 0},
        {"empty", " \r\n ", false, "Invalid response.", 15},
    };
    for (const TReplyCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Service.Zipped = test.Zipped;
        Service.ScriptReplies({test.Reply});
        // One client serves all rows, so the 7 left by the zipped failure would otherwise still be
        // there when the next row expects 0.
        Client.LastErrorCode = 0;
        std::string id;
        std::string secret;
        try {
            Client.GetGoogleDriveCredentials(id, secret);
            // Reached only when nothing was thrown, so a row that expects an error fails here. The
            // secret must come out as "s&2", with the XML entity decoded.
            EXPECT_EQ(test.Error, "");
            EXPECT_EQ(id, "id-1");
            EXPECT_EQ(secret, "s&2");
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), test.Error);
            // Only a well-formed FAIL reply may raise EProtocolError; blank and malformed replies
            // must raise some other exception, so that callers can tell a refusal by the service
            // from an unreadable answer.
            EXPECT_EQ(test.Code == 2 || test.Code == 7,
                      dynamic_cast<const EProtocolError*>(&error) != nullptr);
        }
        EXPECT_EQ(Client.LastErrorCode, test.Code);
    }
}

TEST_F(RemoteStorageService, AnUnreachableServiceIsAConnectErrorOfCode14)
{
    Client.ServiceUrl = "https://127.0.0.1:1/service";
    std::string id;
    std::string secret;
    EXPECT_THROW(Client.GetGoogleDriveCredentials(id, secret), EConnectError);
    EXPECT_EQ(Client.LastErrorCode, ConnectErrorCode);
    // Identity is never fetched in the clear.
    Client.ServiceUrl = "http://127.0.0.1/service";
    EXPECT_THROW(Client.GetGoogleDriveCredentials(id, secret), EConnectError);
}

// The refusal of a plain http:// address says so in the interface's language.
TEST_F(RemoteStorageService, AnAddressWithoutHttpsIsRefusedInBothLanguages)
{
    const std::pair<int, const char*> shells[] = {
        {10002, "Adres usługi zdalnego magazynu (klucz ServiceUrl w sekcji GOOGLEDRIVE) musi zaczynać się od "
                "https://: program nie łączy się z nią bez szyfrowania."},
        {10003, "The remote storage service's address (key ServiceUrl of section GOOGLEDRIVE) must begin with "
                "https://: the program does not reach it unencrypted."},
    };
    Client.ServiceUrl = "http://127.0.0.1/service";
    for (const auto& [shell, refusal] : shells) {
        // The language is switched under the same client, so the refusal has to be worded when it
        // is thrown.
        Velmocommons::InitGUITransl();
        ASSERT_TRUE(Velmocommons::GTL_LoadShellRes(shell)) << Velmocommons::GTL_LastLoadError();
        std::string id;
        std::string secret;
        try {
            Client.GetGoogleDriveCredentials(id, secret);
            ADD_FAILURE() << "fetched in the clear";
        } catch (const EConnectError& error) {
            EXPECT_STREQ(error.what(), refusal);
        }
    }
    EXPECT_TRUE(Service.Forms().empty()) << "nothing reached the service";
}

TEST_F(RemoteStorageService, TheDriveClientShowsTheTermsOnCode2AndAcceptsThemOnce)
{
    Remotefilestorage::TGoogleDriveStorageClient drive;
    drive.ServiceClient = &Client;
    std::vector<std::string> shown;
    bool accept = false;
    // Captures by reference, so changing accept later alters the answer without installing the
    // handler again.
    drive.OnShowTerms = [&](Remotefilestorage::TGoogleDriveStorageClient&, const TGoogleDriveTerms& terms) {
        shown = {terms.Title, terms.Notice, terms.Acceptance, terms.Content.at(0)};
        return accept;
    };
    std::string id;
    std::string secret;
    // Declined terms are reported as false, not as an exception.
    EXPECT_FALSE(drive.GetClientCredentials(id, secret));
    EXPECT_EQ(shown, (std::vector<std::string>{Service.TermsTitle, Service.TermsNotice,
                                               Service.TermsAcceptance, Service.TermsHtml}));
    EXPECT_FALSE(Service.TermsAccepted());
    accept = true;
    // A single call goes the whole way: refusal with code 2, terms shown, acceptance sent,
    // credentials fetched.
    ASSERT_TRUE(drive.GetClientCredentials(id, secret));
    EXPECT_TRUE(Service.TermsAccepted());
    EXPECT_EQ(id, Service.ClientId);
    // Emptied so that text from the previous call cannot pass for a new showing.
    shown.clear();
    ASSERT_TRUE(drive.GetClientCredentials(id, secret));
    EXPECT_TRUE(shown.empty());

    // Another failure code, or code 2 with nobody to show the terms, goes on to the caller.
    Service.SetTermsAccepted(false);
    drive.OnShowTerms = nullptr;
    EXPECT_THROW(drive.GetClientCredentials(id, secret), EProtocolError);
    // The installation's own client needs no service.
    drive.ConfiguredClientId = "own-id";
    drive.ConfiguredClientSecret = "own-secret";
    // Earlier calls have already left forms, so the count is compared. The terms are unaccepted
    // and have no handler at this point, so asking the service would throw.
    const std::size_t asked = Service.Forms().size();
    ASSERT_TRUE(drive.GetClientCredentials(id, secret));
    EXPECT_EQ(id, "own-id");
    EXPECT_EQ(Service.Forms().size(), asked);
}

} // namespace
} // namespace RemoteStorageServiceClientTest
