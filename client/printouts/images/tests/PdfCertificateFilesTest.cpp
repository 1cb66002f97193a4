// The signing certificate's copies under a real folder: the 100 KiB limit when it is taken into the
// settings, the managed file itself, a missing file, the file written back from the settings, the
// users kept apart, and the session's remembered password forgotten at every change.

#include "client/printouts/images/PdfCertificateFiles.h"

#include "client/commons/email/RememberedSecrets.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace PdfCertificateFilesTest {

using namespace Docoutput;

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class PdfCertificateFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        Base = std::filesystem::temp_directory_path() /
               ("kv-cert-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Base);
        std::filesystem::create_directories(Base / "chosen");
        Connection.user = Clientcommons::TSessionUser{7, "anna", "Anna Żak"};
        Clientcommons::RememberedSecrets().RememberCertificate("/stary/pdf.cert", "hasło");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(Base);
        Clientcommons::RememberedSecrets().ForgetAll();
    }

    std::string Chosen(std::size_t size)
    {
        const std::filesystem::path path = Base / "chosen" / "podpis firmy.p12";
        std::ofstream(path, std::ios::binary) << std::string(size, 'c');
        return path.string();
    }
    static bool PasswordRemembered()
    {
        return Clientcommons::RememberedSecrets().CertificatePassword("/stary/pdf.cert").has_value();
    }
    std::filesystem::path Managed(const char* login) const { return Base / "Cert" / "User" / login / "pdf.cert"; }

    std::filesystem::path Base;
    ClientTest::TRecordingServerConnection Connection;
    Companysettings::TMySettings Settings;
};

TEST_F(PdfCertificateFiles, UpToOneHundredKibibytesAreTakenOneByteMoreClearsTheCertificate)
{
    struct TCase
    {
        std::size_t size;
        bool taken;
    };
    for (const TCase c : {TCase{MaxPdfCertificateBytes, true}, TCase{MaxPdfCertificateBytes + 1, false}}) {
        std::filesystem::create_directories(Managed("anna").parent_path());
        std::ofstream(Managed("anna"), std::ios::binary) << "poprzedni";
        Settings.CertificateFile = Chosen(c.size);
        Settings.CertificateContent = "cG9wcnplZG5p";
        StorePdfCertificate(Connection, Settings, false, Base);
        EXPECT_FALSE(PasswordRemembered()) << c.size;
        if (c.taken) {
            EXPECT_EQ(Settings.CertificateFile, Managed("anna").string());
            EXPECT_EQ(Velmocommons::StrConv_Base64Decode(Settings.CertificateContent), std::string(c.size, 'c'));
            EXPECT_EQ(Contents(Managed("anna")), std::string(c.size, 'c'));
            EXPECT_EQ(std::filesystem::status(Managed("anna")).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            EXPECT_EQ(std::filesystem::status(Managed("anna").parent_path()).permissions() &
                          std::filesystem::perms::all,
                      std::filesystem::perms::owner_all);
        } else {
            EXPECT_EQ(Settings.CertificateFile, "");
            EXPECT_EQ(Settings.CertificateContent, "");
            EXPECT_FALSE(std::filesystem::exists(Managed("anna"))) << "the managed copy is deleted";
        }
        Clientcommons::RememberedSecrets().RememberCertificate("/stary/pdf.cert", "hasło");
    }
}

TEST_F(PdfCertificateFiles, TheManagedFileItselfChangesNothingAndAMissingOneClears)
{
    Settings.CertificateFile = Chosen(10);
    StorePdfCertificate(Connection, Settings, true, Base);
    const std::string content = Settings.CertificateContent;
    ASSERT_EQ(Settings.CertificateFile, (Base / "Cert" / "Global" / "pdf.cert").string());
    Clientcommons::RememberedSecrets().RememberCertificate("/stary/pdf.cert", "hasło");
    StorePdfCertificate(Connection, Settings, true, Base);
    EXPECT_EQ(Settings.CertificateContent, content);
    EXPECT_TRUE(PasswordRemembered()) << "nothing changed";

    for (const std::string& missing : {std::string("  "), (Base / "brak.p12").string()}) {
        Settings.CertificateFile = missing;
        Settings.CertificateContent = content;
        StorePdfCertificate(Connection, Settings, true, Base);
        EXPECT_EQ(Settings.CertificateFile, "");
        EXPECT_EQ(Settings.CertificateContent, "");
        EXPECT_FALSE(std::filesystem::exists(Base / "Cert" / "Global" / "pdf.cert"));
    }
}

TEST_F(PdfCertificateFiles, TheFileIsWrittenBackFromTheSettingsForEachUserApart)
{
    Settings.CertificateContent = Velmocommons::StrConv_Base64Encode("certyfikat Anny");
    SyncCertificateFiles(Connection, Settings, false, Base);
    EXPECT_EQ(Settings.CertificateFile, Managed("anna").string());
    EXPECT_EQ(Contents(Managed("anna")), "certyfikat Anny");
    EXPECT_FALSE(PasswordRemembered());

    Connection.user = Clientcommons::TSessionUser{8, "jan", "Jan Nowak"};
    Settings.CertificateContent = Velmocommons::StrConv_Base64Encode("certyfikat Jana");
    SyncCertificateFiles(Connection, Settings, false, Base);
    EXPECT_EQ(Contents(Managed("jan")), "certyfikat Jana");
    EXPECT_EQ(Contents(Managed("anna")), "certyfikat Anny") << "the other user's copy stays";

    for (const char* content : {"", "  ", "to nie jest base64 !"}) {
        Settings.CertificateContent = content;
        Settings.CertificateFile = Managed("jan").string();
        SyncCertificateFiles(Connection, Settings, false, Base);
        EXPECT_EQ(Settings.CertificateFile, "") << content;
        EXPECT_FALSE(std::filesystem::exists(Managed("jan"))) << content;
        std::ofstream(Managed("jan"), std::ios::binary) << "x";
    }
}

TEST_F(PdfCertificateFiles, ALoginThatIsNoFolderNameChangesNothing)
{
    Connection.user = Clientcommons::TSessionUser{7, "../admin", "Ktoś"};
    Settings.CertificateFile = Chosen(10);
    Settings.CertificateContent = "eA==";
    StorePdfCertificate(Connection, Settings, false, Base);
    SyncCertificateFiles(Connection, Settings, false, Base);
    EXPECT_EQ(Settings.CertificateContent, "eA==");
    EXPECT_EQ(Settings.CertificateFile, Chosen(10));
    EXPECT_FALSE(std::filesystem::exists(Base / "Cert"));
}

} // namespace PdfCertificateFilesTest
