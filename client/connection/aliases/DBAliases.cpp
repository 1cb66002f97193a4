/*
 * Fetches the server's captions and sorts them into one container each for columns, queries and
 * objects. Load sends the request through the shared database client and passes the reply lines to
 * ParseReply, which checks the document before it touches a container. DBAliases hands out the one
 * cache of the process.
 */
#include "client/connection/aliases/DBAliases.h"

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

#include <optional>

namespace Network {

void TDBAliases::Load()
{
    Datacore::TDatabaseClient& client = Datacore::DbClient();
    // The request object belongs to the client, so fields left from an earlier call have to go
    // before new ones are added.
    client.Request().Clear();
    client.Request().AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionDbAliases));
    std::vector<std::string> lines;
    client.ExecuteLines(lines);
    ParseReply(lines);
}

bool TDBAliases::ParseReply(const std::vector<std::string>& lines)
{
    std::optional<Velmocommons::XmlDocument> document;
    try {
        document = Velmocommons::XmlDocument::Parse(Velmocommons::JoinStrings(lines, "\n"));
    } catch (const Velmocommons::EXmlError&) {
        return false;
    }
    const Velmocommons::XmlElement root = document->Root();
    if (!root || Velmocommons::GetXmlElementName(root) != "dbaliases")
        return false;
    // A kind that occurs twice is read twice, and the later one replaces the earlier.
    for (const Velmocommons::XmlElement kind : root.ChildElements()) {
        const std::string name = Velmocommons::GetXmlElementName(kind);
        if (name == "columns")
            m_columns.ReadXml(kind);
        else if (name == "queries")
            m_queries.ReadXml(kind);
        else if (name == "objects")
            m_objects.ReadXml(kind);
    }
    return true;
}

TDBAliases& DBAliases()
{
    static TDBAliases aliases;
    return aliases;
}

} // namespace Network
