#include "shared/datacore/requests/DatabaseClient.h"

#include "shared/foundation/files/XmlUtils.h"

#include <map>
#include <mutex>

namespace Datacore {

namespace {

struct TMetaActions
{
    std::mutex lock;
    std::map<std::string, TMetaAction, std::less<>> actions;
};

TMetaActions& MetaActions()
{
    static TMetaActions actions;
    return actions;
}

TDatabaseClient* registeredClient = nullptr;

} // namespace

std::vector<std::string> SplitReplyLines(std::string_view text)
{
    // One pass over the characters: find_first_of looks each of them up in its set.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.emplace_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

void TDatabaseClient::ExecuteLines(std::vector<std::string>& lines, const TRequest* request)
{
    std::string stream;
    Execute(stream, request);
    lines = SplitReplyLines(stream);
}

std::string TDatabaseClient::ExecuteText(const TRequest* request)
{
    std::string text;
    Execute(text, request);
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.pop_back();
    return text;
}

void TDatabaseClient::SetBatchingAllowed(bool allowed)
{
    m_batchingAllowed = allowed;
    if (!allowed) {
        m_batchMode = false;
        m_batchQueue.clear();
    }
}

void TDatabaseClient::BeginBatch()
{
    if (!m_batchingAllowed)
        return;
    CancelBatch();
    m_batchMode = true;
}

void TDatabaseClient::QueueRequest(const TRequest* request)
{
    if (m_batchMode)
        m_batchQueue.push_back(request ? *request : m_request);
}

void TDatabaseClient::CancelBatch()
{
    if (!m_batchingAllowed)
        return;
    m_batchMode = false;
    m_batchQueue.clear();
}

void TDatabaseClient::ExecuteBatch(std::vector<std::string>& lines, std::span<const TRequest> requests)
{
    if (requests.empty())
        return;
    if (!m_batchingAllowed) {
        for (const TRequest& request : requests)
            ExecuteLines(lines, &request);
        return;
    }
    BeginBatch();
    struct TOpenBatch
    {
        TDatabaseClient& client;
        ~TOpenBatch() { client.CancelBatch(); }
    } open{*this};
    for (const TRequest& request : requests)
        QueueRequest(&request);
    // The last request stands for the post where a connection asks about it before sending.
    ExecuteLines(lines, &requests.back());
}

void TDatabaseClient::ProcessMeta(std::string_view metaText)
{
    const Velmocommons::XmlDocument document = [metaText] {
        try {
            return Velmocommons::XmlDocument::Parse(metaText);
        } catch (const Velmocommons::EXmlError&) {
            throw Velmocommons::EXmlError(std::string(metaText));
        }
    }();
    for (const Velmocommons::XmlElement child : document.Root().ChildElements()) {
        TMetaAction action = nullptr;
        {
            TMetaActions& registry = MetaActions();
            const std::lock_guard guard(registry.lock);
            const auto found = registry.actions.find(Velmocommons::GetXmlElementName(child));
            if (found != registry.actions.end())
                action = found->second;
        }
        if (action)
            action();
    }
}

void RegisterMetaAction(std::string_view elementName, TMetaAction action)
{
    TMetaActions& registry = MetaActions();
    const std::lock_guard guard(registry.lock);
    registry.actions.insert_or_assign(std::string(elementName), action);
}

TDatabaseClient& DbClient()
{
    if (!registeredClient)
        throw Velmocommons::Exception("No server connection has been set up.");
    return *registeredClient;
}

TDatabaseClient* SetDbClient(TDatabaseClient* client)
{
    return std::exchange(registeredClient, client);
}

} // namespace Datacore
