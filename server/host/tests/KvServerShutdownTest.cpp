// How kvserver ends: a stop while another program holds the database's write lock, and what a
// backup killed on the way leaves behind.
#include "KvServerClient.h"
#include "KvServerRun.h"

#include <gtest/gtest.h>

using namespace KvServerTest;

namespace {

class KvServerShutdown : public KvServerRun
{
protected:
    int StartUp()
    {
        Start();
        const std::optional<int> port = WaitUntilUp();
        EXPECT_TRUE(port) << ServiceLog() << StandardError();
        return port.value_or(0);
    }

    // SIGTERM, then the exit code; waits longer than a stop that meets a held lock takes.
    int StopSlowly()
    {
        ::kill(FPid, SIGTERM);
        int code = -1;
        for (int i = 0; i < 4 && FPid > 0; ++i) {
            code = WaitForExit();
        }
        return code;
    }
};

} // namespace

// Before, a stop whose last write of access times failed ended in SIGSEGV: the log was gone first.
TEST_F(KvServerShutdown, AStopWhileAnotherProgramHoldsTheWriteLockExitsCleanlyWithAWarning)
{
    const int port = StartUp();
    ASSERT_NE(port, 0);
    const std::string session = SessionOf(LogIn(port, "admin", "admin"));
    ASSERT_FALSE(session.empty());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A read-only load records its access, to be written at the next flush, which must wait.
    const std::string load = "action=6&objecttype=1&mode=0&id=1&sessionid=" + session;
    EXPECT_TRUE(Ask(port, load).Body.starts_with("<?xml"));
    EXPECT_EQ(StopSlowly(), 0) << StandardError();
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    const std::string log = LastStartLog();
    EXPECT_NE(log.find("[warning] Access times of the object history are left unwritten at shutdown"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("has been shut down."), std::string::npos);
}
