#pragma once

// The correction note (type 44, tb_crtnotes, document kind 4): corrects descriptive data only, with
// the text as it stood and as it must read (TCrtNoteData on 692). It has no items and no amounts, so
// nobody pays and nothing falls due; its kind stays 4. A light note has none of its levels.
// Not thread-safe, like every data object.

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtNoteData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr TColumn CrtNoteColumns[] = {
    {692, "crt_note_data", TColumnKind::UnsignedInteger},
};

class TCrtNote : public TTableDataObject<CrtNoteColumns, TCrtDocument>
{
public:
    static constexpr std::uint16_t TypeId = 44;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::CorrectingNote);
    // Bits of GetMissingDataFlags beside the blank number.
    static constexpr std::uint32_t MissingCorrectedSeller = 2;
    static constexpr std::uint32_t MissingCorrectedPurchaser = 4;
    static constexpr std::uint32_t MissingIssuer = 8;
    static constexpr std::uint32_t MissingRecipient = 0x10;
    static constexpr std::uint32_t MissingCorrectedNumber = 0x40;
    static constexpr std::uint32_t MissingCorrectedText = 0x100;
    static constexpr std::uint32_t MissingIncorrectText = 0x200;

    explicit TCrtNote(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                      bool light = false, bool referential = false);

    // Null in a light note.
    TCrtNoteData* GetCrtNoteData() const { return m_noteData; }

    // The window stops on the blank number and asks about each other group.
    std::uint32_t GetMissingDataFlags() const override;
    // Null: a note has nothing to pay.
    TCustomer* GetPayer() const override;
    TCustomer* GetPayee() const override;
    // The empty date (0).
    Velmocommons::TDateTime GetPaymentDueDate() const override;
    // For notes built with their levels only.
    virtual Datacore::TTextProperty* GetIncorrectDataProperty() const;
    virtual Datacore::TTextProperty* GetCorrectedDataProperty() const;

private:
    // Owned by the data object core as a sub-object.
    TCrtNoteData* m_noteData = nullptr;
};

} // namespace Gxdataspace
