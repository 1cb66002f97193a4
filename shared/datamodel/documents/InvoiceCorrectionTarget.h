#pragma once

// What an invoice writes into a correction of itself: the correction's own record of the corrected
// invoice (number, KSeF number, kind, dates, sale flags) and its copies of the seller and purchaser as
// they stood. The correction documents implement it; an invoice filling any other document skips
// these steps. Not thread-safe.

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

class TCustomer;

class TInvoiceCorrectionTarget
{
public:
    virtual ~TInvoiceCorrectionTarget() = default;

    virtual void SetCorrectedNumber(const std::string& serialNo, Velmocommons::TDateTime dateOfIssue) = 0;
    virtual void SetCorrectedKsefNo(const std::string& ksefNo) = 0;
    // The document kind of the corrected invoice.
    virtual void SetCorrectedKind(std::uint32_t kind) = 0;
    // The empty date (0) clears a date.
    virtual void SetCorrectedSale(Velmocommons::TDateTime dateOfSale, Velmocommons::TDateTime dateOfSaleEnd,
                                  bool continuousSale, bool periodicalSale) = 0;
    virtual TCustomer* GetCorrectedSeller() const = 0;
    virtual TCustomer* GetCorrectedPurchaser() const = 0;
};

} // namespace Gxdataspace
