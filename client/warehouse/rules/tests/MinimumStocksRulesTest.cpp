// The minimum stocks' negative check as a table: any negative text refuses, empty, comma and
// duration texts are accepted.
#include "client/warehouse/rules/MinimumStocksRules.h"

#include <gtest/gtest.h>

namespace {

using Clientwarehouse::AnyMinimumStockNegative;

TEST(MinimumStocksRules, ANegativeValueInAnyEditRefuses)
{
    const struct
    {
        Clientwarehouse::TMinimumStockTexts texts;
        bool refused;
    } cases[] = {
        {{"0", "0", "0"}, false}, {{"", "", ""}, false},        {{"2,5", "", "1:30"}, false},
        {{"-1", "0", "0"}, true}, {{"0", "-0,5", "0"}, true},   {{"0", "0", "-1:30"}, true},
        {{" 3 ", "2.5", "0:45"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnyMinimumStockNegative(c.texts), c.refused) << c.texts[0] << "|" << c.texts[1] << "|" << c.texts[2];
}

} // namespace
