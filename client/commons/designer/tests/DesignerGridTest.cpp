// The designer's grid by table: drops (a swap, a move to an empty cell, an insertion that opens a
// row, the 9-row limit with and without an emptying row, a swap with a block of both cells), the
// widening and narrowing of blocks (into an occupied cell too, refused where no row can take the
// neighbour) and the removal of empty rows.
#include "client/commons/designer/DesignerGrid.h"

#include "DesignerGridFixture.h"

#include <gtest/gtest.h>

namespace DesignerGridTest {
namespace {

using namespace Clientcommons;
using TRows = std::vector<std::string>;
using enum TGridChange;

// The layout most cases start from: the table in row 3.
const TRows Base{"HD", "IL", "R.", "TT", "sS"};

// A frame's top edge over row r (above the table) and between rows r - 1 and r.
constexpr int OnRow(int row)
{
    return 10 + 80 * row;
}
constexpr int BeforeRow(int row)
{
    return 80 * row - 20;
}

struct TDropCase
{
    const char* Name;
    TRows Before;
    char Dragged;
    int X, Y;
    TGridChange Outcome;
    TRows After;
};

class DesignerDrops : public testing::TestWithParam<TDropCase>
{
};

TEST_P(DesignerDrops, MoveTheBlock)
{
    const TDropCase& c = GetParam();
    TGridTemplate layout(c.Before);
    EXPECT_EQ(DropDocItem(layout, Letters().at(c.Dragged), c.X, c.Y, 75), c.Outcome);
    EXPECT_EQ(layout.Rows(), c.After);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignerDrops,
    testing::Values(
        TDropCase{"LogoOntoTheIssuerSwaps", Base, 'L', 50, OnRow(1), Changed, {"HD", "LI", "R.", "TT", "sS"}},
        TDropCase{"OntoItsOwnCellChangesNothing", Base, 'L', 325, OnRow(1) + 10, Unchanged, Base},
        TDropCase{"OntoAnEmptyCell", Base, 'H', 325, OnRow(2), Changed, {".D", "IL", "RH", "TT", "sS"}},
        TDropCase{"AnEmptiedRowDisappears", {"HD", "I.", "R.", "TT"}, 'I', 325, OnRow(2), Changed, {"HD", "RI", "TT"}},
        TDropCase{"InsertionOpensARow", Base, 'L', 50, BeforeRow(2), Changed, {"HD", "I.", "L.", "R.", "TT", "sS"}},
        TDropCase{"InsertionIntoAnEmptyCellOpensNone", Base, 'L', 325, BeforeRow(2), Changed, {"HD", "I.", "RL", "TT", "sS"}},
        TDropCase{"InsertionAtTheTopIsRow0", Base, 'L', 50, -5, Changed, {"L.", "HD", "I.", "R.", "TT", "sS"}},
        TDropCase{"OneColumnBlockOntoAWideOneTakesItsRow", {"HD", "IL", "RR", "TT"}, 'L', 50, OnRow(2), Changed,
                  {"HD", "IR", "LL", "TT"}},
        TDropCase{"WideBlockInsertedKeepsBothCells", {"HD", "II", "R.", "TT"}, 'I', 50, BeforeRow(0) - 30, Changed,
                  {"II", "HD", "R.", "TT"}},
        TDropCase{"NineRowsRefuseABlockSharingItsRow",
                  {"HD", "IL", "R.", "P.", "f.", "TT", "a.", "sS"}, 'L', 50, BeforeRow(3), NoFreeRow,
                  {"HD", "IL", "R.", "P.", "f.", "TT", "a.", "sS"}},
        TDropCase{"NineRowsTakeABlockAloneInItsRow",
                  {"HD", "IL", "R.", "P.", "f.", "TT", "a.", "sS"}, 'R', 50, BeforeRow(1), Changed,
                  {"HD", "R.", "IL", "P.", "f.", "TT", "a.", "sS"}}),
    [](const testing::TestParamInfo<TDropCase>& testInfo) { return std::string(testInfo.param.Name); });

struct TSizeCase
{
    const char* Name;
    TRows Before;
    char Block;
    TDocItemSizeChange Change;
    TGridChange Outcome;
    TRows After;
};

class DesignerSizeChanges : public testing::TestWithParam<TSizeCase>
{
};

TEST_P(DesignerSizeChanges, WidenOrNarrowTheBlock)
{
    const TSizeCase& c = GetParam();
    TGridTemplate layout(c.Before);
    EXPECT_EQ(ChangeDocItemSize(layout, Letters().at(c.Block), c.Change), c.Outcome);
    EXPECT_EQ(layout.Rows(), c.After);
}

using enum TDocItemSizeChange;

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignerSizeChanges,
    testing::Values(
        TSizeCase{"IntoAnEmptyCell", Base, 'R', disExpandRight, Changed, {"HD", "IL", "RR", "TT", "sS"}},
        TSizeCase{"LeftIntoAnEmptyCell", {"HD", ".L", "TT"}, 'L', disExpandLeft, Changed, {"HD", "LL", "TT"}},
        TSizeCase{"IntoAnOccupiedCellTheNeighbourMovesDown", Base, 'I', disExpandRight, Changed,
                  {"HD", "II", ".L", "R.", "TT", "sS"}},
        TSizeCase{"ShrinkRightKeepsTheRightColumn", {"HD", "RR", "TT"}, 'R', disShrinkRight, Changed, {"HD", ".R", "TT"}},
        TSizeCase{"ShrinkLeftKeepsTheLeftColumn", {"HD", "RR", "TT"}, 'R', disShrinkLeft, Changed, {"HD", "R.", "TT"}},
        TSizeCase{"ShrinkingAOneCellBlockLeavesItsNeighbour", Base, 'L', disShrinkRight, Unchanged, Base},
        TSizeCase{"NineRowsRefuseAnOccupiedCell", {"HD", "IL", "R.", "P.", "f.", "TT", "a.", "sS"}, 'I',
                  disExpandRight, NoFreeRow, {"HD", "IL", "R.", "P.", "f.", "TT", "a.", "sS"}},
        TSizeCase{"NineRowsStillTakeAnEmptyCell", {"HD", "IL", "R.", "P.", "f.", "TT", "a.", "sS"}, 'R',
                  disExpandRight, Changed, {"HD", "IL", "RR", "P.", "f.", "TT", "a.", "sS"}}),
    [](const testing::TestParamInfo<TSizeCase>& testInfo) { return std::string(testInfo.param.Name); });

// A stored layout may hold blocks in the row above the footer's: widening there has no row for the
// neighbour, so it is refused and the neighbour stays in the grid.
TEST(DesignerSizeChange, IsRefusedWhereNoRowCanTakeTheNeighbour)
{
    TGridTemplate layout({"HD", "TT", "..", "..", "..", "..", "..", "..", "sS"});
    EXPECT_EQ(ChangeDocItemSize(layout, diRecipientSignature, disExpandRight), NoFreeRow);
    EXPECT_GE(layout.FindItemMatrixY(diIssuerSignature), 0);
    EXPECT_EQ(layout.FindItemMatrixWidth(diRecipientSignature), 1);
    EXPECT_EQ(layout.FindItemMatrixY(diPageFooter), 9);
}

TEST(DesignerDrop, InsertionIsRefusedWhereNoRowCanBeOpened)
{
    TGridTemplate layout({"HD", "IL", "R.", "P.", "f.", "TT", "a.", "sS", "G."});
    const TRows before = layout.Rows();
    // Before row 7, below the table: no empty row under it to push the rows into.
    EXPECT_EQ(DropDocItem(layout, diRecipient, 50, 579, 75), NoFreeRow);
    EXPECT_EQ(layout.Rows(), before);
}

struct TClearCase
{
    const char* Name;
    TRows Before;
    TRows After;
};

class DesignerClearEmptyLines : public testing::TestWithParam<TClearCase>
{
};

TEST_P(DesignerClearEmptyLines, FillEmptyRowsFromBelow)
{
    TGridTemplate layout(GetParam().Before);
    ClearEmptyLines(layout);
    EXPECT_EQ(layout.Rows(), GetParam().After);
    EXPECT_EQ(layout.FindItemMatrixY(diPageFooter), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignerClearEmptyLines,
    testing::Values(TClearCase{"Compact", Base, Base}, TClearCase{"OneEmptyRow", {"H.", "..", "I.", "R."}, {"H.", "I.", "R."}},
                    TClearCase{"TwoEmptyRowsLeaveOne", {"H.", "..", "..", "I.", "R."}, {"H.", "..", "I.", "R."}},
                    TClearCase{"ATwoCellRowRunsItAgain", {"H.", "..", "..", "II", "R."}, {"H.", "II", "R."}},
                    TClearCase{"ARowOfTwoBlocksRunsItAgain", {"H.", "..", "..", "IR", "L."}, {"H.", "IR", "L."}}),
    [](const testing::TestParamInfo<TClearCase>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace DesignerGridTest
