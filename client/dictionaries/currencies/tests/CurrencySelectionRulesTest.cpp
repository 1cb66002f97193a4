// The currency block's decisions without Qt: which controls a document's kind and currencies offer,
// which currency gives the dictionary rate, and which typed rates may be stored.
#include "client/dictionaries/currencies/CurrencySelectionRules.h"
#include "client/dictionaries/currencies/CurrencyRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Used as plain ids: the cases below hold only if the rules treat id 1 as the home currency. Id 0
// stands for no currency chosen.
constexpr std::uint32_t Pln = 1;
constexpr std::uint32_t Eur = 2;
constexpr std::uint32_t Usd = 3;

// Kind 1 is the default because it gets the full set of controls; the cases for a correction note
// and a daily report pass their own kind.
TCurrencyChoice Choice(std::uint32_t base, std::uint32_t recalcCurrency, bool recalc, std::uint32_t kind = 1)
{
    return {.documentType = kind, .baseCurrency = base, .recalcCurrency = recalcCurrency, .recalc = recalc};
}

// A rate is needed when exactly one side is PLN, so PLN/PLN and EUR/USD need none. The empty side
// matters: 0/PLN needs a rate, while PLN/0 does not.
TEST(CurrencySelectionRulesTest, ARateIsNeededBetweenPlnAndOneForeignCurrency)
{
    struct TCase
    {
        std::uint32_t base;
        std::uint32_t second;
        bool needed;
    };
    for (const TCase& c :
         {TCase{Pln, 0, false}, TCase{Pln, Pln, false}, TCase{Pln, Eur, true}, TCase{Eur, Pln, true},
          TCase{Eur, 0, false}, TCase{Eur, Usd, false}, TCase{0, Pln, true}}) {
        EXPECT_EQ(IsRateNeeded(c.base, c.second), c.needed) << c.base << "/" << c.second;
    }
    // The same pair gives both answers, so the tick decides as well as the currencies.
    EXPECT_TRUE(IsRecalcActive(Choice(Pln, Eur, true)));
    EXPECT_FALSE(IsRecalcActive(Choice(Pln, Eur, false)));
    // A second currency of 0 counts as not being PLN, so a ticked EUR/0 is reported just like
    // EUR/USD.
    EXPECT_TRUE(IsRecalcWithoutHomeCurrency(Choice(Eur, Usd, true)));
    EXPECT_TRUE(IsRecalcWithoutHomeCurrency(Choice(Eur, 0, true)));
    EXPECT_FALSE(IsRecalcWithoutHomeCurrency(Choice(Eur, Usd, false)));
    EXPECT_FALSE(IsRecalcWithoutHomeCurrency(Choice(Pln, Usd, true)));
    // The side that is not PLN wins, whichever place it stands in; an unset base is skipped in
    // favour of the second currency, and PLN/PLN yields 0.
    EXPECT_EQ(ForeignCurrencyId(Choice(Eur, Pln, true)), Eur);
    EXPECT_EQ(ForeignCurrencyId(Choice(Pln, Usd, true)), Usd);
    EXPECT_EQ(ForeignCurrencyId(Choice(0, Usd, true)), Usd);
    EXPECT_EQ(ForeignCurrencyId(Choice(Pln, Pln, true)), 0U);
}

TEST(CurrencySelectionRulesTest, TheKindAndCurrenciesDecideTheControls)
{
    struct TCase
    {
        const char* what;
        TCurrencyChoice choice;
        // The rows fill this by position, so they depend on the order in which TCurrencyControls
        // declares its members.
        TCurrencyControls controls;
    };
    const TCase cases[] = {
        {"EUR, no recalculation", Choice(Eur, 0, false), {true, true, false, false, false}},
        {"PLN to EUR", Choice(Pln, Eur, true), {true, true, true, true, true}},
        {"PLN to EUR not ticked", Choice(Pln, Eur, false), {true, true, false, true, false}},
        {"EUR to USD", Choice(Eur, Usd, true), {true, true, true, false, false}},
        {"correction note", Choice(Pln, Eur, true, CorrectionNoteKind), {false, false, false, false, false}},
        {"daily report", Choice(Pln, Eur, true, DailyReportKind), {true, false, false, false, false}},
    };
    for (const TCase& c : cases) {
        // Compared member by member, so a failure names the control as well as the case.
        const TCurrencyControls got = CurrencyControlsFor(c.choice);
        EXPECT_EQ(got.baseCurrencyEnabled, c.controls.baseCurrencyEnabled) << c.what;
        EXPECT_EQ(got.recalcEnabled, c.controls.recalcEnabled) << c.what;
        EXPECT_EQ(got.recalcCurrencyEnabled, c.controls.recalcCurrencyEnabled) << c.what;
        EXPECT_EQ(got.revertEnabled, c.controls.revertEnabled) << c.what;
        EXPECT_EQ(got.rateVisible, c.controls.rateVisible) << c.what;
    }
}

