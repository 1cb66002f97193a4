#pragma once

#include "client/lookups/reports/VatRegisterReportForm.h"
#include "client/render/scripts/DocRendererScriptBase.h"
#include "shared/vatentities/VatRegisterReport.h"

// The VAT payer register report as renderer markup, to preview, print and save as PDF: the basic
// report or, with FullReport, the full one. Set Report, Make once, free. One thread at a time.
namespace Clientlookups {

class TVatRegisterClientReportScript : public Docoutput::TDocRendererScriptBase, private TVatRegisterReportForm
{
public:
    explicit TVatRegisterClientReportScript(const Docoutput::TSheetSizeSource& sheets);

    bool FullReport = false;
    // Not owned; must outlive Make.
    const Vatentities::TVatRegisterReport* Report = nullptr;

    void Make(std::vector<std::string>& output) override;

private:
    void BeginTable() override;
    void EndTable() override;
    void MakeRow(std::string_view caption, std::string_view value, TVatRegisterRowStyles styles) override;
    void Heading(std::string_view text, bool escape) override;
    void EmptyList(std::string_view text) override;
    void AccountList(const std::vector<std::string>& accounts) override;
    void Persons(std::string_view heading, const std::vector<TVatRegisterPerson>& persons,
                 std::string_view emptyText) override;
};

} // namespace Clientlookups
