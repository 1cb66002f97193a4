// The designer's page: the boxes' places, sizes and bounds by row and column, the table's extra
// height moving the rows below it, the drag limits above and below the table, and the clamp.
#include "client/commons/designer/DesignerBoxes.h"

#include "DesignerGridFixture.h"

#include <gtest/gtest.h>

namespace DesignerBoxesTest {
namespace {

using namespace Clientcommons;
using namespace Docoutput;
using DesignerGridTest::TGridTemplate;

// The reference points into the given vector, so callers keep that vector in a variable. A missing
// type throws, which fails the test instead of comparing against some other box.
const TDesignerBox& BoxOf(const std::vector<TDesignerBox>& boxes, TDocItemType type)
{
    for (const TDesignerBox& box : boxes)
        if (box.Type == type)
            return box;
    throw std::logic_error("no box");
}

struct TBoxCase
{
    TDocItemType Type;
    int Left, Top, Width, Height;
    // Set where the block reaches that side of the grid: a block in one column has one of them, a
    // block of both columns has both.
    bool BoundLeft, BoundRight;
    // Left, top, right and bottom edges, not a width and a height; left empty for the blocks that
    // cannot be dragged.
    TDesignerRect Limits;
};

// Rows are 80 apart from 10 down and a box is 75 high. The table is 112 high, and its extra 37
// moves the rows below it: row 4 starts at 10 + 320 + 37 = 367. The footer stands at 700 whatever
// its row.
TEST(DesignerBoxes, FollowTheRowsWithTheTablesExtraHeight)
{
    const TGridTemplate layout({"HD", "II", "f.", "TT", "a.", "sP"});
    const std::vector<TDesignerBox> boxes = DesignerBoxes(layout);
    // Nine blocks, as the issuer's two cells make one box. An assertion that ends the test, since
    // front() and back() need a box to exist.
    ASSERT_EQ(boxes.size(), 9u);
    EXPECT_EQ(boxes.front().Type, diDocHeader);
    EXPECT_EQ(boxes.back().Type, diPageFooter);
    // The leading text sets the upper limit (its top 170 - 5), the summary text the lower one.
    const TDesignerRect above{50, -5, 500, 165};
    // The summary text ends at 367 + 75 = 442, so the area starts 5 below that, at 447, and ends 5
    // above the footer, at 695.
    const TDesignerRect below{50, 10 + 80 * 4 + 37 + 75 + 5, 500, 695};
    const TBoxCase cases[] = {
        {diDocHeader, 50, 10, 175, 75, true, false, above},
        {diDateLocation, 325, 10, 175, 75, false, true, above},
        {diIssuer, 50, 90, 450, 75, true, true, above},
        {diForeText, 50, 170, 175, 75, true, false, {}},
        {diTable, 50, 250, 450, 112, true, true, {}},
        {diAfterText, 50, 367, 175, 75, true, false, {}},
        {diRecipientSignature, 50, 447, 175, 75, true, false, below},
        {diStamp, 325, 447, 175, 75, false, true, below},
        {diPageFooter, 50, 700, 450, 75, true, true, {}},
    };
    for (const TBoxCase& c : cases) {
        const TDesignerBox& box = BoxOf(boxes, c.Type);
        EXPECT_EQ(box.Left, c.Left) << c.Type;
        EXPECT_EQ(box.Top, c.Top) << c.Type;
        EXPECT_EQ(box.Width, c.Width) << c.Type;
        EXPECT_EQ(box.Height, c.Height) << c.Type;
        EXPECT_EQ(box.BoundLeft, c.BoundLeft) << c.Type;
        EXPECT_EQ(box.BoundRight, c.BoundRight) << c.Type;
        EXPECT_EQ(box.MoveLimits, c.Limits) << c.Type;
    }
}

// Without texts around it the table in row 1 is the border: its top 90 - 5 = 85 above, its bottom
// 90 + 112 + 5 = 207 below.
TEST(DesignerBoxes, TheTableAloneSetsBothLimits)
{
    const std::vector<TDesignerBox> boxes = DesignerBoxes(TGridTemplate({"HD", "TT", "sS"}));
    EXPECT_EQ(BoxOf(boxes, diDocHeader).MoveLimits, (TDesignerRect{50, -5, 500, 85}));
    EXPECT_EQ(BoxOf(boxes, diIssuerSignature).MoveLimits, (TDesignerRect{50, 85 + 112 + 10, 500, 695}));
    EXPECT_EQ(BoxOf(boxes, diIssuerSignature).Top, 10 + 160 + 37);
}

TEST(DesignerBoxes, ClampKeepsTheEdgesWithinTheLimits)
{
    const std::vector<TDesignerBox> boxes = DesignerBoxes(TGridTemplate({"HD", "TT", "sS"}));
    const TDesignerBox& header = BoxOf(boxes, diDocHeader);
    // The limits hold for the whole box, so its size is taken off the far edges: 500 - 175 = 325
    // and 85 - 75 = 10.
    EXPECT_EQ(ClampToMoveLimits(header, {400, 50}), (TDesignerPoint{325, 10}));
    EXPECT_EQ(ClampToMoveLimits(header, {0, -40}), (TDesignerPoint{50, -5}));
    EXPECT_EQ(ClampToMoveLimits(header, {120, 5}), (TDesignerPoint{120, 5}));
    const TDesignerBox& signature = BoxOf(boxes, diIssuerSignature);
    EXPECT_EQ(ClampToMoveLimits(signature, {200, 0}), (TDesignerPoint{200, 207}));
    // The lowest top edge is 695 - 75 = 620, which keeps the box clear of the footer.
    EXPECT_EQ(ClampToMoveLimits(signature, {200, 900}), (TDesignerPoint{200, 620}));
    // Fixed blocks stay where they are.
    const TDesignerBox& table = BoxOf(boxes, diTable);
    EXPECT_EQ(ClampToMoveLimits(table, {300, 300}), (TDesignerPoint{table.Left, table.Top}));
}

} // namespace
} // namespace DesignerBoxesTest
