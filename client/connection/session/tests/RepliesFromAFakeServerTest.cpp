// Replies that the framework server does not give on demand (damaged digests, server settings in
// the login reply, an expired password, zipped bodies) from a small fake server on 127.0.0.1.

#include "client/connection/requests/ConnectError.h"
#include "server/framework/http/PostArray.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/files/ZipUtils.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/SettingsCipher.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <map>

using ConnectionTest::TScriptedLoginPrompt;
using Network::TDatabaseClient;
using TestSupport::FramedReply;
using TestSupport::TLocalHttpServer;

namespace {

// Answers by the request's "action": the lines given for it, framed (or the raw body given).
class TFakeServer
{
public:
    std::map<std::string, std::vector<std::vector<std::string>>> replies;
    std::map<std::string, std::string> rawBodies;
    std::mutex lock;

    TLocalHttpServer http{[this](const httplib::Request& request, httplib::Response& response) {
        Velmoserver::TPostArray fields;
        fields.LoadFromForm(request.body);
        const std::string action = fields.GetRaw("action");
        const std::lock_guard guard(lock);
        if (const auto raw = rawBodies.find(action); raw != rawBodies.end()) {
            response.set_content(raw->second, "text/plain");
            return;
        }
        auto& queue = replies[action];
        std::vector<std::string> lines{"OK"};
        if (!queue.empty()) {
            lines = queue.front();
            queue.erase(queue.begin());
        }
        response.set_content(FramedReply(lines), "text/plain");
    }};

    // The fields of every post, in order.
    std::vector<Velmoserver::TPostArray> Posts() const
    {
        std::vector<Velmoserver::TPostArray> posts;
        for (const auto& post : http.Posts()) {
            posts.emplace_back();
            posts.back().LoadFromForm(post.Body);
        }
        return posts;
    }
};

// A client's own connection reads the login reply's further lines as its settings.
class TSettingsReadingClient : public TDatabaseClient
{
public:
    std::vector<std::pair<std::string, std::string>> settings;

protected:
    void SetServerSetting(std::string_view name, std::string_view value) override
    {
        settings.emplace_back(name, value);
    }
};

class RepliesFromAFakeServer : public testing::Test
{
protected:
    void SetUp() override
    {
        client.Settings().Host = "127.0.0.1";
        client.Settings().Port = server.http.Port();
        client.SetLoginPrompt(&prompt);
    }

    void LogIn(std::vector<std::string> reply)
    {
        server.replies["1"].push_back(std::move(reply));
        prompt.logins.push_back({"zofia", "zofiaPass1"});
        client.Login(false);
    }

    TFakeServer server;
    TScriptedLoginPrompt prompt;
    TSettingsReadingClient client;
};

std::vector<std::string> Names(const Velmoserver::TPostArray& fields)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < fields.GetCount(); ++i)
        names.push_back(fields.GetNameAt(i) + "=" + fields.GetRawAt(i));
    return names;
}

} // namespace

TEST_F(RepliesFromAFakeServer, TheLoginReplyFillsTheUserAndHandsOnFurtherKeys)
{
    LogIn({"sessionid=abc123", "id=42", "name=Zofia Łęcka", "privileges=2", "signature=ZŁ", "password_expired=0",
           "customerassistant=7", "=ignored", "no equals sign", "customerassistant=8", "Name=case counts"});
    EXPECT_EQ(client.SessionId(), "abc123");
    EXPECT_EQ(client.UserId(), 42);
    EXPECT_EQ(client.UserName(), "Zofia Łęcka");
    EXPECT_EQ(client.UserSignature(), "ZŁ");
    EXPECT_EQ(client.Privileges(), 2);
    EXPECT_EQ(client.settings, (std::vector<std::pair<std::string, std::string>>{
                                   {"customerassistant", "7"}, {"customerassistant", "8"}, {"Name", "case counts"}}));
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Names(posts[0]), (std::vector<std::string>{"action=1", "login=zofia", "password=zofiaPass1",
                                                         "clientver=" + Velmocommons::MyApp().VersionSign()}));
}

