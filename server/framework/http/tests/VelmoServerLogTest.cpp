/*
 * Compares, byte for byte, what TVelmoServerLog writes: service.log for events of the server,
 * protocol.log for failed client requests, and dump files with the request or query behind a
 * failure. Each test makes a log with a fixed clock in the folder Other, apart from the log of the
 * fixture's running server. Parts of the log are switched off by SetEnabled or by the [LOGS]
 * settings, which the derived fixtures supply through ExtraSettings.
 */
#include "testsupport/server/ServerTestSupport.h"

#include "server/framework/http/VelmoServerLog.h"

using namespace ServerTest;

namespace {

// A log whose clock stands still, so that dumps meet in one second.
class TStillLog : public TVelmoServerLog
{
public:
    using TVelmoServerLog::TVelmoServerLog;
    std::string GetTimestamp() override { return "2026-01-15 10:42:07"; }
    // Dump files are named after this text, so two dumps of one kind always collide here and the
    // second needs a suffix.
    std::string GetDumpTimestamp() override { return "20260115_104207"; }
};

class ServerLog : public ServerFixture
{
protected:
    TStillLog MakeLog() const { return TStillLog(*FServer, FFolder / "Other"); }
    std::filesystem::path Other(const char* name) const { return FFolder / "Other" / name; }
};

const std::vector<std::string> Request{ActionForm(Protocol::ActionSelectQuery), "password="};
const std::vector<std::string> Query{"SELECT 1"};

} // namespace

TEST_F(ServerLog, ServiceLinesCarryLevelTextAndMessage)
{
    TStillLog log = MakeLog();
    log.Notice("Baza założona");
    // An empty message leaves out the whole "Error message" part. Otherwise the part is joined to
    // the text with a full stop and a space, whatever the text ends with, hence the two stops in
    // the warning line.
    log.Error("Unable to open database /x", "");
    log.Error("Unable to open database /x", "disk I/O error");
    log.Warning("Unable to consolidate database.", "busy");
    EXPECT_EQ(ReadFile(Other("service.log")),
              "2026-01-15 10:42:07 [notice] Baza za\xC5\x82o\xC5\xBCona\r\n"
              "2026-01-15 10:42:07 [error] Unable to open database /x\r\n"
              "2026-01-15 10:42:07 [error] Unable to open database /x. Error message: disk I/O error\r\n"
              "2026-01-15 10:42:07 [warning] Unable to consolidate database.. Error message: busy\r\n");
}

TEST_F(ServerLog, ProtocolLinesNameTheirOwnDumps)
{
    TStillLog log = MakeLog();
    // Empty but not null: the line then has "Extended information: " with nothing after it, while
    // a null pointer leaves that part out.
    const std::vector<std::string> noDetails;
    log.LogRequestFailure("jan", "10.0.0.7", 13, "Unknow action type.", nullptr, &Request);
    // This request dump meets the one from the call before and becomes "reqdump (1)". The query
    // dump lies in another folder and keeps the plain name. The log line must give the name really
    // used, or it would lead to the wrong request.
    log.LogQueryFailure("jan", "10.0.0.7", 5, "Failed.", &noDetails, &Request, &Query, "no such table: x");
    // With no user name the line begins with a bare @, and with no request it mentions no dump.
    log.LogRequestFailure("", "10.0.0.8", 7, "Invalid request.", nullptr, nullptr);
    EXPECT_EQ(
        ReadFile(Other("protocol.log")),
        "2026-01-15 10:42:07 [error] jan@10.0.0.7; Code: 13; User message: Unknow action type.; Client "
        "request dumped to 20260115_104207_reqdump\r\n"
        "2026-01-15 10:42:07 [error] jan@10.0.0.7; Code: 5; User message: Failed.; Extended information: ; "
        "Client request dumped to 20260115_104207_reqdump (1); Failed SQL query dumped to "
        "20260115_104207_qrydump; SQL error message: no such table: x\r\n"
        "2026-01-15 10:42:07 [error] @10.0.0.8; Code: 7; User message: Invalid request.\r\n");
    EXPECT_EQ(ReadFile(Other("Dumps/Requests/20260115_104207_reqdump (1)")),
              ActionForm(Protocol::ActionSelectQuery) + "\r\npassword=\r\n");
    EXPECT_EQ(ReadFile(Other("Dumps/Queries/20260115_104207_qrydump")), "SELECT 1\r\n");
    // The folder for replies exists although nothing in this test dumps a reply.
    EXPECT_TRUE(std::filesystem::is_directory(Other("Dumps/Replies")));
}

