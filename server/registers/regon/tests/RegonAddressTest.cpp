/*
 * Feeds ComposeRegonAddress a table of address parts and compares the complete text, line break
 * included. The rows fix the layout: street, building and flat come first, then postcode and
 * post-office locality. The locality joins the first line when it differs from the post office's,
 * and replaces a missing street.
 */
#include "server/registers/regon/RegonAddress.h"

#include <gtest/gtest.h>

using namespace Regonclient;

namespace {

struct TAddressCase
{
    TRegonAddressParts Parts;
    const char* Expected;
};

class RegonAddress : public testing::TestWithParam<TAddressCase>
{
};

TEST_P(RegonAddress, Composes)
{
    EXPECT_EQ(ComposeRegonAddress(GetParam().Parts), GetParam().Expected);
}

// A flat without a building number is dropped; a lone second line keeps its leading line break.
INSTANTIATE_TEST_SUITE_P(
    Parts, RegonAddress,
    testing::Values(
        // street, building, flat, locality, post-office locality, postcode
        TAddressCase{{"Długa", "5", "", "Kraków", "Kraków", "30-001"}, "Długa 5\r\n30-001 Kraków"},
        TAddressCase{{"Długa", "5", "7", "Kraków", "Kraków", "30-001"}, "Długa 5/7\r\n30-001 Kraków"},
        TAddressCase{{"Długa", "5", "", "Zabierzów", "Kraków", "32-080"}, "Długa 5, Zabierzów\r\n32-080 Kraków"},
        TAddressCase{{"", "5", "7", "Zabierzów", "Zabierzów", "32-080"}, "Zabierzów 5/7\r\n32-080 Zabierzów"},
        TAddressCase{{"", "5", "", "Zabierzów", "", ""}, "Zabierzów 5"},
        TAddressCase{{"Długa", "", "7", "", "", ""}, "Długa"},
        TAddressCase{{"", "", "", "", "", "30-001"}, "\r\n30-001"},
        TAddressCase{{"", "", "", "", "Kraków", ""}, "\r\nKraków"},
        TAddressCase{{"", "", "", "", "", ""}, ""}));

} // namespace
