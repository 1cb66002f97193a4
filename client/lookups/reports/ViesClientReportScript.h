#pragma once

#include "client/lookups/reports/ViesReport.h"
#include "client/render/scripts/DocRendererScriptBase.h"

// The VIES check's report as renderer markup, to preview, print and save as PDF: a title and one
// paragraph per fact. Set Report, Make once, free. One thread at a time.
namespace Clientlookups {

class TViesClientReportScript : public Docoutput::TDocRendererScriptBase
{
public:
    explicit TViesClientReportScript(const Docoutput::TSheetSizeSource& sheets);

    // Not owned; must outlive Make.
    const TViesReport* Report = nullptr;

    void Make(std::vector<std::string>& output) override;
};

} // namespace Clientlookups
