/*
 * Turns the selected rows into pairs of type and id, and a pair into the request that deletes it.
 * ListedDocuments drops the rows it cannot identify, so its pairs have a non-zero type, and
 * DeleteDocumentRequest writes them out without checking again.
 */
#include "client/invoicelists/list/DocumentDeleteRequests.h"

#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"

#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

#include <string>

namespace Clientinvoicelists {

std::vector<TListedDocument> ListedDocuments(std::span<Datacore::TSelectRecord* const> selected,
                                             std::uint32_t listTypeId, std::uint32_t idColumn)
{
    const std::uint32_t idOf = idColumn != 0 ? idColumn : InvoiceListColumn::DocumentId;
    std::vector<TListedDocument> documents;
    for (const Datacore::TSelectRecord* row : selected) {
        const Datacore::TSelectField* id = FieldOf(*row, idOf);
        const Datacore::TSelectField* type = FieldOf(*row, InvoiceListColumn::ObjectType);
        // The list's type wins over the row's. With listTypeId 0 and a row type of 5 the result is
        // 5; a row without the type column gives 0 and is dropped below.
        const std::uint32_t typeId = listTypeId != 0 ? listTypeId : type != nullptr ? type->AsUnsigned() : 0;
        if (id != nullptr && !id->IsEmpty() && typeId != 0) {
            documents.push_back({typeId, id->AsUnsigned()});
        }
    }
    return documents;
}

Datacore::TRequest DeleteDocumentRequest(const TListedDocument& document, bool withPaymentDocuments)
{
    Datacore::TRequest request;
    // Keeping the payment documents needs the extended action with its own number; both variants
    // then name the document alike.
    if (withPaymentDocuments) {
        request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionDeleteObjects));
    } else {
        request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
        request.AddValue(Protocol::RequestFields::ExtendedAction,
                         std::to_string(Protocol::Number(Protocol::TExtendedAction::DeleteInvoiceKeepingPaymentDocuments)));
    }
    request.AddValue(Protocol::RequestFields::ObjectType, std::to_string(document.typeId));
    request.AddValue(Protocol::RequestFields::Id, std::to_string(document.id));
    return request;
}

} // namespace Clientinvoicelists
