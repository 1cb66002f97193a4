#pragma once

// A server fixture of testsupport with a connection pointed at its server, a scripted login
// prompt, and the connection registered as the data core's DbClient().

#include "client/connection/session/DatabaseClient.h"
#include "testsupport/client/ScriptedLoginPrompt.h"
#include "testsupport/RecordingDatabaseClient.h"

namespace ConnectionTest {

template <class ServerFixture> class TConnected : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        PointAtServer(client);
        client.SetLoginPrompt(&prompt);
    }

    void PointAtServer(Network::TDatabaseClient& connection) const
    {
        connection.Settings().Host = "127.0.0.1";
        connection.Settings().Port = this->FServer->ListeningPort();
    }

    // Logs the connection in through the prompt with the user's test password.
    void LogIn(const std::string& login)
    {
        prompt.logins.push_back({login, login + "Pass1"});
        client.Login(false);
    }

    Network::TConnectParams Credentials(const std::string& login) const
    {
        return {login, login + "Pass1", "127.0.0.1", this->FServer->ListeningPort(), false};
    }

    TScriptedLoginPrompt prompt;
    Network::TDatabaseClient client;
    DatacoreTest::TScopedDbClient registration{client};
};

} // namespace ConnectionTest
