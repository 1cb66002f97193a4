#pragma once

// The documents and settings of one JPK_V7 register build, and the builders of the three structure
// versions. The JPK window copies its settings in, adds the chosen documents (each with whether it
// is tied to a fiscal receipt) and calls the builder of the chosen version with the document root;
// a builder writes the register section only (rows and control sums), never the header, taxpayer or
// declaration. Documents that are not invoices or have no PLN values are skipped. A value that its
// element refuses goes to the structure's invalid-value event: the flow's handler turns it into a
// report line and the build goes on. GUI thread; the list owns its documents.

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/statutory/jpk/builders/JpkV7Register.h"
#include "shared/statutory/jpk/builders/VatQualification.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace JpkV7_v1_0 {
class TJpkV7_JPK;
}
namespace JpkV7_v2_0 {
class TJpkV7_JPK;
}
namespace JpkV7_v3_0 {
class TJpkV7_JPK;
}

namespace JpkBuilders {

// What differs between the builders of the structure versions.
struct TJpkV7BuildRules
{
    // Version 3: the Auto... settings may derive a qualification from the invoice, a supply taxed
    // by the buyer also counts in K_12, and each row names its KSeF state.
    bool AutomaticQualification = false;
    bool TaxedByBuyerInK12 = false;
    bool KsefState = false;
};

class TJpkV7InvoicesList
{
public:
    struct TItem
    {
        std::unique_ptr<Datacore::TBasicDataObject> Document;
        // Tied to a fiscal receipt (marked FP when MarkFp is set).
        bool FiscalReceipt = false;
    };

    void Add(std::unique_ptr<Datacore::TBasicDataObject> document, bool fiscalReceipt = false);
    int Count() const { return static_cast<int>(m_items.size()); }
    // The item as an invoice; null when it is none.
    Gxdataspace::TBasicInvoice* GetDocument(int index) const;

    // The records and totals of the documents by a version's rules.
    TJpkV7Register Collect(const TJpkV7BuildRules& rules) const;
    void FillJpkV7_v1_0(JpkV7_v1_0::TJpkV7_JPK& root) const;
    void FillJpkV7_v2_0(JpkV7_v2_0::TJpkV7_JPK& root) const;
    void FillJpkV7_v3_0(JpkV7_v3_0::TJpkV7_JPK& root) const;

    bool MarkFp = false;
    bool MarkInternalWew = false;
    // Daily reports WEW instead of RO.
    bool MarkDailyWew = false;
    std::int32_t DomesticVatQualification = VatQualificationNone;
    std::int32_t ICVatQualification = VatQualificationNone;
    std::int32_t ExportVatQualification = VatQualificationNone;
    std::int32_t InternalVatQualification = VatQualificationNone;
    std::int32_t RRVatQualification = VatQualificationNone;
    bool AutoDomesticVatQualification = false;
    bool AutoICVatQualification = false;
    bool AutoExportVatQualification = false;

private:
    std::vector<TItem> m_items;
};

} // namespace JpkBuilders
