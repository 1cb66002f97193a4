/*
 * Each check builds an extended request, adds its fields in a fixed order and compares the reply's
 * text with the protocol's yes word. An unexpected or empty reply therefore reads the same as a
 * no. The checks differ in how strictly they compare and in whether they can answer without
 * asking.
 */
#include "client/commons/requests/ServerChecks.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/RequestFields.h"
#include "shared/protocol/ReplyWords.h"

namespace Clientcommons {

using Protocol::TExtendedAction;
namespace Fields = Protocol::RequestFields;

bool InvoiceHasFiscalReceipt(TServerConnection& connection, std::uint32_t objectType, std::uint32_t id)
{
    if (objectType == 0 || id == 0) {
        return false;
    }
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::FiscalReceiptExists);
    request.AddValue(Fields::Id, std::to_string(id));
    request.AddValue(Fields::ObjectType, std::to_string(objectType));
    // Compared exactly, case included: with "YES" as the word, a reply of "yes" gives false.
    return ExecuteText(connection, request) == Protocol::ReplyWords::Yes;
}

bool CheckDocumentOnServer(TServerConnection& connection, Gxdataspace::TDocumentType kind, std::uint32_t id)
{
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::IsInventoryDocumentInvoiced);
    request.AddValue(Fields::Id, std::to_string(id));
    request.AddValue(Protocol::BusinessFields::DocumentType, std::to_string(kind));
    // Both sides are lowered, so "yes", "Yes" and "YES" all count here, unlike in the two other
    // checks.
    return Velmocommons::AnsiLowerText(ExecuteText(connection, request)) ==
           Velmocommons::AnsiLowerText(Protocol::ReplyWords::Yes);
}

bool CheckFiscalName(TServerConnection& connection, const std::string& fiscalName, std::uint32_t productId)
{
    Datacore::TRequest request = ExtendedRequest(TExtendedAction::CheckFiscalName);
    request.AddValue(Protocol::BusinessFields::ReferentialProductId, std::to_string(productId));
    request.AddValue(Protocol::BusinessFields::FiscalName, fiscalName);
    return ExecuteText(connection, request) == Protocol::ReplyWords::Yes;
}

} // namespace Clientcommons
