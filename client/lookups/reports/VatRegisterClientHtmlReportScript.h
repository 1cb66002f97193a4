#pragma once

#include "client/lookups/reports/VatRegisterReportForm.h"
#include "shared/vatentities/VatRegisterReport.h"

#include <string>
#include <vector>

// The VAT payer register report as a UTF-8 HTML page for the full report window: the same content
// as the markup, styled in the page, with no links or outside resources. Set Report, Make, free.
namespace Clientlookups {

class TVatRegisterClientHtmlReportScript : private TVatRegisterReportForm
{
public:
    bool FullReport = false;
    // Not owned; must outlive Make.
    const Vatentities::TVatRegisterReport* Report = nullptr;

    // Appends the page's lines to output.
    void Make(std::vector<std::string>& output);

private:
    void BeginTable() override;
    void EndTable() override;
    void MakeRow(std::string_view caption, std::string_view value, TVatRegisterRowStyles styles) override;
    void Heading(std::string_view text, bool escape) override;
    void EmptyList(std::string_view text) override;
    void AccountList(const std::vector<std::string>& accounts) override;
    void Persons(std::string_view heading, const std::vector<TVatRegisterPerson>& persons,
                 std::string_view emptyText) override;

    std::vector<std::string>* FOutput = nullptr;
};

} // namespace Clientlookups
