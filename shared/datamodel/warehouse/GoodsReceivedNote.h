#pragma once

#include "shared/datamodel/warehouse/GoodsReceivedNoteData.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr TColumn GoodsReceivedNoteColumns[] = {
    {1712, "goods_received_note_data", TColumnKind::UnsignedInteger},
};

// A goods received note (kind 20) or its correction (21) (tb_grns). The issuer is the receiving
// company and the recipient the supplier. A light note has its header and inventory data but no
// note data or rows. Its pricing columns stay null: received notes are not priced.
class TGoodsReceivedNote : public TTableDataObject<GoodsReceivedNoteColumns, TInventoryDocument>
{
public:
    static constexpr std::uint16_t TypeId = 84;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::GoodsReceivedNote);
    static constexpr std::uint32_t CorrectionKind =
        Protocol::Code(Protocol::TDocumentKind::GoodsReceivedCorrection);
    static constexpr std::uint32_t MissingSupplier = 0x2000;
    static constexpr std::uint32_t MissingRows = 0x80;

    explicit TGoodsReceivedNote(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                bool light = false, bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    int CollectProductNames(std::vector<std::string>& names, bool unique) const override;

    // Null in a light note.
    virtual TGoodsReceivedNoteSimpleRecordsList* GetNoteRecords() const;
    // The change handler of the header's kind: 20 and 21 stay, anything else becomes 20.
    virtual void AcceptDocumentType(std::uint32_t& kind);
    virtual TCustomer* GetSupplier() const { return GetRecipient(); }
    // Fills this new note as the correction of a note of kind 20; false (nothing changed) for any
    // other source.
    virtual bool FillCorrection(const TGoodsReceivedNote& source);

    TGoodsReceivedNoteData* GetNoteData() const { return m_noteData; }

private:
    TGoodsReceivedNoteData* m_noteData = nullptr;
};

} // namespace Gxdataspace