TEST(CurrencySelectionRulesTest, ANeededRateMustBeAboveZeroOverADenominatorOfAtLeastOne)
{
    struct TCase
    {
        const char* rate;
        const char* denominator;
        // Without a value the typed pair must be refused.
        std::optional<double> stored;
    };
    // Comma and point both read as the decimal separator, and blanks around or inside the number
    // are accepted: "1 234,5" gives 1234.5. The denominator must be a whole number, so "1,5" is
    // refused although it is above one.
    const TCase needed[] = {
        {"4,3191", "1", 4.3191},     {"4.3191", "1", 4.3191},       {" 1,0939 ", "100", 1.0939},
        {"0", "1", std::nullopt},    {"0,0000", "1", std::nullopt}, {"-4,1", "1", std::nullopt},
        {"4,31", "0", std::nullopt}, {"4,31", "-1", std::nullopt},  {"4,31", "1,5", std::nullopt},
        {"abc", "1", std::nullopt},  {"4,31", "", std::nullopt},    {"1 234,5", "1", 1234.5},
    };
    for (const TCase& c : needed) {
        const std::optional<TTypedRate> read = ReadTypedRate(Choice(Pln, Eur, true), c.rate, c.denominator);
        EXPECT_EQ(read.has_value(), c.stored.has_value()) << c.rate << " : " << c.denominator;
        // EXPECT_EQ lets the test go on after a mismatch, so both optionals are checked before
        // they are read.
        if (read && c.stored) {
            EXPECT_DOUBLE_EQ(read->rate, *c.stored) << c.rate;
        }
    }
    // Not needed: stored as it reads, and what does not read stays harmless.
    const std::optional<TTypedRate> hidden = ReadTypedRate(Choice(Eur, 0, false), "abc", "");
    // ASSERT ends the test here on failure; the lines below read the optional without a check.
    ASSERT_TRUE(hidden.has_value());
    // Text that cannot be read, "abc" over an empty denominator, becomes 1 over 1.
    EXPECT_DOUBLE_EQ(hidden->rate, 1);
    EXPECT_EQ(hidden->denominator, 1);
    EXPECT_EQ(RateToEditText(1234.5, ","), "1234,5000") << "written without grouping";
}

// Before, a currency never rated started documents at its default of 1,0000, and such a rate was
// stored without a word.
TEST(CurrencySelectionRulesTest, ADocumentStartsFromAStoredRateAndParityIsAsked)
{
    struct TStartCase
    {
        double rate;
        double date;
        std::optional<double> start;
    };
    // Only a rate of 1.0 with date 0 gives no start. The same 1.0 with date 46020 is a real rate
    // and is used, and 4.2732 is used with or without a date.
    for (const TStartCase& c : {TStartCase{1.0, 0, std::nullopt}, TStartCase{4.2732, 0, 4.2732},
                                TStartCase{4.2732, 46020, 4.2732}, TStartCase{1.0, 46020, 1.0}}) {
        EXPECT_EQ(StartingRate(c.rate, c.date), c.start) << c.rate << " of " << c.date;
    }
    struct TParityCase
    {
        TCurrencyChoice choice;
        double rate;
        bool asked;
    };
    // The question is asked only when all three hold: recalculation is ticked, exactly one side is
    // PLN, and the rate is 1.0. Each false row breaks one of them.
    for (const TParityCase& c :
         {TParityCase{Choice(Eur, Pln, true), 1.0, true}, TParityCase{Choice(Pln, Eur, true), 1.0, true},
          TParityCase{Choice(Eur, Pln, true), 4.2732, false},
          TParityCase{Choice(Eur, Pln, false), 1.0, false}, TParityCase{Choice(Pln, Pln, true), 1.0, false},
          TParityCase{Choice(Eur, Usd, true), 1.0, false}}) {
        EXPECT_EQ(IsParityRate(c.choice, c.rate), c.asked)
            << c.choice.baseCurrency << "/" << c.choice.recalcCurrency << " at " << c.rate;
    }
}

} // namespace
