#pragma once

#include "client/objectwindows/lists/ListReport.h"

// The slips list's rows as a report: when the amounts summary is asked for and the reported rows
// share one currency, a summary row with each amount column's sum under them (SlipListRules.h).
// GUI thread only.
namespace Clientinvoicelists {

class TSlipsListReport final : public Velmocommons::TListReport
{
public:
    using TListReport::TListReport;

protected:
    bool AppendReportExtras(std::vector<std::string>& fields,
                            const std::vector<const Datacore::TSelectRecord*>& rows, const TColumns& columns,
                            Docoutput::TTableScriptType form) override;
};

} // namespace Clientinvoicelists
