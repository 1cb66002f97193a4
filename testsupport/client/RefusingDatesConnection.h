#pragma once

// A connection for the document windows' tests that refuses every date of issue (or those of one
// kind only, or while told so none) with a message of its own; the server answers the rest.
#include "client/commons/connection/ServerConnection.h"
#include "shared/protocol/ExtendedActions.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <string>
#include <vector>

namespace ClientTest {

inline constexpr const char* DateRefusal = "Okres 03/2026 jest zamknięty.";

// Refuses every date of issue; the other requests go to the server.
class TRefusingDates : public Clientcommons::TServerConnection
{
public:
    explicit TRefusingDates(Clientcommons::TServerConnection& target) : FTarget(target) {}
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        if (ClientTest::TLoggedInKvServer::Field(request, "exaction") !=
            std::to_string(Protocol::Number(Protocol::TExtendedAction::CheckDocumentDate)))
            return FTarget.Execute(request);
        asked.push_back(request);
        if (!refuse ||
            (!onlyKind.empty() && ClientTest::TLoggedInKvServer::Field(request, "documenttype") != onlyKind))
            return FTarget.Execute(request);
        return {"NO", DateRefusal};
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return FTarget.User(); }
    std::string ServerHost() const override { return FTarget.ServerHost(); }

    std::vector<Datacore::TRequest> asked;
    // False: the server answers the date checks, which are still recorded.
    bool refuse = true;
    // When set, only the dates of this document kind are refused.
    std::string onlyKind;

private:
    Clientcommons::TServerConnection& FTarget;
};

} // namespace ClientTest
