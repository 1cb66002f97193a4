#include "shared/foundation/text/VectorUtils.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmocommons;

TEST(VectorUtils, MaxOfVectorTakesTheLargestAndZeroForNone)
{
    const std::pair<std::vector<double>, double> cases[] = {
        {{}, 0}, {{-3, -1}, -1}, {{-1, -3}, -1}, {{7.5}, 7.5}, {{1, 5, 2}, 5}, {{0.1, -0.0, 0.2}, 0.2},
    };
    for (const auto& [values, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        EXPECT_EQ(MaxOfVector(values), expected);
    }
}

TEST(VectorUtils, MaxOfTwo)
{
    EXPECT_EQ(MaxOfTwo(-2, -5), -2);
    EXPECT_EQ(MaxOfTwo(1, 3), 3);
    EXPECT_EQ(MaxOfTwo(4, 4), 4);
}
