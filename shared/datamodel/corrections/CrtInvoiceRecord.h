#pragma once

// An item of a correcting invoice (tb_crtinvoicerecords, held by its list on 1126): its text and
// correction title, its before and after sides (on 1124 and 1125), item options (on 1127) and
// translations of its text, title and the two sides' units (keys 1107 and 1108 belong to no item
// column). A light item has none of its parts. Not thread-safe, like every data object.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/corrections/CrtRecordBase.h"

#include <memory>
#include <string>

namespace Gxdataspace {

class TCrtInvoice;

inline constexpr TColumn CrtInvoiceRecordColumns[] = {
    // Labelled "Product".
    {1122, "name", TColumnKind::Text},
    {1123, "title", TColumnKind::Text},
    {1124, "before", TColumnKind::UnsignedInteger},
    {1125, "after", TColumnKind::UnsignedInteger},
    {1126, "invoice", TColumnKind::UnsignedInteger},
    {1127, "options", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
};

class TCrtInvoiceRecord : public TTableDataObject<CrtInvoiceRecordColumns, TCrtRecordBase>
{
public:
    static constexpr std::uint16_t TypeId = 56;
    // The translation keys of the before and after units.
    static constexpr std::uint32_t BeforeUnitKey = 1107;
    static constexpr std::uint32_t AfterUnitKey = 1108;

    explicit TCrtInvoiceRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                               bool light = false, bool referential = false);
    ~TCrtInvoiceRecord() override;

    // A simplified invoice needs the text only; any other also both sides' units.
    bool IsComplete() const override;
    // Null outside a correcting invoice.
    virtual TCrtInvoice* GetCrtInvoice() const;
    // In the active document language when translated, else as stored.
    virtual std::string GetDocumentName() const;
    virtual std::string GetDocumentTitle() const;
    // "" for a missing side; else translated, falling back to the side's product unit.
    virtual std::string GetBeforeUnit() const;
    virtual std::string GetAfterUnit() const;

private:
    std::string Translated(std::uint32_t key, const std::string& own) const;
    std::string UnitOf(const TCrtSubrecord* side, std::uint32_t key) const;

    std::unique_ptr<TProductQuantity> m_ownedQuantityDifference;
};

} // namespace Gxdataspace
