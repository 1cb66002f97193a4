#pragma once

#include "shared/datamodel/warehouse/GoodsDispatchedNoteData.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr TColumn GoodsDispatchedNoteColumns[] = {
    {1662, "goods_dispatched_note_data", TColumnKind::UnsignedInteger},
};

// A goods dispatched note (kind 18) or its correction (19) (tb_gdns). A light note has only its
// inventory data: no header, no pricing data, no rows.
class TGoodsDispatchedNote : public TTableDataObject<GoodsDispatchedNoteColumns, TInventoryDocument>
{
public:
    static constexpr std::uint16_t TypeId = 81;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::GoodsDispatchedNote);
    static constexpr std::uint32_t CorrectionKind =
        Protocol::Code(Protocol::TDocumentKind::GoodsDispatchedCorrection);
    // Missing-data bits of its own.
    static constexpr std::uint32_t MissingRecipient = 0x10;
    static constexpr std::uint32_t MissingRows = 0x80;

    explicit TGoodsDispatchedNote(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                  bool light = false, bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    int CollectProductNames(std::vector<std::string>& names, bool unique) const override;

    // The change handler of the header's kind: 18 and 19 stay, anything else becomes 18.
    virtual void AcceptDocumentType(std::uint32_t& kind);
    // Null in a light note.
    virtual TGoodsDispatchedNoteRecordsList* GetNoteRecords() const;
    // Fills this new note as the correction of a note of kind 18; false (nothing changed) for any
    // other source.
    virtual bool FillCorrection(const TGoodsDispatchedNote& source);

    TGoodsDispatchedNoteData* GetNoteData() const { return m_noteData; }

private:
    TGoodsDispatchedNoteData* m_noteData = nullptr;
};

} // namespace Gxdataspace
