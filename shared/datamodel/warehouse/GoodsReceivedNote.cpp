/*
 * Builds a stock document with its note data and rows, holds its kind to two codes, reports what
 * it lacks and turns it into the correction of another note. The constructor creates the note
 * data, which holds the rows, and hands their list to an inherited member. A light note stops
 * before that, so its kind has neither the default nor the handler set here.
 */
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

TGoodsReceivedNote::TGoodsReceivedNote(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                       bool referential)
    // The light flag leaves out only the note data: the header is always there.
    : TTableDataObject(owner, linkColumn, false, referential)
{
    m_typeId = TypeId;
    if (light)
        return;
    m_noteData = new TGoodsReceivedNoteData(this, ColumnId<"goods_received_note_data">());
    Header<"document_type">().SetValue(Kind);
    Header<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TGoodsReceivedNote::AcceptDocumentType>(*this);
    m_records = m_noteData->GetRecords();
}

// Anything but 20 and 21 is replaced by 20 in place, so a wrong value also turns a correction back
// into a plain note.
void TGoodsReceivedNote::AcceptDocumentType(std::uint32_t& kind)
{
    if (kind != Kind && kind != CorrectionKind)
        kind = Kind;
}

TGoodsReceivedNoteSimpleRecordsList* TGoodsReceivedNote::GetNoteRecords() const
{
    return m_noteData == nullptr ? nullptr : m_noteData->GetRecords();
}

std::uint32_t TGoodsReceivedNote::GetMissingDataFlags() const
{
    std::uint32_t flags = NoteMissingDataFlags(MissingRows);
    const TCustomer* supplier = GetSupplier();
    // The supplier occupies the recipient's place, so the undefined_recipient mark excuses a
    // missing supplier as well.
    if (!Header<"undefined_recipient">().GetValue() && (supplier == nullptr || !supplier->HasNameAddressAndCountry()))
        flags |= MissingSupplier;
    return flags;
}

int TGoodsReceivedNote::CollectProductNames(std::vector<std::string>& names, bool unique) const
{
    return CollectRowNames(names, unique);
}

bool TGoodsReceivedNote::FillCorrection(const TGoodsReceivedNote& source)
{
    // A source of kind 21 is refused before this note is touched.
    if (source.Header<"document_type">().GetValue() != Kind)
        return false;
    PrepareCorrection(source, CorrectionKind);
    NotifyPreparedDocument(*this, source);
    return true;
}

} // namespace Gxdataspace
