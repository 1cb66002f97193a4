#pragma once

// The base of the sale documents whose amounts come from a list of VAT item rows (VAT invoices,
// fiscal receipts, RR invoices): totals, VAT rates, per-rate amounts and product names are the
// rows list's; a row that is not complete is missing data; exemption turns every row exempt; a
// correcting invoice gets one item per row. A light document has no rows list and answers 0 and no rates. Amounts are exact decimal.
// Not thread-safe, like every data object.

#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"
#include "shared/datamodel/products/ExemptedRates.h"
#include "shared/datamodel/sales/SaleDocument.h"

#include <cstdint>

namespace Gxdataspace {

class TRegularInvoiceBase : public TSaleDocument
{
public:
    // The bit of GetMissingDataFlags for a row without a name or unit.
    static constexpr std::uint32_t MissingRowData = 0x80;

    using TSaleDocument::TSaleDocument;

    std::uint32_t GetMissingDataFlags() const override;
    Velmocommons::Currency GetNetTotal() const override;
    Velmocommons::Currency GetVatTotal() const override;
    Velmocommons::Currency GetGrossTotal() const override;
    Velmocommons::Currency GetConvertedNetTotal() const override;
    Velmocommons::Currency GetConvertedVatTotal() const override;
    Velmocommons::Currency GetConvertedGrossTotal() const override;
    int GetVatRateCount() const override;
    double GetVatRate(int index) const override;
    void ListProductNames(std::vector<std::string>& names, bool unique) const override;
    Velmocommons::Currency GetNetTotalForRate(double rate) const override;
    Velmocommons::Currency GetVatTotalForRate(double rate) const override;
    Velmocommons::Currency GetGrossTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedNetTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedVatTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedGrossTotalForRate(double rate) const override;
    TRateTotalsTable GetTotalsByRate(bool converted) const override;
    // Refused (false) on a kind without exemption; otherwise the whole invoice and every active
    // row exempt, no reverse charge, and the rows priced by gross (mode 2).
    bool SetExempted() override;
    // The rows still exempt get back the rates, prices and mode the exemption replaced in this
    // object; rows added since keep theirs.
    bool ClearExempted() override;
    // The sale document's part, then on a correcting invoice its corrected parties reset and one
    // item per active row (after sides emptied when asked); then the derived-document hook.
    void FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter) override;

protected:
    // Mode 2 with every row given by its gross price, unless in mode 2 already.
    void SwitchToGrossMode();
    // The concrete class's rows; null in a light document.
    TRegularInvoiceRecordsListBase* m_recordsList = nullptr;

private:
    // With legacy_exempted_dates the sale is dated on the issue date whenever exemption changes.
    void AlignSaleDateForExemption();
    TExemptedRates m_exemptedRates;
    template <typename Answer> auto FromRecords(Answer answer) const -> decltype(answer(*m_recordsList))
    {
        return m_recordsList == nullptr ? decltype(answer(*m_recordsList))() : answer(*m_recordsList);
    }
};

} // namespace Gxdataspace