TEST_F(RepliesFromAFakeServer, TheSessionIdFollowsEveryRequestAndABatchCarriesItsRequestsPrefixed)
{
    LogIn({"sessionid=s1"});
    client.Request().Clear();
    client.Request().AddValue("action", "6");
    client.Request().AddValue("id", "1 & 2");
    EXPECT_EQ(client.ExecuteText(), "OK");
    const Datacore::TRequest given = [] {
        Datacore::TRequest request;
        request.AddValue("action", "8");
        request.AddValue("id", "3");
        return request;
    }();
    client.ExecuteText(&given);

    // While a batch is open a post carries its queue, not the request it is given.
    client.BeginBatch();
    client.ExecuteText(&given);
    for (const char* id : {"3", "4", "5"}) {
        client.Request().Clear();
        client.Request().AddValue("action", "8");
        client.Request().AddValue("id", id);
        client.QueueRequest();
    }
    client.ExecuteText(&given);
    client.CancelBatch();

    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 5u);
    EXPECT_EQ(Names(posts[1]), (std::vector<std::string>{"action=6", "id=1 & 2", "sessionid=s1"}));
    EXPECT_EQ(Names(posts[2]), (std::vector<std::string>{"action=8", "id=3", "sessionid=s1"}));
    EXPECT_EQ(Names(posts[3]), std::vector<std::string>{"sessionid=s1"});
    EXPECT_EQ(Names(posts[4]), (std::vector<std::string>{"action=8", "id=3", "1_action=8", "1_id=4",
                                                         "2_action=8", "2_id=5", "sessionid=s1"}));
}

// The login that a lost session asks for (the user's status, then the login itself) goes alone,
// not as the batch; the batch follows it again with the new session.
TEST_F(RepliesFromAFakeServer, ALostSessionInABatchLogsInAloneAndSendsTheBatchAgain)
{
    LogIn({"sessionid=s1"});
    server.replies["1"].push_back({"sessionid=s2"});
    prompt.logins.push_back({"zofia", "zofiaPass1"});
    server.replies["8"].push_back({"FAIL", "2", "Sesja wygasła."});
    server.replies["8"].push_back({"done"});
    std::vector<Datacore::TRequest> requests(2);
    requests[0].AddValue("action", "8");
    requests[0].AddValue("id", "3");
    requests[1].AddValue("action", "7");
    requests[1].AddValue("id", "4");
    std::vector<std::string> lines;
    client.ExecuteBatch(lines, requests);
    EXPECT_EQ(lines, std::vector<std::string>{"done"});
    EXPECT_FALSE(client.BatchMode());

    const std::vector<std::string> batch{"action=8", "id=3", "1_action=7", "1_id=4"};
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 5u);
    std::vector<std::string> first = batch;
    first.push_back("sessionid=s1");
    EXPECT_EQ(Names(posts[1]), first);
    EXPECT_EQ(Names(posts[2]), (std::vector<std::string>{"action=12", "login=zofia", "sessionid=s1"}));
    EXPECT_EQ(Names(posts[3]),
              (std::vector<std::string>{"action=1", "login=zofia", "password=zofiaPass1",
                                        "clientver=" + Velmocommons::MyApp().VersionSign(), "sessionid=s1"}));
    std::vector<std::string> again = batch;
    again.push_back("sessionid=s2");
    EXPECT_EQ(Names(posts[4]), again);
}

TEST_F(RepliesFromAFakeServer, AVetoedRequestSendsNothing)
{
    client.SetOnBeforeRequest([](TDatabaseClient&, const Datacore::TRequest& request, bool& allow) {
        allow = request.Fields().front().second != "20";
    });
    client.Request().Clear();
    client.Request().AddValue("action", "20");
    std::string stream = "kept";
    client.Execute(stream);
    EXPECT_EQ(stream, "kept");
    EXPECT_EQ(client.ExecuteText(), "");
    EXPECT_TRUE(server.http.Posts().empty());
}

