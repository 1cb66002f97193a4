#pragma once

// The base of both corrections (type 41, never made on its own): an invoice that keeps, on its own
// level (TCrtDocumentData on 662), the corrected invoice's number, dates, kind and KSeF number and
// copies of its seller and purchaser as they stood. The concrete classes set the document kind. A
// light correction has no levels at all. Not thread-safe, like every data object.

#include "shared/datamodel/corrections/CorrectionDifferences.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/InvoiceCorrectionTarget.h"

namespace Gxdataspace {

inline constexpr TColumn CrtDocumentColumns[] = {
    // In the table of each concrete correction.
    {662, "crt_document_data", TColumnKind::UnsignedInteger},
};

class TCrtDocument : public TTableDataObject<CrtDocumentColumns, TBasicInvoice>,
                     public TInvoiceCorrectionTarget
{
public:
    static constexpr std::uint16_t TypeId = 41;
    // The corrected kinds that change how a correction counts and whom it names.
    static constexpr std::uint32_t CorrectedRrInvoice = 3;
    static constexpr std::uint32_t CorrectedMarginInvoice = 9;

    // Null in a light correction.
    TCrtDocumentData* GetCrtDocumentData() const { return m_crtData; }
    // The corrected-invoice level's value of a column; the correction must not be light.
    template <TColumnName Name> auto& Corrected() { return m_crtData->Prop<Name>(); }
    template <TColumnName Name> const auto& Corrected() const { return m_crtData->Prop<Name>(); }

    // The customers of the corrected-invoice level; null in a light correction.
    TCustomer* GetCorrectedSeller() const override;
    TCustomer* GetCorrectedPurchaser() const override;
    void SetCorrectedNumber(const std::string& serialNo, Velmocommons::TDateTime dateOfIssue) override;
    void SetCorrectedKsefNo(const std::string& ksefNo) override;
    void SetCorrectedKind(std::uint32_t kind) override;
    void SetCorrectedSale(Velmocommons::TDateTime dateOfSale, Velmocommons::TDateTime dateOfSaleEnd,
                          bool continuousSale, bool periodicalSale) override;

    // The corrected kind is an RR invoice (3) or a margin invoice (9); false in a light correction.
    bool IsRrCorrection() const;
    bool IsMarginCorrection() const;
    // The calculation mode, margin and currency recalculation the items count under; the defaults
    // in a light correction.
    TCorrectionTerms GetCorrectionTerms() const;

protected:
    explicit TCrtDocument(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                          bool light = false, bool referential = false);

    // The change handler of document_type that keeps the kind the concrete class set.
    template <std::uint32_t Kind> void KeepKind(std::uint32_t& kind)
    {
        if (kind != Kind)
            kind = Header<"document_type">().GetValue();
    }

private:
    bool IsCorrectedKind(std::uint32_t kind) const;

    // Owned by the data object core as a sub-object.
    TCrtDocumentData* m_crtData = nullptr;
};

} // namespace Gxdataspace
