#pragma once

// The report lines of a JPK run: documents left out and the values the structure refused, each of
// the latter naming the document being written when there is one. Both runs keep one; kept after
// the run. A value that several of its facets refuse makes one line. GUI thread; no Qt.

#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
}
namespace Xsd {
class TXsdValue;
}

namespace Clientjpk {

class TJpkRunReport
{
public:
    const std::vector<std::string>& ReportLines() const { return FReportLines; }
    // The structure refused a value: a file written now is not valid.
    bool ValuesRefused() const { return FValuesRefused; }

    // The structure's refused value: a report line, never an exception.
    void ReportInvalidValue(Xsd::TXsdValue& value, const std::string& text, bool& raise);
    void SetCurrentDocument(const Gxdataspace::TBasicInvoice* document) { FCurrentDocument = document; }

protected:
    // A new build: no lines, no document.
    void StartReport();
    void AddLine(std::string line) { FReportLines.push_back(std::move(line)); }
    std::vector<std::string>& Lines() { return FReportLines; }

private:
    std::vector<std::string> FReportLines;
    const Gxdataspace::TBasicInvoice* FCurrentDocument = nullptr;
    const Xsd::TXsdValue* FLastRefused = nullptr;
    bool FValuesRefused = false;
};

} // namespace Clientjpk
