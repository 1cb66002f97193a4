// The discount rules by table: what each radio choice enables under each set of allowed flags,
// types to radios and back, and the settings combo's entries.
#include "client/documents/options/DiscountRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

TEST(DiscountRules, TheFlagsAndTheChoiceEnableTheControls)
{
    struct TCase
    {
        std::uint32_t type;
        std::uint8_t allowed;
        TDiscountEnabling enabling;
    };
    // customerRadio, customerEdit, productsRadio, allItemsRadio, allItemsEdit, eachItemRadio,
    // zeroCustomerEdit, zeroAllItemsEdit
    const TCase cases[] = {
        {1, 2 | 4 | 8, {true, true, true, false, false, false, false, false}},
        {1, 4 | 8, {false, false, true, false, false, false, true, false}},
        {2, 2 | 4 | 8, {true, false, true, true, true, true, false, false}},
        {2, 8, {false, false, true, false, false, true, true, true}},
        {3, 2 | 4 | 8, {true, false, true, true, false, true, false, false}},
        {3, 4, {false, false, true, true, false, false, true, false}},
        {0, 2, {true, false, false, false, false, false, false, true}},
        {0, 0, {false, false, false, false, false, false, true, true}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DiscountEnablingFor(DiscountRadiosOfType(c.type), c.allowed), c.enabling)
            << "type " << c.type << " flags " << int(c.allowed);
}

TEST(DiscountRules, TypesToRadiosAndBack)
{
    for (const std::uint32_t type : {0u, 1u, 2u, 3u})
        EXPECT_EQ(DiscountTypeOfRadios(DiscountRadiosOfType(type)), type) << type;
    EXPECT_EQ(DiscountRadiosOfType(7), TDiscountRadios{});
    EXPECT_EQ(DiscountTypeOfRadios(TDiscountRadios{}), 0u);
    // The products radio without an inner choice is no discount.
    EXPECT_EQ(DiscountTypeOfRadios(TDiscountRadios{false, true, false, false, false}), 0u);
    // An inner choice left checked under another group radio does not count.
    EXPECT_EQ(DiscountTypeOfRadios(TDiscountRadios{false, false, true, false, true}), 0u);
}

TEST(DiscountRules, TheSettingsComboMapsByPosition)
{
    struct TCase
    {
        int entry;
        std::uint32_t type;
    };
    for (const TCase& c : {TCase{0, 1}, TCase{1, 3}, TCase{2, 2}, TCase{3, 0}}) {
        EXPECT_EQ(DiscountTypeOfEntry(c.entry), c.type);
        EXPECT_EQ(EntryOfDiscountType(c.type), c.entry);
    }
    EXPECT_EQ(DiscountTypeOfEntry(-1), 0u);
    EXPECT_EQ(DiscountTypeOfEntry(4), 0u);
    EXPECT_FALSE(EntryOfDiscountType(5).has_value());
}

TEST(DiscountRules, TheGridOffersTheCustomersDiscountOutsideReportsAndReceipts)
{
    struct TCase
    {
        std::uint32_t kind;
        std::uint8_t flags;
    };
    for (const TCase& c : {TCase{1, 14}, TCase{6, 14}, TCase{8, 14}, TCase{18, 14}, TCase{10, 12}, TCase{22, 12}})
        EXPECT_EQ(DiscountFlagsOfKind(c.kind), c.flags) << c.kind;
}

} // namespace