TEST_F(RepliesFromAFakeServer, DamagedRepliesAreInvalidResponses)
{
    const std::string framed = FramedReply({"<?xml version=\"1.0\"?>", "<record id=\"5\"/>"});
    std::string changed = framed;
    changed[changed.find("5")] = '6';
    const std::string cases[] = {
        changed,
        FramedReply({"OK"}, "0"),
        framed.substr(0, framed.size() / 2),
        "",
        FramedReply({"OK", "<meta>", "<updatedicts", "</meta>"}),
        FramedReply({"OK", "<updatedicts/>", "</meta>"}),
    };
    for (const std::string& body : cases) {
        server.rawBodies["6"] = body;
        client.Request().Clear();
        client.Request().AddValue("action", "6");
        try {
            client.ExecuteText();
            ADD_FAILURE() << body;
        } catch (const Datacore::EInvalidResponse& error) {
            EXPECT_STREQ(error.what(), "Nieprawidłowa odpowiedź serwera.");
        }
    }
    server.rawBodies["6"] = changed;
    client.Settings().CheckReplyDigest = false;
    EXPECT_EQ(client.ExecuteText(), "<?xml version=\"1.0\"?>\r\n<record id=\"6\"/>");
}

TEST_F(RepliesFromAFakeServer, AZippedReplyIsUnpacked)
{
    server.rawBodies["3"] = Velmocommons::ZipSingleEntry(FramedReply({"first", "drugi ł"}));
    client.Request().Clear();
    client.Request().AddValue("action", "3");
    std::vector<std::string> lines;
    client.ExecuteLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "drugi ł"}));
}

TEST_F(RepliesFromAFakeServer, AFailureReplyKeepsItsCodeAndMessage)
{
    server.replies["5"].push_back({"FAIL", "29", "Dokument jest używany & zablokowany"});
    client.Request().Clear();
    client.Request().AddValue("action", "5");
    try {
        client.ExecuteText();
        FAIL() << "no error";
    } catch (const Datacore::EDatabaseError& error) {
        EXPECT_STREQ(error.what(), "Dokument jest używany & zablokowany");
        EXPECT_EQ(error.Code(), 29);
    }
    EXPECT_EQ(client.LastErrorCode(), 29);
}

TEST_F(RepliesFromAFakeServer, AnExpiredPasswordIsChangedAfterTheLogin)
{
    int loggedIn = 0;
    client.SetOnLoggedIn([&](TDatabaseClient& connection) {
        ++loggedIn;
        EXPECT_TRUE(connection.PasswordExpired());
    });
    server.replies["18"] = {{"FAIL", "30", "Hasło zbyt krótkie"}, {" ok "}};
    prompt.newPasswords = {{"short", "short"}, {"Nowe hasło 1", "Nowe hasło 1"}};
    LogIn({"sessionid=s2", "password_expired=1"});
    EXPECT_EQ(loggedIn, 1);
    EXPECT_FALSE(client.PasswordExpired());
    EXPECT_TRUE(client.PasswordChangedAtLogin());
    EXPECT_EQ(prompt.warnings,
              std::vector<std::string>{"Twoje hasło użytkownika wygasło - zostaniesz poproszony o podanie nowego."});
    EXPECT_EQ(prompt.errors, std::vector<std::string>{"Hasło zbyt krótkie"});
    EXPECT_EQ(prompt.informations, std::vector<std::string>{"Hasło zostało pomyślnie zmienione."});
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(Names(posts[2]), (std::vector<std::string>{"action=18", "password=zofiaPass1", "password1=Nowe hasło 1",
                                                         "password2=Nowe hasło 1",
                                                         "clientver=" + Velmocommons::MyApp().VersionSign(),
                                                         "sessionid=s2"}));
}

