#pragma once

// The base of the documents that chase overdue invoices: reminders and demands for payment, and
// interest notes. Beside the common header it owns the vindication data on 1402 (interest mode and
// rate, texts around the table), none in a light document. Not thread-safe.

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr TColumn VindicationDocumentColumns[] = {
    {1402, "vindication_document_data", TColumnKind::UnsignedInteger},
};

// The bits of missing data that notes and reminders add to the base document's.
inline constexpr std::uint32_t MissingIssuerNameOrAddress = 0x08;
inline constexpr std::uint32_t MissingRecipientData = 0x10;
inline constexpr std::uint32_t MissingRecordNumbers = 0x80;

// The document kinds of this family.
inline constexpr std::uint32_t KindReminder = Protocol::Code(Protocol::TDocumentKind::Reminder);
inline constexpr std::uint32_t KindDemandForPayment = Protocol::Code(Protocol::TDocumentKind::Demand);
inline constexpr std::uint32_t KindInterestNote = Protocol::Code(Protocol::TDocumentKind::InterestNote);

class TVindicationDocument : public TTableDataObject<VindicationDocumentColumns, TBasicDocument>
{
public:
    explicit TVindicationDocument(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                  bool light = false, bool referential = false);

    // Null in a light document.
    TVindicationDocumentData* GetVindicationData() const { return m_vindicationData; }

    // Some row not marked deleted names an invoice.
    virtual bool HasDocumentRecords() const = 0;

private:
    // Owned by the data object core as a sub-object.
    TVindicationDocumentData* m_vindicationData = nullptr;
};

// The base document's flags, plus 0x08 for an issuer without name or address, 0x10 for a recipient
// without name, address or country, and 0x80 when some row has no document number.
std::uint32_t PartiesAndRecordsMissingDataFlags(const TBasicDocument& document, bool allRecordsHaveNumbers);

} // namespace Gxdataspace
