#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"
#include "client/render/scripts/SheetSizeSource.h"

#include <string>
#include <vector>

namespace Docoutput {

// The root of every layout script: the page metrics of one printout and the fixed frame of its
// renderer markup (head, page set-up, body, closing line). A script is configured through its
// properties, asked to Make once into a caller's line list and freed. Lengths are whole millimetres,
// font sizes points, the interline a percentage of the line height.
//
// The sheet size source is the printer the printout is laid out for; it must outlive the script.
// Errors of the source propagate out of SetMetrics and Make. One thread at a time.
class TDocRendererScriptBase
{
public:
    explicit TDocRendererScriptBase(const TSheetSizeSource& sheets);
    TDocRendererScriptBase(const TDocRendererScriptBase&) = delete;
    TDocRendererScriptBase& operator=(const TDocRendererScriptBase&) = delete;
    virtual ~TDocRendererScriptBase() = default;

    unsigned PageWidth() const { return FPageWidth; }
    void SetPageWidth(unsigned value) { FPageWidth = value; }
    unsigned PageHeight() const { return FPageHeight; }
    void SetPageHeight(unsigned value) { FPageHeight = value; }
    unsigned MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(unsigned value) { FMarginLeft = value; }
    unsigned MarginTop() const { return FMarginTop; }
    void SetMarginTop(unsigned value) { FMarginTop = value; }
    unsigned MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(unsigned value) { FMarginBottom = value; }
    unsigned MarginRight() const { return FMarginRight; }
    void SetMarginRight(unsigned value) { FMarginRight = value; }
    const std::string& FontName() const { return FFontName; }
    void SetFontName(std::string value) { FFontName = std::move(value); }
    unsigned BaseFontSize() const { return FBaseFontSize; }
    void SetBaseFontSize(unsigned value) { FBaseFontSize = value; }
    TFontStyles FontStyles() const { return FFontStyles; }
    void SetFontStyles(TFontStyles value) { FFontStyles = value; }
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value) { FFontColor = value; }
    unsigned Interline() const { return FInterline; }
    void SetInterline(unsigned value) { FInterline = value; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(std::string value) { FTitle = std::move(value); }
    bool PageAutoDimensions() const { return FPageAutoDimensions; }
    void SetPageAutoDimensions(bool value) { FPageAutoDimensions = value; }
    bool PageAdjustPadding() const { return FPageAdjustPadding; }
    void SetPageAdjustPadding(bool value) { FPageAdjustPadding = value; }
    // The "class" lines of the head's style element, each a whole line of markup.
    std::vector<std::string>& Styles() { return FStyles; }
    const std::vector<std::string>& Styles() const { return FStyles; }

    // Derives the font sizes and spacing from the base size and interline, and takes the page size
    // from the sheet size source (replacing any size set before).
    virtual void SetMetrics();
    virtual void GenerateHeader();
    virtual void GenerateFooter();
    // The font group attributes: fontcolor, fontbold, fontitalic, fontunderline (strike-out is not
    // written).
    virtual std::string MakeFontStr(TColor color, TFontStyles styles) const;
    // Builds the whole document into the list, which receives the lines.
    virtual void Make(std::vector<std::string>& output) = 0;

protected:
    const TSheetSizeSource& FSheets;

    unsigned FPageWidth = 210;
    unsigned FPageHeight = 297;
    unsigned FMarginLeft = 25;
    unsigned FMarginTop = 25;
    unsigned FMarginBottom = 25;
    unsigned FMarginRight = 25;
    std::string FFontName = "Times New Roman";
    unsigned FBaseFontSize = 12;
    int FBigFontSize = 0;
    int FSmallFontSize = 0;
    TFontStyles FFontStyles = 0;
    TColor FFontColor = clBlack;
    unsigned FInterline = 100;
    // Extra spacing, cell padding and the full line height, in lines.
    double FLineOverflow = 0;
    double FCellPadding = 0;
    double FFullLineHeight = 1.0;
    std::string FTitle;
    // The caller's list during and after Make; never owned.
    std::vector<std::string>* FOutput = nullptr;
    bool FPageAutoDimensions = false;
    bool FPageAdjustPadding = false;
    std::vector<std::string> FStyles;
};

} // namespace Docoutput
