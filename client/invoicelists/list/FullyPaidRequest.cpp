/*
 * Collects an (id, kind) pair from each selected row that has an id, sorts the pairs and writes
 * them into the request as two parallel text lists. The request is filled only once at least one
 * pair exists, so a false return leaves it as the caller passed it.
 */
#include "client/invoicelists/list/FullyPaidRequest.h"

#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"

#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Clientinvoicelists {

bool FullyPaidRequest(std::span<Datacore::TSelectRecord* const> selected, std::uint32_t viewKind,
                      Datacore::TRequest& request)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> documents;
    for (const Datacore::TSelectRecord* row : selected) {
        const Datacore::TSelectField* id = FieldOf(*row, InvoiceListColumn::DocumentId);
        if (id == nullptr || id->IsEmpty()) {
            continue;
        }
        const Datacore::TSelectField* kind = FieldOf(*row, InvoiceListColumn::DocumentKind);
        documents.emplace_back(id->AsUnsigned(), kind != nullptr ? kind->AsUnsigned() : viewKind);
    }
    if (documents.empty()) {
        return false;
    }
    // Sorting whole pairs keeps each kind beside its id, which two separately sorted lists would
    // lose: (12, 1) and (5, 7) become ids "5;12" and kinds "7;1". Equal pairs both stay.
    std::ranges::sort(documents);
    std::string ids;
    std::string kinds;
    for (const auto& [id, kind] : documents) {
        ids += (ids.empty() ? "" : ";") + std::to_string(id);
        kinds += (kinds.empty() ? "" : ";") + std::to_string(kind);
    }
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction,
                     std::to_string(Protocol::Number(Protocol::TExtendedAction::MakeDocumentsFullyPaid)));
    request.AddValue("id", ids);
    request.AddValue("documenttype", kinds);
    return true;
}

} // namespace Clientinvoicelists
