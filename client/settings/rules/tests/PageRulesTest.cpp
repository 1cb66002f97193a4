// The settings pages' rules without windows: the sales options, the code mappings between the pages
// and the settings text, the VAT RR fund, the header radios and the e-mail account.
#include "client/settings/rules/EmailRules.h"
#include "client/settings/rules/SalesOptionRules.h"
#include "client/settings/rules/SettingsCodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Clientsettings;

// One click as data: the options just before the rule runs, the rule to call, and the options
// expected afterwards.
struct TOptionCase
{
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits and underscores.
    const char* name;
    TSaleOptions before;
    std::function<void(TSaleOptions&)> click;
    TSaleOptions after;
};

// The state that ticking TaxatedByCustomer leaves on default options, used as the start for
// domestic boxes that must clear it.
TSaleOptions Foreign()
{
    TSaleOptions options;
    options.Territoriality = 1;
    options.EuRate = TSaleOptions::NotSubjectRate;
    options.TaxatedByCustomer = true;
    return options;
}

// Transaction and rates keep their defaults of 0, which is also what the rules leave after
// clearing a foreign transaction.
TSaleOptions Domestic(bool exempted, bool reverseCharge, bool splitPayment)
{
    TSaleOptions options;
    options.Exempted = exempted;
    options.ReverseCharge = reverseCharge;
    options.SplitPayment = splitPayment;
    return options;
}

// Sets the fields directly instead of calling a rule, so the expected values do not depend on the
// code being tested.
TSaleOptions IntraCommunity(double rate, bool taxatedByCustomer, bool isg, bool oss)
{
    TSaleOptions options;
    options.Territoriality = 1;
    options.EuRate = rate;
    options.TaxatedByCustomer = taxatedByCustomer;
    options.Isg = isg;
    options.Oss = oss;
    return options;
}

class SaleOptionRules : public testing::TestWithParam<TOptionCase>
{
};

TEST_P(SaleOptionRules, OneClickChangesTheOptionsItContradicts)
{
    // The parameter is const, so the click works on a copy.
    TSaleOptions options = GetParam().before;
    GetParam().click(options);
    // The whole struct is compared, so a field that the click should have left alone is checked as
    // well.
    EXPECT_EQ(options, GetParam().after);
}

// Takes the options by value and returns the changed copy, which lets a case state one difference
// from a ready-made state inside an expression.
TSaleOptions With(TSaleOptions options, const std::function<void(TSaleOptions&)>& change)
{
    change(options);
    return options;
}

// Where a rule only clears other options, the case first stores the clicked value in its field, as
// the page does. The three intra-Community boxes set their own flag, so their cases start with it
// off. The export case also ticks Oss beside domestic boxes, a mix that makes both checks of
// TerritorialityChanged work in one call.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaleOptionRules,
    testing::Values(
        TOptionCase{"ExemptedClearsTheForeignTransaction", With(Foreign(), [](auto& o) { o.Exempted = true; }),
                    [](auto& o) { o.ExemptedChecked(); }, Domestic(true, false, false)},
        TOptionCase{"ExemptedUnticksReverseChargeAndSplitPayment",
                    With(Domestic(false, true, true), [](auto& o) { o.Exempted = true; }),
                    [](auto& o) { o.ExemptedChecked(); }, Domestic(true, false, false)},
        TOptionCase{"ReverseChargeUnticksExempted",
                    With(Domestic(true, false, true), [](auto& o) { o.ReverseCharge = true; }),
                    [](auto& o) { o.ReverseChargeChecked(); }, Domestic(false, true, false)},
        TOptionCase{"SplitPaymentClearsTheForeignTransaction",
                    With(Foreign(), [](auto& o) { o.SplitPayment = true; }),
                    [](auto& o) { o.SplitPaymentChecked(); }, Domestic(false, false, true)},
        TOptionCase{"TaxatedByCustomerGoesIntraCommunityNotSubject", Domestic(true, true, true),
                    [](auto& o) { o.TaxatedByCustomerChecked(); },
                    IntraCommunity(TSaleOptions::NotSubjectRate, true, false, false)},
        TOptionCase{"IsgAtZeroUnticksTheOthers", IntraCommunity(TSaleOptions::NotSubjectRate, true, false, false),
                    [](auto& o) { o.IsgChecked(); }, IntraCommunity(0, false, true, false)},
        TOptionCase{"OssAtZeroUnticksTheOthers", IntraCommunity(0, false, true, false),
                    [](auto& o) { o.OssChecked(); }, IntraCommunity(0, false, false, true)},
        TOptionCase{"ZeroRateUnticksTaxatedByCustomer",
                    With(IntraCommunity(TSaleOptions::NotSubjectRate, true, false, false),
                         [](auto& o) { o.EuRate = 0; }),
                    [](auto& o) { o.EuRateChosen(); }, IntraCommunity(0, false, false, false)},
        TOptionCase{"NotSubjectUnticksOss",
                    With(IntraCommunity(0, false, false, true),
                         [](auto& o) { o.EuRate = TSaleOptions::NotSubjectRate; }),
                    [](auto& o) { o.EuRateChosen(); },
                    IntraCommunity(TSaleOptions::NotSubjectRate, false, false, false)},
        TOptionCase{"NotSubjectUnticksIsg",
                    With(IntraCommunity(0, false, true, false),
                         [](auto& o) { o.EuRate = TSaleOptions::NotSubjectRate; }),
                    [](auto& o) { o.EuRateChosen(); },
                    IntraCommunity(TSaleOptions::NotSubjectRate, false, false, false)},
        TOptionCase{"ExportUnticksDomesticAndIntraCommunityOptions",
                    With(Domestic(true, false, true), [](auto& o) { o.Territoriality = 2; o.Oss = true; }),
                    [](auto& o) { o.TerritorialityChanged(); },
                    With(TSaleOptions{}, [](auto& o) { o.Territoriality = 2; })},
        TOptionCase{"ContinuousUnticksPeriodical",
                    With(TSaleOptions{}, [](auto& o) { o.ContinuousSale = o.PeriodicalSale = true; }),
                    [](auto& o) { o.ContinuousSaleChecked(); },
                    With(TSaleOptions{}, [](auto& o) { o.ContinuousSale = true; })},
        TOptionCase{"PeriodicalUnticksContinuous",
                    With(TSaleOptions{}, [](auto& o) { o.ContinuousSale = o.PeriodicalSale = true; }),
                    [](auto& o) { o.PeriodicalSaleChecked(); },
                    With(TSaleOptions{}, [](auto& o) { o.PeriodicalSale = true; })}),
    [](const testing::TestParamInfo<TOptionCase>& test) { return std::string(test.param.name); });

