#pragma once

#include <string>

// What the preview window decides, without widgets: the scale and its limits, the current page,
// which navigation and zoom controls are enabled, what the scale box shows, and the size of the
// drawn page. Scale 1 is 100 %; sizes are screen pixels. One window's state; GUI thread.
namespace Docoutput {

// What Page Down (forward) or Page Up does: scroll the page shown by a screen, or, at its end, turn
// to the next page (shown from its top) or the previous one (shown from its bottom).
enum class TPageKeyStep { None, Scroll, TurnPage };

struct TPreviewStates
{
    bool First = false, Previous = false, Next = false, Last = false;
    bool ZoomIn = false, ZoomOut = false;
    bool Fit = false, ScaleBox = false;
    std::string ScaleText; // "100%"
};

class TPreviewRules
{
public:
    static constexpr double MinScale = 0.25;
    static constexpr double MaxScale = 5.0;
    static constexpr double ZoomStep = 0.25;

    // A new showing: page 1 of pageCount at 100 %.
    void Reset(int pageCount);

    int PageCount() const { return FPageCount; }
    int CurrentPage() const { return FCurrentPage; } // from 0
    double Scale() const { return FScale; }
    // False where the page can only be drawn at 100 %: fit, zoom and the scale box are off.
    bool CanScale() const { return FCanScale; }
    void SetCanScale(bool value) { FCanScale = value; }

    // Each gives true when the page changed.
    bool First();
    bool Previous();
    bool Next();
    bool Last();

    void ZoomIn();
    void ZoomOut();
    // The decimal digits of the text, in order, read as a percentage and clamped; false (nothing
    // changes) when there are none or they read as 0.
    bool ApplyScaleText(const std::string& text);
    // Fits the page proportionally into the area; the scale is not clamped. False for an empty
    // page.
    bool Fit(int pageWidth, int pageHeight, int areaWidth, int areaHeight);

    // The drawn page: Floor(size x scale) when the page can be scaled.
    int PreviewWidth(int pageWidth) const;
    int PreviewHeight(int pageHeight) const;

    TPreviewStates States() const;

    // ATEND: the page shown is scrolled to its end in that direction (or does not scroll).
    TPageKeyStep PageKeyStep(bool forward, bool atEnd) const;

private:
    int FPageCount = 0;
    int FCurrentPage = 0;
    double FScale = 1;
    bool FCanScale = true;
};

// The error of the print range dialog's OK, or empty: page numbers whose "to" is below "from".
std::string PrintRangeError(bool pageNumbers, int pageFrom, int pageTo);

} // namespace Docoutput
