#pragma once

#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/stockrecords/StockRecordObject.h"

namespace Gxdataspace {

class TGoodsDispatchedNote;
class TGoodsDispatchedNoteData;

inline constexpr TColumn GoodsDispatchedNoteRecordColumns[] = {
    {1612, "note", TColumnKind::UnsignedInteger},
    {1613, "product", TColumnKind::UnsignedInteger},
    {1614, "quantity", TColumnKind::UnsignedInteger},
};

// A row of a goods dispatched note (tb_gdnrecords): its own product copy and quantity, priced by the
// note's discount type and calculation mode.
class TGoodsDispatchedNoteRecord : public TStockRecordObject<79, GoodsDispatchedNoteRecordColumns>
{
public:
    explicit TGoodsDispatchedNoteRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                        bool light = false, bool referential = false)
        : TStockRecordObject(owner, linkColumn, referential)
    {
        if (!light)
            CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
    }

    // By the note's discount type; 0 outside a note.
    virtual double GetEffectiveDiscount() const;
    // The note's calculation mode; 0 outside a note.
    virtual unsigned GetCalculationMode() const;
    // Row -> list -> note data -> note; null outside a note.
    virtual TGoodsDispatchedNote* GetNote() const;

private:
    const TGoodsDispatchedNoteData* NoteData() const;
};

// The rows of a goods dispatched note (query 81).
class TGoodsDispatchedNoteRecordsList : public TStockManagingRecordsListBase
{
public:
    explicit TGoodsDispatchedNoteRecordsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0)
        : TStockManagingRecordsListBase(TGoodsDispatchedNoteRecord::TypeId, owner, linkColumn)
    {
        GetQuery().SetQueryId(81);
    }

    // The note's calculation mode; 0 outside a note.
    virtual unsigned GetCalculationMode() const;
};

} // namespace Gxdataspace