// The calls after the first two change at most one argument from an all-zero base, so each
// expectation points at a single rule.
TEST(SalesEnablingTest, CreditHasNoPaymentTermAndTheOtherGroupsFollowTheirChoice)
{
    // Credit is payment code 10 of the settings text (7 is the undefined mode, which has a term).
    const TSalesEnabling credit = SalesEnabling(CreditPaymentMode, 1, 0, false, 0);
    EXPECT_FALSE(credit.PaymentTiming);
    // The timing argument is 1, so the counter is off here only because credit switches the whole
    // term off.
    EXPECT_FALSE(credit.PaymentTimingCounter);
    EXPECT_FALSE(credit.PaymentTimingLabel);
    const TSalesEnabling skip = SalesEnabling(7, 1, 0, false, 0);
    // Same timing as above with another mode, which shows that the mode alone made the difference.
    EXPECT_TRUE(skip.PaymentTiming);
    EXPECT_TRUE(skip.PaymentTimingCounter);
    // A term given as a date has no counter.
    EXPECT_FALSE(SalesEnabling(0, 0, 0, false, 0).PaymentTimingCounter);
    // The label follows the payment term, not the counter, and so stays on when the counter is
    // off.
    EXPECT_TRUE(SalesEnabling(0, 0, 0, false, 0).PaymentTimingLabel);
    // Discount type 2 of the settings text is the discount on the whole document.
    EXPECT_TRUE(SalesEnabling(0, 0, 2, false, 0).Discount);
    // A neighbouring type stays off because the rule is an equality, not a lower bound.
    EXPECT_FALSE(SalesEnabling(0, 0, 3, false, 0).Discount);
    EXPECT_TRUE(SalesEnabling(0, 0, 0, true, 0).ExemptionTitle);
    EXPECT_TRUE(SalesEnabling(0, 0, 0, false, 1).PriceList);
    // Only relation 1 enables the list; a nonzero value is not enough.
    EXPECT_FALSE(SalesEnabling(0, 0, 0, false, 2).PriceList);
}

// Array positions are combo items and the elements are stored codes, so reordering an array
// changes what a choice saves. These expectations pin the order.
TEST(SettingsCodesTest, ThePagesChoicesTakeTheCodesOfTheSettingsText)
{
    // Exemption bases 1-3, not the items' 0-2.
    EXPECT_EQ(ExemptionTitleCodes, (std::array<int, 3>{1, 2, 3}));
    // The first transfer kind offered is the company's own, code 1; incoming is 0.
    EXPECT_EQ(RemittanceTypeCodes[0], OutgoingRemittance);
    EXPECT_EQ(RemittanceTypeCodes[1], 0);
    // The purpose follows the stored code, not the item: code 1 disables it although it is offered
    // first.
    EXPECT_FALSE(RemittancePurposeEnabled(OutgoingRemittance));
    EXPECT_TRUE(RemittancePurposeEnabled(0));
    // Bank transfer is payment code 1, a cash deposit 0.
    EXPECT_EQ(RemittancePaymentModeCodes, (std::array<int, 2>{1, 0}));
    // From the issue 1, from the receipt 2.
    EXPECT_EQ(ReminderDateModeCodes, (std::array<int, 2>{1, 2}));
}

