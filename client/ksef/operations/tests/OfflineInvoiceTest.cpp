// Making a saved invoice an offline invoice with the certificates the business server holds: the
// columns it stores, the certificate link's signature checked with the certificate's public key
// (RSA-PSS and P-256), the refusals before anything is stored, and the later sends of the kept
// bytes, plain and as a technical correction.
#include "KsefOperationsFixture.h"

#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/ksef/TestCrypto.h"

#include <gtest/gtest.h>
#include <jansson.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace KsefOperationsTest {
namespace {

using Ksef2operations::MakeKsef2OfflineInvoice;
using Ksef2operations::SendKsef2InvoiceOnline;

// The signature checked on OpenSSL alone: RSA-PSS (SHA-256, MGF1-SHA-256, salt 32) or ECDSA
// P-256 given as r‖s.
bool Verifies(const std::string& certificatePem, const std::string& text, std::string signature)
{
    // The BIO reads the string's own memory, so certificatePem has to outlive it; once the
    // certificate is parsed it can be freed. X509_get_pubkey hands back a reference of its own,
    // which is why key and certificate are both freed at the end.
    BIO* bio = BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size()));
    X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    EVP_PKEY* key = X509_get_pubkey(certificate);
    // The certificate's key picks the scheme; a key that is not RSA is taken to be P-256.
    const bool rsa = EVP_PKEY_get_base_id(key) == EVP_PKEY_RSA;
    if (!rsa) {
        // P-256 gives r and s of 32 bytes each, 64 in all, while OpenSSL verifies an ECDSA
        // signature in DER form. The fixed-width pair is therefore rebuilt as DER first.
        EXPECT_EQ(signature.size(), 64u);
        ECDSA_SIG* pair = ECDSA_SIG_new();
        const auto* bytes = reinterpret_cast<const unsigned char*>(signature.data());
        // set0 passes ownership of both numbers to pair, so freeing pair frees them too.
        ECDSA_SIG_set0(pair, BN_bin2bn(bytes, 32, nullptr), BN_bin2bn(bytes + 32, 32, nullptr));
        // A null der makes i2d_ECDSA_SIG allocate the buffer itself, which OPENSSL_free then
        // returns. The DER bytes replace the by-value parameter, so the caller's signature stays
        // as it was.
        unsigned char* der = nullptr;
        const int size = i2d_ECDSA_SIG(pair, &der);
        signature.assign(reinterpret_cast<char*>(der), static_cast<std::size_t>(size));
        OPENSSL_free(der);
        ECDSA_SIG_free(pair);
    }
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Owned by context and released with it; freeing it separately would be a double free.
    EVP_PKEY_CTX* keyContext = nullptr;
    bool verified = EVP_DigestVerifyInit(context, &keyContext, EVP_sha256(), nullptr, key) == 1;
    if (rsa) {
        // OpenSSL uses PKCS#1 v1.5 padding for a plain RSA key unless told otherwise, so PSS must
        // be set after the init and before the verification.
        verified = verified && EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PSS_PADDING) == 1 &&
                   EVP_PKEY_CTX_set_rsa_mgf1_md(keyContext, EVP_sha256()) == 1 &&
                   EVP_PKEY_CTX_set_rsa_pss_saltlen(keyContext, 32) == 1;
    }
    // EVP_DigestVerify returns 1 for a match, 0 for a mismatch and may be negative on an error;
    // comparing with 1 makes the last two a failure alike.
    verified =
        verified &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    X509_free(certificate);
    return verified;
}

// A top-level member of a JSON body as text: a string as it is, a boolean as "true" or "false". A
// missing member, null, another type or a body that does not parse all give "", so a test
// expecting "" cannot tell these apart.
std::string BodyMember(const std::string& body, const char* name)
{
    json_t* root = json_loadb(body.data(), body.size(), 0, nullptr);
    const json_t* member = json_object_get(root, name);
    // The member is borrowed from root, so its text is copied before root is released.
    const std::string text = json_is_string(member)  ? json_string_value(member)
                             : json_is_true(member)  ? "true"
                             : json_is_false(member) ? "false"
                                                     : "";
    json_decref(root);
    return text;
}

