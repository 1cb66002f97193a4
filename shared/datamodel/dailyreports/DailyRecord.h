#pragma once

// A row of a daily report (tb_dailyrecords), held by the report's rows list on its invoice column: a
// VAT row with a product copy, a quantity and item options, computed under the report's calculation
// mode. A report has no recipient, so the recipient's discount (type 1) gives none. Not
// thread-safe, like every data object.

#include "shared/datamodel/invoices/VatItemRow.h"

namespace Gxdataspace {

class TDailyReport;

class TDailyRecord : public TVatItemRow<40, 582>
{
public:
    using TVatItemRow::TVatItemRow;

    // By the report's discount type: the product's own (3), none (0 and 1) or the report's (any other).
    double GetDiscount() const override;
    unsigned GetCalculationMode() const override;
    // The report owning the row's list; null outside one.
    virtual TDailyReport* GetDailyReport() const;
};

} // namespace Gxdataspace
