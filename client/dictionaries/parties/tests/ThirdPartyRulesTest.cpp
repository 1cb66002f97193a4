// What the third party editor decides: the share's text reads back to the same value whatever the
// separator, the role's fields, and the checks of OK in their order.
#include "client/dictionaries/parties/ThirdPartyRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// A share is kept as a fraction and written as a percentage with six decimals, so 0.125 becomes
// "12.500000" and dividing by 100 on reading gives 0.125 back.
TEST(ThirdPartyShare, IsWrittenWithoutGroupingAndReadsBackUnchanged)
{
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        // 0.33333333 uses all six decimals of the percentage (33.333333), and 123.456789 gives
        // 12345.678900, long enough for a grouping mark to show if one were written.
        for (const double share : {1.0, 0.0, 0.125, 15.0, 0.33333333, 123.456789}) {
            const std::string text = ShareToText(share, separator);
            // Besides the plain space this looks for the byte C2, which begins a no-break space in
            // UTF-8, a common grouping mark.
            EXPECT_EQ(text.find_first_of(" \xC2"), std::string::npos) << text;
            EXPECT_DOUBLE_EQ(ShareFromText(text), share) << text;
            EXPECT_EQ(ShareToText(ShareFromText(text), separator), text);
        }
    }
    EXPECT_EQ(ShareToText(1.0, "."), "100.000000");
    EXPECT_EQ(ShareToText(15.0, ","), "1500,000000");
}

TEST(ThirdPartyShare, ReadsEitherSeparatorAndTreatsEmptyAsZero)
{
    EXPECT_DOUBLE_EQ(ShareFromText("12,5"), 0.125);
    EXPECT_DOUBLE_EQ(ShareFromText("12.5"), 0.125);
    EXPECT_DOUBLE_EQ(ShareFromText("1 500,25"), 15.0025);
    // With both marks present the comma counts as grouping and the point as the decimal mark:
    // 1500.25 / 100 = 15.0025.
    EXPECT_DOUBLE_EQ(ShareFromText("1,500.25"), 15.0025);
    EXPECT_DOUBLE_EQ(ShareFromText(""), 0.0);
    EXPECT_DOUBLE_EQ(ShareFromText("12.3456789012"), 0.123456789) << "the percentage keeps eight decimals";
}

TEST(ThirdPartyRoles, OnlyOtherHasADescriptionAndOnlyTheAdditionalPurchaserAShare)
{
    for (std::uint32_t role = 0; role <= 13; ++role) {
        EXPECT_EQ(RoleHasDescription(role), role == 12) << role;
        EXPECT_EQ(RoleHasShare(role), role == 4) << role;
    }
}

// The input that passes every check; the tests spoil single fields of it, so a failure comes from
// the field they changed.
TThirdPartyInput Valid()
{
    TThirdPartyInput input;
    input.role = 1;
    input.name = "Faktor Sp. z o.o.";
    input.nip = "526-000-12-46";
    input.nipType = 1;
    return input;
}

TEST(ThirdPartyChecks, FailInTheEditorsOrder)
{
    EXPECT_TRUE(FailedThirdPartyChecks(Valid()).empty());
    TThirdPartyInput input = Valid();
    input.role = 0;
    input.name = " ";
    // The last digit is wrong: the weighted sum of the first nine digits is 127, and 127 mod 11 =
    // 6, so a number ending in 7 is suspect while the one in Valid() passes.
    input.nip = "5260001247";
    input.address = "ul. Krótka 2";
    input.correspondenceAddress = "skr. 5";
    input.shareUsed = true;
    input.shareText = "150";
    // Comparing whole vectors pins the order as well as the set of failures.
    EXPECT_EQ(FailedThirdPartyChecks(input),
              (std::vector<TThirdPartyCheck>{TThirdPartyCheck::NoRole, TThirdPartyCheck::NoName,
                                             TThirdPartyCheck::SuspectedNip, TThirdPartyCheck::NoCountry,
                                             TThirdPartyCheck::NoCorrespondenceCountry,
                                             TThirdPartyCheck::ShareOutOfRange}));
    // The role is now chosen but its description is still empty, so NoOtherRole takes the first
    // place that NoRole had.
    input.role = 12;
    EXPECT_EQ(FailedThirdPartyChecks(input).front(), TThirdPartyCheck::NoOtherRole);
}

TEST(ThirdPartyChecks, EdgesOfTheShareAndTheNumberKinds)
{
    struct TCase
    {
        const char* share;
        bool used;
        bool fails;
    } const shares[] = {{"0", true, false},
                        {"100", true, false},
                        {"100,0000001", true, true},
                        {"-1", true, true},
                        {"150", false, false}};
    for (const TCase& c : shares) {
        TThirdPartyInput input = Valid();
        input.shareUsed = c.used;
        input.shareText = c.share;
        EXPECT_EQ(!FailedThirdPartyChecks(input).empty(), c.fails) << c.share;
    }
    // Under these kinds even "123" passes: the check of the digits belongs to kind 1.
    for (const std::uint32_t kind : {2u, 3u, 4u}) {
        TThirdPartyInput input = Valid();
        input.nip = "123";
        input.nipType = kind;
        EXPECT_TRUE(FailedThirdPartyChecks(input).empty()) << kind;
    }
    // Still kind 1, but the letters in front keep the number from being judged by the domestic
    // check digit.
    TThirdPartyInput prefixed = Valid();
    prefixed.nip = "FR12345678901";
    EXPECT_TRUE(FailedThirdPartyChecks(prefixed).empty());
    EXPECT_FALSE(IsThirdPartyPrompt(TThirdPartyCheck::NoName));
    EXPECT_TRUE(IsThirdPartyPrompt(TThirdPartyCheck::ShareOutOfRange));
}

} // namespace
