/*
 * Checks that private keys and certificates load from the formats users may hold, and that a key
 * can be matched to its certificate. A test CA issues a fresh pair, helpers pack the key as PEM,
 * DER, PKCS#12 or PVK, and the loaders must give back a key that fits the certificate. The loaders
 * take key bytes and password by reference and empty them, on failure too, so the tests work on
 * copies. A second group counts how often the user is asked for a password.
 */
#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/api/SigningCredentials.h"
#include "testsupport/ksef/TestCa.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>

using namespace Ksef2client;
using KsefTest::TIssued;
using KsefTest::TKeyKind;

namespace {

// Packs key and certificate into one archive in memory. The zeros leave the algorithms and
// iteration counts to OpenSSL's defaults.
std::string Pkcs12(const TIssued& issued, const std::string& password)
{
    PKCS12* archive = PKCS12_create(password.c_str(), "auth", issued.Key.get(), issued.Certificate.get(), nullptr, 0, 0,
                                    0, 0, 0);
    BIO* bio = BIO_new(BIO_s_mem());
    i2d_PKCS12_bio(bio, archive);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer leads into the BIO's own buffer, so the bytes must be copied before
    // BIO_free.
    std::string bytes(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    PKCS12_free(archive);
    return bytes;
}

// Password callback in the form OpenSSL expects: it fills the buffer and returns the length,
// without a closing zero. A password longer than the buffer is cut to its size.
int GivePassword(char* buffer, int size, int, void* user)
{
    const auto* password = static_cast<const std::string*>(user);
    const int length = std::min(size, static_cast<int>(password->size()));
    std::copy_n(password->data(), length, buffer);
    return length;
}

std::string Pvk(const TIssued& issued, std::string password)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // Encrypted PVK uses RC4, which OpenSSL 3 keeps among its legacy algorithms, so this object
    // must stay alive during the write below.
    const TLegacyAlgorithms rc4;
    // Level 0 writes the key unencrypted, level 2 with strong encryption; the password reaches
    // OpenSSL through the callback's user pointer.
    i2b_PVK_bio(bio, issued.Key.get(), password.empty() ? 0 : 2, GivePassword, &password);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string bytes(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return bytes;
}

struct TKeyCase
{
    const char* Name;
    TKeyKind Kind;
    // 0 PKCS#8 PEM, 1 PKCS#8 DER, 2 PKCS#12, 3 PVK.
    int Format;
    // Empty means an unencrypted key for PEM and PVK; DER ignores it.
    std::string Password;
};

class PrivateKeyFormatsTest : public ::testing::TestWithParam<TKeyCase>
{
};

TEST_P(PrivateKeyFormatsTest, LoadTheKeyOfTheCertificateAndWipeTheInput)
{
    const TKeyCase& testCase = GetParam();
    const TIssued issued = KsefTest::SharedTestCa().IssueClient(testCase.Kind, "Jan Kowalski", 7);
    std::string bytes;
    switch (testCase.Format) {
    case 0:
        bytes = issued.KeyPem(testCase.Password);
        break;
    case 1:
        bytes = issued.KeyDer();
        break;
    case 2:
        bytes = Pkcs12(issued, testCase.Password);
        break;
    default:
        bytes = Pvk(issued, testCase.Password);
    }
    // The case is const and the loader empties its argument, hence the copy.
    std::string password = testCase.Password;
    const TPrivateKey key = LoadPrivateKey(bytes, password);
    ASSERT_TRUE(key);
    // Proves that the right key came back, not merely that something was parsed.
    EXPECT_TRUE(KeyMatchesCertificate(issued.Certificate.get(), key.get()));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(password.empty());
}

// One password holds a space and a non-ASCII letter, so its bytes must pass through unchanged. The
// PVK cases are RSA only, because that format has no place for an EC key.
INSTANTIATE_TEST_SUITE_P(Cases, PrivateKeyFormatsTest,
                         ::testing::Values(TKeyCase{"RsaPem", TKeyKind::Rsa2048, 0, ""},
                                           TKeyCase{"EcPem", TKeyKind::EcP256, 0, ""},
                                           TKeyCase{"EcEncryptedPem", TKeyKind::EcP256, 0, "tajne hasło"},
                                           TKeyCase{"RsaEncryptedPem", TKeyKind::Rsa2048, 0, "s3cret"},
                                           TKeyCase{"EcDer", TKeyKind::EcP256, 1, ""},
                                           TKeyCase{"RsaPkcs12", TKeyKind::Rsa2048, 2, "p12"},
                                           TKeyCase{"EcPkcs12", TKeyKind::EcP256, 2, "p12"},
                                           TKeyCase{"RsaPvk", TKeyKind::Rsa2048, 3, "pvk"},
                                           TKeyCase{"RsaPlainPvk", TKeyKind::Rsa2048, 3, ""}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST(PrivateKey, AWrongPasswordOrNoKeyRaises)
{
    const TIssued issued = KsefTest::SharedTestCa().IssueClient(TKeyKind::EcP256, "Jan Kowalski", 8);
    // Taken by value, because the elements of the list are const and the loader needs a string it
    // can change. The last entry is no key in any format, and the password must be emptied even
    // then.
    for (std::string bytes : {issued.KeyPem("right"), Pkcs12(issued, "right"), std::string("no key at all")}) {
        std::string password = "wrong";
        EXPECT_THROW(LoadPrivateKey(bytes, password), ECryptoStepFailed);
        EXPECT_TRUE(password.empty());
    }
}

struct TAskedKeyCase
{
    const char* Name;
    // 0 PKCS#8 PEM, 1 PKCS#8 DER, 2 PKCS#12.
    int Format;
    std::string Password;
    // What the user types when asked.
    std::string Typed;
    // 0 for an unencrypted key and 1 for an encrypted one, also when the typed password is wrong:
    // there is no second attempt.
    int ExpectedPrompts;
    bool Loads;
};

class PrivateKeyPasswordPromptTest : public ::testing::TestWithParam<TAskedKeyCase>
{
};

TEST_P(PrivateKeyPasswordPromptTest, AsksOnlyForAnEncryptedKey)
{
    const TAskedKeyCase& testCase = GetParam();
    const TIssued issued = KsefTest::SharedTestCa().IssueClient(TKeyKind::EcP256, "Jan Kowalski", 12);
    std::string bytes = testCase.Format == 0   ? issued.KeyPem(testCase.Password)
                        : testCase.Format == 1 ? issued.KeyDer()
                                               : Pkcs12(issued, testCase.Password);
    int prompts = 0;
    // Stands in for the dialog: it counts the call, hands back the typed text through the
    // reference and returns true for "answered".
    const TKeyPasswordRequest answer = [&](std::string& password) {
        ++prompts;
        password = testCase.Typed;
        return true;
    };
    if (testCase.Loads) {
        const TPrivateKey key = LoadPrivateKeyAskingPassword(bytes, answer);
        ASSERT_TRUE(key);
        EXPECT_TRUE(KeyMatchesCertificate(issued.Certificate.get(), key.get()));
    } else {
        EXPECT_THROW(LoadPrivateKeyAskingPassword(bytes, answer), ECryptoStepFailed);
    }
    // Both checks run after the failing cases too, so the key bytes must be gone even when the
    // load raised.
    EXPECT_EQ(prompts, testCase.ExpectedPrompts);
    EXPECT_TRUE(bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivateKeyPasswordPromptTest,
                         ::testing::Values(TAskedKeyCase{"PlainPem", 0, "", "", 0, true},
                                           TAskedKeyCase{"PlainDer", 1, "", "", 0, true},
                                           TAskedKeyCase{"EncryptedPemRightPassword", 0, "tajne", "tajne", 1, true},
                                           TAskedKeyCase{"EncryptedPemWrongPassword", 0, "tajne", "inne", 1, false},
                                           TAskedKeyCase{"Pkcs12RightPassword", 2, "p12", "p12", 1, true},
                                           TAskedKeyCase{"Pkcs12WrongPassword", 2, "p12", "inne", 1, false}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST(PrivateKey, ACancelledPasswordLoadsNoKey)
{
    const TIssued issued = KsefTest::SharedTestCa().IssueClient(TKeyKind::EcP256, "Jan Kowalski", 13);
    std::string bytes = issued.KeyPem("tajne");
    // Returning false means the user cancelled. That gives an empty key without an exception,
    // unlike a wrong password, and the bytes are still wiped.
    EXPECT_FALSE(LoadPrivateKeyAskingPassword(bytes, [](std::string&) { return false; }));
    EXPECT_TRUE(bytes.empty());
}

TEST(PrivateKey, AnotherCertificatesKeyDoesNotMatch)
{
    const TIssued first = KsefTest::SharedTestCa().IssueClient(TKeyKind::EcP256, "Jan Kowalski", 9);
    // The same kind of key as the first, so the mismatch must be found in the key values and not
    // in the key type.
    const TIssued second = KsefTest::SharedTestCa().IssueClient(TKeyKind::EcP256, "Anna Nowak", 10);
    EXPECT_FALSE(KeyMatchesCertificate(first.Certificate.get(), second.Key.get()));
}

TEST(Certificate, PemAndDerAreToldApartAndOtherBytesRaise)
{
    const TIssued issued = KsefTest::SharedTestCa().IssueClient(TKeyKind::EcP256, "Jan Kowalski", 11);
    // Both encodings of one certificate must load to an equal object; X509_cmp returns 0 for
    // equal.
    for (const std::string& bytes : {issued.CertificatePem(), issued.CertificateDer()}) {
        const TCertificate certificate = LoadCertificate(bytes);
        ASSERT_TRUE(certificate);
        EXPECT_EQ(X509_cmp(certificate.get(), issued.Certificate.get()), 0);
    }
    // A correct PEM frame is not enough: its content must parse as a certificate as well.
    EXPECT_THROW(LoadCertificate("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"), ECryptoStepFailed);
    EXPECT_THROW(LoadCertificate(""), ECryptoStepFailed);
}

} // namespace
