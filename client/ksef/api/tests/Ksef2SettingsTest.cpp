/*
 * Checks how settings come from an ini file and what the client does with an address that is not
 * https. The first test writes an ini, loads it and compares the result with the file's values and
 * with a default-constructed TKsef2Settings. The second uses no file: it changes one address in
 * memory and expects the call itself to raise.
 */
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Settings.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

using namespace Ksef2client;

namespace {

TEST(Ksef2Settings, AreReadFromTheClientsIniAndKeepTheirDefaultsOtherwise)
{
    const auto folder = TestSupport::FreshTestFolder("ksef2settings");
    // TestApiUrl is present but empty and ProductionApiUrl is absent; both must end up as the
    // default, so an empty entry counts as not set.
    TestSupport::WriteFile(folder / "kvclient.ini", "[KSEF2API]\r\nDemoApiUrl=https://demo.example/v2/\r\n"
                                                    "TrustedCertificatesFile=/etc/kv/ksef.pem\r\nTestApiUrl=\r\n"
                                                    "DemoQrUrl=https://qr.demo.example\r\n");
    const TKsef2Settings read = LoadKsef2Settings(folder / "kvclient.ini");
    const TKsef2Settings defaults;
    EXPECT_EQ(read.DemoApiUrl, "https://demo.example/v2/");
    EXPECT_EQ(read.TrustedCertificatesFile, "/etc/kv/ksef.pem");
    EXPECT_EQ(read.TestApiUrl, defaults.TestApiUrl);
    EXPECT_EQ(read.ProductionApiUrl, defaults.ProductionApiUrl);
    EXPECT_EQ(read.DemoQrUrl, "https://qr.demo.example");
    EXPECT_EQ(read.TestQrUrl, "https://qr-test.ksef.mf.gov.pl");
    EXPECT_EQ(read.ProductionQrUrl, "https://qr.ksef.mf.gov.pl");

    // A file that does not exist must not raise; it yields the defaults.
    const TKsef2Settings missing = LoadKsef2Settings(folder / "absent.ini");
    EXPECT_EQ(missing.DemoApiUrl, defaults.DemoApiUrl);
    EXPECT_TRUE(missing.TrustedCertificatesFile.empty());
    for (const std::string& url : {defaults.TestApiUrl, defaults.DemoApiUrl, defaults.ProductionApiUrl}) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_TRUE(url.ends_with("/v2/")) << url;
    }
}

TEST(Ksef2Settings, AnAddressInTheClearIsRefusedBeforeAnythingIsSent)
{
    TKsef2Settings settings;
    // Only the demo address is changed, yet the error must quote it, so a client built from these
    // settings calls the demo address unless told otherwise.
    settings.DemoApiUrl = "http://127.0.0.1:9/v2/";
    TKsef2Client client(settings);
    TAuthChallengeParams challenge;
    try {
        client.AuthChallenge(challenge);
        ADD_FAILURE() << "a request went out in the clear";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), "The KSeF API address is no https:// address: http://127.0.0.1:9/v2/");
    }
}

} // namespace