// An empty percent means that the text must be refused, which differs from a percent of 0.
struct TPercentCase
{
    const char* text;
    std::optional<double> percent;
};

class PercentTexts : public testing::TestWithParam<TPercentCase>
{
};

TEST_P(PercentTexts, ReadCommaOrPoint)
{
    // Exact equality is fine here because 13.5 and 7 have exact binary forms.
    EXPECT_EQ(PercentOfText(GetParam().text), GetParam().percent);
}

// The refused texts fail in different ways: the empty one before parsing, "7%" because the parser
// stops at the sign, and "abc" because no character is consumed.
INSTANTIATE_TEST_SUITE_P(Cases, PercentTexts,
                         testing::Values(TPercentCase{"13,5", 13.5}, TPercentCase{"13.5", 13.5},
                                         TPercentCase{" 7 ", 7.0}, TPercentCase{"", std::nullopt},
                                         TPercentCase{"7%", std::nullopt}, TPercentCase{"abc", std::nullopt}));

// Covers both storage forms: the interest rate goes through a division by 100 and back, while the
// discount is only rounded.
TEST(SettingsCodesTest, TheInterestRateIsAFractionAndTheDiscountAPercent)
{
    // Neither 0.135 nor the quotient is exact in binary, so the comparison allows a few units in
    // the last place.
    EXPECT_DOUBLE_EQ(FractionOfPercent(13.5), 0.135);
    // The product 0.135 * 100 is rounded before printing, then "13.5000" loses its zeros and takes
    // the comma.
    EXPECT_EQ(PercentText(PercentOfFraction(0.135), ','), "13,5");
    // A whole number loses the point as well: "7.0000" becomes "7." and then "7".
    EXPECT_EQ(PercentText(7, ','), "7");
    // The discount keeps its percent, rounded to 4 decimals as the settings text does.
    EXPECT_DOUBLE_EQ(RoundedPercent(12.345678), 12.3457);
    EXPECT_EQ(PercentText(12.5, '.'), "12.5");
}

// Checks both directions between the stored pair and the single choice.
TEST(SettingsCodesTest, TheVatRRFundChoiceIs100WithoutCompensation)
{
    // Without compensation the fund number does not show in the choice: 3 becomes 100.
    EXPECT_EQ(VatRRFundChoice(3, false), NoFundDeduction);
    EXPECT_EQ(VatRRFundChoice(3, true), 3);
    // The choice is kept as the fund even when nothing is deducted; only the flag tells the two
    // situations apart.
    EXPECT_EQ(VatRRFundOfChoice(NoFundDeduction), (TVatRRFund{NoFundDeduction, false}));
    // Fund 0 is a real fund, so a test for zero could not stand for "no deduction".
    EXPECT_EQ(VatRRFundOfChoice(0), (TVatRRFund{0, true}));
}

// The saved pair is listed apart from the stored one because showing and saving a pair need not
// give it back unchanged.
struct THeaderCase
{
    THeaderSwitches stored;
    THeaderMode shown;
    THeaderSwitches saved;
};

class HeaderRadios : public testing::TestWithParam<THeaderCase>
{
};

TEST_P(HeaderRadios, ShowAndSaveThePair)
{
    EXPECT_EQ(HeaderModeOf(GetParam().stored), GetParam().shown);
    // Saving starts from the shown mode, not from the stored pair, just as a page that keeps only
    // the selected radio would.
    EXPECT_EQ(HeaderSwitchesOf(GetParam().shown), GetParam().saved);
}

// All four switch combinations are listed. In the last one IfNeeded is on without Enforce; it
// shows as Never and is saved as {false, false}, so the lone switch is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderRadios,
                         testing::Values(THeaderCase{{true, false}, THeaderMode::Always, {true, false}},
                                         THeaderCase{{true, true}, THeaderMode::IfNeeded, {true, true}},
                                         THeaderCase{{false, false}, THeaderMode::Never, {false, false}},
                                         THeaderCase{{false, true}, THeaderMode::Never, {false, false}}));

