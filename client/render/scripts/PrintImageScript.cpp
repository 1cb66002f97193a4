#include "client/render/scripts/PrintImageScript.h"

#include "shared/printouts/markup/MarkupText.h"
#include "shared/printouts/markup/RenderMarkup.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

using namespace Markup;

namespace {

std::string_view HorzAlignValue(int code)
{
    switch (code) {
    case TPrintImageScript::AlignLeft:
        return ValLeft;
    case TPrintImageScript::AlignCenter:
        return ValCenter;
    case TPrintImageScript::AlignRight:
        return ValRight;
    default:
        return {};
    }
}

std::string_view VertAlignValue(int code)
{
    switch (code) {
    case TPrintImageScript::AlignTop:
        return ValTop;
    case TPrintImageScript::AlignMiddle:
        return ValMiddle;
    case TPrintImageScript::AlignBottom:
        return ValBottom;
    default:
        return {};
    }
}

} // namespace

TPrintImageScript::TPrintImageScript(const TSheetSizeSource& sheets) : TStandardDocumentScript(sheets)
{
    FMarginLeft = 10;
    FMarginTop = 10;
    FMarginRight = 10;
    FMarginBottom = 10;
    FFontName = "Arial";
}

void TPrintImageScript::GenerateBody()
{
    std::string line = "<" + std::string(ElImage);
    line += Attr(AtScaling, ValScalingQuality);
    line += Attr(AtProportions, ValFitToParent);
    line += Attr(AtAlign, HorzAlignValue(FHorzAlign));
    line += Attr(AtVAlign, VertAlignValue(FVertAlign));
    line += Attr(AtSource, StrForRenderW(FPath));
    line += " />";
    FOutput->push_back(std::move(line));
}

} // namespace Docoutput
