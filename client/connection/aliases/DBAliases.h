#pragma once

#include "client/connection/aliases/DBAliasesContainer.h"

#include <string>
#include <vector>

namespace Network {

// The client's cache of the server's captions of columns, predefined queries and object types
// (request action 20), so that windows can turn an id into a caption. Used on the connection's
// thread only.
class TDBAliases
{
public:
    // Asks the server for all captions through DbClient() and takes the reply. The connection's
    // exceptions pass and leave the cache as it was; a reply that is no captions document is
    // ignored.
    void Load();
    // Takes the kinds ("columns", "queries", "objects") that a document with the root element
    // "dbaliases" holds; the kinds it does not hold keep their captions. False, and nothing
    // changed, for any other reply.
    bool ParseReply(const std::vector<std::string>& lines);

    const TDBAliasesContainer& Columns() const { return m_columns; }
    const TDBAliasesContainer& Objects() const { return m_objects; }
    const TDBAliasesContainer& Queries() const { return m_queries; }

private:
    TDBAliasesContainer m_columns;
    TDBAliasesContainer m_objects;
    TDBAliasesContainer m_queries;
};

// The process-wide cache, empty until its first Load.
TDBAliases& DBAliases();

} // namespace Network
