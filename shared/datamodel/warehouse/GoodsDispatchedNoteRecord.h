#pragma once

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"

namespace Gxdataspace {

class TGoodsDispatchedNote;
class TGoodsDispatchedNoteData;

inline constexpr TColumn GoodsDispatchedNoteRecordColumns[] = {
    {1612, "note", TColumnKind::UnsignedInteger},
    {1613, "product", TColumnKind::UnsignedInteger},
    {1614, "quantity", TColumnKind::UnsignedInteger},
};

// A row of a goods dispatched note (tb_gdnrecords): its own product copy and quantity, a VAT row
// priced by the note's discount type and calculation mode, so that the note prints its amounts.
class TGoodsDispatchedNoteRecord : public TTableDataObject<GoodsDispatchedNoteRecordColumns, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t TypeId = 79;

    explicit TGoodsDispatchedNoteRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                        bool light = false, bool referential = false)
        : TTableDataObject(TypeId, owner, linkColumn, referential)
    {
        if (!light)
            CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
    }

    double GetDiscount() const override { return GetEffectiveDiscount(); }
    // By the note's discount type; 0 outside a note.
    virtual double GetEffectiveDiscount() const;
    // The note's calculation mode; 0 outside a note.
    unsigned GetCalculationMode() const override;
    // Row -> list -> note data -> note; null outside a note.
    virtual TGoodsDispatchedNote* GetNote() const;

private:
    const TGoodsDispatchedNoteData* NoteData() const;
};

// The rows of a goods dispatched note (query 81).
class TGoodsDispatchedNoteRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    explicit TGoodsDispatchedNoteRecordsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0)
        : TRegularInvoiceRecordsListBase(TGoodsDispatchedNoteRecord::TypeId, owner, linkColumn, 81)
    {
    }

    // The note's calculation mode; 0 outside a note.
    unsigned GetCalculationMode() const override;
};

} // namespace Gxdataspace