// Gives each test one saved invoice to work on; tests that loop over cases put a new one in
// document for each case, as a finished case leaves its invoice changed.
class OfflineInvoice : public KsefOperationsFixture
{
protected:
    void SetUp() override
    {
        KsefOperationsFixture::SetUp();
        // A fatal assertion in the base SetUp merely returns from that function, so without this
        // check the invoice would be saved on a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        document = SavedInvoice();
    }

    Gxdataspace::TRegularInvoice& Invoice() { return *document; }

    // Queues one answer for each window of a successful run, then runs the operation. The answers
    // are appended, so those an earlier run left unused are taken first; a run that stops early
    // leaves its later answers in the queues.
    bool MakeOffline(int mode, int contextType = 0, const std::string& password = KeyPassword,
                     bool confirmed = true)
    {
        prompts.previewAnswers.push_back(true);
        // The NIP is entered with a space on both sides, while the stored context and the link are
        // expected to hold it bare.
        prompts.offlines.push_back({mode, contextType, " " + std::string(SellerNip) + " "});
        prompts.offlineAnswers.push_back(confirmed);
        prompts.passwords.push_back(password);
        return MakeKsef2OfflineInvoice(context, Invoice());
    }

    std::unique_ptr<Gxdataspace::TRegularInvoice> document;
};

// Two runs cover both key types: mode 1 is checked with the RSA certificate, mode 2 with the
// elliptic-curve one. Each also has its own host, context name and serial number.
TEST_F(OfflineInvoice, StoresTheOfflineColumnsWithASignatureTheCertificateVerifies)
{
    // mode and contextType are the numbers of the choice window; the columns hold them one higher.
    // Mode 1 is stored as 2 and mode 2 as 3, and context type 0 becomes 1.
    struct TCase
    {
        int mode;
        int contextType;
        std::string serial;
        std::string host;
        std::string contextName;
        std::uint32_t storedMode;
    };
    const TCase cases[] = {
        {1, 0, "1A2B3C", "qr-demo.ksef.mf.gov.pl", "Nip", 2},
        {2, 1, "0F00", "qr.ksef.mf.gov.pl", "NipVatUe", 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.serial);
        document = SavedInvoice();
        store.updates.clear();
        ASSERT_TRUE(MakeOffline(c.mode, c.contextType)) << ::testing::PrintToString(prompts.shown);
        EXPECT_EQ(prompts.shown.back(), "Notify: An offline KSeF invoice has been successfully created.");
        // Exactly one update with exactly the offline columns: a second save, or a column more or
        // less, fails here.
        EXPECT_EQ(store.updates, std::vector<std::vector<std::uint32_t>>{Ksef2operations::OfflineColumns()});

        const auto stored = Stored(Invoice().GetId());
        const auto& data = *stored;
        // The column holds the XML in Base64, and the hash is taken over the decoded bytes, not
        // over the Base64 text.
        const std::string xml =
            Velmocommons::StrConv_Base64Decode(data.InvoiceData<"ksef_offline_content">().GetValue());
        EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
        const std::string hash = KsefTest::Sha256Base64(xml);
        EXPECT_EQ(data.InvoiceData<"ksef_status">().GetValue(), 2u);
        EXPECT_TRUE(data.InvoiceData<"ksef_offline">().GetValue());
        EXPECT_EQ(data.InvoiceData<"ksef_mode">().GetValue(), c.storedMode);
        EXPECT_EQ(data.InvoiceData<"ksef_context_type">().GetValue(),
                  static_cast<std::uint32_t>(c.contextType + 1));
        EXPECT_EQ(data.InvoiceData<"ksef_context_id">().GetValue(), SellerNip);
        EXPECT_EQ(data.InvoiceData<"ksef_seller_nip">().GetValue(), "5265877635");
        EXPECT_EQ(data.InvoiceData<"ksef_cert2_serial_no">().GetValue(), c.serial);
        // At the issue both hashes are equal. They part later, when a technical correction gives
        // the invoice a new hash and the original one stays.
        EXPECT_EQ(data.InvoiceData<"ksef_offline_original_hash">().GetValue(), hash);
        EXPECT_EQ(data.InvoiceData<"ksef_invoice_hash">().GetValue(), hash);
        EXPECT_DOUBLE_EQ(data.InvoiceData<"ksef_status_creation_time">().GetValue(), now);
        EXPECT_DOUBLE_EQ(data.InvoiceData<"ksef_date_of_issue">().GetValue(), issued);

        // The text that is signed starts at the host: it has neither the scheme in front nor the
        // signature at its end. Its hash is in the URL form of Base64, whereas the hash column
        // keeps the ordinary form.
        const std::string link = c.host + "/certificate/" + c.contextName + "/" + SellerNip + "/5265877635/" +
                                 c.serial + "/" + Velmocommons::ToBase64Url(hash);
        const std::string signature = data.InvoiceData<"ksef_offline_link2_sign">().GetValue();
        // The signature column is ordinary Base64 as well and is decoded before the check; the
        // finished link below carries the same signature in the URL form.
        EXPECT_TRUE(Verifies(c.mode == 1 ? offlineRsaPem : offlineEcPem, link,
                             Velmocommons::StrConv_Base64Decode(signature)));
        EXPECT_EQ(stored->GetKsefCertificateQrLink(),
                  "https://" + link + "/" + Velmocommons::ToBase64Url(signature));
    }
}

