/*
 * Gives vindication documents their shared data level and the check for missing parties and row
 * numbers that they add to the base document's own.
 */
#include "shared/datamodel/vindication/VindicationDocument.h"

#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

TVindicationDocument::TVindicationDocument(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                           bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    if (!light)
        m_vindicationData = new TVindicationDocumentData(this, ColumnId<"vindication_document_data">());
}

std::uint32_t PartiesAndRecordsMissingDataFlags(const TBasicDocument& document, bool allRecordsHaveNumbers)
{
    // The qualified name bypasses the virtual call. TReminder's override calls this function, so a
    // virtual call would recurse without end.
    std::uint32_t flags = document.TBasicDocument::GetMissingDataFlags();
    const TCustomer& issuer = *document.GetIssuer();
    if (issuer.Prop<"name">().IsBlank() || issuer.Prop<"address">().IsBlank())
        flags |= MissingIssuerNameOrAddress;
    if (!document.GetRecipient()->HasNameAddressAndCountry())
        flags |= MissingRecipientData;
    // The caller judges its own rows. A nameless issuer and an unnumbered row together add 0x08
    // and 0x80, that is 0x88.
    if (!allRecordsHaveNumbers)
        flags |= MissingRecordNumbers;
    return flags;
}

} // namespace Gxdataspace
