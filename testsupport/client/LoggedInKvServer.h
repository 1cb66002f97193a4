#pragma once

// A kvserver program with the administrator logged in, for the list windows' end-to-end tests: the
// data core's requests (queries, cached lists) go to it, and so do the requests of the windows'
// connection, which records them on the way.
#include "client/commons/connection/ClientConnection.h"
#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/dictionaries/PublicList.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/connection/SeedStore.h"

#include <string>
#include <vector>

namespace ClientTest {

// Passes each request to the logged-in connection and keeps a copy; a batch's requests are kept
// one by one as well, and the batch's size in batches.
class TForwardingConnection : public Clientcommons::TServerConnection
{
public:
    explicit TForwardingConnection(Clientcommons::TServerConnection& target) : FTarget(target) {}
    std::vector<std::string> Execute(const Datacore::TRequest& request) override;
    std::string ExecuteText(const Datacore::TRequest& request) override;
    std::vector<std::string> ExecuteBatch(std::span<const Datacore::TRequest> batch) override;
    std::optional<Clientcommons::TSessionUser> User() const override { return FTarget.User(); }
    std::string ServerHost() const override { return FTarget.ServerHost(); }
    bool MaySendPassword() const override { return FTarget.MaySendPassword(); }
    // The requests of the action among those recorded from index since on.
    std::vector<Datacore::TRequest> RequestsOf(Protocol::TAction action, std::size_t since) const;

    std::vector<Datacore::TRequest> requests;
    std::vector<std::size_t> batches;

private:
    Clientcommons::TServerConnection& FTarget;
};

class TLoggedInKvServer
{
public:
    // Starts the server, logs the administrator in and makes the connection the data core's;
    // Ready() is false when either failed. moreSettings: further kvserver.ini sections.
    explicit TLoggedInKvServer(const std::string& moreSettings = "");
    ~TLoggedInKvServer();
    TLoggedInKvServer(const TLoggedInKvServer&) = delete;
    TLoggedInKvServer& operator=(const TLoggedInKvServer&) = delete;

    bool Ready() const;
    std::string Output() const { return FServer.Output(); }

    // The value of a request field; empty when it has none.
    static std::string Field(const Datacore::TRequest& request, std::string_view name);
    static bool HasField(const Datacore::TRequest& request, std::string_view name);

    TKvServerProcess FServer;
    Clientcommons::TClientConnection connection;
    TForwardingConnection recorder{connection};
    // What the test seeds and reads back goes through the connection, as a window's requests do.
    ConnectionTest::TSeedStore seed{connection};
    // The cached lists (the currencies, ...) and dictionaries (the price lists, ...) load through it
    // as well.
    Datacore::TPublicListLoading lists{[this](Datacore::TBasicObjectList& list) { seed.Load(list); }};
    Datacore::TPublicDictionaryLoading dictionaries{[this](Datacore::TSelectQuery& query) { seed.Select(query); }};

private:
    ConnectionTest::TScriptedLoginPrompt FPrompt;
    Datacore::TDatabaseClient* FPreviousClient = nullptr;
};

} // namespace ClientTest
