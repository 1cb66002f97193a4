/*
 * Checks how an FTP account is corrected, saved and copied through an ini section, and how
 * directory text becomes path components, URL paths and command paths. The two parameterised
 * suites each use an empty fixture class that only carries a case struct, so a new case is one
 * more row in the table. No server takes part; the input is ini text and strings built in memory.
 */
#include "manager/remotestorage/ftp/FtpAccount.h"
#include "manager/remotestorage/ftp/FtpPaths.h"

#include <gtest/gtest.h>

namespace {

using namespace Remotefilestorage;

// One ini key with its raw text, and what all three corrected fields must hold after loading. A
// row sets one key only, so the other fields show their defaults: port 21, TLS mode 1, TLS version
// 3.
struct TCorrectionCase
{
    const char* Key;
    const char* Value;
    int Port;
    int TlsMode;
    int TlsVersion;
};

class FtpAccountIni : public testing::TestWithParam<TCorrectionCase>
{
};

TEST_P(FtpAccountIni, CorrectsValuesOutOfRange)
{
    // Index 0 becomes the key suffix 000, so the first row loads the line Port000=0 and must give
    // port 21.
    TIniFile ini;
    ini.SetText(std::string("[FTPFILESTORAGE]\nSessionName000=s\n") + GetParam().Key +
                "000=" + GetParam().Value + "\n");
    TFtpAccount account;
    account.LoadFromIni(ini, "FTPFILESTORAGE", 0);
    EXPECT_EQ(account.Port, GetParam().Port);
    EXPECT_EQ(account.TLSMode, GetParam().TlsMode);
    EXPECT_EQ(account.TLSVersion, GetParam().TlsVersion);
}

// A value out of range falls back to the default, not to the nearest limit: TLSVersion 0 gives 3,
// not 1. The rows with valid values show that those are left alone.
INSTANTIATE_TEST_SUITE_P(
    FtpCorrections, FtpAccountIni,
    testing::Values(TCorrectionCase{"Port", "0", 21, 1, 3}, TCorrectionCase{"Port", "70000", 21, 1, 3},
                    TCorrectionCase{"Port", "-1", 21, 1, 3}, TCorrectionCase{"Port", "2121", 2121, 1, 3},
                    TCorrectionCase{"TLSMode", "5", 21, 1, 3}, TCorrectionCase{"TLSMode", "0", 21, 1, 3},
                    TCorrectionCase{"TLSMode", "2", 21, 2, 3}, TCorrectionCase{"TLSVersion", "0", 21, 1, 3},
                    TCorrectionCase{"TLSVersion", "4", 21, 1, 3},
                    TCorrectionCase{"TLSVersion", "1", 21, 1, 1}));

TEST(FtpAccountIni, KeepsEveryFieldThroughSaveLoadAndAssign)
{
    TFtpAccount account;
    account.SessionName = "Biuro Łódź";
    account.Host = "ftp.example.pl";
    account.Username = "kopie";
    account.Port = 990;
    account.Passive = false;
    account.UseTLS = true;
    account.TLSMode = ftmImplicit;
    account.TLSVersion = 2;
    account.Noop = true;
    // Unlike port 0, an interval of 0 is a value to keep and must survive loading.
    account.NoopInterval = 0;
    account.DefaultDir = "backups/daily";
    account.AutoUseDefaultDir = true;
    account.TrustedCertificateFile = "/etc/kv/ftp.pem";
    TIniFile ini;
    account.SaveToIni(ini, "FTPFILESTORAGE", 3);
    // The empty fallback tells a false written as 0 from a key that was left out.
    EXPECT_EQ(ini.ReadString("FTPFILESTORAGE", "Passive003", ""), "0");
    TFtpAccount read;
    read.LoadFromIni(ini, "FTPFILESTORAGE", 3);
    TFtpAccount copy;
    copy.Assign(&read);
    EXPECT_EQ(copy.SessionName, "Biuro Łódź");
    EXPECT_EQ(copy.Host, "ftp.example.pl");
    EXPECT_EQ(copy.Username, "kopie");
    EXPECT_EQ(copy.Port, 990);
    EXPECT_FALSE(copy.Passive);
    EXPECT_TRUE(copy.UseTLS);
    EXPECT_EQ(copy.TLSMode, ftmImplicit);
    EXPECT_EQ(copy.TLSVersion, 2);
    EXPECT_TRUE(copy.Noop);
    EXPECT_EQ(copy.NoopInterval, 0);
    EXPECT_EQ(copy.DefaultDir, "backups/daily");
    EXPECT_TRUE(copy.AutoUseDefaultDir);
    EXPECT_EQ(copy.TrustedCertificateFile, "/etc/kv/ftp.pem");
}

struct TDefaultDirCase
{
    const char* Text;
    bool Walks;
    std::vector<std::string> Components;
};

class FtpDefaultDir : public testing::TestWithParam<TDefaultDirCase>
{
};

TEST_P(FtpDefaultDir, SplitsIntoComponents)
{
    // A path that must not be walked gives no value at all, not an empty list; that holds for "//"
    // too, which has no components.
    const auto components = SplitDefaultDir(GetParam().Text);
    ASSERT_EQ(components.has_value(), GetParam().Walks);
    if (components) {
        EXPECT_EQ(*components, GetParam().Components);
    }
}

INSTANTIATE_TEST_SUITE_P(FtpDefaultDirs, FtpDefaultDir,
                         testing::Values(TDefaultDirCase{"/backups//daily/", true, {"backups", "daily"}},
                                         TDefaultDirCase{"\\backups\\daily", true, {"backups", "daily"}},
                                         TDefaultDirCase{
                                             "  kopie zapasowe/x  ", true, {"kopie zapasowe", "x"}},
                                         TDefaultDirCase{"backups/../x", false, {}},
                                         TDefaultDirCase{"./x", false, {}}, TDefaultDirCase{"   ", false, {}},
                                         TDefaultDirCase{"", false, {}}, TDefaultDirCase{"//", false, {}}));

TEST(FtpPaths, EncodesEveryComponentFromTheRoot)
{
    // The leading %2F is an encoded slash: an FTP URL path otherwise counts from the login
    // directory, not the root. The ż is encoded as its two UTF-8 bytes, C5 BC, while a command
    // path keeps its text as it is.
    EXPECT_EQ(UrlPathOf({}, true), "/%2F/");
    EXPECT_EQ(UrlPathOf({"kopie zapasowe", "ż%#?"}, false), "/%2F/kopie%20zapasowe/%C5%BC%25%23%3F");
    EXPECT_EQ(CommandPathOf({}), "/");
    EXPECT_EQ(CommandPathOf({"a b", "c"}), "/a b/c");
}

} // namespace
