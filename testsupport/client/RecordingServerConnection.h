#pragma once

#include "client/commons/connection/ServerConnection.h"

#include <deque>
#include <vector>

// A server connection for window tests: it records the requests a window sends and answers them
// with the replies queued in order (an empty reply when none is left), for the user and host it
// was given.
namespace ClientTest {

class TRecordingServerConnection : public Clientcommons::TServerConnection
{
public:
    std::optional<Clientcommons::TSessionUser> user;
    std::string host;
    std::deque<std::vector<std::string>> replies;
    std::vector<Datacore::TRequest> requests;

    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        requests.push_back(request);
        if (replies.empty()) {
            return {};
        }
        std::vector<std::string> reply = std::move(replies.front());
        replies.pop_front();
        return reply;
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return user; }
    std::string ServerHost() const override { return host; }
};

} // namespace ClientTest
