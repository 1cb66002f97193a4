// The corrected-invoice frame as a table: a note and a legacy correction invoice show the date of
// sale, a current one hides it and takes a KSeF number; an exempt seller's legacy dates follow the
// issue date; the search lists the corrected kind, or every kind without one.
#include "client/sales/rules/CrtFrameRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

TEST(CrtFrameRulesTest, ControlsByDocumentAndLayout)
{
    struct TCase
    {
        TCrtFrameFacts facts;
        TCrtFrameControls controls;
    } const cases[] = {
        // search, ksef shown, correction invoice, legacy, exempted, legacy exempted dates
        {{true, false, false, false, false, false}, {true, true, true, false, false}},
        {{false, false, false, false, false, false}, {false, true, true, false, false}},
        {{true, true, true, false, false, false}, {true, false, true, true, true}},
        {{true, true, true, true, false, false}, {true, true, true, true, false}},
        {{true, true, true, true, true, false}, {true, true, true, true, false}},
        {{true, true, true, true, true, true}, {true, true, false, true, false}},
        {{true, false, false, false, true, true}, {true, true, false, false, false}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CrtFrameControlsOf(c.facts), c.controls)
            << c.facts.correctionInvoice << c.facts.legacyLayout << c.facts.exempted
            << c.facts.legacyExemptedDates;
        EXPECT_EQ(CrtSaleDateFollowsIssueDate(c.facts), c.facts.exempted && c.facts.legacyExemptedDates);
    }
}

TEST(CrtFrameRulesTest, SearchListsTheCorrectedKindOrEveryKind)
{
    EXPECT_EQ(CrtPickKindFilter(0), 0u);
    EXPECT_EQ(CrtPickKindFilter(1), 1u << 1);
    EXPECT_EQ(CrtPickKindFilter(9), 1u << 9);
    EXPECT_EQ(CrtPickKindFilter(25), 1u << 25);
    EXPECT_EQ(CrtPickKindFilter(26), 0u);
}

} // namespace
