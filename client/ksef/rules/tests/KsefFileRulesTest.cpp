// The fraction digits of a read FA(3) document's amounts and the texts of its faults, as tables.
#include "client/ksef/rules/KsefFileRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Ksefrules;

// The expected digits come from three limits: the digits written, the schema's digits and the
// floor of 2 for net amounts and prices.
TEST(KsefFileRulesTest, AmountsKeepTheFractionDigitsTheyWereWrittenWith)
{
    struct TCase
    {
        const char* element;
        const char* text;
        int schemaDigits;
        int expected;
    };
    // "1.12345678" is cut to the schema's 6, and "100" in P_9A rises from 0 to 2. Blanks around "
    // 12.3456 " are not counted as digits. With -1, "1.5" leaves the digits unset but "1" in P_8B
    // still gives 0, as the missing point decides first. P_11 keeps its 2 although "100" has no
    // fraction.
    const TCase cases[] = {
        {"P_8B", "12.3456", 6, 4},   {"P_8B", " 12.3456 ", 6, 4}, {"P_8B", "12", 6, 0},
        {"P_8B", "1.12345678", 6, 6}, {"P_8B", "1.5", -1, -1},     {"P_8B", "1", -1, 0},
        {"P_9A", "100", 8, 2},       {"P_9A", "100.5", 8, 2},     {"P_9A", "100.12345", 8, 5},
        {"P_9B", "7", 8, 2},         {"P_10", "0", 2, 2},         {"P_9AZ", "3.1", 8, 2},
        {"P_8BZ", "2.50", 6, 2},     {"P_12_XII", "23", 6, 0},    {"P_12Z_XII", "5.5", 6, 1},
        {"P_11", "100", 2, 2},       {"P_13_1", "100.123", 2, 2}, {"P_9A", "1.5", -1, -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LoadedFractionDigits(c.element, c.text, c.schemaDigits), c.expected)
            << c.element << " " << c.text << " " << c.schemaDigits;
}

TEST(KsefFileRulesTest, FaultsNameTheirValueAttributeAndPath)
{
    // An empty attribute name leaves the attribute's part out of the sentence, so the value is
    // said to be the element's own.
    EXPECT_EQ(InvalidValueMessage("abc", "", "Faktura::Fa::P_13_1"),
              "Nieprawidłowa lub niedopuszczalna wartość (\"abc\") pola \"Faktura::Fa::P_13_1\" struktury KSeF.");
    EXPECT_EQ(InvalidValueMessage("X", "kodSystemowy", "Faktura::Naglowek::KodFormularza"),
              "Nieprawidłowa lub niedopuszczalna wartość (\"X\") atrybutu \"kodSystemowy\" pola "
              "\"Faktura::Naglowek::KodFormularza\" struktury KSeF.");
    EXPECT_EQ(MissingAttributeMessage("wersjaSchemy", "Faktura::Naglowek::KodFormularza"),
              "Niezdefiniowany wymagany atrybut \"wersjaSchemy\" pola \"Faktura::Naglowek::KodFormularza\" struktury "
              "KSeF.");
    EXPECT_EQ(MissingElementMessage("Faktura::Fa::P_1"),
              "Niezdefiniowany wymagany element \"Faktura::Fa::P_1\" struktury KSeF.");
}

} // namespace