// The stock codes are bits joined by OR: 1 alone, 1 + 2 = 3, 1 + 4 = 5 and 1 + 2 + 4 = 7. Bit 1 is
// in each result, whatever is ticked.
TEST(SettingsCodesTest, StockPlanningAlwaysCountsTheCurrentStock)
{
    EXPECT_EQ(StocksAvailabilityOf(false, false), 1U);
    EXPECT_EQ(StocksAvailabilityOf(true, false), 3U);
    EXPECT_EQ(StocksAvailabilityOf(false, true), 5U);
    EXPECT_EQ(StocksAvailabilityOf(true, true), 7U);
    EXPECT_EQ(TransactionRateItem(0.5), 0);
    // A rate without an item of its own does not survive the round trip: 0.5 selects item 0, which
    // stands for 0.0.
    EXPECT_EQ(TransactionRateOfItem(TransactionRateItem(0.5)), 0.0);
    EXPECT_EQ(TransactionRateItem(-2.0), 1);
}

// One filled-in account form and the verdict expected for it.
struct TSmtpCase
{
    const char* name;
    bool configure;
    const char* login;
    const char* host;
    const char* from;
    bool complete;
};

class SmtpValidation : public testing::TestWithParam<TSmtpCase>
{
};

TEST_P(SmtpValidation, NeedsLoginHostAndSenderWhenConfigured)
{
    const TSmtpCase& c = GetParam();
    // The literals turn into string views here, so the text fields must not be null; an empty
    // field is written as "".
    EXPECT_EQ(SmtpAccountComplete(c.configure, c.login, c.host, c.from), c.complete);
}

// Each incomplete case spoils a different field while the others stay valid, so dropping one of
// the three checks fails a case. The blank login holds two spaces, which proves that blanks count
// as empty. The last case has nothing filled in and still passes, because the fields matter only
// when the account is configured.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpValidation,
    testing::Values(TSmtpCase{"Complete", true, "jan", "smtp.example.pl", "jan@example.pl", true},
                    TSmtpCase{"NoSender", true, "jan", "smtp.example.pl", "", false},
                    TSmtpCase{"BlankLogin", true, "  ", "smtp.example.pl", "jan@example.pl", false},
                    TSmtpCase{"NoHost", true, "jan", "", "jan@example.pl", false},
                    TSmtpCase{"NotConfiguredEmpty", false, "", "", "", true}),
    [](const testing::TestParamInfo<TSmtpCase>& test) { return std::string(test.param.name); });

// The port and the font size read text by the same rules, but a refused port becomes a fixed
// default and a refused font size keeps the value passed in.
TEST(EmailRulesTest, ThePortFallsBackTo25AndTheSecurityOptionProposesOne)
{
    EXPECT_EQ(SmtpPortOfText("587"), 587);
    // Outer spaces are accepted around a number.
    EXPECT_EQ(SmtpPortOfText(" 465 "), 465);
    EXPECT_EQ(SmtpPortOfText("abc"), 25);
    // Zero and -5 parse as numbers and are refused only by the check for a value above 0.
    EXPECT_EQ(SmtpPortOfText("0"), 25);
    EXPECT_EQ(SmtpPortOfText("-5"), 25);
    EXPECT_EQ(SmtpPortOfText(""), 25);
    EXPECT_EQ(SmtpPortOfSecurityItem(0), 25);
    // Items other than 0 all propose the secure port; 4 is the last of them.
    EXPECT_EQ(SmtpPortOfSecurityItem(4), 465);
    EXPECT_EQ(FontSizeOfText("12", 10), 12);
    EXPECT_EQ(FontSizeOfText("x", 10), 10);
}

// Both directions are checked, including stored values that no item stands for.
TEST(EmailRulesTest, TheSecurityAndPriorityItemsMapOntoTheStoredValues)
{
    // With SSL off the stored option does not matter: 3 still shows item 0.
    EXPECT_EQ(SecurityItemOf(false, 3), 0);
    EXPECT_EQ(SecurityItemOf(true, 4), 4);
    // Option 7 lies outside 1-4, so no item is named and the caller can leave the combo alone.
    EXPECT_EQ(SecurityItemOf(true, 7), std::nullopt);
    // The stored 3 survives while SSL is off, whereas item 2 in the next check replaces it.
    EXPECT_EQ(SecurityOfItem(0, 3), (TSmtpSecurity{false, 3}));
    EXPECT_EQ(SecurityOfItem(2, 3), (TSmtpSecurity{true, 2}));
    EXPECT_EQ(PriorityItemOf(1), 0);
    // Items count from 0 and priorities from 1, so 3 is the last item, 2, and the final check
    // leads back from 2 to 3.
    EXPECT_EQ(PriorityItemOf(3), 2);
    EXPECT_EQ(PriorityItemOf(5), std::nullopt);
    EXPECT_EQ(PriorityOfItem(2), 3);
}

} // namespace
