#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <string>

// The kvserver program itself as a child process: a business database in a temporary data folder,
// listening on a free port of 127.0.0.1, stopped with SIGTERM (as the service is stopped) when the
// object goes. The most faithful server for the client's end-to-end tests.
namespace ClientTest {

class TKvServerProcess
{
public:
    static constexpr const char* AdministratorLogin = "admin";
    static constexpr const char* AdministratorPassword = "adminPass1";

    // Starts the program and waits until it is up, at most 30 seconds (a first start creates the
    // business database); Port() stays 0 when it did not come up.
    TKvServerProcess();
    ~TKvServerProcess();

    TKvServerProcess(const TKvServerProcess&) = delete;
    TKvServerProcess& operator=(const TKvServerProcess&) = delete;

    int Port() const { return FPort; }
    // The service log and the standard error, for the message of a failed start.
    std::string Output() const;

private:
    int PortFromLog() const;

    QTemporaryDir FFolder;
    QProcess FProcess;
    int FPort = 0;
};

} // namespace ClientTest