// An invoice the FA(3) schema refuses (an exempt sale with no legal basis) is not issued offline:
// the breach is shown and nothing else is asked or stored.
TEST_F(OfflineInvoice, AnInvoiceTheSchemaRefusesIsNotIssuedOffline)
{
    GxdataspaceTest::AddRow(*Invoice().GetRecords(), {10000, -1.0, 1.0});
    Invoice().InvoiceData<"exempted">().SetValue(true);
    Invoice().InvoiceData<"exemption_title">().SetValue(2u);
    // A lone space has to count as no description, otherwise the document would have a legal basis
    // and pass.
    Invoice().InvoiceData<"exemption_title_description">().SetValue(" ");

    EXPECT_FALSE(MakeOffline(1));

    // MakeOffline queued a Yes, a choice and a password, so the single window shows that the
    // refusal came before any of them was asked for.
    ASSERT_EQ(prompts.Kinds(), std::vector<std::string>{"Refused"})
        << ::testing::PrintToString(prompts.shown);
    EXPECT_NE(prompts.shown[0].find("\"Zaawansowane...\""), std::string::npos) << prompts.shown[0];
    EXPECT_TRUE(store.updates.empty());
    EXPECT_EQ(Stored(Invoice().GetId())->InvoiceData<"ksef_status">().GetValue(), 0u);
}

