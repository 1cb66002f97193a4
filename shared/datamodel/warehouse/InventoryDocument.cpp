/*
 * Does the work that goods dispatched and received notes have in common: it gives a document its
 * inventory data level, gathers row names, fills a correction from a source note and works out
 * missing-data bits. The rows are not kept here but reached through GetRecords, so the helpers
 * work on whatever list the derived note returns there. Name collecting and the missing-data check
 * accept a document without rows, while PrepareCorrection needs rows in both the source and this
 * document.
 */
#include "shared/datamodel/warehouse/InventoryDocument.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/DocumentParties.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/foundation/dates/DateUtils.h"

#include <algorithm>
#include <cmath>

namespace Gxdataspace {

namespace {

constexpr std::uint32_t MissingIssuer = 0x8;

} // namespace

TInventoryDocument::TInventoryDocument(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                       bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    m_typeId = TypeId;
    // Made whatever the light flag says, which is why PrepareCorrection can use it without a null
    // check.
    m_inventoryData = new TInventoryDocumentData(this, ColumnId<"inventory_document_data">());
}

int TInventoryDocument::CollectProductNames(std::vector<std::string>&, bool) const
{
    return 0;
}

TStockManagingRecordsListBase* TInventoryDocument::StockRows() const
{
    // Also null when the list is of another type, so callers need one null test for both cases.
    return dynamic_cast<TStockManagingRecordsListBase*>(GetRecords());
}

int TInventoryDocument::CollectRowNames(std::vector<std::string>& names, bool unique) const
{
    names.clear();
    int count = 0;
    const TStockManagingRecordsListBase* rows = StockRows();
    for (int i = 0; rows != nullptr && i < rows->GetItemCount(); ++i) {
        const TStockManagingRecordBase* row = rows->GetRecordAt(i);
        if (row == nullptr || !row->IsNotDeleted())
            continue;
        // Counted before the duplicate test, so rows a, b, a return 3 even when unique leaves just
        // a and b in names.
        ++count;
        // A row without a product still counts and gives an empty name.
        const std::string name = row->GetProduct() == nullptr ? std::string() : row->GetProduct()->Prop<"name">().GetValue();
        if (!unique || std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return count;
}

void TInventoryDocument::PrepareCorrection(const TInventoryDocument& source, std::uint32_t correctionKind)
{
    Header<"document_type">().SetValue(correctionKind);
    // floor cuts the time of day off, leaving the bare date.
    Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    m_inventoryData->Prop<"accepted">().SetValue(false);
    m_inventoryData->Prop<"referential_document">().SetValue(source.Header<"serial_no">().GetValue());
    Header<"language">().SetValue(source.Header<"language">().GetValue());
    Header<"language_2">().SetValue(source.Header<"language_2">().GetValue());
    Header<"use_language_2">().SetValue(source.Header<"use_language_2">().GetValue());
    const TInventoryDocumentData& sourceData = *source.GetInventoryDocumentData();
    m_inventoryData->Prop<"order_id">().SetValue(sourceData.Prop<"order_id">().GetValue());
    m_inventoryData->Prop<"supply">().SetValue(sourceData.Prop<"supply">().GetValue());
    CopyPartiesAndCurrency(source, *this);
    TStockManagingRecordsListBase& rows = *StockRows();
    // Copied before the loop, which then negates this document's own rows in place.
    rows.AssignValuesDeep(*source.GetRecords(), false);
    for (int i = 0; i < rows.GetItemCount(); ++i) {
        TStockManagingRecordBase* row = rows.GetRecordAt(i);
        if (row == nullptr || !row->IsNotDeleted() || row->GetQuantityObject() == nullptr)
            continue;
        auto& value = row->GetQuantityObject()->Prop<"value">();
        const double negated = -value.GetValue();
        // 5 becomes -5, while -2 would become 2 and is stored as 0. A quantity of 0 negates to
        // -0.0, which also passes the test and is stored as a plain 0.
        value.SetValue(negated >= 0 ? 0.0 : negated);
    }
}

std::uint32_t TInventoryDocument::NoteMissingDataFlags(std::uint32_t rowsBit) const
{
    std::uint32_t flags = TStockManagingDocument::GetMissingDataFlags();
    if (LacksNameOrAddress(GetIssuer()))
        flags |= MissingIssuer;
    const TStockManagingRecordsListBase* rows = StockRows();
    // Without a rows list the bit stays clear, as nothing can be incomplete.
    if (rows != nullptr && !rows->AllProductsComplete())
        flags |= rowsBit;
    return flags;
}

} // namespace Gxdataspace
