#pragma once

#include "client/commons/reports/SalesRegisterReport.h"
#include "client/objectwindows/lists/ListReport.h"

// The sales register's report: item numbers in front, the sums row, the register's own print
// format and the summary by VAT rate, over the list's report. Texts from [SALESREGISTERWND].
// GUI thread only.
namespace Clientsales {

class TSalesRegisterReport : public Velmocommons::TListReport
{
public:
    using TListReport::TListReport;

    // The rate as the list shows it: its text with the per cent sign, special rates by name.
    static std::string RateText(const Datacore::TSelectRecord& record);

protected:
    void HeaderToStrings(std::vector<std::string>& fields, const TColumns& columns,
                         Docoutput::TTableScriptType form) override;
    void RecordToStrings(std::vector<std::string>& fields, const Datacore::TSelectRecord& record,
                         const TColumns& columns, Docoutput::TTableScriptType form) override;
    bool AppendReportExtras(std::vector<std::string>& fields, const std::vector<const Datacore::TSelectRecord*>& rows,
                            const TColumns& columns, Docoutput::TTableScriptType form) override;
    const Clientcommons::TReportFormat& GetReportFormat() const override;
    void CustomizeTableParams(Docoutput::TTableScriptParams& params) override;
    void AppendReportSummary(Docoutput::TTableScriptParams& params,
                             const std::vector<const Datacore::TSelectRecord*>& rows) override;
    std::string ShownText(const Datacore::TSelectRecord& record, int column) const override;

private:
    Clientcommons::TRegisterItemNumbers FNumbers;
};

} // namespace Clientsales
