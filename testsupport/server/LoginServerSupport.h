#pragma once

// A real server on 127.0.0.1 whose request object runs the framework's own login, session checks,
// logout and rights, with a clock the test sets, and users stored in the database.

#include "testsupport/datacore/CoreObjectFactory.h"
#include "testsupport/server/ManualClock.h"
#include "testsupport/server/ServerTestSupport.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/sessions/PasswordHash.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <set>

namespace ServerTest {

using TestSupport::TCoreObjectFactory;

// Rights of standard users by login, as a business request object would fill them.
struct TTestRights
{
    std::set<unsigned> Actions, ExtendedActions, Queries, Types, NotToLoad, NotToInsert, NotToUpdate,
        NotToDelete;
};

inline std::map<std::string, TTestRights>& StandardUserRights()
{
    static std::map<std::string, TTestRights> rights;
    return rights;
}

// Action 51 answers, for an extended action the user may run, one line per "query" field
// ("query<id>=0|1") and per "type" field ("type<id>=" and the letters L, I, U, D of the allowed
// kinds), after the line "login=" and the session's login.
class TLoginThread : public TVelmoServerThread
{
protected:
    std::string GetCustomErrorText(int code, int) override { return "custom " + std::to_string(code); }
    void RegisterBusinessSqlFunctions(sqlite3*) override {}

    bool FillAccessRights(Datacore::TBasicDataObject& user, TAccessRightsRecord& rights) override
    {
        if (!TVelmoServerThread::FillAccessRights(user, rights)) {
            return false;
        }
        const auto& login = dynamic_cast<Datacore::TSystemUserBase&>(user).login.AsString();
        const auto found = StandardUserRights().find(login);
        if (rights.Administrator || found == StandardUserRights().end()) {
            return true;
        }
        const TTestRights& given = found->second;
        const auto fill = [](auto& set, const std::set<unsigned>& members) {
            for (const unsigned member : members) {
                set.Include(member);
            }
        };
        fill(rights.AllowedActions, given.Actions);
        fill(rights.AllowedExtendedActions, given.ExtendedActions);
        fill(rights.AllowedQueries, given.Queries);
        fill(rights.AccessibleTypes, given.Types);
        fill(rights.TypesNotToLoad, given.NotToLoad);
        fill(rights.TypesNotToInsert, given.NotToInsert);
        fill(rights.TypesNotToUpdate, given.NotToUpdate);
        fill(rights.TypesNotToDelete, given.NotToDelete);
        return true;
    }

    // The business layer's last word: the user "blocked" is refused with a business code.
    bool AcceptLogin(const TSQLiteSelectRow& user, int& errorCode) override
    {
        errorCode = user.GetString("login") == "blocked" ? 101 : 0;
        return errorCode == 0;
    }

    void ExtendedAction() override
    {
        if (!AccessRights()->MayRunExtendedAction(Fields().GetInteger("exaction"))) {
            ReplyError(ERROR_NO_PRIVILEGES);
            return;
        }
        std::vector<std::string> lines{"login=" + SessionVariable("login")};
        for (std::size_t i = 0; i < Fields().GetCount(); ++i) {
            const std::string name = Fields().GetNameAt(i);
            const int id = Velmocommons::TextToInt(Fields().GetRawAt(i));
            if (name == "query") {
                lines.push_back("query" + std::to_string(id) + "=" +
                                (AccessRights()->MayRunQuery(id) ? "1" : "0"));
            } else if (name == "type") {
                std::string kinds;
                for (const auto& [access, letter] : {std::pair{TObjectAccess::Load, 'L'},
                                                     {TObjectAccess::Insert, 'I'},
                                                     {TObjectAccess::Update, 'U'},
                                                     {TObjectAccess::Delete, 'D'}}) {
                    if (AccessRights()->MayAccessType(id, access)) {
                        kinds += letter;
                    }
                }
                lines.push_back("type" + std::to_string(id) + "=" + kinds);
            }
        }
        SendReply(std::move(lines));
    }
};

class TLoginServer : public TTestServer
{
public:
    void SetSessionPolicy(std::int32_t policy) { FSessionPolicy = policy; }

protected:
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TLoginThread>();
    }
};

