#include "testsupport/server/ServerTestSupport.h"

#include "shared/protocol/Errors.h"
#include "server/framework/dispatch/VelmoServerConst.h"

#include <sqlite3.h>

#include <regex>

using namespace ServerTest;
using Velmocommons::Md5HexOfAnsi;

namespace {

constexpr const char* Session = "testsession=1&sessionid=S1";
const std::string Admin = "testsession=1&sessionid=S1&testadmin=1&" + ActionForm(Protocol::ActionExtended);
// A number no action is known by.
constexpr int UnknownAction = 99;

std::vector<std::string> Fail(int code, const std::string& message)
{
    return {"FAIL", std::to_string(code), message};
}

class ServerRequests : public ServerFixture
{
protected:
    void Sql(const std::string& sql) const
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open((FFolder / "kv.dat").c_str(), &connection), SQLITE_OK);
        sqlite3_busy_timeout(connection, 10000);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(connection);
    }
};

} // namespace

TEST_F(ServerRequests, FramesLinesWithTheDigestOfTheTrimmedBody)
{
    struct Case
    {
        const char* fields;
        std::vector<std::string> lines; // without the digest
        const char* covered;            // the text the digest covers
    };
    const Case cases[] = {
        {"", {}, ""},
        {"&line=OK", {"OK"}, "OK"},
        {"&line=a%0D%0Ab", {"a", "b"}, "a\r\nb"},
        {"&line=a%0Ab&line=c%0Dd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd"},
        {"&line=a%0D%0A", {"a", ""}, "a"},
        {"&line=a%0D", {"a", ""}, "a"},
        {"&line=%0Ab", {"", "b"}, "b"},
        {"&line=a%0D%0D%0Ab%0A%0Dc", {"a", "", "b", "", "c"}, "a\r\n\r\nb\r\n\r\nc"},
        {"&line=%0D%0A%0D%0A", {"", "", ""}, ""},
        {"&line=++x&line=y++", {"  x", "y  "}, "x\r\ny"},
        {"&line=%C5%81%C3%B3d%C5%BA", {"\xC5\x81\xC3\xB3\x64\xC5\xBA"}, "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto [status, body] = Post(std::string(Admin) + "&exaction=lines" + c.fields);
        EXPECT_EQ(status, 200);
        std::string expected;
        for (const std::string& line : c.lines) {
            expected += line + "\r\n";
        }
        EXPECT_EQ(body, expected + Md5HexOfAnsi(c.covered) + "\r\n");
    }
}

TEST_F(ServerRequests, MetaBlockReachesEveryOtherSessionOnce)
{
    Sql("INSERT INTO tb_sessions (user, sessionid, lastaccess, updatedicts) VALUES (1, 'S1', 0, 0), "
        "(2, 'S2', 0, 0)");
    const std::vector<std::string> meta = {"<meta>", "<updatedicts></updatedicts>",
                                           "<updatelists></updatelists>", "</meta>"};
    std::vector<std::string> withMeta{"OK"};
    withMeta.insert(withMeta.end(), meta.begin(), meta.end());

    // The session that changed cached data gets the block at once; the other one next time, once.
    EXPECT_EQ(CheckedReply(PostLines(std::string(Admin) + "&exaction=changed")), withMeta);
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionLogout) + "&sessionid=S1")),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionLogout) + "&sessionid=S2")), withMeta);
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionLogout) + "&sessionid=S2")),
              std::vector<std::string>{"OK"});
    // An error reply carries the block too; a request without a session only for its own change.
    Sql("UPDATE tb_sessions SET updatedicts = 1");
    std::vector<std::string> errorWithMeta = Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request.");
    errorWithMeta.insert(errorWithMeta.end(), meta.begin(), meta.end());
    EXPECT_EQ(CheckedReply(PostLines("sessionid=S2&clientlang=en")), errorWithMeta);
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionLogout))), std::vector<std::string>{"OK"});
}

