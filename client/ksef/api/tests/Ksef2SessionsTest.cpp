/*
 * Takes TKsef2Client through interactive sessions against the fake KSeF: opening, sending
 * encrypted invoices, reading their status and UPO, and closing. Other tests cover the choice of
 * certificate, the layout of the JSON bodies, the mapping of HTTP errors to exceptions and the
 * renewal of tokens around a call. Sessions need an authorised client, so tests usually begin with
 * Authenticate and then Open, whose session pointer feeds the later calls. Scripted replies
 * override the fake's own answers in the order they were queued. The tests then look at the output
 * fields of the parameters and at the requests recorded.
 */
#include "Ksef2Fixture.h"

#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "shared/restclient/CancelFlag.h"
#include "shared/restclient/RestErrors.h"
#include "shared/restclient/RestRequest.h"
#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/files/XmlValueSpace.h"
#include "testsupport/ksef/Fa3Invoice.h"
#include "testsupport/network/LocalHttpServer.h"

#include <jansson.h>

#include <thread>

using namespace Ksef2client;
using KsefTest::TFakeKsef;
using KsefTest::TScriptedReply;

namespace {

// These keys join the method and the path template. The fake uses them to queue scripted replies
// and to look up recorded requests, whatever numbers the real path held.
constexpr const char* OpenCall = "POST /sessions/online";
constexpr const char* SendCall = "POST /sessions/online/{referenceNumber}/invoices";
constexpr const char* CloseCall = "POST /sessions/online/{referenceNumber}/close";
constexpr const char* InvoiceStatusCall = "GET /sessions/{referenceNumber}/invoices/{invoiceReferenceNumber}";
constexpr const char* UpoCall = "GET /sessions/{referenceNumber}/invoices/ksef/{ksefNumber}/upo";
constexpr const char* CertificatesCall = "GET /security/public-key-certificates";

// A member of a received JSON body, as text ("" when it is absent).
std::string MemberOf(const std::string& body, const std::string& path)
{
    // Takes the length explicitly, so the body needs no terminating zero. A body that does not
    // parse gives null, the loop is skipped and the result is "".
    json_t* root = json_loadb(body.data(), body.size(), 0, nullptr);
    const json_t* value = root;
    std::size_t start = 0;
    // Walks one name per turn. For "formCode.value" the first turn takes "formCode" and moves
    // start to 9, the second takes "value" and stops, as no dot is left. A missing member makes
    // value null and ends the walk.
    while (value != nullptr && start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        // Without a further dot the length is huge, and substr cuts it to the rest of the path.
        // The returned value is borrowed from root, so it is not released by itself.
        value = json_object_get(value, path.substr(start, dot - start).c_str());
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    std::string text;
    // Strings come back without quotes, other values as JSON text, for example false or 6480. An
    // absent member and an empty string look the same to the caller.
    if (json_is_string(value)) {
        text = json_string_value(value);
    } else if (value != nullptr) {
        // JSON_ENCODE_ANY is needed because a bare number or boolean is not an array or object.
        // The caller owns the returned buffer, hence the free.
        char* dumped = json_dumps(value, JSON_ENCODE_ANY);
        text = dumped;
        free(dumped);
    }
    // Releases the whole tree, including what value points to, so the text must have been copied
    // before. Null is accepted here.
    json_decref(root);
    return text;
}

class Ksef2SessionsTest : public TKsef2Fixture
{
protected:
    // Kind 1 is FA (3). The check is EXPECT and not ASSERT because a fatal assertion cannot be
    // used in a function that returns a value. An exception from the client passes through to the
    // test.
    TInteractiveSession* Open(int kind = 1)
    {
        TInteractiveSessionOpenParams params;
        params.FormCodeKind = kind;
        EXPECT_TRUE(FClient.OpenOnlineSession(params));
        return params.Session;
    }
};

TEST_F(Ksef2SessionsTest, AnInvoiceGoesEncryptedThroughAWholeSession)
{
    Authenticate();
    TInteractiveSession* session = Open();
    // Fatal, because the pointer is dereferenced from here on.
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->ReferenceNumber, TFakeKsef::SessionReferenceNumber);
    // "2026-03-14T12:00:00+02:00" is 10:00 UTC.
    EXPECT_NEAR(session->ValidUntil, 46095.0 + 10.0 / 24, 1e-6);
    EXPECT_EQ(FClient.InteractiveSessions.GetCount(), 1u);

    // Two invoices of different length go through the same session, so the size formula below is
    // checked twice and the session is shown to be reusable.
    for (const int rows : {1, 40}) {
        TInteractiveSessionInvoicesParams invoice;
        invoice.Session = session;
        invoice.Invoice = KsefTest::Fa3InvoiceXml(rows);
        ASSERT_TRUE(FClient.SendSessionInvoice(invoice));
        EXPECT_EQ(invoice.ReferenceNumber, TFakeKsef::InvoiceReferenceNumber);
        // The hash covers the plain invoice, not its encrypted form.
        EXPECT_EQ(invoice.InvoiceHash, Sha256Base64(invoice.Invoice));
        const auto received = FFake.Invoices();
        ASSERT_FALSE(received.empty());
        // Plain is what the fake got after decrypting. Comparing inside EXPECT_TRUE keeps a
        // failure from printing two whole invoices.
        EXPECT_TRUE(received.back().Plain == invoice.Invoice);
        // Encryption works in blocks of 16 bytes and padding is always added: 1000 bytes become 16
        // * (62 + 1) = 1008, and 1008 bytes, already a multiple, become 1024.
        EXPECT_EQ(MemberOf(received.back().Body, "encryptedInvoiceSize"),
                  std::to_string(16 * (invoice.Invoice.size() / 16 + 1)));
        EXPECT_EQ(MemberOf(received.back().Body, "invoiceSize"), std::to_string(invoice.Invoice.size()));
    }

    TSessionInvoiceStatusParams status;
    status.SessionReferenceNumber = session->ReferenceNumber;
    status.InvoiceReferenceNumber = TFakeKsef::InvoiceReferenceNumber;
    ASSERT_TRUE(FClient.GetSessionInvoiceStatus(status));
    EXPECT_EQ(status.KsefNumber, TFakeKsef::KsefNumber);
    EXPECT_EQ(status.InvoiceNumber, "FV 12/03/2026");
    EXPECT_EQ(status.StatusCode, 200);
    EXPECT_EQ(status.StatusDescription, "Sukces");
    // "2026-03-14T10:00:00.000+01:00" is 09:00 UTC.
    EXPECT_NEAR(status.InvoicingDate, 46095.0 + 9.0 / 24, 1e-6);

    TSessionInvoiceUpoParams upo;
    upo.SessionReferenceNumber = session->ReferenceNumber;
    // The KSeF number is known only from the status reply, so the status has to be read before the
    // UPO can be asked for.
    upo.KsefNumber = status.KsefNumber;
    ASSERT_TRUE(FClient.GetSessionInvoiceUpo(upo));
    EXPECT_EQ(upo.Upo, TFakeKsef::Upo(session->ReferenceNumber));
    EXPECT_NE(upo.Upo.find(session->ReferenceNumber), std::string::npos);
    // The hash is delivered by the server beside the document; here it must match the document
    // itself.
    EXPECT_EQ(upo.Hash, Sha256Base64(upo.Upo));

    ASSERT_TRUE(FClient.CloseOnlineSession({session->ReferenceNumber}));
    // A successful close takes the session out of the list, and the test does not use its pointer
    // afterwards.
    EXPECT_EQ(FClient.InteractiveSessions.GetCount(), 0u);
    EXPECT_EQ(FFake.RequestsTo(CertificatesCall).size(), 1u);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

// The fake checks an invoice against the schema the API's description names for its session's form
// code: the official FA_RR(1) template passes in an FA_RR(1) session, an FA(3) invoice does not;
// the receipt names the session's form.
TEST_F(Ksef2SessionsTest, AnInvoiceIsCheckedAgainstTheSchemaOfItsSessionsFormCode)
{
    Authenticate();
    TInteractiveSession* session = Open(static_cast<int>(TKsef2FormCodeKind::FaRr1));
    ASSERT_NE(session, nullptr);
    TInteractiveSessionInvoicesParams rr;
    rr.Session = session;
    // The template comes with placeholders, which must be filled before the document can pass the
    // schema.
    rr.Invoice = TestSupport::FilledPlaceholders(TestSupport::ReadFile(
        TestSupport::OfficialSchemasFolder().parent_path() / "samples/fa-rr/templates/invoice-template-fa-rr-1.xml"));
    ASSERT_TRUE(FClient.SendSessionInvoice(rr));
    // Checked before the unsuitable invoice goes out, so that the complaints found later can only
    // come from that one.
    EXPECT_EQ(Complaints(), std::vector<std::string>());

    TInteractiveSessionInvoicesParams fa3;
    fa3.Session = session;
    fa3.Invoice = KsefTest::Fa3InvoiceXml(1);
    // Sending still succeeds: the fake records a mismatch as a complaint and not as an HTTP error,
    // and the client does not compare the invoice with the form itself.
    ASSERT_TRUE(FClient.SendSessionInvoice(fa3));
    const std::vector<std::string> complaints = Complaints();
    ASSERT_FALSE(complaints.empty());
    // The prefix names the session's form although the invoice is an FA(3), so the schema was
    // chosen by the session and not by the content.
    for (const std::string& complaint : complaints)
        EXPECT_TRUE(complaint.starts_with("FA_RR (1): ")) << complaint;

    TSessionInvoiceUpoParams upo;
    upo.SessionReferenceNumber = session->ReferenceNumber;
    upo.KsefNumber = TFakeKsef::KsefNumber;
    ASSERT_TRUE(FClient.GetSessionInvoiceUpo(upo));
    EXPECT_NE(upo.Upo.find("<NazwaStrukturyLogicznej>1-1E</NazwaStrukturyLogicznej><KodFormularza>FA_RR (1)"),
              std::string::npos)
        << upo.Upo;
}

TEST_F(Ksef2SessionsTest, TwoSessionsNeverShareKeyMaterialAndTheCertificatesAreFetchedOnce)
{
    Authenticate();
    TInteractiveSession* first = Open();
    TInteractiveSession* second = Open();
    ASSERT_NE(first, second);
    // A new key is made for each opening, even though both sessions use the same cached
    // certificate.
    EXPECT_NE(first->Key(), second->Key());
    EXPECT_NE(first->ReferenceNumber, second->ReferenceNumber);
    EXPECT_EQ(FFake.RequestsTo(CertificatesCall).size(), 1u);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

struct TCertificatesCase
{
    const char* Name;
    // Body given to each fetch of the certificates.
    std::string Reply;
    // An empty list is fetched again by the next call; a list of other certificates is kept.
    std::size_t Fetches;
};

class MissingSymmetricKeyCertificateTest : public Ksef2SessionsTest,
                                            public ::testing::WithParamInterface<TCertificatesCase>
{
};

TEST_P(MissingSymmetricKeyCertificateTest, RaisesThePlainErrorAndOpensNothing)
{
    Authenticate();
    FFake.Script(CertificatesCall, {200, GetParam().Reply});
    // Scripted twice for the two attempts. Where the list is kept after the first fetch, this
    // second reply is not used.
    FFake.Script(CertificatesCall, {200, GetParam().Reply});
    // The second attempt shows whether the list was kept: it fails in the same way, but the number
    // of fetches differs.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TInteractiveSessionOpenParams params;
        try {
            FClient.OpenOnlineSession(params);
            // A failure recorded here lets the loop go on, so both attempts are examined.
            ADD_FAILURE() << "a session opened without a certificate for keys";
        } catch (const EKsef2CryptoFailure&) {
            // Caught ahead of the general handler, so that a crypto failure is reported under its
            // own name and not as a mere difference in text.
            ADD_FAILURE() << "raised as a crypto failure";
        } catch (const Velmocommons::Exception& error) {
            EXPECT_STREQ(error.what(), "Nie można odnaleźć certyfikatu klucza publicznego.");
        }
    }
    EXPECT_EQ(FFake.RequestsTo(CertificatesCall).size(), GetParam().Fetches);
    EXPECT_TRUE(FFake.RequestsTo(OpenCall).empty());
}

// An object in place of an array is treated like an empty list. The usage name is compared with
// regard to case, and a certificate for tokens does not serve for keys. In those last two cases
// the list itself was good, so one fetch is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingSymmetricKeyCertificateTest,
    ::testing::Values(
        TCertificatesCase{"EmptyArray", "[]", 2},
        TCertificatesCase{"AnObject", "{\"certificate\":\"x\",\"usage\":[\"SymmetricKeyEncryption\"]}", 2},
        TCertificatesCase{"UsageInAnotherCase",
                          "[" + TFakeKsef::CertificateEntry(TFakeKsef::MinistryCertificateBase64(),
                                                            "\"symmetricKeyEncryption\"") + "]",
                          1},
        TCertificatesCase{"TokenEncryptionOnly",
                          "[" + TFakeKsef::CertificateEntry(TFakeKsef::MinistryCertificateBase64(),
                                                            "\"KsefTokenEncryption\"") + "]",
                          1}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(Ksef2SessionsTest, TheFirstCertificateForSymmetricKeysWins)
{
    Authenticate();
    // The first holds an EC key, which cannot wrap a key: choosing it fails the wrap.
    FFake.Script(CertificatesCall,
                 {200, "[" + TFakeKsef::CertificateEntry(TFakeKsef::OtherCertificateBase64(), "\"SymmetricKeyEncryption\"") +
                           "," +
                           TFakeKsef::CertificateEntry(TFakeKsef::MinistryCertificateBase64(),
                                                       "\"SymmetricKeyEncryption\"") +
                           "]"});
    TInteractiveSessionOpenParams params;
    try {
        FClient.OpenOnlineSession(params);
        ADD_FAILURE() << "the second certificate was chosen";
    } catch (const EKsef2CryptoFailure& error) {
        // This text belongs to the failed use of a certificate. Had none been found, the message
        // would be the one of the test above.
        EXPECT_STREQ(error.what(), "Nie można wczytać certyfikatu klucz publicznego.");
        EXPECT_FALSE(FClient.LastCryptoError.empty());
    }
    // The wrap fails before the opening request is built, so KSeF hears nothing of the session.
    EXPECT_TRUE(FFake.RequestsTo(OpenCall).empty());
    // The session made before the failure stays, with no reference number.
    ASSERT_EQ(FClient.InteractiveSessions.GetCount(), 1u);
    EXPECT_EQ(FClient.InteractiveSessions.GetItem(0)->ReferenceNumber, "");
}

struct TFormCodeCase
{
    // Passed to the client as a plain number, so a value outside the known forms can be tried as
    // well.
    int Kind;
    std::string SystemCode;
    std::string SchemaVersion;
    std::string Value;
    // What the fake says of a form code the API's description does not list.
    std::vector<std::string> Complaints = {};
};

class FormCodeTest : public Ksef2SessionsTest, public ::testing::WithParamInterface<TFormCodeCase>
{
};

TEST_P(FormCodeTest, NamesTheSchemaOfTheSession)
{
    Authenticate();
    Open(GetParam().Kind);
    const auto opened = FFake.RequestsTo(OpenCall);
    // Fatal, as the checks below read opened[0].
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(MemberOf(opened[0].Body, "formCode.systemCode"), GetParam().SystemCode);
    EXPECT_EQ(MemberOf(opened[0].Body, "formCode.schemaVersion"), GetParam().SchemaVersion);
    EXPECT_EQ(MemberOf(opened[0].Body, "formCode.value"), GetParam().Value);
    EXPECT_EQ(opened[0].Header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(Complaints(), GetParam().Complaints);
}

// Kind 7 matches no form. The client then sends three empty strings and still opens the session;
// only the fake's complaint shows it.
INSTANTIATE_TEST_SUITE_P(Kinds, FormCodeTest,
                         ::testing::Values(TFormCodeCase{0, "FA (2)", "1-0E", "FA"}, TFormCodeCase{1, "FA (3)", "1-0E", "FA"},
                                           TFormCodeCase{2, "PEF (3)", "2-1", "PEF"},
                                           TFormCodeCase{3, "PEF_KOR (3)", "2-1", "PEF"},
                                           TFormCodeCase{4, "FA_RR (1)", "1-1E", "FA_RR"},
                                           TFormCodeCase{7, "", "", "",
                                                         {"the session's form code \"\" / \"\" / \"\" is none "
                                                          "of those the API lists"}}));

TEST_F(Ksef2SessionsTest, TheOpeningBodyIsLaidOutWithTabsAndCrLf)
{
    Authenticate();
    Open();
    const std::string body = FFake.RequestsTo(OpenCall).at(0).Body;
    // The encrypted key differs from one opening to the next, so only the text before and after it
    // can be compared. With position 0, rfind tests for a prefix.
    EXPECT_EQ(body.rfind("{\r\n\t\"formCode\": {\r\n\t\t\"systemCode\": \"FA (3)\",\r\n\t\t\"schemaVersion\": \"1-0E\",\r\n"
                         "\t\t\"value\": \"FA\"\r\n\t},\r\n\t\"encryption\": {\r\n\t\t\"encryptedSymmetricKey\": \"",
                         0),
              0u)
        << body;
    // The end includes a line break after the last brace.
    EXPECT_TRUE(body.ends_with("\"\r\n\t}\r\n}\r\n")) << body;
}

struct TOfflineCase
{
    const char* Name;
    bool Offline;
    // The hash as the caller gives it, white space included; ExpectedHash is what should stand in
    // the body.
    std::string Hash;
    std::string ExpectedMode;
    std::string ExpectedHash;
};

class OfflineFlagTest : public Ksef2SessionsTest, public ::testing::WithParamInterface<TOfflineCase>
{
};

// Sends one invoice with the given flag and hash, then reads both members back from the recorded
// body.
TEST_P(OfflineFlagTest, WritesTheModeAndTheCorrectedHashOnlyTogether)
{
    Authenticate();
    TInteractiveSessionInvoicesParams invoice;
    invoice.Session = Open();
    invoice.Invoice = KsefTest::Fa3InvoiceXml(1);
    invoice.OfflineMode = GetParam().Offline;
    invoice.HashOfCorrectedInvoice = GetParam().Hash;
    ASSERT_TRUE(FClient.SendSessionInvoice(invoice));
    const std::string body = FFake.RequestsTo(SendCall).at(0).Body;
    EXPECT_EQ(MemberOf(body, "offlineMode"), GetParam().ExpectedMode);
    // MemberOf gives "" for a missing member, so an empty expectation stands for no corrected hash
    // in the body.
    EXPECT_EQ(MemberOf(body, "hashOfCorrectedInvoice"), GetParam().ExpectedHash);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

// Shared by the rows so that the same value can be given wrapped in white space and expected bare.
const std::string CorrectedHash = "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=";

// A hash given without the offline flag is dropped. With the flag, white space is trimmed first: "
// \t\r\n" leaves nothing and counts as no hash, while a padded hash is sent without its padding.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineFlagTest,
                         ::testing::Values(TOfflineCase{"Online", false, "", "false", ""},
                                           TOfflineCase{"OnlineWithAHash", false, CorrectedHash, "false", ""},
                                           TOfflineCase{"Offline", true, "", "true", ""},
                                           TOfflineCase{"OfflineWithBlanks", true, " \t\r\n", "true", ""},
                                           TOfflineCase{"OfflineWithAHash", true, "\t" + CorrectedHash + " \r\n", "true",
                                                        CorrectedHash}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

struct TUpoCase
{
    const char* Name;
    // Extra headers of the scripted reply; an empty list leaves the hash header out.
    httplib::Headers Headers;
    std::string Hash;
};

class UpoHashTest : public Ksef2SessionsTest, public ::testing::WithParamInterface<TUpoCase>
{
};

TEST_P(UpoHashTest, ComesFromTheHeaderInAnyCase)
{
    Authenticate();
    // The fields are the status, the body, the content type and the extra headers.
    FFake.Script(UpoCall, {200, "<UPO/>", "application/xml", GetParam().Headers});
    TSessionInvoiceUpoParams upo;
    upo.SessionReferenceNumber = TFakeKsef::SessionReferenceNumber;
    upo.KsefNumber = TFakeKsef::KsefNumber;
    ASSERT_TRUE(FClient.GetSessionInvoiceUpo(upo));
    EXPECT_EQ(upo.Upo, "<UPO/>");
    // The client passes the header on without comparing it with the document: "abc=" is far too
    // short for a SHA-256 hash of the body, yet the call succeeds.
    EXPECT_EQ(upo.Hash, GetParam().Hash);
}

// The value "d:e=" checks that a colon inside it does not cut it short. A missing header gives an
// empty hash and no error.
INSTANTIATE_TEST_SUITE_P(Cases, UpoHashTest,
                         ::testing::Values(TUpoCase{"LowerCase", {{"x-ms-meta-hash", "abc="}}, "abc="},
                                           TUpoCase{"MixedCase", {{"X-Ms-Meta-Hash", "d:e="}}, "d:e="},
                                           TUpoCase{"Absent", {}, ""}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(Ksef2SessionsTest, StatusDetailsAreLinesAndAMissingStatusIsMisformatted)
{
    Authenticate();
    FFake.Script(InvoiceStatusCall, {200, "{\"status\":{\"code\":450,\"description\":\"Błąd\",\"details\":[\"a\",\"b\"]}}"});
    FFake.Script(InvoiceStatusCall, {200, "{\"status\":{\"code\":100,\"description\":\"W toku\"}}"});
    FFake.Script(InvoiceStatusCall, {200, "{\"invoiceNumber\":\"FV 1\"}"});
    TSessionInvoiceStatusParams status;
    status.SessionReferenceNumber = TFakeKsef::SessionReferenceNumber;
    status.InvoiceReferenceNumber = TFakeKsef::InvoiceReferenceNumber;
    ASSERT_TRUE(FClient.GetSessionInvoiceStatus(status));
    EXPECT_EQ(status.StatusCode, 450);
    // Every detail ends with CR LF, the last one too.
    EXPECT_EQ(status.StatusDetails, "a\r\nb\r\n");
    // This reply has no invoicing date, which reads as 0 and not as an error.
    EXPECT_EQ(status.InvoicingDate, 0.0);
    // A marker: the next reply has no details, and the old text stays. A caller who reuses the
    // structure has to clear the field before the call.
    status.StatusDetails = "kept";
    ASSERT_TRUE(FClient.GetSessionInvoiceStatus(status));
    EXPECT_EQ(status.StatusCode, 100);
    EXPECT_EQ(status.StatusDetails, "kept");
    try {
        FClient.GetSessionInvoiceStatus(status);
        ADD_FAILURE();
    } catch (const Velmocommons::Exception& error) {
        // The third reply has an invoice number but no status object, so it counts as malformed
        // although it is valid JSON.
        EXPECT_STREQ(error.what(), "Misformatted JSON.");
    }
}

struct TErrorCase
{
    const char* Name;
    int Status;
    // 0 EKsef2Exception naming the URL, 1 EKsef2UnknownException with the status line.
    int Kind;
    // Used by kind 1 only; for kind 0 the expected message is built from the status and the
    // address.
    std::string StatusLine;
};

class SessionErrorStatusTest : public Ksef2SessionsTest, public ::testing::WithParamInterface<TErrorCase>
{
};

TEST_P(SessionErrorStatusTest, RaiseByKindForEveryCall)
{
    Authenticate();
    TInteractiveSession* session = Open();
    // Copied once, since the addresses and several of the calls below need it.
    const std::string reference = session->ReferenceNumber;
    const std::string base = FFake.BaseUrl();
    struct TCall
    {
        const char* Endpoint;
        std::string Url;
        std::function<void()> Run;
    };
    // Pairs each endpoint with its full address and a way to call it. The lambdas refer to locals
    // of this test and run before it ends. The failing close stands before the two reads, which
    // need only the reference number.
    const std::vector<TCall> calls = {
        {OpenCall, base + "sessions/online", [&] { Open(); }},
        {SendCall, base + "sessions/online/" + reference + "/invoices",
         [&] {
             TInteractiveSessionInvoicesParams invoice;
             invoice.Session = session;
             invoice.Invoice = KsefTest::Fa3InvoiceXml(1);
             FClient.SendSessionInvoice(invoice);
         }},
        {CloseCall, base + "sessions/online/" + reference + "/close", [&] { FClient.CloseOnlineSession({reference}); }},
        {InvoiceStatusCall, base + "sessions/" + reference + "/invoices/" + TFakeKsef::InvoiceReferenceNumber,
         [&] {
             TSessionInvoiceStatusParams status;
             status.SessionReferenceNumber = reference;
             status.InvoiceReferenceNumber = TFakeKsef::InvoiceReferenceNumber;
             FClient.GetSessionInvoiceStatus(status);
         }},
        {UpoCall, base + "sessions/" + reference + "/invoices/ksef/" + TFakeKsef::KsefNumber + "/upo",
         [&] {
             TSessionInvoiceUpoParams upo;
             upo.SessionReferenceNumber = reference;
             upo.KsefNumber = TFakeKsef::KsefNumber;
             FClient.GetSessionInvoiceUpo(upo);
         }},
    };
    for (const TCall& call : calls) {
        // One scripted failure per call; the fake's normal answer would follow it.
        FFake.Script(call.Endpoint, {GetParam().Status, "{\"exception\":\"x\"}"});
        // A 401 makes the client refresh its token and try again. With a single scripted refusal
        // the second try would succeed and nothing would be raised.
        if (GetParam().Status == 401) {
            // Refused once more after the refresh.
            FFake.Script(call.Endpoint, {GetParam().Status, "{\"exception\":\"x\"}"});
        }
        try {
            call.Run();
            ADD_FAILURE() << call.Endpoint << " raised nothing";
        } catch (const EKsef2Exception& error) {
            EXPECT_EQ(GetParam().Kind, 0) << call.Endpoint;
            // The message holds the status and the address, for example 403 and the address ending
            // in sessions/online.
            EXPECT_EQ(error.what(), "Błąd HTTP " + std::to_string(GetParam().Status) + " zwrócony przez " + call.Url);
            EXPECT_EQ(FClient.LastErrorUrl, call.Url);
            EXPECT_EQ(FClient.LastErrorResponse, "{\"exception\":\"x\"}");
        } catch (const EKsef2UnknownException& error) {
            // Statuses outside the known set give another exception, whose text is the bare status
            // line without an address.
            EXPECT_EQ(GetParam().Kind, 1) << call.Endpoint;
            EXPECT_EQ(error.what(), GetParam().StatusLine);
        }
    }
    // A failed close leaves the session in the list.
    EXPECT_NE(FClient.InteractiveSessions.FindByReferenceNumber(reference), nullptr);
}

// The statuses 400, 401, 403 and 429 name the address; 418 and 500 fall into the general kind.
INSTANTIATE_TEST_SUITE_P(Cases, SessionErrorStatusTest,
                         ::testing::Values(TErrorCase{"BadRequest", 400, 0, ""}, TErrorCase{"Unauthorized", 401, 0, ""},
                                           TErrorCase{"Forbidden", 403, 0, ""},
                                           TErrorCase{"TooManyRequests", 429, 0, ""},
                                           TErrorCase{"Teapot", 418, 1, "HTTP/1.1 418 I'm a teapot"},
                                           TErrorCase{"ServerError", 500, 1, "HTTP/1.1 500 Internal Server Error"}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(Ksef2SessionsTest, ASuccessThatIsNoJsonIsMisformatted)
{
    Authenticate();
    // The status says created, so the error can only come from reading the body and not from the
    // HTTP code.
    FFake.Script(OpenCall, {201, "<html>", "text/html"});
    TInteractiveSessionOpenParams params;
    try {
        FClient.OpenOnlineSession(params);
        ADD_FAILURE();
    } catch (const Velmocommons::Exception& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Misformatted JSON: ", 0), 0u) << error.what();
        // Something must follow the prefix: the parser's own reason.
        EXPECT_GT(std::string(error.what()).size(), std::string("Misformatted JSON: ").size());
    }
}

TEST(Ksef2UnknownError, ABlankStatusLineGetsTheGeneralText)
{
    TKsef2Client client;
    Restclient::TRestRequest request;
    // The first argument is the status line. One made of blanks tells the user nothing, so the
    // general text is used in its place.
    request.Response.Fill("   ", {}, "", "u");
    try {
        client.RaiseUnknownError(request);
    } catch (const EKsef2UnknownException& error) {
        EXPECT_STREQ(error.what(), "Inny błąd komunikacji z API KSeF.");
    }
}

TEST_F(Ksef2SessionsTest, MalformedNumbersRaiseAndNothingIsSent)
{
    Authenticate();
    // Taken after Authenticate, so that its requests do not count.
    const std::size_t before = FFake.Requests().size();
    TSessionInvoiceStatusParams status;
    // Begins with a well-formed number and goes on after it, so checking the beginning alone would
    // let it through.
    status.SessionReferenceNumber = "20250625-SO-2C3E6C8000-B0A5D5A1F1-01/../../auth";
    status.InvoiceReferenceNumber = TFakeKsef::InvoiceReferenceNumber;
    EXPECT_THROW(FClient.GetSessionInvoiceStatus(status), Velmocommons::Exception);
    TSessionInvoiceUpoParams upo;
    upo.SessionReferenceNumber = TFakeKsef::SessionReferenceNumber;
    // Only the last character is wrong; a question mark would cut the path short and start a
    // query.
    upo.KsefNumber = "5265877635-20250826-0100001AF629-A?";
    EXPECT_THROW(FClient.GetSessionInvoiceUpo(upo), Velmocommons::Exception);
    EXPECT_THROW(FClient.CloseOnlineSession({"x"}), Velmocommons::Exception);
    // A session whose reply gave a malformed number sends no invoice.
    FFake.Script(OpenCall, {201, "{\"referenceNumber\":\"../../x\",\"validUntil\":\"\"}"});
    // The opening itself succeeds with such a number and an empty validity. The format is checked
    // when the number is about to enter a path.
    TInteractiveSession* session = Open();
    TInteractiveSessionInvoicesParams invoice;
    invoice.Session = session;
    invoice.Invoice = KsefTest::Fa3InvoiceXml(1);
    EXPECT_THROW(FClient.SendSessionInvoice(invoice), Velmocommons::Exception);
    // Only the certificates and the opening went out.
    EXPECT_EQ(FFake.Requests().size(), before + 2);
    EXPECT_TRUE(FFake.RequestsTo(SendCall).empty());
}

TEST_F(Ksef2SessionsTest, WithoutAuthorisationNoSessionCallIsSent)
{
    TInteractiveSessionOpenParams open;
    EXPECT_THROW(FClient.OpenOnlineSession(open), Velmocommons::Exception);
    // Belongs to no list and was not opened; it only gives the call something to point at.
    TInteractiveSession session;
    TInteractiveSessionInvoicesParams invoice;
    invoice.Session = &session;
    EXPECT_THROW(FClient.SendSessionInvoice(invoice), Velmocommons::Exception);
    EXPECT_THROW(FClient.CloseOnlineSession({TFakeKsef::SessionReferenceNumber}), Velmocommons::Exception);
    // Not even the certificates were fetched, so the check for an authorisation comes before the
    // first request.
    EXPECT_TRUE(FFake.Requests().empty());
}

TEST_F(Ksef2SessionsTest, ClosingAnUnknownSessionClosesItInKsefAndKeepsTheList)
{
    Authenticate();
    Open();
    // A well-formed number that is not in the client's list, such as that of a session opened
    // elsewhere. It is closed on the server, and the local list is left alone.
    EXPECT_TRUE(FClient.CloseOnlineSession({"20250625-SO-2C3E6C8000-B0A5D5A1F1-FF"}));
    EXPECT_EQ(FClient.InteractiveSessions.GetCount(), 1u);
    EXPECT_EQ(FFake.RequestsTo(CloseCall).size(), 1u);
}

TEST_F(Ksef2SessionsTest, ADueAccessTokenIsRefreshedOnceBeforeTheCall)
{
    Authenticate();
    // Equal to the present time, so no seconds are left and the token is due.
    FClient.AccessTokenValidUntil = FNow;
    int told = 0;
    // Set after Authenticate, so the count starts at the refresh.
    FClient.OnTokensChanged = [&](TKsef2Client&) { ++told; };
    Open();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(FClient.AccessToken, "access-2");
    // The request carries the new token at its first sending; the old one was not tried.
    EXPECT_EQ(FFake.RequestsTo(OpenCall).at(0).Header("Authorization"), "Bearer access-2");
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(Ksef2SessionsTest, ARefusedAccessTokenIsRefreshedAndTheCallRetriedOnce)
{
    Authenticate();
    int told = 0;
    FClient.OnTokensChanged = [&](TKsef2Client&) { ++told; };
    // The client still believes the token to be valid for long, so the check by time does not help
    // and the refusal is what starts the refresh.
    FFake.RevokeAccessToken();
    Open();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(FClient.AccessToken, "access-2");
    const auto opens = FFake.RequestsTo(OpenCall);
    // The first opening was refused with access-1, the second went out with access-2 after a
    // single refresh.
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0].Header("Authorization"), "Bearer access-1");
    EXPECT_EQ(opens[1].Header("Authorization"), "Bearer access-2");
    EXPECT_EQ(FFake.RequestsTo("POST /auth/token/refresh").size(), 1u);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(Ksef2SessionsTest, ARefusedRefreshTokenLosesTheAuthorisationWithTheRefusalsDetails)
{
    Authenticate();
    // Both tokens are refused, so the refresh after the first 401 fails as well.
    FFake.RevokeAccessToken();
    FFake.RevokeRefreshToken();
    TInteractiveSessionOpenParams params;
    try {
        FClient.OpenOnlineSession(params);
        ADD_FAILURE() << "a refused authorisation opened a session";
    } catch (const EKsef2AuthorisationLost& error) {
        // The message names the refresh and not the opening, since the refresh was the last
        // request to fail.
        EXPECT_EQ(error.what(), "Błąd HTTP 401 zwrócony przez " + FFake.BaseUrl() + "auth/token/refresh");
    }
    EXPECT_EQ(FClient.LastErrorStatusCode, 401);
    EXPECT_EQ(FClient.LastErrorUrl, FFake.BaseUrl() + "auth/token/refresh");
    // No second opening: without a new token there is nothing to retry with.
    EXPECT_EQ(FFake.RequestsTo(OpenCall).size(), 1u);
    EXPECT_EQ(FFake.RequestsTo("POST /auth/token/refresh").size(), 1u);
}

TEST_F(Ksef2SessionsTest, AFailingRandomGeneratorOpensNoSession)
{
    Authenticate();
    // A normal opening first shows that the setup works, so the later failure is due to the
    // generator.
    Open();
    {
        // The failure lasts as long as this object lives; the block ends it before the checks
        // below.
        const TFailingRandom failing;
        TInteractiveSessionOpenParams params;
        EXPECT_THROW(FClient.OpenOnlineSession(params), EKsef2CryptoFailure);
    }
    EXPECT_FALSE(FClient.LastCryptoError.empty());
    // Counts the opening from before the failure, so the second did not reach KSeF.
    EXPECT_EQ(FFake.RequestsTo(OpenCall).size(), 1u);
}

TEST_F(Ksef2SessionsTest, AServerOfAnUntrustedCaIsRefused)
{
    // Without this file the fake's own authority is not among the trusted ones, so its certificate
    // cannot be verified.
    FClient.Settings.TrustedCertificatesFile.clear();
    TAuthChallengeParams challenge;
    // The challenge needs no authorisation, which makes it the simplest call to try. The TLS
    // handshake fails before a request is sent, so this is a transport error and not an HTTP
    // status.
    EXPECT_THROW(FClient.AuthChallenge(challenge), Restclient::ETransportError);
    EXPECT_TRUE(FFake.Requests().empty());
}

TEST(Ksef2Cancel, ACallToASilentPortEndsOnTheCancelFlag)
{
    TestSupport::TSilentPort port;
    TKsef2Settings settings;
    settings.TestApiUrl = "https://127.0.0.1:" + std::to_string(port.Port()) + "/v2/";
    TKsef2Client client(settings);
    // The starting mode is 1, and the address set above belongs to mode 0.
    client.Mode = 0;
    Restclient::TCancelFlag cancel;
    // The client holds only a pointer, so the flag has to exist for as long as the call runs.
    client.CancelFlag = &cancel;
    std::thread canceller([&cancel] {
        // The delay gives the call time to start and wait, so the flag is raised while it is
        // blocked.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel.Cancel();
    });
    TAuthChallengeParams challenge;
    // Not fatal, so the join below is reached even when the check fails.
    EXPECT_THROW(client.AuthChallenge(challenge), Restclient::ECallAborted);
    // Must run before the end of the test: the thread uses the local flag, and destroying a thread
    // that was not joined ends the program.
    canceller.join();
}

} // namespace
