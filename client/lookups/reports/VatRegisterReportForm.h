#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pieces the VAT payer register report is written in, one form per output (renderer markup,
// HTML): the content plan (VatRegisterReportContent) calls them in order. Texts arrive unescaped
// in UTF-8; each form escapes them for its output.
namespace Clientlookups {

enum TVatRegisterRowStyle : std::uint8_t { rsImportant = 0, rsStatusYes = 1, rsStatusNo = 2 };
// Bit n for member n.
using TVatRegisterRowStyles = std::uint8_t;
constexpr TVatRegisterRowStyles RowStyle(TVatRegisterRowStyle style)
{
    return static_cast<TVatRegisterRowStyles>(1U << style);
}
constexpr bool HasRowStyle(TVatRegisterRowStyles styles, TVatRegisterRowStyle style)
{
    return (styles & RowStyle(style)) != 0;
}

// One person of a persons block: five caption and value pairs.
struct TVatRegisterPersonRow
{
    std::string caption;
    std::string value;
};
using TVatRegisterPerson = std::vector<TVatRegisterPersonRow>;

class TVatRegisterReportForm
{
public:
    TVatRegisterReportForm() = default;
    TVatRegisterReportForm(const TVatRegisterReportForm&) = delete;
    TVatRegisterReportForm& operator=(const TVatRegisterReportForm&) = delete;
    virtual ~TVatRegisterReportForm() = default;

    virtual void BeginTable() = 0;
    virtual void EndTable() = 0;
    virtual void MakeRow(std::string_view caption, std::string_view value, TVatRegisterRowStyles styles) = 0;
    // escape false: the text goes as the translation gives it.
    virtual void Heading(std::string_view text, bool escape) = 0;
    virtual void EmptyList(std::string_view text) = 0;
    // The numbered list of the formatted account numbers.
    virtual void AccountList(const std::vector<std::string>& accounts) = 0;
    // One persons block: its heading, then emptyText when there is nobody, else each person.
    virtual void Persons(std::string_view heading, const std::vector<TVatRegisterPerson>& persons,
                         std::string_view emptyText) = 0;
};

} // namespace Clientlookups
