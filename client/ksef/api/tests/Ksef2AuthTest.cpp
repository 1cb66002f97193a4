/*
 * Drives TKsef2Client's authorisation against a fake KSeF server: challenge, signed XML request,
 * status polling and redeeming of tokens, then their refresh, restoring and revoking. Tests
 * arrange credentials or scripted replies, call the client, and compare its fields with the
 * requests the fake recorded. Replies scripted for one endpoint are used in the order given, so
 * the order of the Script calls matters. The fixture's clock is FNow and its pauses land in
 * FPauses, so expiry and polling are tested without waiting. The last two tests use no fake and
 * cover the mode and the shared client.
 */
#include "Ksef2Fixture.h"

#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "shared/foundation/text/StrConv.h"

#include <cstdio>
#include <cstdlib>

using namespace Ksef2client;
using KsefTest::TFakeKsef;
using KsefTest::TKeyKind;
using KsefTest::TScriptedReply;

namespace {

// The fake files requests under the method and path template, not the real path, so this same text
// serves both Script and RequestsTo.
constexpr const char* StatusCall = "GET /auth/{referenceNumber}";

// The extra text lands inside the status object right after the description, so it must begin with
// a comma, as in ",\"details\":[\"a\",\"b\"]".
std::string StatusReply(int code, const std::string& extra = {})
{
    return "{\"startDate\":\"2025-06-25T10:15:00+00:00\",\"authenticationMethod\":\"QualifiedSeal\",\"status\":{\"code\":" +
           std::to_string(code) + ",\"description\":\"D\"" + extra + "}}";
}

class Ksef2AuthTest : public TKsef2Fixture
{
protected:
    // Counts by subtraction: with one challenge and nothing else recorded it gives 1 - 1 = 0. It
    // does not look at the order of the requests.
    std::size_t RequestsAfterChallenge() const { return FFake.Requests().size() - FFake.RequestsTo("POST /auth/challenge").size(); }
};

// The whole authorisation with each kind of key: the fake's own check of the signature and xmlsec's
// command line both verify what was sent.
class NewAuthorisationTest : public TKsef2Fixture, public ::testing::WithParamInterface<TKeyKind>
{
};

TEST_P(NewAuthorisationTest, SignsVerifiablyAndRedeemsTheTokens)
{
    // The password has a non-ASCII letter, so it must reach the key decryption with its bytes
    // unchanged.
    ASSERT_TRUE(FClient.CreateNewAuth(Credentials(GetParam(), "hasło")));
    EXPECT_TRUE(FClient.IsAuthenticated());
    EXPECT_EQ(FClient.AccessToken, "access-1");
    EXPECT_EQ(FClient.RefreshToken, "refresh-1");
    EXPECT_EQ(FClient.ContextIdentifier, "5265877635");
    // Credentials fills NipIdentifier and leaves the context type alone, so type 0 goes with the
    // plain NIP; type 1 is tested further down.
    EXPECT_EQ(FClient.ContextType, 0);
    // 2099-01-01T00:15:00Z
    EXPECT_NEAR(FClient.AccessTokenValidUntil, 72686.0 + 15.0 / 1440, 1e-6);
    EXPECT_EQ(FPasswordRequests, 1);
    EXPECT_EQ(FFake.RequestsTo(StatusCall).size(), 1u);
    // Challenge, signature, one status query and one redeem make the four; a repeated or extra
    // call would show here.
    EXPECT_EQ(FFake.Requests().size(), 4u);

    const auto signedRequests = FFake.RequestsTo("POST /auth/xades-signature");
    // Fatal on purpose, because signedRequests[0] below would be out of range on an empty list.
    ASSERT_EQ(signedRequests.size(), 1u);
    const auto file = FFolder / "signed.xml";
    // The body goes to disk as it was received, so the external check covers what was really sent
    // and not the client's own copy.
    TestSupport::WriteFile(file, signedRequests[0].Body);
    // The id-attr option tells xmlsec1 that Id on SignedProperties is an XML ID. Without a DTD it
    // could not otherwise resolve the signature's reference to that element, and verification
    // would fail.
    const std::string command = "xmlsec1 --verify --trusted-pem '" + FFake.TrustedCertificatesFile() +
                                "' --id-attr:Id 'http://uri.etsi.org/01903/v1.3.2#:SignedProperties' '" +
                                file.string() + "' > '" + (FFolder / "xmlsec.log").string() + "' 2>&1";
    // Needs a shell and xmlsec1 on the path. Its output and errors both go to the log, which is
    // printed when the exit status is not zero.
    EXPECT_EQ(std::system(command.c_str()), 0) << TestSupport::ReadFile(FFolder / "xmlsec.log");

    const auto signatures = FFake.Signatures();
    ASSERT_EQ(signatures.size(), 1u);
    // The algorithm has to follow the kind of key: an RSA key signs with rsa-sha256, a P-256 key
    // with ecdsa-sha256.
    EXPECT_EQ(signatures[0].SignatureMethod, GetParam() == TKeyKind::Rsa2048
                                                 ? "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"
                                                 : "http://www.w3.org/2001/04/xmldsig-more#ecdsa-sha256");
    // This is the fixture's clock, 45833 days and 10/24 of a day, so the signing time is taken
    // from Timing.NowUtc and not from the system.
    EXPECT_EQ(signatures[0].SigningTime, "2025-06-25T10:00:00Z");
    EXPECT_EQ(signatures[0].SignerCommonName, "Jan Kowalski");
    // Comparing with an empty vector, rather than testing empty(), makes a failure print the
    // complaints themselves.
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

// The returned text becomes the end of the test's name, so it must be unique within the suite and
// hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Keys, NewAuthorisationTest, ::testing::Values(TKeyKind::Rsa2048, TKeyKind::EcP256),
                         [](const auto& testInfo) { return testInfo.param == TKeyKind::Rsa2048 ? "Rsa" : "P256"; });

TEST_F(Ksef2AuthTest, TheSignedRequestHoldsTheChallengeAndTheContextAndGoesAsXml)
{
    // One structure carries both directions: the caller fills the files, the challenge and the
    // context, and AuthXades fills the reference number, the token and the signed request.
    TAuthXadesParams params;
    const TCreateNewAuthParams credentials = Credentials(TKeyKind::EcP256);
    params.CertificateFile = credentials.CertificateFile;
    params.PrivateKeyFile = credentials.PrivateKeyFile;
    // No challenge is requested in this test, so the value the fake expects is put in by hand.
    params.Challenge = TFakeKsef::Challenge;
    params.ContextType = 1;
    params.NipVatUeIdentifier = "5265877635-DE123456789";
    ASSERT_TRUE(FClient.AuthXades(params));
    EXPECT_EQ(params.ReferenceNumber, TFakeKsef::AuthReferenceNumber);
    EXPECT_EQ(params.AuthenticationToken, TFakeKsef::AuthenticationToken);
    const auto sent = FFake.RequestsTo("POST /auth/xades-signature");
    ASSERT_EQ(sent.size(), 1u);
    // SignedRequest must equal the sent body byte for byte, so that a caller who keeps it has the
    // very document KSeF received.
    EXPECT_EQ(sent[0].Body, params.SignedRequest);
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/xml; charset=UTF-8");
    EXPECT_NE(params.SignedRequest.find("<NipVatUe>5265877635-DE123456789</NipVatUe>"), std::string::npos);
    EXPECT_NE(params.SignedRequest.find(std::string("<Challenge>") + TFakeKsef::Challenge), std::string::npos);
    // The key has no password: none is asked for.
    EXPECT_EQ(FPasswordRequests, 0);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(Ksef2AuthTest, TheContextOfANewAuthorisationIsTheOneItsTypeNames)
{
    TCreateNewAuthParams params = Credentials(TKeyKind::EcP256);
    // Credentials has already set NipIdentifier too. Both identifiers are present, and the type
    // alone decides which one is sent and remembered.
    params.ContextType = 1;
    params.NipVatUeIdentifier = "5265877635-DE123456789";
    ASSERT_TRUE(FClient.CreateNewAuth(params));
    EXPECT_EQ(FClient.ContextType, 1);
    EXPECT_EQ(FClient.ContextIdentifier, "5265877635-DE123456789");
    EXPECT_NE(FFake.RequestsTo("POST /auth/xades-signature").at(0).Body.find("<NipVatUe>5265877635-DE123456789</NipVatUe>"),
              std::string::npos);
}

TEST_F(Ksef2AuthTest, ACancelledPasswordSendsNothingAfterTheChallenge)
{
    const TCreateNewAuthParams params = Credentials(TKeyKind::EcP256, "hasło");
    // Must come after Credentials, which installs its own password handler on FClient and would
    // overwrite this one.
    FClient.OnPrivateKeyPasswordRequest = [](TKsef2Client&, std::string&, bool& cancel) { cancel = true; };
    // Cancelling is reported as a plain false; a wrong password, in the next test, raises instead.
    EXPECT_FALSE(FClient.CreateNewAuth(params));
    EXPECT_FALSE(FClient.IsAuthenticated());
    EXPECT_EQ(FFake.RequestsTo("POST /auth/challenge").size(), 1u);
    EXPECT_EQ(RequestsAfterChallenge(), 0u);
}

TEST_F(Ksef2AuthTest, AWrongPasswordOrAnotherKeyRaisesTheCryptoFailureAndSendsNothing)
{
    TCreateNewAuthParams wrongPassword = Credentials(TKeyKind::EcP256, "right");
    // Credentials has just set FPassword to "right", so the wrong one can only be put in
    // afterwards.
    FPassword = "wrong";
    try {
        FClient.CreateNewAuth(wrongPassword);
        ADD_FAILURE() << "a key opened with a wrong password";
    } catch (const EKsef2CryptoFailure& error) {
        // The message names the key file, so the expected text is built from this test's own path.
        EXPECT_EQ(error.what(), "Nie można wczytać klucza prywatnego z " + wrongPassword.PrivateKeyFile +
                                    ". Sprawdź czy ścieżka jest prawidłowa, plik zawiera prawidłowy klucz prywatny "
                                    "oraz czy podano prawidłowe hasło.");
        // The exception carries the text for the user; the technical reason is kept apart in
        // LastCryptoError.
        EXPECT_FALSE(FClient.LastCryptoError.empty());
    }

    TCreateNewAuthParams mismatched = Credentials(TKeyKind::EcP256);
    // Each call to Credentials raises FSerial and writes a new pair. Here the certificate is
    // cert1002.pem and the key is key1003.pem: both can be read, but they do not belong together.
    mismatched.PrivateKeyFile = Credentials(TKeyKind::EcP256).PrivateKeyFile;
    try {
        FClient.CreateNewAuth(mismatched);
        ADD_FAILURE() << "another certificate's key was taken";
    } catch (const EKsef2CryptoFailure& error) {
        // Only the beginning is compared, since rfind with position 0 can match nowhere else; what
        // follows the first sentence is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Nie można powiązać klucza prywatnego z certyfikatem.", 0), 0u)
            << error.what();
    }
    // Covers both attempts above. Challenges may have gone out, but no signature, status query or
    // redeem.
    EXPECT_EQ(RequestsAfterChallenge(), 0u);
    EXPECT_FALSE(FClient.IsAuthenticated());
}

TEST_F(Ksef2AuthTest, Base64WinsOverTheFilesAndBase64OfBlanksFallsBackToThem)
{
    TCreateNewAuthParams fromBase64 = Credentials(TKeyKind::EcP256);
    // The space in front and the line break behind check that white space around the Base64 text
    // is tolerated.
    fromBase64.CertificateBase64 = " " + Velmocommons::StrConv_Base64Encode(TestSupport::ReadFile(fromBase64.CertificateFile)) + "\r\n";
    fromBase64.PrivateKeyBase64 = Velmocommons::StrConv_Base64Encode(TestSupport::ReadFile(fromBase64.PrivateKeyFile));
    // The paths are replaced only after the files have been read. With both now pointing nowhere,
    // success proves that the Base64 texts were used.
    fromBase64.CertificateFile = (FFolder / "missing.pem").string();
    fromBase64.PrivateKeyFile = (FFolder / "missing.key").string();
    EXPECT_TRUE(FClient.CreateNewAuth(fromBase64));

    // FClient is authenticated by now and would refuse another authorisation, so a separate client
    // is needed.
    TKsef2Client second(FClient.Settings);
    // A new client starts in mode 1, whose address is not the fake's, so the test mode has to be
    // copied.
    second.Mode = FClient.Mode;
    second.Timing = FClient.Timing;
    TCreateNewAuthParams blanks = Credentials(TKeyKind::EcP256);
    // Credentials set this handler on FClient only, so the second client gets it by hand, after
    // that call.
    second.OnPrivateKeyPasswordRequest = FClient.OnPrivateKeyPasswordRequest;
    // Text made of blanks counts as not given. Were it decoded, it would give an empty certificate
    // instead of falling back to the file.
    blanks.CertificateBase64 = " \t ";
    blanks.PrivateKeyBase64 = "   ";
    // The reply leaves out validUntil for both tokens, which the client must accept.
    FFake.Script("POST /auth/token/redeem",
                 {200, "{\"accessToken\":{\"token\":\"a\"},\"refreshToken\":{\"token\":\"r\"}}"});
    EXPECT_TRUE(second.CreateNewAuth(blanks));
    // Without a validity the access token counts as due.
    EXPECT_EQ(second.AccessTokenValidUntil, 0.0);

    TKsef2Client third(FClient.Settings);
    third.Mode = FClient.Mode;
    TCreateNewAuthParams missing = Credentials(TKeyKind::EcP256);
    // Only the certificate is missing while the key file is good, so the failure comes from
    // reading the certificate.
    missing.CertificateFile = (FFolder / "missing.pem").string();
    EXPECT_THROW(third.CreateNewAuth(missing), EKsef2CryptoFailure);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

// One run of the polling: the replies to give, the answer to the question about waiting longer,
// and the counts expected at the end.
struct TPollCase
{
    const char* Name;
    // Bodies for successive status queries, one for each.
    std::vector<std::string> Replies;
    // Declines to wait longer when asked.
    bool Declines;
    bool Result;
    std::size_t Requests;
    // A pause follows each pending reply, so this equals the number of pending replies and not the
    // number of requests.
    std::size_t Pauses;
    int WaitQuestions;
};

class AuthStatusPollingTest : public TKsef2Fixture, public ::testing::WithParamInterface<TPollCase>
{
};

TEST_P(AuthStatusPollingTest, PollsPausesAndAsksAsKsefAnswers)
{
    const TPollCase& testCase = GetParam();
    for (const std::string& reply : testCase.Replies) {
        FFake.Script(StatusCall, {200, reply});
    }
    int questions = 0;
    // Setting stop to true ends the polling with false; leaving it false grants further tries.
    FClient.OnAuthStatusWaitExpired = [&](TKsef2Client&, bool& stop) {
        ++questions;
        stop = testCase.Declines;
    };
    // The last three values turn waiting on, set the pause to 5000 milliseconds and allow six
    // tries before the question is asked.
    TAuthStatusParams params{TFakeKsef::AuthenticationToken, TFakeKsef::AuthReferenceNumber, true, 5000, 6};
    EXPECT_EQ(FClient.AuthStatus(params), testCase.Result);
    EXPECT_EQ(FFake.RequestsTo(StatusCall).size(), testCase.Requests);
    EXPECT_EQ(FPauses.size(), testCase.Pauses);
    // True for an empty list as well, which is why the number of pauses is checked separately.
    EXPECT_TRUE(std::all_of(FPauses.begin(), FPauses.end(), [](int pause) { return pause == 5000; }));
    EXPECT_EQ(questions, testCase.WaitQuestions);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

// Six pending replies use up the six tries: six requests, six pauses, one question. If the answer
// is to go on, a seventh request gets code 200 and ends without another pause, giving 7, 6 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthStatusPollingTest,
    ::testing::Values(
        TPollCase{"PendingTwiceThenDone", {StatusReply(100), StatusReply(100), StatusReply(200)}, true, true, 3, 2, 0},
        TPollCase{"PendingSixTimesThenDeclined", std::vector<std::string>(6, StatusReply(100)), true, false, 6, 6, 1},
        TPollCase{"PendingSixTimesWaitedOnThenDone",
                  [] {
                      std::vector<std::string> replies(6, StatusReply(100));
                      replies.push_back(StatusReply(200));
                      return replies;
                  }(),
                  false, true, 7, 6, 1}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(Ksef2AuthTest, WithoutAWaitHandlerTheTriesRunOutToFalse)
{
    FFake.Script(StatusCall, {200, StatusReply(100)});
    // With waiting turned off the six tries do not count: one query is made, and a pending answer
    // gives false at once.
    TAuthStatusParams once{TFakeKsef::AuthenticationToken, TFakeKsef::AuthReferenceNumber, false, 5000, 6};
    EXPECT_FALSE(FClient.AuthStatus(once));
    EXPECT_EQ(FFake.RequestsTo(StatusCall).size(), 1u);
    EXPECT_TRUE(FPauses.empty());
}

TEST_F(Ksef2AuthTest, AFailureStatusRaisesWithDescriptionCodeAndDetails)
{
    // The four replies match the four calls of messageOf below in order; moving one means moving
    // its expectation too.
    FFake.Script(StatusCall, {200, StatusReply(450, ",\"details\":[\"a\",\"b\"]")});
    FFake.Script(StatusCall, {200, StatusReply(450)});
    FFake.Script(StatusCall, {200, "{\"startDate\":\"2025-06-25T10:15:00+00:00\"}"});
    FFake.Script(StatusCall, {200, "not json"});
    const TAuthStatusParams params{TFakeKsef::AuthenticationToken, TFakeKsef::AuthReferenceNumber, true, 5000, 6};
    // Handlers are tried in order, so EKsef2AuthFailed stands first and gets its prefix. The
    // prefix is what tells a refusal by KSeF from a reply that could not be understood.
    const auto messageOf = [&]() -> std::string {
        try {
            FClient.AuthStatus(params);
        } catch (const EKsef2AuthFailed& error) {
            return std::string("failed: ") + error.what();
        } catch (const Velmocommons::Exception& error) {
            return error.what();
        }
        return "no exception";
    };
    // Built as description, code in brackets, then each detail closed with a full stop: "D (450)."
    // followed by " a." and " b.".
    EXPECT_EQ(messageOf(), "failed: D (450). a. b.");
    EXPECT_EQ(messageOf(), "failed: D (450).");
    // Valid JSON without a status object gives the bare text; a reply that does not parse adds the
    // parser's reason after a colon.
    EXPECT_EQ(messageOf(), "Misformatted JSON.");
    EXPECT_EQ(messageOf().rfind("Misformatted JSON: ", 0), 0u);
}

TEST_F(Ksef2AuthTest, AMalformedReferenceNumberIsNeverPutIntoThePath)
{
    // Put into the address as it is, the dots would climb out of the status path and the question
    // mark would start a query string.
    TAuthStatusParams params{TFakeKsef::AuthenticationToken, "../../sessions/x?y", false, 0, 1};
    EXPECT_THROW(FClient.AuthStatus(params), Velmocommons::Exception);
    EXPECT_TRUE(FFake.Requests().empty());
}

TEST_F(Ksef2AuthTest, CreatingOrRestoringWhileAuthenticatedIsRefusedBeforeAnyRequest)
{
    // The sixth value is the context type, read back as 1 at the end of the test.
    FClient.RestoreAuth({"a", "r", 1, 2, 0, 1, "5265877635"});
    const auto before = FFake.Requests().size();
    try {
        FClient.CreateNewAuth(Credentials(TKeyKind::EcP256));
        ADD_FAILURE();
    } catch (const Velmocommons::Exception& error) {
        // what() and the literal are both plain character pointers, so EXPECT_EQ would compare
        // addresses; EXPECT_STREQ compares the text.
        EXPECT_STREQ(error.what(), "Cannot create a new KSeF authentication when one already exists.");
    }
    try {
        FClient.RestoreAuth({"b", "s", 0, 0, 2, 0, "x"});
        ADD_FAILURE();
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot restore KSeF authentication when one already exists.");
    }
    EXPECT_EQ(FFake.Requests().size(), before);
    // The refused restore brought "b" and context type 0. Finding "a" and 1 shows that it was
    // turned down before a field was changed.
    EXPECT_EQ(FClient.AccessToken, "a");
    EXPECT_EQ(FClient.ContextType, 1);
}

TEST_F(Ksef2AuthTest, ASecondRedeemRaisesWithTheFailedRequestsDetails)
{
    TAuthTokenRedeemParams first;
    first.AuthenticationToken = TFakeKsef::AuthenticationToken;
    ASSERT_TRUE(FClient.AuthTokenRedeem(first));
    // The copy repeats the same authentication token, which the fake redeems only once.
    TAuthTokenRedeemParams second = first;
    try {
        FClient.AuthTokenRedeem(second);
        ADD_FAILURE() << "a second redeem passed";
    } catch (const EKsef2Exception& error) {
        EXPECT_EQ(error.what(), "Błąd HTTP 400 zwrócony przez " + FFake.BaseUrl() + "auth/token/redeem");
    }
    // The LastError fields describe the failed request and outlive the exception, so a caller can
    // still read them after catching it.
    EXPECT_EQ(FClient.LastErrorStatusCode, 400);
    EXPECT_EQ(FClient.LastErrorUrl, FFake.BaseUrl() + "auth/token/redeem");
    EXPECT_EQ(FClient.LastErrorMethod, 1);
    EXPECT_NE(FClient.LastErrorResponse.find("21301"), std::string::npos);
    // Redeeming sends no body; the token is not expected among the recorded error details.
    EXPECT_EQ(FClient.LastErrorRequestBody, "");
    EXPECT_EQ(FClient.LastStatusCode, 400);
    EXPECT_EQ(FClient.LastStatusText, "HTTP/1.1 400 Bad Request");
}

struct TFreshnessCase
{
    const char* Name;
    // Negative when the token has already expired.
    int SecondsLeft;
    bool Refreshed;
};

class TokenFreshnessTest : public TKsef2Fixture, public ::testing::WithParamInterface<TFreshnessCase>
{
};

TEST_P(TokenFreshnessTest, RefreshesWithAMinuteOrLessLeft)
{
    Authenticate();
    // A marker far below FNow. It must survive the refresh, and it also shows that a past validity
    // of the refresh token does not stop the attempt.
    FClient.RefreshTokenValidUntil = 99;
    // Times are counted in days, so 60 seconds are 60 / 86400.0, about 0.00069. The decimal point
    // matters: whole-number division would give 0.
    FClient.AccessTokenValidUntil = FNow + GetParam().SecondsLeft / 86400.0;
    int notified = 0;
    // Installed after Authenticate, so that only a change made by the refresh is counted.
    FClient.OnTokensChanged = [&](TKsef2Client&) { ++notified; };
    FClient.EnsureFreshAccessToken();
    EXPECT_EQ(FFake.RequestsTo("POST /auth/token/refresh").size(), GetParam().Refreshed ? 1u : 0u);
    EXPECT_EQ(notified, GetParam().Refreshed ? 1 : 0);
    EXPECT_EQ(FClient.AccessToken, GetParam().Refreshed ? "access-2" : "access-1");
    EXPECT_EQ(FClient.RefreshToken, "refresh-1");
    EXPECT_EQ(FClient.RefreshTokenValidUntil, 99);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

// The limit is inclusive: 60 seconds left still refreshes, 61 does not.
INSTANTIATE_TEST_SUITE_P(Cases, TokenFreshnessTest,
                         ::testing::Values(TFreshnessCase{"ExpiredLongAgo", -3600, true},
                                           TFreshnessCase{"SixtySecondsLeft", 60, true},
                                           TFreshnessCase{"SixtyOneSecondsLeft", 61, false}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(Ksef2AuthTest, OneTokenAloneIsNoAuthorisationAndIsNotRefreshed)
{
    FClient.AccessToken = "a";
    EXPECT_FALSE(FClient.IsAuthenticated());
    // Returns quietly without a request, because one token alone is no authorisation to keep
    // fresh.
    FClient.EnsureFreshAccessToken();
    FClient.AccessToken.clear();
    FClient.RefreshToken = "r";
    EXPECT_FALSE(FClient.IsAuthenticated());
    FClient.EnsureFreshAccessToken();
    EXPECT_TRUE(FFake.Requests().empty());
    // A direct call raises where EnsureFreshAccessToken stays silent; at this point only the
    // refresh token is set.
    EXPECT_THROW(FClient.AuthTokenRefresh(), Velmocommons::Exception);
}

TEST_F(Ksef2AuthTest, RefreshKeepsTheRefreshTokenAndReadsTheValidityInUtc)
{
    Authenticate();
    // Taken before the refresh, because the reply renews the access token only and this value has
    // to stay.
    const double refreshValidity = FClient.RefreshTokenValidUntil;
    ASSERT_TRUE(FClient.AuthTokenRefresh());
    EXPECT_EQ(FClient.AccessToken, "access-2");
    EXPECT_EQ(FClient.RefreshToken, "refresh-1");
    EXPECT_EQ(FClient.RefreshTokenValidUntil, refreshValidity);
    // "2099-01-01T01:15:00+01:00" is 00:15 UTC.
    EXPECT_NEAR(FClient.AccessTokenValidUntil, 72686.0 + 15.0 / 1440, 1e-6);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(Ksef2AuthTest, RevokeSendsTheRefreshTokenAndKeepsTheTokens)
{
    EXPECT_THROW(FClient.RevokeCurrentAuthSession(), Velmocommons::Exception);
    Authenticate();
    EXPECT_TRUE(FClient.RevokeCurrentAuthSession());
    const auto revoked = FFake.RequestsTo("DELETE /auth/sessions/current");
    ASSERT_EQ(revoked.size(), 1u);
    // Revoking is authorised with the refresh token, unlike the session calls, which send the
    // access token.
    EXPECT_EQ(revoked[0].Header("Authorization"), "Bearer refresh-1");
    // The tokens stay in place, so the client goes on reporting itself as authenticated after a
    // successful revoke.
    EXPECT_TRUE(FClient.IsAuthenticated());
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST(Ksef2Mode, ChangesOnlyWhileNotAuthenticatedAndNamesEachEnvironmentsUrl)
{
    TKsef2Settings settings;
    settings.TestApiUrl = "https://t/v2/";
    settings.DemoApiUrl = "https://d/v2/";
    settings.ProductionApiUrl = "https://p/v2/";
    TKsef2Client client(settings);
    // Demo is the starting mode; test is 0 and production is 2.
    EXPECT_EQ(client.Mode, 1);
    EXPECT_EQ(client.GetApiBaseUrl(), "https://d/v2/");
    client.SetMode(2);
    EXPECT_EQ(client.GetApiBaseUrl(), "https://p/v2/");
    client.SetMode(0);
    EXPECT_EQ(client.GetApiBaseUrl(), "https://t/v2/");
    // Writing the field directly skips the check in SetMode. An unknown mode gives an empty
    // address and no exception.
    client.Mode = 7;
    EXPECT_EQ(client.GetApiBaseUrl(), "");
    client.Mode = 0;
    client.RestoreAuth({"a", "r", 0, 0, 0, 0, ""});
    // Setting the mode it already has is allowed even when authenticated; only a real change is
    // refused.
    EXPECT_NO_THROW(client.SetMode(0));
    try {
        client.SetMode(1);
        ADD_FAILURE();
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot change KSeF mode when already authenticated.");
    }
    EXPECT_EQ(client.Mode, 0);
}

TEST(Ksef2Instance, ResetGivesAFreshClientThatKeepsTheEvents)
{
    TKsef2Client& first = Ksef2Client();
    int told = 0;
    first.OnTokensChanged = [&](TKsef2Client&) { ++told; };
    first.OnPrivateKeyPasswordRequest = [](TKsef2Client&, std::string& password, bool&) { password = "p"; };
    // Mode 2 and context type 1 both differ from a new client's values, so the checks after the
    // reset can tell the two apart.
    first.RestoreAuth({"a", "r", 0, 0, 2, 1, "x"});
    TKsef2Client& fresh = ResetKsef2Client();
    EXPECT_EQ(&Ksef2Client(), &fresh);
    EXPECT_FALSE(fresh.IsAuthenticated());
    EXPECT_EQ(fresh.Mode, 1);
    EXPECT_EQ(fresh.ContextType, 0);
    fresh.NotifyTokensChanged();
    // Exactly one, from the call just above: neither the restore nor the reset announced a change
    // of tokens.
    EXPECT_EQ(told, 1);
    std::string password;
    bool cancel = false;
    fresh.OnPrivateKeyPasswordRequest(fresh, password, cancel);
    EXPECT_EQ(password, "p");
    ResetKsef2Client();
}

} // namespace
