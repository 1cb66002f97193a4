#include "shared/printouts/markup/MarkupText.h"
#include "shared/printouts/markup/RenderMarkup.h"
#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/TableScriptForms.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <array>
#include <utility>

namespace Docoutput {

using namespace Markup;

namespace {

// The words that stand for a field the renderer fills in, and the field's fill type.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> FieldWords = {{
    {"#pagenum#", ValFillPageNum},
    {"#pagecount#", ValFillPageCount},
    {"#date#", ValFillDate},
    {"#time#", ValFillTime},
    {"#datetime#", ValFillDateTime},
}};

// A header or footer: a field, or an absolutely placed text. Nothing for an empty text.
void WritePageText(const std::string& text, int left, int top, unsigned align, std::vector<std::string>& out)
{
    if (text.empty()) {
        return;
    }
    const std::string place = Attr(AtLeft, Length(left, UnitMm)) + Attr(AtTop, Length(top, UnitMm)) +
                              Attr(AtTextAlign, TableAlignWord(align));
    for (const auto& [word, fillType] : FieldWords) {
        if (text == word) {
            out.push_back("<" + std::string(ElTextField) + Attr(AtPosition, ValAbsolute) +
                          Attr(AtFillType, fillType) + place + " />");
            return;
        }
    }
    out.push_back("<" + std::string(ElText) + Attr(AtPosition, ValAbsolute) + place + ">" + text +
                  EndTag(ElText));
}

} // namespace

void WriteMarkupTable(const TPreparedTable& table, std::vector<std::string>& out)
{
    const TTableScriptParams& params = table.Params;
    out.emplace_back(XmlDeclaration);
    out.push_back(StartTag(ElDocument));
    out.push_back(StartTag(ElHead) + StartTag(ElTitle) + table.Title + EndTag(ElTitle) + EndTag(ElHead));
    out.push_back(
        "<" + std::string(ElPage) + Attr(AtAutoDimensions, ValOff) + Attr(AtAdjustPadding, ValOn) +
        Attr(AtFontFace, StrForRender(params.FontName)) + Attr(AtFontSize, Length(params.FontSize, UnitPt)) +
        Attr(AtWidth, Length(params.PageWidth, UnitMm)) + Attr(AtHeight, Length(params.PageHeight, UnitMm)) +
        Attr(AtPaddingLeft, Length(params.PageMargins.Left, UnitMm)) +
        Attr(AtPaddingTop, Length(params.PageMargins.Top, UnitMm)) +
        Attr(AtPaddingRight, Length(params.PageMargins.Right, UnitMm)) +
        Attr(AtPaddingBottom, Length(params.PageMargins.Bottom, UnitMm)) + " />");
    out.push_back(StartTag(ElBody));
    WritePageText(table.Header, params.HeaderLeft, params.HeaderTop, params.HeaderAlign, out);
    WritePageText(table.Footer, params.FooterLeft, params.FooterTop, params.FooterAlign, out);
    if (!table.Title.empty()) {
        out.push_back("<" + std::string(ElParagraph) + Attr(AtFontBold, ValOn) +
                      Attr(AtTextAlign, ValCenter) + ">" + table.Title + EndTag(ElParagraph));
    }
    const std::string border = Velmocommons::FloatToSqlText(params.BorderWidth, 2) + std::string(UnitMm);
    out.push_back("<" + std::string(ElTable) + Attr(AtTransparent, ValOn) +
                  Attr(AtCellPadding, Length(2, UnitPt)) + Attr(AtBorderRight, border) +
                  Attr(AtBorderTop, border) + Attr(AtCellBorderBottom, border) +
                  Attr(AtCellBorderLeft, border) + ">" + StartTag(ElColumns));
    for (std::size_t col = 0; col < params.ColCount; ++col) {
        out.push_back("<" + std::string(ElColumn) +
                      Attr(AtWidth, Length(WidthPercent(table.Widths[col]), UnitPercent)) +
                      Attr(AtTextAlign, TableAlignWord(table.Aligns[col])) + " />");
    }
    out.push_back(EndTag(ElColumns));
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        out.push_back(StartTag(ElRow));
        const std::string cellStart = "<" + std::string(ElCell) +
                                      (table.IsEmphasised(row) ? Attr(AtFontBold, ValOn) : std::string()) +
                                      " >";
        for (std::size_t col = 0; col < params.ColCount; ++col) {
            out.push_back(cellStart + table.Cell(row, col) + EndTag(ElCell));
        }
        out.push_back(EndTag(ElRow));
    }
    out.push_back(EndTag(ElTable));
    out.push_back(EndTag(ElBody) + EndTag(ElDocument));
}

} // namespace Docoutput