// Users: "admin" (privileges 1), "boss" (1), "clerk" (2), "viewer" (2), "guest" (2) and the inactive
// "former" (2), each with the password "<login>Pass1". Rights of the standard users: clerk may run
// actions 6 and 51, extended actions 1 and 7, query 3, work with the types 16 and 17 but not update
// 17; viewer may run action 6 on users (type 1); guest has none.
class LoginServerFixture : public ServerFixture
{
protected:
    static constexpr const char* ClientVersion = "KV221ORV26";

    // The framework's own types while the test runs; a derived fixture's factory, made after it, creates instead.
    TCoreObjectFactory coreFactory;
    Datacore::TDataObjectFactoryScope coreFactoryScope{coreFactory};

    void SetUp() override
    {
        StandardUserRights()["clerk"] = {{6, 51}, {1, 7}, {3}, {16, 17}, {}, {}, {17}, {}};
        StandardUserRights()["viewer"] = {{6}, {}, {}, {1}, {}, {}, {}, {}};
        ServerFixture::SetUp();
        for (const auto& [login, privileges, active] : {std::tuple{"admin", 1, 1},
                                                        {"boss", 1, 1},
                                                        {"clerk", 2, 1},
                                                        {"viewer", 2, 1},
                                                        {"guest", 2, 1},
                                                        {"former", 2, 0}}) {
            AddUser(login, privileges, active, HashPassword(std::string(login) + "Pass1", 1000));
        }
    }

    std::unique_ptr<TTestServer> CreateServer() override
    {
        auto server = std::make_unique<TLoginServer>();
        server->SetClock(FClock);
        FLoginServer = server.get();
        return server;
    }

    void AddUser(const std::string& login, int privileges, int active, const std::string& password) const
    {
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active) VALUES ('" + login +
            "', '" + password + "', 'Name of " + login + "', " + std::to_string(privileges) + ", 'SIG" +
            login + "', " + std::to_string(active) + ")");
    }

    void Sql(const std::string& sql) const { RunSql(FFolder / "kv.dat", sql); }

    // The rows of a select, each as its columns joined by "|".
    std::vector<std::string> Rows(const std::string& sql) const { return QueryRows(FFolder / "kv.dat", sql); }

    std::vector<std::string> Request(const std::string& form) const
    {
        return CheckedReply(PostLines(form + "&clientlang=en"));
    }

    // The login reply; the session id it gave in sessionId.
    std::vector<std::string> Login(const std::string& login, const std::string& password,
                                   const std::string& sessionId = {})
    {
        std::vector<std::string> reply =
            Request(ActionForm(Protocol::ActionLogin) + "&clientver=" + std::string(ClientVersion) +
                    "&login=" + login + "&password=" + password +
                    (sessionId.empty() ? "" : "&sessionid=" + sessionId));
        FLastSessionId.clear();
        for (const std::string& line : reply) {
            if (line.starts_with("sessionid=")) {
                FLastSessionId = line.substr(10);
            }
        }
        return reply;
    }

    // Logs in with the user's password and answers the session id.
    std::string LoginAs(const std::string& login, const std::string& sessionId = {})
    {
        const std::vector<std::string> reply = Login(login, login + "Pass1", sessionId);
        EXPECT_FALSE(FLastSessionId.empty()) << login << ": " << testing::PrintToString(reply);
        return FLastSessionId;
    }

    // A request of the session that needs a live login (action 51, extended action 1).
    std::vector<std::string> Touch(const std::string& sessionId)
    {
        return Request(ActionForm(Protocol::ActionExtended) + "&exaction=1&sessionid=" + sessionId);
    }

    std::filesystem::path SessionFolder() const { return FFolder / "Sessions"; }
    std::filesystem::path SessionFile(const std::string& sessionId) const
    {
        return SessionFolder() / sessionId.substr(12);
    }
    std::size_t SessionFileCount() const
    {
        if (!std::filesystem::exists(SessionFolder())) {
            return 0;
        }
        const auto entries = std::filesystem::directory_iterator(SessionFolder());
        return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
    }

    static unsigned Mode(const std::filesystem::path& path)
    {
        struct stat info
        {
        };
        return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
    }

    TManualClock FClock;
    TLoginServer* FLoginServer = nullptr;
    std::string FLastSessionId;
};

// The code of an error reply; 0 for any other reply.
inline int ErrorCode(const std::vector<std::string>& reply)
{
    return reply.size() == 3 && reply[0] == "FAIL" ? std::stoi(reply[1]) : 0;
}

} // namespace ServerTest
