#include "client/connection/session/ConnectionSecurity.h"

#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

using Network::ReadConnectionSecurity;
using Network::TConnectionSettings;

TEST(ConnectionSecurity, MissingKeysGiveTheSafeDefaults)
{
    Velmocommons::TDBSafeMemIniFile ini;
    ini.SetText("[SERVER]\r\nPath=srv\r\nUseSSL=1\r\n");
    TConnectionSettings settings;
    settings.AllowPlainTextPassword = true;
    settings.Transport.TrustedCertificateFile = "/old.pem";
    ReadConnectionSecurity(ini, settings);
    EXPECT_FALSE(settings.AllowPlainTextPassword);
    EXPECT_TRUE(settings.Transport.TrustedCertificateFile.empty());
}

TEST(ConnectionSecurity, RelativeCertificatePathsAreTakenFromTheIniFilesFolder)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("connection");
    const std::string text = "[SERVER]\r\nTrustedCertificate=certs/server.pem\r\nAllowPlainTextPassword=1\r\n";
    TestSupport::WriteFile(folder / "kvclient.ini", text);
    TConnectionSettings settings;
    ReadConnectionSecurity(Velmocommons::TDBSafeMemIniFile(folder / "kvclient.ini"), settings);
    EXPECT_EQ(settings.Transport.TrustedCertificateFile, folder / "certs" / "server.pem");
    EXPECT_TRUE(settings.AllowPlainTextPassword);

    Velmocommons::TDBSafeMemIniFile absolute;
    absolute.SetText("[SERVER]\r\nTrustedCertificate=/etc/kv/server.pem\r\n");
    ReadConnectionSecurity(absolute, settings);
    EXPECT_EQ(settings.Transport.TrustedCertificateFile, "/etc/kv/server.pem");
    EXPECT_EQ(TestSupport::ReadFile(folder / "kvclient.ini"), text);
    std::filesystem::remove_all(folder);
}