TEST_F(ServerRequests, DispatchesInTheOrderOfTheChecks)
{
    const std::string session = Session;
    struct Case
    {
        std::string form;
        std::vector<std::string> reply; // empty: no reply lines at all
    };
    const Case cases[] = {
        {"", Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request.")},
        {"testsession=1", Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request.")},
        {"action=abc", Fail(Protocol::ERROR_USER_NOT_LOGGED, "The user is not logged in.")},
        {ActionForm(Protocol::ActionSelectQuery),
         Fail(Protocol::ERROR_USER_NOT_LOGGED, "The user is not logged in.")},
        {ActionForm(Protocol::ActionLogout), {"OK"}},
        {ActionForm(Protocol::ActionNoReply19), {}},
        {ActionForm(Protocol::ActionLogin), Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request.")},
        {ActionForm(Protocol::ActionUserStatus), Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request.")},
        // The session policy is answered before the session is checked.
        {ActionForm(Protocol::ActionSessionPolicy) + "&" + session + "&testexpired=1", {"1"}},
        // The password change checks its fields: without them it is refused, not answered empty.
        {ActionForm(Protocol::ActionNoReply18) + "&" + session, Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request.")},
        {ActionForm(Protocol::ActionLogout) + "&" + session, {"OK"}},
        {ActionForm(Protocol::ActionLogin) + "&" + session,
         Fail(Protocol::ERROR_ALREADY_LOGGED, "The user is already logged in.")},
        {ActionForm(Protocol::ActionNoReply19) + "&" + session + "&testexpired=1",
         Fail(Protocol::ERROR_ALREADY_LOGGED, "The user is already logged in.")},
        {ActionForm(Protocol::ActionSelectQuery) + "&" + session + "&testexpired=1",
         Fail(Protocol::ERROR_SESSION_EXPIRED, "Session has timed out; relogin.")},
        {ActionForm(Protocol::ActionSelectQuery) + "&" + session + "&testnorights=1",
         Fail(Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS, "Uninitialized access rights.")},
        {"action=abc&" + session, Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Unknow action type.")},
        {ActionForm(UnknownAction) + "&" + session,
         Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Unknow action type.")},
        {ActionForm(Protocol::ActionNoReply9) + "&" + session, {}},
        {ActionForm(Protocol::ActionNoReply13) + "&" + session, {}},
        {ActionForm(Protocol::ActionInsertObject) + "&" + session,
         Fail(Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS, "Uninitialized access rights.")},
        // The handler checks its own fields.
        {ActionForm(Protocol::ActionObjectFieldIds) + "&" + session,
         Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request.")},
        {ActionForm(Protocol::ActionExtended) + "&" + session,
         Fail(Protocol::ERROR_NO_PRIVILEGES, "Insufficient privileges to perform this operation.")},
        {ActionForm(Protocol::ActionExtended) + "&" + session + "&testadmin=1", {"NULL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const auto [status, body] = Post(c.form + "&clientlang=en");
        EXPECT_EQ(status, 200);
        if (c.reply.empty()) {
            EXPECT_EQ(body, "");
        } else {
            EXPECT_EQ(CheckedReply(BodyLines(body)), c.reply);
        }
    }
}

TEST_F(ServerRequests, AnUnreadableDatabaseIsErrorFourBeforeAnySessionCheck)
{
    std::filesystem::remove(FFolder / "kv.dat");
    std::filesystem::create_directory(FFolder / "kv.dat");
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionSelectQuery) + "&clientlang=en")),
              Fail(Protocol::ERROR_DBSERVER_DOWN, "Database server is down."));
    EXPECT_EQ(CheckedReply(PostLines("clientlang=en")),
              Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request."));
}

TEST_F(ServerRequests, ErrorTextsComeInTheClientsLanguage)
{
    struct Case
    {
        std::string fields;
        std::vector<std::string> reply;
    };
    const Case cases[] = {
        {"code=13&clientlang=en", Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Unknow action type.")},
        {"code=13&clientlang=EN", Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Unknow action type.")},
        {"code=13&clientlang=+En%09", Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Unknow action type.")},
        {"code=13&clientlang=pl", Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Nieznany rodzaj akcji.")},
        {"code=13", Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Nieznany rodzaj akcji.")},
        {"code=13&clientlang=de", Fail(Protocol::ERROR_UNKNOWN_ACTION_TYPE, "Nieznany rodzaj akcji.")},
        {"code=27&clientlang=en", Fail(Protocol::ERROR_CSV_TO_MANY_IMPORT_LINES,
                                       "Maximum line count in input CSV exceeded (5000). In order to "
                                       "import more data, divide them into "
                                       "parts.")},
        {"code=26&clientlang=en", Fail(26, "custom 26")},
        {"code=0", Fail(0, "custom 0")},
        {"code=49", Fail(49, "custom 49")},
        {"code=4&clientlang=en&message=two%0D%0Awords", Fail(Protocol::ERROR_DBSERVER_DOWN, "two words")},
        {"code=4&message=a%0Db%0Ac%0D%0D%0A", Fail(Protocol::ERROR_DBSERVER_DOWN, "a b c  ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(CheckedReply(PostLines(std::string(Admin) + "&exaction=error&" + c.fields)), c.reply);
    }
}

TEST_F(ServerRequests, BothShellsHoldATextForEveryFrameworkCode)
{
    using namespace Velmocommons;
    for (int code = 1; code <= 48; ++code) {
        SCOPED_TRACE(code);
        const std::string_view key = ErrorTextKey(code);
        EXPECT_EQ(key.empty(), code == 26);
        if (!key.empty()) {
            EXPECT_NE(GTL_LngStr_2(0, DbServerSection, key), "");
            EXPECT_NE(GTL_LngStr_2(1, DbServerSection, key), "");
            EXPECT_NE(GTL_LngStr_2(0, DbServerSection, key), GTL_LngStr_2(1, DbServerSection, key));
        }
    }
    // The same keys in both: every key of one shell's section is in the other's.
    for (const TShellIndex shell : {0u, 1u}) {
        GTL_ActivateShell(shell);
        const int section = GTL_GetSectionIndex(DbServerSection);
        ASSERT_GE(section, 0);
        for (int value = 0; value < GTL_GetValueCount(section); ++value) {
            const std::string key = GTL_GetValueName2(section, value);
            EXPECT_NE(GTL_LngStr_2(1 - shell, DbServerSection, key), "") << key;
        }
    }
    GTL_ActivateShell(0);
}

TEST_F(ServerRequests, ExceptionsBecomeErrorThirtySixAndAFirstReplyStays)
{
    EXPECT_EQ(CheckedReply(PostLines(std::string(Admin) + "&exaction=throw&clientlang=en")),
              Fail(Protocol::ERROR_GENERAL_CATASTROPHICAL_ERROR, "General catastrophical error."));
    EXPECT_EQ(CheckedReply(PostLines(std::string(Admin) + "&exaction=throwint&clientlang=en")),
              Fail(Protocol::ERROR_GENERAL_CATASTROPHICAL_ERROR, "General catastrophical error."));
    EXPECT_EQ(CheckedReply(PostLines(std::string(Admin) + "&exaction=replythenthrow")),
              std::vector<std::string>{"YES"});
    EXPECT_EQ(CheckedReply(PostLines(std::string(Admin) + "&exaction=okthenerror")),
              std::vector<std::string>{"OK"});

    const std::vector<std::string> log = BodyLines(ReadFile(LogFolder() / "protocol.log"));
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(log[0].find("; Code: 36; User message: General catastrophical error.; Extended information: "
                          "std::runtime_error | handler failed; Client request dumped to "),
              std::string::npos)
        << log[0];
    EXPECT_EQ(log[1].find("Extended information"), std::string::npos) << log[1];
    EXPECT_NE(log[2].find("; Code: 36;"), std::string::npos) << log[2];
    // The error after a reply is logged although the reply stays.
    EXPECT_NE(log[3].find("; Code: 5;"), std::string::npos) << log[3];
}

TEST_F(ServerRequests, LogLinesHaveTheirFormat)
{
    PostLines(std::string(Admin) + "&exaction=error&code=13&clientlang=en");
    const std::string protocol = ReadFile(LogFolder() / "protocol.log");
    EXPECT_TRUE(std::regex_match(
        protocol, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[error\] tester@127\.0\.0\.1; )"
                             R"(Code: 13; User message: Unknow action type\.; Client )"
                             R"(request dumped to \d{8}_\d{6}_reqdump\r\n)")))
        << protocol;

    FServer->SetActive(false);
    const std::string service = ReadFile(LogFolder() / "service.log");
    const std::vector<std::string> lines = BodyLines(service);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(service.substr(service.size() - 2), "\r\n");
    const std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[(notice|warning|error)\] \S.*)");
    for (const std::string& text : lines) {
        EXPECT_TRUE(std::regex_match(text, line)) << text;
    }
    EXPECT_NE(lines.front().find("[notice] Starting server initialization. Version number "),
              std::string::npos);
    EXPECT_NE(service.find("[notice] Starting server on port 0.\r\n"), std::string::npos);
    EXPECT_NE(service.find("[notice] Server up on port "), std::string::npos);
    EXPECT_NE(service.find("[notice] Shutting down server on port 0.\r\n"), std::string::npos);
    EXPECT_NE(lines.back().find("[notice] Server on port 0 has been shut down."), std::string::npos);
}

TEST_F(ServerRequests, DumpsHoldNoSecrets)
{
    // A user's object XML (type 1) carries a plain new password; other objects' XML stays readable.
    PostLines(ActionForm(Protocol::ActionInsertObject) +
              "&password=Secret1&sessionid=Sess123&objecttype=1&objectxml=UGxhaW5QYXNz&clientlang=en");
    PostLines(ActionForm(Protocol::ActionInsertObject) +
              "&objecttype=16&objectxml=Q3VzdG9tZXI%3D&password=Secret1");
    PostLines(ActionForm(Protocol::ActionExtended) + "&exaction=7&objectxml=UGxhaW5QYXNz");

    std::vector<std::string> dumps;
    for (const auto& entry : std::filesystem::directory_iterator(LogFolder() / "Dumps" / "Requests")) {
        dumps.push_back(ReadFile(entry.path()));
    }
    std::sort(dumps.begin(), dumps.end());
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0], ActionForm(Protocol::ActionInsertObject) +
                            "\r\nobjecttype=16\r\nobjectxml=Q3VzdG9tZXI=\r\npassword=\r\n");
    EXPECT_EQ(dumps[1], ActionForm(Protocol::ActionInsertObject) +
                            "\r\npassword=\r\nsessionid=\r\nobjecttype=1\r\nobjectxml=\r\nclientlang=en\r\n");
    EXPECT_EQ(dumps[2], ActionForm(Protocol::ActionExtended) + "\r\nexaction=7\r\nobjectxml=\r\n");
    for (const char* file : {"protocol.log", "service.log"}) {
        const std::string log = ReadFile(LogFolder() / file);
        for (const char* secret : {"Secret1", "Sess123", "UGxhaW5QYXNz"}) {
            EXPECT_EQ(log.find(secret), std::string::npos) << file << " holds " << secret;
        }
    }
}

TEST_F(ServerRequests, AFailedStatementIsDumpedOnce)
{
    EXPECT_EQ(CheckedReply(PostLines(std::string(Admin) + "&exaction=badsql&clientlang=en"))[1],
              std::to_string(Protocol::ERROR_DBQUERY_FAILED));
    const std::string log = ReadFile(LogFolder() / "protocol.log");
    const std::smatch found = [&] {
        std::smatch match;
        std::regex_search(log, match,
                          std::regex(R"(Failed SQL query dumped to (\d{8}_\d{6}_qrydump); SQL error )"
                                     R"(message: no such table: no_such_table\r\n)"));
        return match;
    }();
    ASSERT_FALSE(found.empty()) << log;
    // The second ERROR_DBQUERY_FAILED of the request has no statement of its own to dump.
    const std::vector<std::string> lines = BodyLines(log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].find("Failed SQL query"), std::string::npos) << lines[1];
    EXPECT_EQ(ReadFile(LogFolder() / "Dumps" / "Queries" / found[1].str()),
              "SELECT missing FROM no_such_table\r\n");
}

TEST_F(ServerRequests, ARequestBodyOverTheLimitIsRefused)
{
    const std::string padding(THttpListener::MaxRequestBytes, 'x');
    EXPECT_EQ(Post(ActionForm(Protocol::ActionLogout) + "&pad=" + padding).first, 413);
    EXPECT_FALSE(std::filesystem::exists(LogFolder() / "protocol.log"));
    // The server goes on serving.
    EXPECT_EQ(CheckedReply(PostLines(ActionForm(Protocol::ActionLogout))), std::vector<std::string>{"OK"});
}

TEST_F(ServerRequests, FieldsComeOnlyFromTheBodyOfAPost)
{
    httplib::Client client("127.0.0.1", FServer->ListeningPort());
    // A field in the URL is not read: the request has no action.
    const httplib::Result result = client.Post("/?" + ActionForm(Protocol::ActionLogout), "clientlang=en",
                                               "application/x-www-form-urlencoded");
    ASSERT_TRUE(result);
    EXPECT_EQ(CheckedReply(BodyLines(result->body)),
              Fail(Protocol::ERROR_INVALID_REQUEST, "Invalid request."));
    // Other methods run no action.
    const httplib::Result get = client.Get("/?" + ActionForm(Protocol::ActionSelectQuery) + "&clientlang=en");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
    EXPECT_EQ(get->body, "");
}
