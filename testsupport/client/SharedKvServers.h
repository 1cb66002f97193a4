#pragma once

// The kvserver programs of one test process, kept from test to test: starting the program and making
// its database cost far more than a test over it. A test takes a server of its settings and hands it
// back when done; the next test that takes it finds the database as a fresh start made it (a copy of
// the template database that the process's first start made), past the administrator's first
// password change unless it asks for that login, and no session of anybody.
#include "testsupport/server/KvServerRunner.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ClientTest {

class TSharedKvServers
{
public:
    static TSharedKvServers& Instance();

    ~TSharedKvServers();
    TSharedKvServers(const TSharedKvServers&) = delete;
    TSharedKvServers& operator=(const TSharedKvServers&) = delete;

    // A running server of exactly those kvserver.ini lines, on the template database, held until
    // Release; null when none came up (Failure tells why). A server another test still holds is
    // never handed out twice: a second holder gets a server of its own. firstLogin: the
    // administrator's initial password still has to be changed, as on a new database; otherwise
    // the holder starts past that change.
    KvServerTest::TKvServerRunner* Acquire(const std::string& settings, bool firstLogin = false);
    void Release(const KvServerTest::TKvServerRunner* server);

    // Why the last Acquire handed out nothing: the service log and standard error of the start.
    const std::string& Failure() const { return FFailure; }

private:
    struct TEntry
    {
        std::string Settings;
        std::unique_ptr<KvServerTest::TKvServerRunner> Runner;
        bool Held = false;
    };

    TSharedKvServers();

    // The database back to the template's and no session left; false when the server is gone or the
    // copy failed.
    bool Reset(TEntry& entry, bool firstLogin);
    std::unique_ptr<KvServerTest::TKvServerRunner> Start(const std::string& settings, bool firstLogin);

    std::filesystem::path FTemplate;
    std::vector<TEntry> FEntries;
    std::string FFailure;
};

} // namespace ClientTest
