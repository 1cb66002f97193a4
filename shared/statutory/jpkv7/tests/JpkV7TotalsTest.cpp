// The declaration totals of the three structure versions by one table: positions filled, the six
// totals expected (worked out by hand from the declaration's rules), and the report of a total that
// its position refuses.
#include "JpkV7Fill.h"

#include "shared/xmlschema/tree/XsdExceptions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using JpkV7_v3_0::TJpkV7;

// One row of the table: amounts by position name, and the expected texts indexed first by version
// - 1, then by total.
struct TTotalsCase
{
    const char* What;
    std::map<std::string, std::string> Filled;
    // P_37, P_38, P_48, P_51, P_53, P_62 in versions 1, 2 and 3.
    std::array<std::array<const char*, 6>, 3> Totals;
};

// Looks among the direct children only. A name that is not there throws, so a misspelt position in
// the table fails the test instead of being passed over.
Xsd::TXsdElement& Position(Xsd::TXsdElement& positions, const std::string& name)
{
    for (const auto& child : positions.Children)
        if (child->Name == name)
            return static_cast<Xsd::TXsdElement&>(*child);
    throw std::logic_error("no position " + name);
}

// Runs every case under each version's rule. The tree is the version 3 structure each time, so
// only the rule passed to the calculation differs between the passes.
TEST(JpkV7Totals, EachVersionDerivesTheSixTotals)
{
    constexpr std::array<const char*, 6> Zero = {"0", "0", "0", "0", "0", "0"};
    // In the carried-forward case P_53 is 300 - 100 + 20 = 220, and P_62 is 220 less the 50 of
    // P_54. P_49 enters the excess from version 2 on: 100 - 30 + 10 = 80, against 70 in version 1.
    // P_360 lowers P_38 in version 3 alone: 100 - 40 - 10 - 5 = 45. In the last case the bases 1
    // to 12 add up to 78, the output taxes 1 to 9 to 45, and the input side, with its -5, to 11,
    // which leaves 34.
    const TTotalsCase cases[] = {
        {"nothing filled", {}, {Zero, Zero, Zero}},
        {"tax payable",
         {{"P_10", "1000"}, {"P_16", "230"}, {"P_39", "50"}},
         {{{"1000", "230", "50", "180", "0", "0"},
           {"1000", "230", "50", "180", "0", "0"},
           {"1000", "230", "50", "180", "0", "0"}}}},
        {"excess carried forward",
         {{"P_16", "100"}, {"P_39", "300"}, {"P_52", "20"}, {"P_54", "50"}},
         {{{"0", "100", "300", "0", "220", "170"},
           {"0", "100", "300", "0", "220", "170"},
           {"0", "100", "300", "0", "220", "170"}}}},
        {"reliefs in the excess",
         {{"P_16", "30"}, {"P_39", "100"}, {"P_49", "10"}},
         {{{"0", "30", "100", "0", "70", "70"},
           {"0", "30", "100", "0", "80", "80"},
           {"0", "30", "100", "0", "80", "80"}}}},
        {"corrections of output tax",
         {{"P_16", "100"}, {"P_35", "40"}, {"P_36", "10"}, {"P_360", "5"}},
         {{{"0", "50", "0", "50", "0", "0"},
           {"0", "50", "0", "50", "0", "0"},
           {"0", "45", "0", "45", "0", "0"}}}},
        {"bases that count nowhere",
         {{"P_12", "500"}, {"P_14", "700"}, {"P_40", "90"}, {"P_42", "60"}},
         {Zero, Zero, Zero}},
        {"every base and tax",
         {{"P_11", "1"}, {"P_13", "2"},  {"P_15", "3"}, {"P_17", "4"},  {"P_19", "5"},  {"P_21", "6"},
          {"P_22", "7"}, {"P_23", "8"},  {"P_25", "9"}, {"P_27", "10"}, {"P_29", "11"}, {"P_31", "12"},
          {"P_18", "1"}, {"P_20", "2"},  {"P_24", "3"}, {"P_26", "4"},  {"P_28", "5"},  {"P_30", "6"},
          {"P_32", "7"}, {"P_33", "8"},  {"P_34", "9"}, {"P_41", "1"},  {"P_43", "2"},  {"P_44", "3"},
          {"P_45", "4"}, {"P_46", "-5"}, {"P_47", "6"}},
         {{{"78", "45", "11", "34", "0", "0"},
           {"78", "45", "11", "34", "0", "0"},
           {"78", "45", "11", "34", "0", "0"}}}},
    };
    // Must keep the order of the inner arrays of Totals, because the index i is used for both.
    const char* totals[] = {"P_37", "P_38", "P_48", "P_51", "P_53", "P_62"};
    for (const TTotalsCase& c : cases) {
        for (int version = 1; version <= 3; ++version) {
            // A fresh tree for each pass, so that no amount or total of an earlier case or version
            // is left in the positions.
            TJpkV7 schema;
            schema.Initialize();
            auto& positions = schema.Document()->Deklaracja.PozycjeSzczegolowe;
            for (const auto& [name, amount] : c.Filled)
                Position(positions, name).Value->SetText(amount);
            JpkV7Common::CalculateJpkV7Totals(positions, JpkV7Common::JpkV7TotalsRule(version));
            // Totals that come to nothing are expected as the text "0", not as an empty value.
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(Position(positions, totals[i]).Value->GetText(),
                          c.Totals[static_cast<std::size_t>(version - 1)][static_cast<std::size_t>(i)])
                    << c.What << ", version " << version << ", " << totals[i];
        }
    }
    // Version numbers past the last known rule are refused with an exception.
    EXPECT_THROW(JpkV7Common::JpkV7TotalsRule(4), std::out_of_range);
}

// The amounts push P_51 below zero: 100 - 60 - 60 = -20, which the position refuses. The
// calculation is run first without a handler and then with one.
TEST(JpkV7Totals, ARefusedTotalIsReportedAndTheRestStillDerived)
{
    TJpkV7 schema;
    schema.Initialize();
    auto& positions = schema.Document()->Deklaracja.PozycjeSzczegolowe;
    for (const auto& [name, amount] : {std::pair{"P_16", "100"}, {"P_49", "60"}, {"P_50", "60"}})
        Position(positions, name).Value->SetText(amount);
    // With no handler set the refusal comes out as an exception. P_38 is derived before P_51, so
    // its 100 is already stored by then.
    EXPECT_THROW(positions.CalculateTotals(), Xsd::EXsdValueOutOfRange);
    EXPECT_EQ(positions.P_38.Value->GetText(), "100");

    std::vector<std::string> reports;
    // Clearing raise turns the exception off, and the calculation can go on to the totals after
    // the refused one.
    schema.OnInvalidValue = [&](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        reports.push_back(value.Owner->Name + " " + text);
        raise = false;
    };
    positions.CalculateTotals();
    // Exactly one report is expected, made of the position's name and the refused text, so the
    // totals that follow P_51 have to be accepted.
    EXPECT_EQ(reports, std::vector<std::string>{"P_51 -20"});
    // P_51 stays below 0, so the reliefs beyond the tax come back as the excess.
    EXPECT_EQ(positions.P_53.Value->GetText(), "20");
    // P_54 is not filled, so the whole excess of 20 passes on to P_62.
    EXPECT_EQ(positions.P_62.Value->GetText(), "20");
}

} // namespace
