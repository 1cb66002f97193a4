/*
 * Runs a Python FTP server as a child process for as long as the object lives. The constructor
 * prepares a folder with the served root and a certificate from the test authority, starts the
 * script with its settings as arguments and reads the chosen port from the child's output. The
 * pipe to the child's input stays open as a sign of life, and the destructor closes it and waits
 * for the child to end.
 */
#include "testsupport/ftp/FakeFtpServer.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace FtpTest {

namespace {

const char* ModeOf(TFtpSecurity security)
{
    switch (security) {
    case TFtpSecurity::Plain:
        return "plain";
    case TFtpSecurity::ExplicitTls:
        return "explicit";
    case TFtpSecurity::ImplicitTls:
        return "implicit";
    }
    return "plain";
}

const char* QuirkOf(TFtpQuirk quirk)
{
    switch (quirk) {
    case TFtpQuirk::None:
        return "none";
    case TFtpQuirk::CutUploads:
        return "cut";
    case TFtpQuirk::EndlessListings:
        return "endless";
    }
    return "none";
}

} // namespace

TFakeFtpServer::TFakeFtpServer(TFtpSecurity security, std::string user, std::string password,
                               std::string permissions, TFtpQuirk quirk)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("ftp");
    FRoot = folder / "root";
    std::filesystem::create_directories(FRoot);
    // The authority's root certificate, for a client that is to verify the server.
    FRootFile = folder / "ca.pem";
    const KsefTest::TIssued server = KsefTest::SharedTestCa().IssueServer();
    TestSupport::WriteFile(folder / "server.pem", server.CertificatePem());
    TestSupport::WriteFile(folder / "server.key", server.KeyPem());
    KsefTest::SharedTestCa().WriteRootPem(FRootFile);
    const std::string script = std::string(KV_FTP_FAKE_SCRIPT);
    const std::string certificate = (folder / "server.pem").string();
    const std::string key = (folder / "server.key").string();
    const std::string root = FRoot.string();

    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Each side closes the pipe ends it does not use: a write end left open in the wrong process
    // would keep the reader from ever seeing the end of the stream.
    FPid = ::fork();
    if (FPid == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::close(input[1]);
        ::close(output[0]);
        // Debian's interpreter, which has Debian's pyftpdlib, whatever else stands first on PATH.
        ::execl("/usr/bin/python3", "python3", script.c_str(), ModeOf(security), root.c_str(), user.c_str(),
                password.c_str(), permissions.c_str(), certificate.c_str(), key.c_str(),
                QuirkOf(quirk), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    FInput = input[1];
    FILE* reply = ::fdopen(output[0], "r");
    // Blocks until the child prints its port. If the interpreter cannot be started, the child
    // exits with 127, the stream ends without a number and the exception follows.
    if (reply == nullptr || std::fscanf(reply, "%d", &FPort) != 1) {
        if (reply != nullptr) {
            std::fclose(reply);
        }
        throw std::runtime_error("the fake FTP server did not start (python3-pyftpdlib, python3-openssl)");
    }
    std::fclose(reply);
}

TFakeFtpServer::~TFakeFtpServer()
{
    ::close(FInput);
    // With its input closed the child gets 100 waits of 50 ms, about 5 seconds, to end by itself;
    // after that it is killed and still waited for, so that no zombie stays behind.
    for (int waited = 0; waited < 100; ++waited) {
        if (::waitpid(FPid, nullptr, WNOHANG) == FPid) {
            return;
        }
        ::usleep(50000);
    }
    ::kill(FPid, SIGKILL);
    ::waitpid(FPid, nullptr, 0);
}

} // namespace FtpTest
