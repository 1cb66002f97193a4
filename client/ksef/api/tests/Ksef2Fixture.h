#pragma once

#include "FailingRandom.h"

#include "client/ksef/api/Ksef2Client.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/FakeKsef.h"
#include "testsupport/ksef/TestCa.h"

#include <gtest/gtest.h>

#include <mutex>

// A client in the test environment pointed at a fake KSeF, with the Polish texts, a clock the test
// sets and a sleeper that only records its pauses.
class TKsef2Fixture : public ::testing::Test
{
protected:
    TKsef2Fixture()
    {
        static std::once_flag loaded;
        std::call_once(loaded, [] {
            Velmocommons::InitGUITransl();
            EXPECT_TRUE(Velmocommons::GTL_LoadShellRes(10002)) << Velmocommons::GTL_LastLoadError();
        });
        FClient.Settings.TestApiUrl = FFake.BaseUrl();
        FClient.Settings.TrustedCertificatesFile = FFake.TrustedCertificatesFile();
        FClient.Mode = static_cast<int>(Ksef2client::TKsef2Mode::Test);
        FClient.Timing.NowUtc = [this] { return FNow; };
        FClient.Timing.Sleep = [this](int milliseconds) { FPauses.push_back(milliseconds); };
        FFolder = TestSupport::FreshTestFolder("ksef2client");
    }

    // The certificate and key of a fresh authentication certificate as files (the key encrypted
    // with the password when one is given) and as the local server's Base64 of them.
    Ksef2client::TCreateNewAuthParams Credentials(KsefTest::TKeyKind kind, const std::string& password = {})
    {
        const KsefTest::TIssued issued = KsefTest::SharedTestCa().IssueClient(kind, "Jan Kowalski", ++FSerial);
        Ksef2client::TCreateNewAuthParams params;
        params.CertificateFile = (FFolder / ("cert" + std::to_string(FSerial) + ".pem")).string();
        params.PrivateKeyFile = (FFolder / ("key" + std::to_string(FSerial) + ".pem")).string();
        TestSupport::WriteFile(params.CertificateFile, issued.CertificatePem());
        TestSupport::WriteFile(params.PrivateKeyFile, issued.KeyPem(password));
        params.NipIdentifier = "5265877635";
        FPassword = password;
        FClient.OnPrivateKeyPasswordRequest = [this](Ksef2client::TKsef2Client&, std::string& given, bool&) {
            ++FPasswordRequests;
            given = FPassword;
        };
        return params;
    }

    void Authenticate()
    {
        ASSERT_TRUE(FClient.CreateNewAuth(Credentials(KsefTest::TKeyKind::EcP256)));
    }

    std::vector<std::string> Complaints() const { return FFake.Complaints(); }

    KsefTest::TFakeKsef FFake;
    Ksef2client::TKsef2Client FClient;
    // 2025-06-25 10:00 UTC.
    Velmocommons::TDateTime FNow = 45833.0 + 10.0 / 24;
    std::vector<int> FPauses;
    std::filesystem::path FFolder;
    std::string FPassword;
    int FPasswordRequests = 0;
    long FSerial = 1000;
};
