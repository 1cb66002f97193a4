#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/TableScriptForms.h"

#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/Utf8.h"

#include <string_view>

namespace Docoutput {

namespace {

// Spreadsheet programs take worksheet names of at most 31 characters without these.
constexpr std::size_t MaxWorksheetName = 31;
constexpr std::string_view ForbiddenInWorksheetName = "[]:*?/\\";

// Cut and cleaned from the plain title, escaped last, so that no entity is cut apart.
std::string WorksheetName(std::string_view title)
{
    std::string name = Velmocommons::Utf8Truncate(Velmocommons::UnicodeToUTF8(title), MaxWorksheetName);
    for (char& c : name) {
        if (ForbiddenInWorksheetName.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return StrForRender(name);
}

struct TCellKind
{
    std::string_view Type;
    std::string_view StyleAttr;
};

TCellKind CellKind(unsigned columnType)
{
    using namespace Velmocommons;
    switch (columnType) {
    case ctBoolean:
        return {"Boolean", ""};
    case ctInteger:
    case ctUnsignedInteger:
    case ctDouble:
    case ctCurrency:
        return {"Number", ""};
    case ctDateTime:
        return {"DateTime", R"( ss:StyleID="GeneralDateStr")"};
    case ctDate:
        return {"DateTime", R"( ss:StyleID="LongDateStr")"};
    case ctTime:
        return {"DateTime", R"( ss:StyleID="LongTimeStr")"};
    default:
        return {"String", ""};
    }
}

void WriteStyles(std::vector<std::string>& out)
{
    out.emplace_back("<Styles>");
    const std::pair<std::string_view, std::string_view> styles[] = {
        {R"(<Style ss:ID="hdr" ss:Name="Header">)", R"(<Font ss:Bold="1"/>)"},
        {R"(<Style ss:ID="LongDateStr">)", R"(<NumberFormat ss:Format="Long Date"/>)"},
        {R"(<Style ss:ID="LongTimeStr">)", R"(<NumberFormat ss:Format="Long Time"/>)"},
        {R"(<Style ss:ID="GeneralDateStr">)", R"(<NumberFormat ss:Format="General Date"/>)"},
    };
    for (const auto& [start, content] : styles) {
        out.emplace_back(start);
        out.emplace_back(content);
        out.emplace_back("</Style>");
    }
    out.emplace_back("</Styles>");
}

} // namespace

void WriteWorkbookTable(const TPreparedTable& table, std::vector<std::string>& out)
{
    const TTableScriptParams& params = table.Params;
    out.emplace_back(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    out.emplace_back(R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")");
    out.emplace_back(R"( xmlns:x="urn:schemas-microsoft-com:office:excel")");
    out.emplace_back(R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")");
    out.emplace_back(R"( xmlns:html="http://www.w3.org/TR/REC-html40">)");
    WriteStyles(out);
    out.push_back("<Worksheet ss:Name=\"" + WorksheetName(params.Title) + "\">");
    out.emplace_back("<Table>");
    for (unsigned k = 2; k <= params.ColCount + 1; ++k) {
        out.push_back("<Column ss:Index=\"" + std::to_string(k) +
                      R"(" ss:AutoFitWidth="0" ss:Width="110"/>)");
    }
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        const bool heading = row == 0 && params.HasHeadingRow;
        out.emplace_back(heading ? R"(<Row ss:StyleID="hdr">)" : "<Row>");
        for (std::size_t col = 0; col < params.ColCount; ++col) {
            const unsigned type = col < params.ColTypes.size() ? params.ColTypes[col] : 0;
            const TCellKind kind = heading ? TCellKind{"String", ""} : CellKind(type);
            out.push_back("<Cell" + std::string(kind.StyleAttr) + "><Data ss:Type=\"" +
                          std::string(kind.Type) + "\">" + table.Cell(row, col) + "</Data></Cell>");
        }
        out.emplace_back("</Row>");
    }
    out.emplace_back("</Table></Worksheet></Workbook>");
}

} // namespace Docoutput
