#pragma once

#include "testsupport/server/KvServerRunner.h"

#include <filesystem>
#include <string>

// The kvserver program itself for the client's end-to-end tests: a business database in a temporary
// data folder, listening on a free port of 127.0.0.1, with a first administrator whose password the
// test knows. The most faithful server for the client's tests.
namespace ClientTest {

// The program is shared by the tests of one process (TSharedKvServers): each holder finds the
// database as a fresh start leaves it, and no session.
class TKvServerProcess
{
public:
    static constexpr const char* AdministratorLogin = "admin";
    static constexpr const char* AdministratorPassword = "adminPass1";

    // Whether the administrator's first login, with its password change, is still to come.
    enum class TFirstLogin { Done, Pending };

    // Takes a server and waits until it is up; Port() stays 0 when it did not come up.
    // moreSettings: further kvserver.ini sections, such as register addresses on 127.0.0.1.
    explicit TKvServerProcess(const std::string& moreSettings = "", TFirstLogin firstLogin = TFirstLogin::Done);
    ~TKvServerProcess();
    TKvServerProcess(const TKvServerProcess&) = delete;
    TKvServerProcess& operator=(const TKvServerProcess&) = delete;

    int Port() const { return FRunner != nullptr ? FRunner->Port() : 0; }
    // The server's data folder (its database, kvserver.ini and Logs); empty when it did not come up.
    const std::filesystem::path& DataFolder() const;
    // The service log and the standard error, for the message of a failed start.
    std::string Output() const;

private:
    KvServerTest::TKvServerRunner* FRunner;
    std::string FFailure;
};

} // namespace ClientTest
