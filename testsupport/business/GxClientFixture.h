#pragma once

// The business server with the client's application connection logged in as the administrator
// and registered as the data core's connection, for the client commons' requests over a real
// server on 127.0.0.1. The connection the helpers get records each request before passing it on.

#include "client/commons/connection/ClientConnection.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <string>
#include <memory>
#include <string_view>
#include <vector>

namespace ServerTest {

class TRecordingForwarder : public Clientcommons::TServerConnection
{
public:
    explicit TRecordingForwarder(Clientcommons::TServerConnection& target) : FTarget(target) {}

    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        requests.push_back(request);
        return FTarget.Execute(request);
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return FTarget.User(); }
    std::string ServerHost() const override { return FTarget.ServerHost(); }

    // The value of a field of the last request; empty when it has none.
    std::string LastField(std::string_view name) const
    {
        if (requests.empty()) {
            return {};
        }
        for (const auto& [field, value] : requests.back().Fields()) {
            if (field == name) {
                return value;
            }
        }
        return {};
    }

    std::vector<Datacore::TRequest> requests;

private:
    Clientcommons::TServerConnection& FTarget;
};

class GxClientFixture : public GxServerFixture
{
protected:
    void SetUp() override
    {
        GxServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        connection.Client().Settings().Host = "127.0.0.1";
        connection.Client().Settings().Port = FServer->ListeningPort();
        connection.Client().SetLoginPrompt(&prompt);
        prompt.logins.push_back({"admin", TTestGxServer::AdministratorPassword});
        connection.Client().Login(false);
        // The administrator has one session: the fixture's own requests share the client's.
        FSessionId = connection.Client().SessionId();
        registration = std::make_unique<DatacoreTest::TScopedDbClient>(connection.Client());
    }

    void TearDown() override
    {
        registration.reset();
        GxServerFixture::TearDown();
    }

    ConnectionTest::TScriptedLoginPrompt prompt;
    Clientcommons::TClientConnection connection;
    TRecordingForwarder recorder{connection};
    ConnectionTest::TSeedStore seed{connection};
    // The cached dictionaries (the countries, ...) load through it as well.
    Datacore::TPublicDictionaryLoading dictionaries{[this](Datacore::TSelectQuery& query) { seed.Select(query); }};
    std::unique_ptr<DatacoreTest::TScopedDbClient> registration;
};

} // namespace ServerTest
