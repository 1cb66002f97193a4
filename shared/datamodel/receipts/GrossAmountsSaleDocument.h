#pragma once

// The sale documents that show gross amounts only (receipts and margin invoices): their net totals
// equal their gross totals and their VAT is 0, all taken from the concrete class's rows; a row that
// is not complete is missing data. A light document has no rows and answers 0. Amounts are exact
// decimal. Not thread-safe, like every data object.

#include "shared/datamodel/receipts/GrossPricedRecordsList.h"
#include "shared/datamodel/sales/SaleDocument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {

class TGrossAmountsSaleDocument : public TSaleDocument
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
    void ListProductNames(std::vector<std::string>& names, bool unique) const override;

protected:
    // The concrete class's rows; null in a light document.
    TGrossPricedRecordsList* m_grossRows = nullptr;
};

} // namespace Gxdataspace
