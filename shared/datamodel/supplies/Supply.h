#pragma once

#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/supplies/SupplyData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

class TGoodsDispatchedNote;
class TGoodsReceivedNote;

inline constexpr TColumn SupplyColumns[] = {
    {2252, "supply_data", TColumnKind::UnsignedInteger},
};

// A purchase order placed with a supplier (kind 24, tb_supplies): the issuer orders, the recipient
// supplies. Goods are accepted from it through goods received notes and returned through goods
// dispatched notes. A light supply has no header, supply data or items. Not thread-safe.
class TSupply : public TTableDataObject<SupplyColumns, TStockManagingDocument>
{
public:
    static constexpr std::uint16_t TypeId = 99;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::Supply);
    static constexpr std::uint32_t MissingIssuer = 0x8;
    static constexpr std::uint32_t MissingSupplier = 0x2000;
    static constexpr std::uint32_t MissingItems = 0x80;

    explicit TSupply(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                     bool light = false, bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;

    // The change handler of the header's kind: a supply stays a supply.
    virtual void KeepDocumentType(std::uint32_t& kind);
    // Null in a light supply.
    virtual TSupplyItemsList* GetItems() const;
    virtual TCustomer* GetSupplyIssuer() const { return GetIssuer(); }
    virtual TCustomer* GetSupplyRecipient() const { return GetRecipient(); }
    // A dispatched note (kind set by the caller) for the goods returned to the supplier: parties,
    // currency, one row per item to go on it with its operation quantity, and the supply's id.
    virtual void FillReturnNote(TGoodsDispatchedNote& note) const;
    // A received note for the goods accepted: the same, with the purchase prices as net prices (VAT
    // not applicable) and the note marked as carrying purchase prices.
    virtual void FillReceivedNote(TGoodsReceivedNote& note) const;

    TSupplyData* GetSupplyData() const { return m_supplyData; }

private:
    TSupplyData* m_supplyData = nullptr;
};

} // namespace Gxdataspace
