#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>

// The server's document numbering as the windows ask for it: the next number of a template (the
// server expands its date tags and counts the stored numbers) and the latest stored number of a
// kind. Each call is one request; the connection's failures pass to the caller. GUI thread only.
namespace Clientcommons {

// The number the server proposes for a new document of the kind dated date: prefix, counter padded
// with "0" to padding digits, suffix, the date tags of both expanded. Empty when it proposes none.
std::string RequestSequentialNumber(TServerConnection& connection, std::uint32_t documentType,
                                    Velmocommons::TDateTime date, std::string_view prefix,
                                    std::string_view suffix, std::uint32_t padding);
// The number of the kind's latest stored document; empty when there is none.
std::string RequestNumberingInfo(TServerConnection& connection, std::uint32_t documentType);

} // namespace Clientcommons
