#include "client/render/scripts/DocRendererScriptBase.h"

#include "shared/printouts/markup/MarkupText.h"
#include "shared/printouts/markup/RenderMarkup.h"
#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/ColorText.h"
#include "client/render/scripts/PageDimensions.h"

#include <algorithm>
#include <cmath>

namespace Docoutput {

using namespace Markup;

TDocRendererScriptBase::TDocRendererScriptBase(const TSheetSizeSource& sheets) : FSheets(sheets) {}

void TDocRendererScriptBase::SetMetrics()
{
    const double base = FBaseFontSize;
    FBigFontSize = static_cast<int>(FBaseFontSize + std::floor(base * 0.3 + 0.5));
    FSmallFontSize = static_cast<int>(FBaseFontSize - std::floor(base * 0.2 + 0.5));
    FInterline = std::max(FInterline, 100u);
    FLineOverflow = (static_cast<double>(FInterline) - 100) / 100;
    FCellPadding = std::clamp(FLineOverflow, 0.1, 0.25);
    FFullLineHeight = static_cast<double>(FInterline) / 100;
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(FSheets, width, height);
    FPageWidth = static_cast<unsigned>(width);
    FPageHeight = static_cast<unsigned>(height);
}

void TDocRendererScriptBase::GenerateHeader()
{
    FOutput->push_back(StartTag(ElDocument) + StartTag(ElHead) + StartTag(ElTitle) + StrForRenderW(FTitle) +
                       EndTag(ElTitle));
    if (!FStyles.empty()) {
        FOutput->push_back(StartTag(ElStyle));
        FOutput->insert(FOutput->end(), FStyles.begin(), FStyles.end());
        FOutput->push_back(EndTag(ElStyle));
    }
    std::string page = EndTag(ElHead) + "<" + std::string(ElPage);
    page += Attr(AtAutoDimensions, OnOff(FPageAutoDimensions));
    page += Attr(AtAdjustPadding, OnOff(FPageAdjustPadding));
    page += Attr(AtWidth, Length(FPageWidth, UnitMm));
    page += Attr(AtHeight, Length(FPageHeight, UnitMm));
    page += Attr(AtPaddingLeft, Length(FMarginLeft, UnitMm));
    page += Attr(AtPaddingTop, Length(FMarginTop, UnitMm));
    page += Attr(AtPaddingRight, Length(FMarginRight, UnitMm));
    page += Attr(AtPaddingBottom, Length(FMarginBottom, UnitMm));
    page += Attr(AtInterline, Length(FInterline, UnitPercent));
    page += Attr(AtFontFace, StrForRender(FFontName));
    page += Attr(AtFontSize, std::to_string(FBaseFontSize));
    page += " " + MakeFontStr(FFontColor, FFontStyles) + "/>" + StartTag(ElBody);
    FOutput->push_back(std::move(page));
}

void TDocRendererScriptBase::GenerateFooter()
{
    FOutput->push_back(EndTag(ElBody) + EndTag(ElDocument));
}

std::string TDocRendererScriptBase::MakeFontStr(TColor color, TFontStyles styles) const
{
    std::string text = std::string(AtFontColor) + "=\"" + VCLColorToHTMLColorStr(color) + "\"";
    text += Attr(AtFontBold, OnOff(HasStyle(styles, fsBold)));
    text += Attr(AtFontItalic, OnOff(HasStyle(styles, fsItalic)));
    text += Attr(AtFontUnderline, OnOff(HasStyle(styles, fsUnderline)));
    return text;
}

} // namespace Docoutput
