#pragma once

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/application/Exceptions.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Datacore {

// An error reply ("FAIL", code, message) of the server; the message is the server's, in the
// client's language.
class EDatabaseError : public Velmocommons::Exception
{
public:
    EDatabaseError(int code, const std::string& message) : Velmocommons::Exception(message), m_code(code) {}

    int Code() const { return m_code; }

private:
    int m_code;
};

// One request: name/value pairs sent as form fields in the order in which they were added.
class TRequest
{
public:
    using TField = std::pair<std::string, std::string>;

    void AddValue(std::string_view name, std::string_view value) { m_fields.emplace_back(name, value); }
    void Clear() { m_fields.clear(); }

    const std::vector<TField>& Fields() const { return m_fields; }

    bool operator==(const TRequest&) const = default;

private:
    std::vector<TField> m_fields;
};

// The client's server connection as the data core uses it. The transport (form encoding, login,
// the digest line, error replies) is the implementation's: Execute hands back only usable replies.
class TDatabaseClient
{
public:
    TDatabaseClient() = default;
    TDatabaseClient(const TDatabaseClient&) = delete;
    TDatabaseClient& operator=(const TDatabaseClient&) = delete;
    virtual ~TDatabaseClient() = default;

    // Senders clear it and fill it before each execution.
    TRequest& Request() { return m_request; }

    // Posts the given request (the current one when null), or in batch mode the queued requests
    // instead, and appends the reply lines, each ended by CR LF, to stream. The digest line and a
    // meta block are not part of them (the meta block goes to ProcessMeta). EDatabaseError for an
    // error reply, EInvalidResponse for a damaged one; transport failures raise the
    // implementation's exceptions.
    virtual void Execute(std::string& stream, const TRequest* request = nullptr) = 0;
    // The reply, one entry per line (no entry after a final line break).
    void ExecuteLines(std::vector<std::string>& lines, const TRequest* request = nullptr);
    // The reply as one text without its final line break.
    std::string ExecuteText(const TRequest* request = nullptr);

    // Batches: while batch mode is on, every post carries the queued requests, the first with its
    // plain names and the n-th after it with "n_" before each name, and one session id. Posting
    // leaves the batch open; CancelBatch closes it. The server's reply is the batch's.
    //
    // Whether batches may be used (not whether one is open); true from the start.
    bool IsBatchingAllowed() const { return m_batchingAllowed; }
    // Forbidding batches also closes an open one.
    void SetBatchingAllowed(bool allowed);
    bool BatchMode() const { return m_batchMode; }
    const std::vector<TRequest>& BatchQueue() const { return m_batchQueue; }
    // Opens a batch, dropping one left open; nothing while batches are not allowed.
    void BeginBatch();
    // In batch mode a copy of the request (the current one when null), taken now, joins the
    // queue; nothing otherwise.
    void QueueRequest(const TRequest* request = nullptr);
    // Closes the batch and empties its queue; nothing while batches are not allowed.
    void CancelBatch();
    // The requests of one operation as one post when batches are allowed, else one after another;
    // the batch is closed again also when the post fails. The lines of the reply of the last
    // request. The server runs a batch's requests in order, each on its own, up to the first it
    // refuses, whose error is raised: those before it stay done, it and those after it are not.
    void ExecuteBatch(std::vector<std::string>& lines, std::span<const TRequest> requests);

    // A reply's meta block: each child element of its root, in order, runs the action registered
    // under its name; others are ignored. EXmlError (whose message is the text) when it does not parse.
    void ProcessMeta(std::string_view metaText);

private:
    TRequest m_request;
    bool m_batchingAllowed = true;
    bool m_batchMode = false;
    std::vector<TRequest> m_batchQueue;
};

// The caches that a meta block invalidates ("updatedicts", "updatelists") register their
// invalidation here; registering a name again replaces its action.
using TMetaAction = void (*)();
void RegisterMetaAction(std::string_view elementName, TMetaAction action);

// The process-wide connection registered at start-up; Velmocommons::Exception when none is.
TDatabaseClient& DbClient();
// Registers the connection (null: none) and returns the one registered before; the caller keeps
// ownership and keeps it alive while it is registered.
TDatabaseClient* SetDbClient(TDatabaseClient* client);

// Lines of a reply as ExecuteLines gives them: split at CR LF, LF or CR.
std::vector<std::string> SplitReplyLines(std::string_view text);

} // namespace Datacore
