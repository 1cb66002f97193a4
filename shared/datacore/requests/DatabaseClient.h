#pragma once

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/application/Exceptions.h"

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

    // Posts the given request (the current one when null) and appends the reply lines, each ended by CR LF, to stream. The digest line and a meta block are
    // not part of them (the meta block goes to ProcessMeta). EDatabaseError for an error reply,
    // EInvalidResponse for a damaged one; transport failures raise the implementation's exceptions.
    virtual void Execute(std::string& stream, const TRequest* request = nullptr) = 0;
    // The reply, one entry per line (no entry after a final line break).
    void ExecuteLines(std::vector<std::string>& lines, const TRequest* request = nullptr);
    // The reply as one text without its final line break.
    std::string ExecuteText(const TRequest* request = nullptr);

    // A reply's meta block: each child element of its root, in order, runs the action registered
    // under its name; others are ignored. EXmlError (whose message is the text) when it does not parse.
    void ProcessMeta(std::string_view metaText);

private:
    TRequest m_request;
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
