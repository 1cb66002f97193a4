/*
 * Hides rows marked as duplicates: the column is looked up once per result and rows are then
 * tested by its index, so BindResult must run before the rows of a new result are asked about.
 */
#include "client/accountingdocs/vindication/DuplicateRowsFilter.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"

namespace Clientaccountingdocs {

void TDuplicateRowsFilter::BindResult(const Datacore::TSelectResult& result)
{
    FDuplicateIndex =
        result.IndexOfColumn(Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "duplicate">());
}

bool TDuplicateRowsFilter::IsShown(const Datacore::TSelectRecord& record) const
{
    if (FDuplicateIndex < 0)
        return true;
    const Datacore::TSelectField* duplicate = record.GetField(FDuplicateIndex);
    // A record that has no such field is shown too.
    return duplicate == nullptr || !duplicate->AsBoolean();
}

} // namespace Clientaccountingdocs
