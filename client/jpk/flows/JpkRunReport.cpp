#include "client/jpk/flows/JpkRunReport.h"

#include "client/jpk/flows/JpkRunSteps.h"

namespace Clientjpk {

void TJpkRunReport::ReportInvalidValue(Xsd::TXsdValue& value, const std::string& text, bool& raise)
{
    raise = false;
    std::string line = RefusedValueLine(value, text, FCurrentDocument);
    // Each facet a value fails reports it again, one after the other.
    const bool again = FLastRefused == &value && !FReportLines.empty() && FReportLines.back() == line;
    FLastRefused = &value;
    FValuesRefused = true;
    if (!again)
        FReportLines.push_back(std::move(line));
}

void TJpkRunReport::StartReport()
{
    FReportLines.clear();
    FCurrentDocument = nullptr;
    FLastRefused = nullptr;
    FValuesRefused = false;
}

} // namespace Clientjpk
