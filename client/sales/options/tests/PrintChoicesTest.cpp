// The copy headers and date of sale rules by table.
#include "client/sales/options/PrintChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// Entries -1 and 7 lie just outside the range and fold to mode 0, so a copy count applies to them
// too.
TEST(PrintChoices, CopyHeadersModesAndTheirCount)
{
    struct TCase
    {
        int entry;
        int mode;
        bool count;
    };
    const TCase cases[] = {{-1, 0, true}, {0, 0, true}, {1, 1, false}, {3, 3, false},
                           {6, 6, false}, {7, 0, true}};
    for (const TCase& c : cases) {
        EXPECT_EQ(CopyHeadersOfEntry(c.entry), c.mode) << c.entry;
        EXPECT_EQ(CopyCountApplies(CopyHeadersOfEntry(c.entry)), c.count) << c.entry;
    }
    // Both ends of the range pass and their outer neighbours, below, fail: this check rejects a
    // bad mode where CopyHeadersOfEntry would turn it into 0.
    for (const int mode : {0, 6})
        EXPECT_TRUE(IsCopyHeadersMode(mode));
    for (const int mode : {-1, 7})
        EXPECT_FALSE(IsCopyHeadersMode(mode));
}

// Takes each row through loading, saving and the label: flags become a mode, and the mode gives
// the flags to store and the key to show.
TEST(PrintChoices, DateOfSaleFlagsAndModes)
{
    struct TCase
    {
        TDateOfSaleFlags loaded;
        TDateOfSaleMode mode;
        TDateOfSaleFlags saved;
        const char* label;
    };
    const TCase cases[] = {
        {{false, false}, TDateOfSaleMode::Day, {false, false}, "LDateOfSale"},
        {{true, false}, TDateOfSaleMode::Month, {true, false}, "LDateOfSale"},
        {{false, true}, TDateOfSaleMode::Period, {false, true}, "LDateOfSaleBegin"},
        // Both flags load as a month and save with the period flag cleared.
        {{true, true}, TDateOfSaleMode::Month, {true, false}, "LDateOfSale"},
    };
    for (const TCase& c : cases) {
        const TDateOfSaleMode mode = DateOfSaleModeOf(c.loaded);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(DateOfSaleFlagsOf(mode), c.saved);
        // Compared as text, since the key is a C string and EXPECT_EQ would compare pointers.
        EXPECT_STREQ(StartDateLabelKey(mode), c.label);
    }
}

} // namespace
