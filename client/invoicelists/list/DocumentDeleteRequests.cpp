#include "client/invoicelists/list/DocumentDeleteRequests.h"

#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"

#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

#include <string>

namespace Clientinvoicelists {

namespace {

Datacore::TRequest ExtendedRequest(Protocol::TExtendedAction action, const TListedDocument& document)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(action)));
    request.AddValue("id", std::to_string(document.id));
    request.AddValue("objecttype", std::to_string(document.typeId));
    return request;
}

} // namespace

std::vector<TListedDocument> ListedDocuments(std::span<Datacore::TSelectRecord* const> selected,
                                             std::uint32_t listTypeId)
{
    std::vector<TListedDocument> documents;
    for (const Datacore::TSelectRecord* row : selected) {
        const Datacore::TSelectField* id = FieldOf(*row, InvoiceListColumn::DocumentId);
        const Datacore::TSelectField* type = FieldOf(*row, InvoiceListColumn::ObjectType);
        const std::uint32_t typeId = listTypeId != 0 ? listTypeId : type != nullptr ? type->AsUnsigned() : 0;
        if (id != nullptr && !id->IsEmpty() && typeId != 0) {
            documents.push_back({typeId, id->AsUnsigned()});
        }
    }
    return documents;
}

Datacore::TRequest DeleteDocumentRequest(const TListedDocument& document, bool withPaymentDocuments)
{
    if (!withPaymentDocuments) {
        return ExtendedRequest(Protocol::TExtendedAction::DeleteInvoiceKeepingPaymentDocuments, document);
    }
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionDeleteObjects));
    request.AddValue(Protocol::RequestFields::ObjectType, std::to_string(document.typeId));
    request.AddValue(Protocol::RequestFields::Id, std::to_string(document.id));
    return request;
}

Datacore::TRequest DetachPaymentDocumentsRequest(const TListedDocument& document)
{
    return ExtendedRequest(Protocol::TExtendedAction::DetachPaymentDocuments, document);
}

} // namespace Clientinvoicelists
