/*
 * Turns list rows into kind and id pairs, reading a row's fields by column id and dropping rows
 * that lack either value.
 */
#include "client/invoicelists/batch/BatchRows.h"

#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"

namespace Clientinvoicelists {

std::vector<TBatchRow> BatchRowsOf(std::span<Datacore::TSelectRecord* const> rows, std::uint32_t viewKind)
{
    std::vector<TBatchRow> documents;
    for (const Datacore::TSelectRecord* row : rows) {
        const Datacore::TSelectField* id = FieldOf(*row, InvoiceListColumn::DocumentId);
        const Datacore::TSelectField* kind = viewKind != 0 ? nullptr : FieldOf(*row, InvoiceListColumn::DocumentKind);
        // Kind 0 means none: a row with id 9 and an empty kind is dropped in view 0 but becomes
        // {6, 9} in view 6, whose kind overrides the row's.
        const std::uint32_t rowKind = viewKind != 0 ? viewKind : kind != nullptr && !kind->IsEmpty() ? kind->AsUnsigned() : 0;
        if (id == nullptr || id->IsEmpty() || id->AsUnsigned() == 0 || rowKind == 0) {
            continue;
        }
        documents.push_back({rowKind, id->AsUnsigned()});
    }
    return documents;
}

} // namespace Clientinvoicelists
