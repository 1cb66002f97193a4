#pragma once

// The root of every business document (invoices, receipts, payment documents, reminders, notes,
// warehouse documents, orders): it owns the common header (TBasicDocumentData on 2762) and answers
// the questions every document shares: its parties, what is missing before it may be saved, and
// how its amounts are shown between currencies. Concrete documents add one data level per class
// layer. A light document has no header; its party and header accessors raise ELightDocument then.
// Not thread-safe, like every data object.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/LightDocument.h"

#include <cstdint>

namespace Gxdataspace {

class TCustomer;
class TThirdPartiesList;

inline constexpr TColumn BasicDocumentColumns[] = {
    {2762, "basic_document_data", TColumnKind::UnsignedInteger},
};

class TBasicDocument : public TTableDataObject<BasicDocumentColumns>
{
public:
    static constexpr std::uint16_t TypeId = 21;
    // The bit of GetMissingDataFlags for a blank document number.
    static constexpr std::uint32_t MissingSerialNo = 1;
    // Currency id 1 is the home currency (złoty).
    static constexpr std::uint32_t HomeCurrency = 1;

    explicit TBasicDocument(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool light = false, bool referential = false);

    // Null in a light document.
    TBasicDocumentData* GetBasicDocumentData() const { return m_header; }
    // The header's own value of a column; ELightDocument in a light document.
    template <TColumnName Name> auto& Header()
    {
        return RequireLevel(m_header, GetTypeId()).template Prop<Name>();
    }
    template <TColumnName Name> const auto& Header() const
    {
        return RequireLevel(m_header, GetTypeId()).template Prop<Name>();
    }

    // Same number (letter case and outer spaces ignored) and neither marked a duplicate.
    bool IsDuplicateOf(const Datacore::TBasicDataObject& other) const override;

    // The parties live in the header: ELightDocument in a light document.
    virtual TCustomer* GetIssuer() const;
    virtual TCustomer* GetRecipient() const;
    virtual TActualIssuersList* GetActualIssuers() const;
    virtual TThirdPartiesList* GetThirdParties() const;
    virtual TAuthorizedPartiesList* GetAuthorizedParties() const;
    // 0 when nothing is missing; derived documents OR their own bits into the inherited value.
    virtual std::uint32_t GetMissingDataFlags() const;
    virtual bool HasHomeCurrencyAmounts() const;
    virtual bool IsRecalculatedBetweenCurrencies() const;
    virtual bool RendersCurrencyRecalculation() const;
    virtual bool RendersRecalculatedValuesOnly() const;
    virtual bool RendersBaseAndRecalculatedValues() const;

private:
    // Owned by the data object core as a sub-object.
    TBasicDocumentData* m_header = nullptr;
};

} // namespace Gxdataspace
