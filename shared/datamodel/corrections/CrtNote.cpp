/*
 * Sets up a correction note with its fixed document kind and reports which required data is still
 * blank. GetMissingDataFlags adds one bit per blank group to those of the base document; the
 * payment getters return empty values.
 */
#include "shared/datamodel/corrections/CrtNote.h"

#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

namespace {

bool LacksNameOrAddress(const TCustomer& party)
{
    return party.Prop<"name">().IsBlank() || party.Prop<"address">().IsBlank();
}

} // namespace

TCrtNote::TCrtNote(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    // Set before the light return, so a light note carries its type id too.
    m_typeId = TypeId;
    if (light)
        return;
    m_noteData = new TCrtNoteData(this, ColumnId<"crt_note_data">());
    // The kind is stored first and the handler bound afterwards, so this first assignment does not
    // pass through KeepKind.
    Header<"document_type">().SetValue(Kind);
    Header<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TCrtNote::KeepKind<Kind>>(*this);
}

std::uint32_t TCrtNote::GetMissingDataFlags() const
{
    std::uint32_t flags = TCrtDocument::GetMissingDataFlags();
    if (Corrected<"ci_serial_no">().IsBlank())
        flags |= MissingCorrectedNumber;
    if (LacksNameOrAddress(*GetCorrectedSeller()))
        flags |= MissingCorrectedSeller;
    const TCustomer& purchaser = *GetCorrectedPurchaser();
    // A purchaser with a nip passes even without an address, while the same data in the recipient
    // below sets 0x10.
    if (purchaser.Prop<"nip">().IsBlank() && LacksNameOrAddress(purchaser))
        flags |= MissingCorrectedPurchaser;
    if (LacksNameOrAddress(*GetIssuer()))
        flags |= MissingIssuer;
    if (LacksNameOrAddress(*GetRecipient()) || GetRecipient()->Prop<"nip">().IsBlank())
        flags |= MissingRecipient;
    // Needs a note built with its levels, as m_noteData is null in a light one. Both texts blank
    // add 0x200 and 0x100, together 0x300.
    if (m_noteData->Prop<"incorrect_data">().IsBlank())
        flags |= MissingIncorrectText;
    if (m_noteData->Prop<"corrected_data">().IsBlank())
        flags |= MissingCorrectedText;
    return flags;
}

TCustomer* TCrtNote::GetPayer() const
{
    return nullptr;
}

TCustomer* TCrtNote::GetPayee() const
{
    return nullptr;
}

Velmocommons::TDateTime TCrtNote::GetPaymentDueDate() const
{
    return 0.0;
}

Datacore::TTextProperty* TCrtNote::GetIncorrectDataProperty() const
{
    return &m_noteData->Prop<"incorrect_data">();
}

Datacore::TTextProperty* TCrtNote::GetCorrectedDataProperty() const
{
    return &m_noteData->Prop<"corrected_data">();
}

} // namespace Gxdataspace
