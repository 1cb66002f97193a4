#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <optional>
#include <string>
#include <vector>

// Whether the server accepts a document's date of issue for its kind, asked before the document is
// saved: the reply "YES", or one of fewer than two lines, accepts the date; any other reply refuses
// it with the message of its second line. The connection's failures pass through. GUI thread only.
namespace Clientcommons {

// No value when the reply accepts the date, else the message to show.
std::optional<std::string> DateRefusalOf(const std::vector<std::string>& reply);
// The server's refusal of the date (the day of date counts) for a document of the kind, if any.
std::optional<std::string> DocumentDateRefusal(TServerConnection& connection, Gxdataspace::TDocumentType kind,
                                               Velmocommons::TDateTime date);

} // namespace Clientcommons
