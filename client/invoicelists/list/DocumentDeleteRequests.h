#pragma once

#include "shared/datacore/requests/DatabaseClient.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// What a delete from the invoices list sends, a request for each document: the documents of the
// selected rows, and the request that deletes one, with its payment documents or keeping them as
// documents of their own (the server detaches and deletes in one transaction, so a refused delete
// leaves them attached). Any thread.
namespace Clientinvoicelists {

struct TListedDocument
{
    std::uint32_t typeId = 0;
    std::uint32_t id = 0;

    bool operator==(const TListedDocument&) const = default;
};

// In the order of the selection; the type is the list's object type, or each row's own when the
// list has none (the all-kinds view). Rows without an id or a type are left out. The id is read
// from idColumn, the invoices list's document id unless another list names its own.
std::vector<TListedDocument> ListedDocuments(std::span<Datacore::TSelectRecord* const> selected,
                                             std::uint32_t listTypeId, std::uint32_t idColumn = 0);
Datacore::TRequest DeleteDocumentRequest(const TListedDocument& document, bool withPaymentDocuments);

} // namespace Clientinvoicelists