// A login whose password has expired carries no settings key: the reply of the change does.
TEST_F(RepliesFromAFakeServer, TheChangeOfAnExpiredPasswordTakesTheSettingsKeyOfItsReply)
{
    server.replies["18"] = {{"OK", "settingskey=" + std::string(64, 'C')}};
    prompt.newPasswords = {{"Nowe hasło 1", "Nowe hasło 1"}};
    LogIn({"sessionid=s6", "password_expired=1"});
    EXPECT_FALSE(client.PasswordExpired());
    EXPECT_EQ(prompt.informations, std::vector<std::string>{"Hasło zostało pomyślnie zmienione."});
    EXPECT_EQ(Velmocommons::TAppSettingsBase::StringEncodingKey(), std::string(32, '\xCC'));
    Velmocommons::TAppSettingsBase::SetInstallationKey({});
}

TEST_F(RepliesFromAFakeServer, AnExpiredPasswordStaysExpiredWithoutOkAndCancellingEndsTheLogin)
{
    server.replies["18"] = {{"NO"}};
    prompt.newPasswords = {{"Nowe1234", "Nowe1234"}};
    LogIn({"sessionid=s3", "password_expired=7"});
    EXPECT_TRUE(client.PasswordExpired());
    EXPECT_FALSE(client.PasswordChangedAtLogin());
    EXPECT_TRUE(prompt.informations.empty());

    server.replies["1"].push_back({"sessionid=s4", "password_expired=1"});
    prompt.logins.push_back({"zofia", "zofiaPass1"});
    EXPECT_THROW(client.Login(false), Network::ELoginCancelled);
}

TEST_F(RepliesFromAFakeServer, AnEmptyAnswerToTheLoginIsInvalid)
{
    server.rawBodies["1"] = "";
    prompt.logins.push_back({"zofia", "zofiaPass1"});
    EXPECT_THROW(client.Login(false), Datacore::EInvalidResponse);
    EXPECT_FALSE(client.IsLoggedIn());
}

// The server's and the manager's connection has no settings of its own to read.
TEST_F(RepliesFromAFakeServer, APlainConnectionIgnoresFurtherLoginKeys)
{
    TDatabaseClient plain;
    plain.Settings().Host = "127.0.0.1";
    plain.Settings().Port = server.http.Port();
    server.replies["1"].push_back({"sessionid=s5", "name=Zofia", "customerassistant=7", "privileges=abc"});
    plain.Connect({"zofia", "zofiaPass1", "", 0, false});
    EXPECT_EQ(plain.SessionId(), "s5");
    EXPECT_EQ(plain.UserName(), "Zofia");
    EXPECT_EQ(plain.Privileges(), 0);
    EXPECT_EQ(plain.UserLogin(), "zofia");
    EXPECT_EQ(plain.HostName(), "127.0.0.1");
}

TEST_F(RepliesFromAFakeServer, TheLoginTakesTheInstallationsSettingsKeyAndANewLoginForgetsIt)
{
    const std::string builtIn = Velmocommons::SettingsKeyFromHex(Velmocommons::DefaultSettingsKey);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"sessionid=k1", "settingskey=" + std::string(64, 'A')}, std::string(32, '\xAA')},
        {{"sessionid=k2"}, builtIn},
        {{"sessionid=k3", "settingskey=" + std::string(64, 'b')}, std::string(32, '\xBB')},
        {{"sessionid=k4", "settingskey=12"}, builtIn},
    };
    for (const auto& [reply, key] : cases) {
        SCOPED_TRACE(reply.back());
        TDatabaseClient connection;
        connection.Settings().Host = "127.0.0.1";
        connection.Settings().Port = server.http.Port();
        server.replies["1"].push_back(reply);
        connection.Connect({"zofia", "zofiaPass1", "", 0, false});
        EXPECT_EQ(connection.SessionId(), reply[0].substr(10));
        EXPECT_EQ(Velmocommons::TAppSettingsBase::StringEncodingKey(), key);
    }
    Velmocommons::TAppSettingsBase::SetInstallationKey({});
}
