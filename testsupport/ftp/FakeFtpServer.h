#pragma once

// The FTP server of the FTP tests: Debian's pyftpdlib on a free port of 127.0.0.1 over a fresh
// root folder, plain, with explicit TLS (required) or with implicit TLS, its certificate from the
// test CA (RootCertificateFile for the client's trusted certificates). The server process ends with
// the object, and by itself when the test process ends.
#include <filesystem>
#include <string>

namespace FtpTest {

enum class TFtpSecurity {
    Plain,
    ExplicitTls,
    ImplicitTls,
};

// How the server misbehaves, when it does.
enum class TFtpQuirk {
    None,
    // Keeps half of every file it receives and still answers that it was stored, as a server does
    // that takes a reset data connection for a finished one.
    CutUploads,
    // Sends every listing without end, as a hostile server may.
    EndlessListings,
};

class TFakeFtpServer
{
public:
    // permissions as pyftpdlib names them: "elradfmwMT" may do everything, "elr" only read.
    TFakeFtpServer(TFtpSecurity security, std::string user, std::string password,
                   std::string permissions = "elradfmwMT", TFtpQuirk quirk = TFtpQuirk::None);
    ~TFakeFtpServer();
    TFakeFtpServer(const TFakeFtpServer&) = delete;
    TFakeFtpServer& operator=(const TFakeFtpServer&) = delete;

    int Port() const { return FPort; }
    // The folder the server shows as "/".
    const std::filesystem::path& Root() const { return FRoot; }
    const std::filesystem::path& RootCertificateFile() const { return FRootFile; }

private:
    std::filesystem::path FRoot;
    std::filesystem::path FRootFile;
    int FPort = 0;
    int FPid = -1;
    int FInput = -1;
};

} // namespace FtpTest
