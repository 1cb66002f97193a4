// The sub-object frame's rules by tables: column widths of a layout, moves at the edges, and the
// pairing of picked records with the objects the server sent.
#include "client/objectwindows/objectsframe/ObjectsFrameRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

TEST(ObjectsFrameRules, LayoutSharesAreCutTowardZeroAndAShortLayoutIsIgnored)
{
    EXPECT_EQ(ColumnWidthsOf({0.333, 0.667}, 2, 500), (std::vector<int>{166, 333}));
    EXPECT_EQ(ColumnWidthsOf({0.5, 0.25, 0.25}, 2, 400), (std::vector<int>{200, 100}));
    EXPECT_EQ(ColumnWidthsOf({0.5}, 2, 400), std::nullopt);
    EXPECT_EQ(ColumnWidthsOf({}, 0, 400), std::vector<int>{});
}

TEST(ObjectsFrameRules, RowsMoveOnlyInsideTheListAndBetweenObjects)
{
    struct TCase
    {
        int row;
        int direction;
        bool rowObject;
        bool otherObject;
        bool allowed;
    };
    const TCase cases[] = {
        {0, -1, true, true, false}, {0, 1, true, true, true},    {2, 1, true, true, false},
        {2, -1, true, true, true},  {1, -1, false, true, false}, {1, 1, true, false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CanMoveRow(c.row, c.direction, 3, c.rowObject, c.otherObject), c.allowed)
            << c.row << " " << c.direction;
    }
}

TEST(ObjectsFrameRules, PickedRecordsFindTheirObjectsById)
{
    struct TCase
    {
        std::vector<std::uint32_t> picked;
        std::vector<std::uint32_t> loaded;
        std::vector<std::optional<int>> pairs;
    };
    const TCase cases[] = {
        {{7, 3, 5}, {3, 5, 7}, {2, 0, 1}},
        // The record of 3 was deleted meanwhile: the others keep their own objects.
        {{7, 3, 5}, {5, 7}, {1, std::nullopt, 0}},
        {{4, 4}, {4}, {0, std::nullopt}},
        {{}, {1}, {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PairPickedById(c.picked, c.loaded), c.pairs);
    }
}

} // namespace
