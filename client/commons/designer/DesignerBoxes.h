#pragma once

#include "shared/printouts/templates/TemplateTypes.h"

#include <vector>

namespace Docoutput {
class TDocumentTemplate;
}

// Where the layout designer draws a template's blocks on its page of 550 x 780 pixels, and the
// rectangle each block may be dragged in, free of Qt. Any thread.
namespace Clientcommons {

inline constexpr int DesignerPageWidth = 550;
inline constexpr int DesignerPageHeight = 780;

struct TDesignerRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool IsEmpty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    bool operator==(const TDesignerRect&) const = default;
};

struct TDesignerBox
{
    Docoutput::TDocItemType Type = Docoutput::diNone;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool BoundLeft = false;
    bool BoundRight = false;
    // All zero: the block cannot be dragged.
    TDesignerRect MoveLimits;
};

// One box per placed block, in the order of the cells (rows from the top, each from the left).
std::vector<TDesignerBox> DesignerBoxes(const Docoutput::TDocumentTemplate& layout);

struct TDesignerPoint
{
    int X = 0;
    int Y = 0;
    bool operator==(const TDesignerPoint&) const = default;
};

// The box's top-left corner moved to `wanted` and pushed back so its edges stay within its limits.
TDesignerPoint ClampToMoveLimits(const TDesignerBox& box, TDesignerPoint wanted);

} // namespace Clientcommons