// The offline issue cannot be undone: it is asked, in the environment chosen, before the key's
// password, and No stops it with nothing stored.
TEST_F(OfflineInvoice, TheIssueIsAskedInItsEnvironmentAndNoStopsIt)
{
    // shown lists the expected windows in order; its third entry names the environment and also
    // labels the case.
    struct TCase
    {
        int mode;
        bool confirmed;
        std::vector<std::string> shown;
    };
    const TCase cases[] = {
        {1, false, {"Preview: offline", "Offline", "OfflinePrompt: demo"}},
        {2, false, {"Preview: offline", "Offline", "OfflinePrompt: production"}},
        {1, true, {"Preview: offline", "Offline", "OfflinePrompt: demo", "Password", "Notify"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.shown[2] + (c.confirmed ? " Yes" : " No"));
        // A case answered No leaves its password queued. The last case takes that older one, which
        // does no harm because they are all KeyPassword.
        document = SavedInvoice();
        prompts.shown.clear();
        store.updates.clear();

        EXPECT_EQ(MakeOffline(c.mode, 0, KeyPassword, c.confirmed), c.confirmed);

        // The success message is cut to its kind, as its wording is checked in the test of the
        // stored columns.
        std::vector<std::string> shown = prompts.shown;
        if (!shown.empty() && shown.back().starts_with("Notify:"))
            shown.back() = "Notify";
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(store.updates.empty(), !c.confirmed);
        EXPECT_EQ(Stored(Invoice().GetId())->InvoiceData<"ksef_status">().GetValue(), c.confirmed ? 2u : 0u);
    }
}

TEST_F(OfflineInvoice, AWrongPasswordStopsWithNothingStored)
{
    EXPECT_FALSE(MakeOffline(1, 0, "złe hasło"));

    ASSERT_FALSE(prompts.shown.empty());
    // The entry joins the message with details after a bar, so just its beginning is compared.
    EXPECT_TRUE(prompts.shown.back().starts_with(
        "CryptoError: Unable to load a private key obtained from the local server."))
        << prompts.shown.back();
    EXPECT_TRUE(store.updates.empty());
    EXPECT_EQ(Stored(Invoice().GetId())->InvoiceData<"ksef_status">().GetValue(), 0u);
    // The invoice in memory must stay at status 0 too, not just the stored one.
    EXPECT_EQ(Invoice().InvoiceData<"ksef_status">().GetValue(), 0u);
}

TEST_F(OfflineInvoice, ALaterSendTransmitsTheKeptBytesInOfflineMode)
{
    ASSERT_TRUE(MakeOffline(1));
    const std::string kept = Invoice().InvoiceData<"ksef_offline_content">().GetValue();
    Authenticate();
    // No preview answer is queued, so a preview would be answered No and stop the send: the kept
    // document goes out without one.
    prompts.sendAnswers = {true};

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), false)) << ::testing::PrintToString(prompts.shown);

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"SendPrompt", "Confirm"}));
    ASSERT_EQ(fake.Invoices().size(), 1u);
    // The received document is encoded again and compared with the column, which proves the bytes
    // unchanged, down to line ends.
    EXPECT_EQ(KsefTest::Base64(fake.Invoices()[0].Plain), kept);
    EXPECT_EQ(BodyMember(fake.Invoices()[0].Body, "offlineMode"), "true");
    EXPECT_EQ(BodyMember(fake.Invoices()[0].Body, "hashOfCorrectedInvoice"), "");
    const auto stored = Stored(Invoice().GetId());
    // The send moves the status from 2, offline, to 1, and the two hashes still agree because the
    // document is the same.
    EXPECT_EQ(stored->InvoiceData<"ksef_status">().GetValue(), 1u);
    EXPECT_EQ(stored->InvoiceData<"ksef_invoice_hash">().GetValue(),
              stored->InvoiceData<"ksef_offline_original_hash">().GetValue());
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
}

// After the correction the invoice holds two documents' traces: the offline content and original
// hash of the first, and the invoice hash of the one just sent.
TEST_F(OfflineInvoice, ATechnicalCorrectionSendsTheCorrectedHashAndKeepsTheOfflineContent)
{
    ASSERT_TRUE(MakeOffline(1));
    const std::string kept = Invoice().InvoiceData<"ksef_offline_content">().GetValue();
    const std::string original = Invoice().InvoiceData<"ksef_offline_original_hash">().GetValue();
    // Rejected by KSeF, then corrected: the document changes and is generated anew.
    Invoice().SetKsefStatus(Protocol::TKsefStatus::Rejected);
    // Any change in the generated XML gives another hash; without one, the corrected document
    // could equal the kept one and the comparison below would fail.
    Invoice().Header<"place_of_issue">().SetValue("Kraków");
    Authenticate();
    // Unlike the plain later send, this one needs a preview answer, because the document is
    // generated again.
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), true)) << ::testing::PrintToString(prompts.shown);

    ASSERT_EQ(fake.Invoices().size(), 1u);
    const std::string sent = fake.Invoices()[0].Plain;
    EXPECT_NE(KsefTest::Base64(sent), kept);
    EXPECT_EQ(BodyMember(fake.Invoices()[0].Body, "offlineMode"), "true");
    EXPECT_EQ(BodyMember(fake.Invoices()[0].Body, "hashOfCorrectedInvoice"), original);
    const auto stored = Stored(Invoice().GetId());
    EXPECT_EQ(stored->InvoiceData<"ksef_offline_content">().GetValue(), kept);
    EXPECT_EQ(stored->InvoiceData<"ksef_invoice_hash">().GetValue(), KsefTest::Sha256Base64(sent));
}

