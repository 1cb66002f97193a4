/*
 * Checks how VAT rates, percents and amounts turn into text and back. Rate names follow the loaded
 * shell, while separators come from the shell, from the user's settings or from settings passed
 * in. The suite fixes the user's settings to English and mostly passes Polish ones, so a dot or a
 * comma in a result shows which source was used.
 */
#include "shared/foundation/numbers/VatRateTexts.h"

#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

using namespace Velmocommons;

namespace {

constexpr int PolishInterfaceShell = 20102;
constexpr int EnglishInterfaceShell = 20103;

const TFormatSettings PolishFormats = PolishFormatSettings();

class VatRateTexts : public testing::Test
{
protected:
    // Runs once before the first test of the suite; without it the results written with the user's
    // settings would depend on the machine.
    static void SetUpTestSuite() { SetUserFormatSettings(EnglishFormatSettings()); }

    // Starts the translation afresh before loading, so a test can switch shells midway. It returns
    // void because ASSERT_TRUE needs that.
    static void UseShell(int resid)
    {
        InitGUITransl();
        ASSERT_TRUE(GTL_LoadShellRes(resid)) << GTL_LastLoadError();
    }
};

} // namespace

TEST_F(VatRateTexts, RatesFromTextInEachShell)
{
    // Names match whatever their case or dots, but just those of the active shell: "zw" is exempt
    // in Polish and plain 0 in English. A lone "-" is the undefined rate, while the minus of "-8"
    // is dropped and gives 8.
    const struct
    {
        int shell;
        const char* text;
        double rate;
    } cases[] = {
        {PolishInterfaceShell, "ZW.", VatRateExempt},
        {PolishInterfaceShell, "zw", VatRateExempt},
        {PolishInterfaceShell, "z.w.", VatRateExempt},
        {PolishInterfaceShell, "NP", VatRateNotApplicable},
        {PolishInterfaceShell, "n.p.", VatRateNotApplicable},
        {PolishInterfaceShell, "-", VatRateUndefined},
        {PolishInterfaceShell, "8%", 8},
        {PolishInterfaceShell, "-8", 8},
        {PolishInterfaceShell, "7,5", 7.5},
        {PolishInterfaceShell, "", 0},
        {PolishInterfaceShell, "exempt", 0},
        {EnglishInterfaceShell, "Exempt", VatRateExempt},
        {EnglishInterfaceShell, "ex.", VatRateExempt},
        {EnglishInterfaceShell, "N/A", VatRateNotApplicable},
        {EnglishInterfaceShell, "-", VatRateUndefined},
        {EnglishInterfaceShell, "zw", 0},
        {EnglishInterfaceShell, "23", 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shell << " '" << c.text << "'");
        UseShell(c.shell);
        EXPECT_EQ(VatRateFromText(c.text, PolishFormats), c.rate);
    }
}

TEST_F(VatRateTexts, RatesToText)
{
    UseShell(PolishInterfaceShell);
    // The second argument picks the user's separators over the shell's, and the third adds the
    // percent sign, which the named rates do not get.
    EXPECT_EQ(VatRateToText(VatRateExempt, true, true), "zw.");
    EXPECT_EQ(VatRateToText(VatRateNotApplicable, false, true), "n.p.");
    EXPECT_EQ(VatRateToText(VatRateUndefined, true, false), "-");
    EXPECT_EQ(VatRateToText(23, true, true), "23%");
    EXPECT_EQ(VatRateToText(7.5, true, false), "7.5");
    EXPECT_EQ(VatRateToText(7.5, false, true), "7,5%"); // the shell's separator
    UseShell(EnglishInterfaceShell);
    EXPECT_EQ(VatRateToText(VatRateExempt, true, true), "exempt");
    EXPECT_EQ(VatRateToText(VatRateNotApplicable, true, true), "n/a");
    EXPECT_EQ(VatRateToText(7.5, false, true), "7.5%");
}

