#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>

// The server's word on a document's date of issue, asked before the document is saved: a refusal
// is shown with its message. The connection's failures pass through. GUI thread only.
namespace Clientnumbering {

// True when the server accepts the date for the kind; its refusal has been shown otherwise.
bool ConfirmDocumentDate(Clientcommons::TServerConnection& connection, std::uint32_t kind,
                         Velmocommons::TDateTime date);
// The same for the document's own kind and date of issue.
bool ConfirmDocumentDate(Clientcommons::TServerConnection& connection, const Gxdataspace::TBasicDocument& document);

} // namespace Clientnumbering
