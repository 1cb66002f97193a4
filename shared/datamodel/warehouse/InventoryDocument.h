#pragma once

// The documents that move goods out of and into the stock: goods dispatched notes (kinds 18, 19)
// and goods received notes (20, 21). They share the inventory data level, which every inventory
// document has, a light one too. Not thread-safe, like every data object.

#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"

#include <string>
#include <vector>

namespace Gxdataspace {

class TStockManagingRecordsListBase;

inline constexpr TColumn InventoryDocumentColumns[] = {
    {1592, "inventory_document_data", TColumnKind::UnsignedInteger},
};

class TInventoryDocument : public TTableDataObject<InventoryDocumentColumns, TStockManagingDocument>
{
public:
    // The factory's type of a bare inventory document (no table of its own).
    static constexpr std::uint16_t TypeId = 78;

    explicit TInventoryDocument(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                bool light = false, bool referential = false);

    TInventoryDocumentData* GetInventoryDocumentData() const { return m_inventoryData; }
    // The rows' product names in list order (each once when unique); the number of rows not
    // deleted. Nothing here: the notes have the rows.
    virtual int CollectProductNames(std::vector<std::string>& names, bool unique) const;
    // The rows as goods-moving rows; null in a light note.
    TStockManagingRecordsListBase* StockRows() const;

protected:
    // What both notes have in common: the product names of their rows.
    int CollectRowNames(std::vector<std::string>& names, bool unique) const;
    // A correction of the source (the caller checked its kind): dated today, not accepted, referring
    // to the source's number, with its languages, currency, order, supply, parties and rows, the
    // quantities of the rows negated (a positive result becomes 0).
    void PrepareCorrection(const TInventoryDocument& source, std::uint32_t correctionKind);
    // Missing-data bits of both notes: 8 for an issuer without name or address, rowsBit when a row
    // is incomplete.
    std::uint32_t NoteMissingDataFlags(std::uint32_t rowsBit) const;

private:
    // Owned by the data object core as a sub-object.
    TInventoryDocumentData* m_inventoryData = nullptr;
};

} // namespace Gxdataspace
