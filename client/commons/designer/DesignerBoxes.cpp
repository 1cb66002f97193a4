/*
 * Turns a template's grid of cells into boxes in two passes. The first works out each box's place
 * and size and meanwhile collects two bounds, one above the table and fore text, one below the
 * table and after text. The bounds are final only when the last cell has been seen, so a second
 * pass hands out the move limits. Dragging then only clamps a wished position to those limits.
 */
#include "client/commons/designer/DesignerBoxes.h"

#include "shared/printouts/templates/DocumentTemplate.h"

#include <algorithm>
#include <optional>

namespace Clientcommons {

using namespace Docoutput;

namespace {

// The sizes depend on each other: a row pitch of 80 leaves 5 between blocks of 75, the table's
// extra is 112 - 75 = 37, and the wide block spans both columns, 325 + 175 - 50 = 450.
constexpr int RowPitch = 80;
constexpr int BlockHeight = 75;
constexpr int TableHeight = 112;
constexpr int TableExtra = 37;
constexpr int NarrowWidth = 175;
constexpr int WideWidth = 450;
constexpr int LeftColumn = 50;
constexpr int RightColumn = 325;

bool IsFixed(TDocItemType type)
{
    return type == diTable || type == diPageFooter || type == diForeText || type == diAfterText;
}

bool IsBelowTable(TDocItemType type)
{
    return type == diIssuerSignature || type == diRecipientSignature || type == diStamp;
}

} // namespace

std::vector<TDesignerBox> DesignerBoxes(const TDocumentTemplate& layout)
{
    std::vector<TDesignerBox> boxes;
    std::optional<int> upper;
    std::optional<int> lower;
    bool tablePlaced = false;
    for (int row = 0; row < layout.GetMatrixHeight(); ++row) {
        for (int column = 0; column < layout.GetMatrixWidth(); ++column) {
            const TDocItemType type = layout.GetMatrix(column, row);
            if (type == diNone || layout.FindItem(type) == nullptr)
                continue;
            TDesignerBox box;
            box.Type = type;
            // The flag is still unset for the table itself, so only blocks after it move down. A
            // table in row 3 runs from 250 to 362, and row 4 starts at 10 + 320 + 37 = 367. The
            // footer's place does not depend on its row.
            box.Top = type == diPageFooter ? DesignerPageHeight - RowPitch
                                           : 10 + RowPitch * row + (tablePlaced ? TableExtra : 0);
            box.Height = type == diTable ? TableHeight : BlockHeight;
            if (type == diTable) {
                tablePlaced = true;
                if (!upper)
                    upper = box.Top - 5;
                if (!lower)
                    lower = *upper + box.Height + 10;
            }
            // Only a fore text higher than the bound held so far moves it: one in row 2 has its
            // top at 170 and sets 165.
            if (type == diForeText && (!upper || *upper > box.Top - 5))
                upper = box.Top - 5;
            if (type == diAfterText && (!lower || *lower < box.Top + box.Height + 5))
                lower = box.Top + box.Height + 5;
            box.BoundLeft = column == 0;
            box.BoundRight = column == 1;
            box.Left = column == 0 ? LeftColumn : RightColumn;
            box.Width = NarrowWidth;
            // A block that fills both cells of its row gets one box; stepping over the second cell
            // prevents a duplicate.
            const bool wide = column == 0 && layout.GetMatrix(1, row) == type;
            if (wide) {
                box.BoundRight = true;
                box.Width = WideWidth;
                ++column;
            }
            boxes.push_back(box);
        }
    }
    // Without a table nothing bounds the blocks but the page.
    const int top = upper.value_or(DesignerPageHeight - 85);
    const int bottom = lower.value_or(-5);
    for (TDesignerBox& box : boxes) {
        // Signatures and the stamp stay between the lower bound and 695, which is 5 above the
        // footer at 700. The remaining movable blocks stay between -5 and the upper bound.
        if (IsFixed(box.Type))
            box.MoveLimits = {};
        else if (IsBelowTable(box.Type))
            box.MoveLimits = {LeftColumn, bottom, LeftColumn + WideWidth, DesignerPageHeight - 85};
        else
            box.MoveLimits = {LeftColumn, -5, LeftColumn + WideWidth, top};
    }
    return boxes;
}

TDesignerPoint ClampToMoveLimits(const TDesignerBox& box, TDesignerPoint wanted)
{
    const TDesignerRect& limits = box.MoveLimits;
    // A block that cannot be dragged keeps its own position, whatever was wanted.
    if (limits.IsEmpty())
        return {box.Left, box.Top};
    // With a right limit of 500 a box 175 wide gets no further than 325. The left and top limits
    // are applied last and win when the box is larger than its limits.
    return {std::max(limits.Left, std::min(wanted.X, limits.Right - box.Width)),
            std::max(limits.Top, std::min(wanted.Y, limits.Bottom - box.Height))};
}

} // namespace Clientcommons
