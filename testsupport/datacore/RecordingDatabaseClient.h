#pragma once

// A connection for tests: every post is recorded with the request it carried (a batch post with
// its queue, in batches), and canned replies are replayed in order, the way the real connection
// hands them over.

#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/dictionaries/PublicList.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datacore/requests/SelectQuery.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace DatacoreTest {

class TRecordingDatabaseClient : public Datacore::TDatabaseClient
{
public:
    // The reply lines of the next post, without the digest line. "FAIL", code, message raises
    // EDatabaseError; a block from "<meta>" to "</meta>" goes to ProcessMeta and is cut out. A post
    // without a reply left gets the empty reply.
    void AddReply(std::vector<std::string> lines) { m_replies.push_back(std::move(lines)); }

    void Execute(std::string& stream, const Datacore::TRequest* request = nullptr) override
    {
        if (BatchMode())
            batches.push_back(BatchQueue());
        else
            posts.push_back(request ? *request : Request());
        std::vector<std::string> lines;
        if (!m_replies.empty()) {
            lines = std::move(m_replies.front());
            m_replies.pop_front();
        }
        if (!lines.empty() && lines.front() == "FAIL")
            throw Datacore::EDatabaseError(lines.size() > 1 ? std::stoi(lines[1]) : 0,
                                           lines.size() > 2 ? lines[2] : std::string());
        CutMeta(lines);
        for (const std::string& line : lines)
            stream += line + "\r\n";
    }

    const Datacore::TRequest& LastRequest() const { return posts.back(); }
    int PendingReplies() const { return static_cast<int>(m_replies.size()); }

    std::vector<Datacore::TRequest> posts;
    std::vector<std::vector<Datacore::TRequest>> batches;

private:
    void CutMeta(std::vector<std::string>& lines)
    {
        for (std::size_t first = 0; first < lines.size(); ++first) {
            if (lines[first] != "<meta>")
                continue;
            for (std::size_t last = first + 1; last < lines.size(); ++last) {
                if (lines[last] != "</meta>")
                    continue;
                std::string meta;
                for (std::size_t i = first; i <= last; ++i)
                    meta += lines[i] + "\r\n";
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first),
                            lines.begin() + static_cast<std::ptrdiff_t>(last) + 1);
                ProcessMeta(meta);
                return;
            }
        }
    }

    std::deque<std::vector<std::string>> m_replies;
};

// Registers a connection as the process-wide one for a test and restores the one before.
class TScopedDbClient
{
public:
    explicit TScopedDbClient(Datacore::TDatabaseClient& client) : m_previous(Datacore::SetDbClient(&client))
    {
    }
    ~TScopedDbClient() { Datacore::SetDbClient(m_previous); }
    TScopedDbClient(const TScopedDbClient&) = delete;
    TScopedDbClient& operator=(const TScopedDbClient&) = delete;

private:
    Datacore::TDatabaseClient* m_previous;
};

// A connection that records, registered for the lifetime of a test fixture, also as the one the
// cached lists and dictionaries load through (the requests the client's object store sends for
// them). It sends as a store does: a query, a request's reply text or its lines.
struct TRecordingConnection
{
    std::string Text(const Datacore::TRequest& request)
    {
        std::string reply;
        client.Execute(reply, &request);
        return reply;
    }
    void Select(Datacore::TSelectQuery& query)
    {
        query.RunThrough([this](const Datacore::TRequest& request) { return Text(request); });
    }
    // For the data model's own look-ups (the rows' stock and fiscal data).
    Datacore::TRequestSender Sender()
    {
        return [this](const Datacore::TRequest& request) { return Datacore::SplitReplyLines(Text(request)); };
    }

    TRecordingDatabaseClient client;
    TScopedDbClient scope{client};
    Datacore::TPublicListLoading lists{[this](Datacore::TBasicObjectList& list) {
        list.LoadThrough(0, [this](const Datacore::TRequest& request) { return Text(request); });
    }};
    Datacore::TPublicDictionaryLoading dictionaries{[this](Datacore::TSelectQuery& query) { Select(query); }};
};

} // namespace DatacoreTest