TEST_F(ServerLog, ADisabledLogTouchesNoFile)
{
    TStillLog log = MakeLog();
    log.SetEnabled(false);
    log.Notice("n");
    log.Warning("w", "m");
    log.Error("e", "m");
    log.LogQueryFailure("jan", "10.0.0.7", 5, "Failed.", nullptr, &Request, &Query, "x");
    EXPECT_FALSE(std::filesystem::exists(Other("service.log")));
    EXPECT_FALSE(std::filesystem::exists(Other("protocol.log")));
    // is_empty raises for a missing path, so this also shows that the dump folders exist even when
    // the log is disabled.
    EXPECT_TRUE(std::filesystem::is_empty(Other("Dumps/Requests")));
    EXPECT_TRUE(std::filesystem::is_empty(Other("Dumps/Queries")));
}

TEST_F(ServerLog, ALineThatCannotBeWrittenIsDroppedAndLaterOnesAppended)
{
    TStillLog log = MakeLog();
    // A directory of that name makes opening the file fail, even for a user whom file permissions
    // would not stop.
    std::filesystem::create_directory(Other("protocol.log"));
    EXPECT_NO_THROW(log.LogRequestFailure("jan", "10.0.0.7", 7, "first", nullptr, nullptr));
    std::filesystem::remove(Other("protocol.log"));
    // The log must try the file again after a failure. Only this line is expected: the one that
    // failed is not kept for later.
    log.LogRequestFailure("jan", "10.0.0.7", 7, "second", nullptr, nullptr);
    EXPECT_EQ(ReadFile(Other("protocol.log")),
              "2026-01-15 10:42:07 [error] jan@10.0.0.7; Code: 7; User message: second\r\n");
}

TEST_F(ServerLog, FilesAndFoldersAreOwnerOnly)
{
    TStillLog log = MakeLog();
    log.LogRequestFailure("jan", "10.0.0.7", 7, "m", nullptr, &Request);
    // The empty name stands for the log folder itself, so the list covers folders, a log file and
    // a dump.
    for (const char* name :
         {"", "protocol.log", "Dumps", "Dumps/Requests", "Dumps/Requests/20260115_104207_reqdump"}) {
        SCOPED_TRACE(name);
        const auto permissions = std::filesystem::status(Other(name)).permissions();
        // Keeps only the bits of group and others, which must all be clear; the owner's bits may
        // differ between files and folders.
        EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);
    }
}

namespace {

// Both dump switches are on here, to show that turning the protocol log off overrules them.
class ServerLogWithoutProtocol : public ServerLog
{
protected:
    std::string ExtraSettings() const override
    {
        return "[LOGS]\r\nEnableProtocolLog=0\r\nLogRequestsOnError=1\r\nLogQueriesOnError=1\r\n";
    }
};

// Names a single switch; the test relies on protocol lines and query dumps being on by default.
class ServerLogWithoutRequestDumps : public ServerLog
{
protected:
    std::string ExtraSettings() const override { return "[LOGS]\r\nLogRequestsOnError=0\r\n"; }
};

} // namespace

TEST_F(ServerLogWithoutProtocol, NoLineAndNoDumps)
{
    TStillLog log = MakeLog();
    log.LogQueryFailure("jan", "10.0.0.7", 5, "Failed.", nullptr, &Request, &Query, "x");
    // Goes to service.log, which the protocol switch does not affect.
    log.Notice("still written");
    EXPECT_FALSE(std::filesystem::exists(Other("protocol.log")));
    EXPECT_TRUE(std::filesystem::is_empty(Other("Dumps/Requests")));
    EXPECT_TRUE(std::filesystem::is_empty(Other("Dumps/Queries")));
    EXPECT_TRUE(std::filesystem::exists(Other("service.log")));
}

TEST_F(ServerLogWithoutRequestDumps, OnlyTheQueryIsDumped)
{
    TStillLog log = MakeLog();
    log.LogQueryFailure("jan", "10.0.0.7", 5, "Failed.", nullptr, &Request, &Query, "x");
    // The part about the client request is missing altogether, so the line never points to a dump
    // that was not made.
    EXPECT_EQ(ReadFile(Other("protocol.log")), "2026-01-15 10:42:07 [error] jan@10.0.0.7; Code: 5; User "
                                               "message: Failed.; Failed SQL query dumped to "
                                               "20260115_104207_qrydump; SQL error message: x\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(Other("Dumps/Requests")));
}
