#pragma once

// Goods notes filled from orders and supplies: which items go on the note and how a note row is
// made from one. GUI thread only, like the documents.

#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"

#include <functional>

namespace Gxdataspace {

// Each item not deleted that has a stock item, in list order; when some items not deleted are
// selected, only the selected ones.
void ForEachItemForNote(const TStockManagingRecordsListBase& items,
                        const std::function<void(const TStockManagingRecordBase& item)>& visit);

// A new inserted row at the end of the note's rows, with the item's product and the quantity the
// item moves now (its decimals as the value shows). Null when the rows' class has no product.
TStockManagingRecordBase* AppendNoteRow(TStockManagingRecordsListBase& noteRows, const TStockManagingRecordBase& item);

} // namespace Gxdataspace