// A configuration whose texts are only blanks.
class TBlankConfig : public Ksef2operations::TKsefServerConfigSource
{
public:
    // Loading itself succeeds, so the refusal has to come from the contents. The blanks are not
    // empty strings: a bare check for emptiness would take the certificate and key as present.
    bool Load(Ksef2operations::TServerSideKsefConfig& config) override
    {
        config.mode = 2;
        config.demoofflinecert = "  ";
        config.demoofflinekey = "\r\n\t";
        return true;
    }
};

TEST_F(OfflineInvoice, AConfigurationOfBlanksIsIncomplete)
{
    TBlankConfig blank;
    // The fixture's context with blank in place of its configuration source; the initialisers go
    // by position and must follow the order of the struct's members.
    Ksef2operations::TKsefOperationContext blanks{
        context.Client, context.ResetClient, prompts, runner, store, documents, blank, settings, {}, {}, {}};
    prompts.previewAnswers = {true};
    prompts.offlines = {{1, 0, SellerNip}};

    EXPECT_FALSE(MakeKsef2OfflineInvoice(blanks, Invoice()));

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Preview", "Offline", "Error"}));
    EXPECT_TRUE(store.updates.empty());
}

class OfflineInvoiceIncompleteConfig : public OfflineInvoice, public ::testing::WithParamInterface<bool>
{
protected:
    // The demo offline pair without its certificate or without its key.
    void AdjustServices(Gxserver::TGxServiceSettings& services) override
    {
        (GetParam() ? services.KsefDemoOfflineCerFilePath : services.KsefDemoOfflineKeyFilePath).clear();
    }
};

// The parameter true clears the certificate's path and false the key's, so each half is missing
// once. A Yes and a password are queued, yet neither question may appear.
TEST_P(OfflineInvoiceIncompleteConfig, StopsBeforeThePassword)
{
    EXPECT_FALSE(MakeOffline(1));

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Preview", "Offline", "Error"}));
    EXPECT_TRUE(prompts.shown.back().starts_with(
        "Error: The KSeF access configuration on the local server is incomplete"));
    EXPECT_TRUE(store.updates.empty());
}

INSTANTIATE_TEST_SUITE_P(Pairs, OfflineInvoiceIncompleteConfig, ::testing::Bool());

TEST(OfflineInvoiceLink, TheOfficialSampleGivesItsPublishedLinkOnTheTestHost)
{
    // Needs no fixture: the link is computed from these fields alone. The mode is Production, so
    // the host comes from the production endpoint, which is pointed at the test host below.
    Gxdataspace::TKsefLinkData data;
    data.mode = Protocol::TKsefMode::Production;
    data.status = Protocol::TKsefStatus::Offline;
    data.sellerNip = "5265877635";
    data.dateOfIssue = *Velmocommons::TryEncodeDate(2025, 10, 31);
    // The bytes as they are: hashed unchanged, never re-serialised.
    data.offlineOriginalHash = Ksef2client::Sha256Base64(KsefTest::TFakeKsef::SampleInvoice());
    Gxdataspace::TKsefQrEndpoints testHost;
    testHost.production = "https://qr-test.ksef.mf.gov.pl";

    // The date is written day first, so 2025-10-31 becomes 31-10-2025. The 32 hash bytes make 44
    // Base64 characters with padding; the link carries the 43 without it.
    EXPECT_EQ(Gxdataspace::GetKsefOfflineQrLink(data, testHost),
              "https://qr-test.ksef.mf.gov.pl/invoice/5265877635/31-10-2025/"
              "OmE5U9cjvIU6pc3yL3bxV0D96hteDTCwMdB0gaJ5KhM");
}

} // namespace
} // namespace KsefOperationsTest
