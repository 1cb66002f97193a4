// The last item stays, the selection after a delete, moves at the edges and in pairs, and the stock
// markers of picked products paired by product id.
#include "client/documents/itemsgrid/rules/GridRowCommands.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using M = TProductsGridMode;

TEST(GridRowCommands, TheLastItemStays)
{
    struct TCase
    {
        M mode;
        int rows;
        std::uint32_t kind;
        const char* key;
    } const cases[] = {
        {M::Regular, 1, 1, "ErrorOneProduct"}, {M::Regular, 2, 1, ""},     {M::Regular, 1, 19, "ErrorOneGood"},
        {M::FiscalReceipt, 1, 11, ""},         {M::Order, 1, 23, ""},       {M::Correction, 2, 4, "ErrorOneProduct"},
        {M::Correction, 4, 4, ""},             {M::Receipt, 1, 7, "ErrorOneProduct"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DeleteRefusalKey(c.mode, c.rows, c.kind), c.key) << static_cast<int>(c.mode) << " " << c.rows;
}

TEST(GridRowCommands, TheSelectionStaysNearTheDeletedRow)
{
    EXPECT_EQ(RowAfterDelete(M::Regular, 1, 3), 1);
    EXPECT_EQ(RowAfterDelete(M::Regular, 3, 3), 2);
    EXPECT_EQ(RowAfterDelete(M::Regular, 0, 0), -1);
    // The after row of the second of two correction items: two places up, the last row.
    EXPECT_EQ(RowAfterDelete(M::Correction, 3, 2), 1);
}

TEST(GridRowCommands, MovesStopAtTheEdges)
{
    struct TCase
    {
        M mode;
        int selected, direction, rows;
        std::optional<int> other;
    } const cases[] = {
        {M::Regular, 0, -1, 3, std::nullopt}, {M::Regular, 2, 1, 3, std::nullopt}, {M::Regular, 1, -1, 3, 0},
        {M::Regular, 1, 1, 3, 2},             {M::Correction, 1, -1, 4, std::nullopt},
        {M::Correction, 3, -1, 4, 1},         {M::Correction, 2, 1, 4, std::nullopt},
        {M::Correction, 1, 1, 4, 3},          {M::Regular, -1, 1, 3, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(MoveTarget(c.mode, c.selected, c.direction, c.rows), c.other)
            << static_cast<int>(c.mode) << " " << c.selected << " " << c.direction;
}

TEST(GridRowCommands, ACorrectionMoveRefreshesBothPairs)
{
    EXPECT_EQ(RowsOfMove(M::Correction, 3, -1), (std::pair{0, 3}));
    EXPECT_EQ(RowsOfMove(M::Correction, 2, -1), (std::pair{0, 3}));
    EXPECT_EQ(RowsOfMove(M::Correction, 1, 1), (std::pair{0, 3}));
    EXPECT_EQ(RowsOfMove(M::Correction, 0, 1), (std::pair{0, 3}));
    EXPECT_EQ(RowsOfMove(M::Regular, 2, -1), (std::pair{1, 2}));
}

TEST(GridRowCommands, StockMarkersFollowTheirProductsById)
{
    // The server answers in its own order and leaves out product 20, deleted meanwhile.
    const std::vector<std::uint32_t> picked{10, 20, 30};
    const std::vector<std::uint32_t> markers{0, 1, 1};
    EXPECT_EQ(StockMarkersOfLoaded(picked, markers, {30, 10}), (std::vector<std::uint32_t>{1, 0}));
    EXPECT_EQ(StockMarkersOfLoaded(picked, markers, {40}), (std::vector<std::uint32_t>{0}));
}

} // namespace
