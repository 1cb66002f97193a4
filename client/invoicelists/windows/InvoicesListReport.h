#pragma once

#include "client/objectwindows/lists/ListReport.h"
#include "client/invoicelists/display/InvoiceSumBans.h"

#include <cstdint>
#include <functional>

// The invoices list's rows as a report: titled by the view ("Saved VAT invoices") and, when the
// amounts summary is asked for and the reported rows share one currency, a sums line under them
// (InvoiceReportSums.h). GUI thread only.
namespace Clientinvoicelists {

class TInvoicesListReport final : public Velmocommons::TListReport
{
public:
    // viewKind: the list's view (0 for all kinds).
    TInvoicesListReport(const Velmocommons::TSelectResultFrame& frame,
                        std::function<std::uint32_t()> viewKind);

    std::string ReportTitle(const std::string& caption) const override;

protected:
    bool AppendReportExtras(std::vector<std::string>& fields,
                            const std::vector<const Datacore::TSelectRecord*>& rows, const TColumns& columns,
                            Docoutput::TTableScriptType form) override;

private:
    std::function<std::uint32_t()> FViewKind;
    TInvoiceSumBans FBans;
};

} // namespace Clientinvoicelists
