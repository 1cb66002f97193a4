#include "client/jpk/flows/JpkRunReport.h"

#include "client/jpk/flows/JpkRunSteps.h"

namespace Clientjpk {

void TJpkRunReport::ReportInvalidValue(Xsd::TXsdValue& value, const std::string& text, bool& raise)
{
    raise = false;
    FReportLines.push_back(RefusedValueLine(value, text, FCurrentDocument));
}

void TJpkRunReport::StartReport()
{
    FReportLines.clear();
    FCurrentDocument = nullptr;
}

} // namespace Clientjpk
