#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <cstdint>
#include <string>

// Yes-or-no questions the document and product windows ask the server. A reply other than the
// yes word is no. The connection's failures pass through. GUI thread only.
namespace Clientcommons {

// Whether a stored fiscal receipt names the invoice; no without asking when type or id is 0.
bool InvoiceHasFiscalReceipt(TServerConnection& connection, std::uint32_t objectType, std::uint32_t id);
// Whether a sale document was already made from the goods dispatched note ("yes" in any case).
bool CheckDocumentOnServer(TServerConnection& connection, Gxdataspace::TDocumentType kind, std::uint32_t id);
// Whether another product than productId already uses the fiscal name.
bool CheckFiscalName(TServerConnection& connection, const std::string& fiscalName, std::uint32_t productId);

} // namespace Clientcommons
