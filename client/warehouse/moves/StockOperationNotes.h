#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/numbering/DocumentDateQuestion.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <functional>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TBasicDocument;
class TStockManagingRecordsListBase;
} // namespace Gxdataspace

// The goods note an order's or a supply's stock operation makes: the rows it takes are those of a
// stock item that move now (not deleted, a move other than 0); a stored note is dated now and takes
// the next number of its kind from the server, by the company's number template of that kind; a
// note that only moves the stock carries its source document's number. GUI thread; the server's
// errors pass on.
namespace Clientwarehouse {

// Selects the moving rows of a stock item; false when none moves.
bool SelectMovingStockRecords(Gxdataspace::TStockManagingRecordsListBase& records);

void NumberStockOperationNote(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                              Gxdataspace::TBasicDocument& note, Protocol::TDocumentKind kind, bool stored,
                              const Gxdataspace::TBasicDocument& source);

// A new note of the kind, filled from the source, numbered as the operation stores it or not, sent
// with the operation; the server stored the source with it, so it is no longer new. A note to be
// stored is sent only when the server accepts its date (its refusal shown): false then, nothing sent.
template <typename TNote>
bool SendStockOperationNote(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                            Gxdataspace::TBasicDocument& source, Protocol::TDocumentKind kind,
                            const std::function<void(TNote&)>& fill, const Clientcommons::TInventoryOperation& operation)
{
    TNote note;
    note.template Header<"document_type">().SetValue(Protocol::Code(kind));
    fill(note);
    NumberStockOperationNote(connection, settings, note, kind, operation.storeDocument, source);
    if (operation.storeDocument && !Clientnumbering::ConfirmDocumentDate(connection, note))
        return false;
    Clientcommons::SendInventoryOperation(connection, note, operation);
    source.ClearFlags(Datacore::TBasicDataObject::FlagInserted);
    return true;
}

} // namespace Clientwarehouse