TEST_F(VatRateTexts, FractionsMoveTheDecimalPointExactly)
{
    UseShell(PolishInterfaceShell);
    EXPECT_EQ(VatRateFraction("23", PolishFormats), 0.23);
    EXPECT_EQ(VatRateFraction("8,1", PolishFormats), 0.081); // 8.1 / 100 in doubles is 0.08099999999999999
    EXPECT_EQ(VatRateFraction("0", PolishFormats), 0.0);
    // The special rates are markers, not percents, so they are not divided by 100, and neither are
    // they multiplied on the way back below.
    EXPECT_EQ(VatRateFraction("zw.", PolishFormats), VatRateExempt);
    EXPECT_EQ(VatFractionToText(0.07, true, true), "7%");
    EXPECT_EQ(VatFractionToText(0.075, false, false), "7,5");
    EXPECT_EQ(VatFractionToText(VatRateNotApplicable, true, true), "n.p.");

    EXPECT_EQ(PercentTextToFraction("12,5%", PolishFormats), 0.125);
    EXPECT_EQ(PercentTextToFraction("-8", PolishFormats), 0.08);
    // The percent is rounded to four decimals before the point moves: 33.33335 becomes 33.3334,
    // hence 0.333334.
    EXPECT_EQ(PercentTextToFraction("33,33335", PolishFormats), 0.333334);
    EXPECT_EQ(PercentTextToFraction("0,00005", PolishFormats), 0.000001); // rounded up to 0.0001 %
    EXPECT_EQ(PercentTextToFraction("", PolishFormats), 0.0);
    EXPECT_EQ(PercentToText(0.125, true), "12.5%");
    EXPECT_EQ(PercentToText(0.07, false), "7");
    EXPECT_EQ(PercentToText(0.123456, false), "12.3456");
    // 12.5 is a fraction here, so it means 1250 %, written with the English thousands comma.
    EXPECT_EQ(PercentToText(12.5, false), "1,250");
    EXPECT_EQ(PercentToText(0.125, true, PolishFormats), "12,5%");
}

TEST_F(VatRateTexts, AmountsAndDecimals)
{
    unsigned precision = 0;
    // The precision is an output: 4 when the text has more than two decimals, otherwise 2. The
    // value itself is rounded to four, so 0,12345 gives 1235 units.
    EXPECT_EQ(ParseAmountText("1 234,567 zł", precision, PolishFormats), Currency::FromScaled(12345670));
    EXPECT_EQ(precision, 4u);
    EXPECT_EQ(ParseAmountText("0,12345", precision, PolishFormats), Currency::FromScaled(1235));
    EXPECT_EQ(precision, 4u);
    EXPECT_EQ(ParseAmountText("12,5", precision, PolishFormats), Currency::FromScaled(125000));
    EXPECT_EQ(precision, 2u);
    EXPECT_EQ(ParseAmountText("12", precision, PolishFormats), Currency::FromScaled(120000));
    EXPECT_EQ(precision, 2u);

    EXPECT_EQ(CountDecimalDigits("12,345 zł", PolishFormats), 3u);
    EXPECT_EQ(CountDecimalDigits("1,5", PolishFormats), 1u);
    EXPECT_EQ(CountDecimalDigits("12", PolishFormats), 0u);
    // Gives a precision of 2 or 4, where CountDecimalDigits gives the true number of digits:
    // "12,345" counts as 4 here and as 3 there.
    EXPECT_EQ(CountTextDecimals("12,34", PolishFormats), 2u);
    EXPECT_EQ(CountTextDecimals("12,345", PolishFormats), 4u);

    const struct
    {
        double value;
        // -1 means no decimals were found. The search ends at six places, so 0.1234567 gives 6 and
        // 1e-7 looks whole.
        int places;
    } places[] = {{2.5, 1}, {2.0, -1}, {0.125, 3}, {-3.25, 2}, {1e-7, -1}, {0.1234567, 6}, {1e300, -1}};
    for (const auto& p : places)
        EXPECT_EQ(CountDecimalPlaces(p.value), p.places) << p.value;

    // A precision of 0 is written with two decimals, as in the line calculations.
    EXPECT_EQ(CurrencyToText(Currency::FromScaled(12345678912), 0), "1,234,567.89");
    EXPECT_EQ(CurrencyToText(Currency::FromScaled(-12345678912), 4), "-1,234,567.8912");
}

TEST_F(VatRateTexts, LowerCaseAndTrim)
{
    // Letters beyond ASCII must change too, which a byte-by-byte conversion would miss.
    EXPECT_EQ(AnsiLowerText("ZW. ŁÓDŹ"), "zw. łódź");
    // Blanks go from both ends, but the one between the words stays.
    EXPECT_EQ(AnsiTrimText("  \t zw. n.p. \r\n"), "zw. n.p.");
    EXPECT_EQ(AnsiTrimText(" \t "), "");
    EXPECT_EQ(AnsiTrimText("żółw"), "żółw");
}
