// The kind a new cyclic invoice definition issues, by the choice of its window.

#include "client/sales/rules/CycleKindChoice.h"

#include <gtest/gtest.h>

namespace {

using Clientsales::TCycleKindChoice;

TEST(CycleKindChoice, EachChoiceIssuesItsKind)
{
    EXPECT_EQ(Clientsales::CycleKindOf(TCycleKindChoice::Vat), 1u);
    EXPECT_EQ(Clientsales::CycleKindOf(TCycleKindChoice::Margin), 9u);
    EXPECT_EQ(Clientsales::CycleKindOf(TCycleKindChoice::Receipt), 7u);
    EXPECT_EQ(Clientsales::CycleKindOf(TCycleKindChoice::None), 0u);
}

} // namespace
