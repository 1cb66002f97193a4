#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/TableScriptForms.h"

namespace Docoutput {

void WriteXhtmlTable(const TPreparedTable& table, std::vector<std::string>& out)
{
    const TTableScriptParams& params = table.Params;
    out.emplace_back(R"(<?xml version="1.0" encoding="utf-8"?>)");
    out.emplace_back(
        R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "DTD/xhtml1-transitional.dtd">)");
    out.emplace_back(R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="pl" lang="pl">)");
    out.emplace_back("<head>");
    out.emplace_back(R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />)");
    out.push_back("<title>" + table.Title + "</title>");
    out.emplace_back("</head>");
    out.emplace_back("<body>");
    out.push_back("<span style=\"font-family:" + StrForRender(params.FontName) +
                  ";font-size:" + std::to_string(params.FontSize) + "pt\">");
    if (!table.Title.empty()) {
        out.push_back(R"(<p style="font-weight:bold;text-align:center">)" + table.Title + "</p>");
    }
    out.emplace_back(R"(<table width="100%" border="1" cellspacing="1" cellpadding="1">)");
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        out.emplace_back(R"(<tr style="vertical-align:top">)");
        const std::string emphasis = table.IsEmphasised(row) ? "font-weight:bold" : "";
        for (std::size_t col = 0; col < params.ColCount; ++col) {
            std::string style =
                emphasis + ";text-align:" + std::string(TableAlignWord(table.Aligns[col])) + ";";
            if (row == 0) {
                style += "width:" + std::to_string(WidthPercent(table.Widths[col])) + "%";
            }
            out.push_back("<td style=\"" + style + "\" >" + table.Cell(row, col) + "</td>");
        }
        out.emplace_back("</tr>");
    }
    out.emplace_back("</table>");
    out.emplace_back("</span></body></html>");
}

} // namespace Docoutput
