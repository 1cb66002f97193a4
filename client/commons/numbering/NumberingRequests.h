#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>

// The server's document numbering as the serial number frames ask for it: the next number of a
// kind under a number template, and the numbering information of a kind. The connection's
// failures pass through. GUI thread only.
namespace Clientcommons {

// The number the server proposes for a document of the kind issued on the day of date.
std::string RequestSequentialNumber(TServerConnection& connection, Gxdataspace::TDocumentType kind,
                                    Velmocommons::TDateTime date, const std::string& prefix, const std::string& suffix,
                                    std::int32_t padding);
// Empty when the server has none for the kind.
std::string RequestNumberingInfo(TServerConnection& connection, Gxdataspace::TDocumentType kind);

} // namespace Clientcommons
