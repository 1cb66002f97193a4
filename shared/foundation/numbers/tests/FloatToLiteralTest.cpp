/*
 * Checks amounts written in words, with the hundredths as a figure over 100. One parameterised
 * test runs a table for each of four languages, passing the language number directly; plain tests
 * cover rounding, a missing currency record and refused amounts. The FloatToLiteralShell tests
 * first load or build an interface shell, because there the language or the digit words come from
 * the active one. Where no word table applies, the digits are spelled one by one.
 */
#include "shared/foundation/numbers/FloatToLiteral.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Velmocommons;

namespace {

constexpr int PolishLanguage = 0;
constexpr int EnglishLanguage = 1;
constexpr int German = 2;
constexpr int Dutch = 5;
// Not a language: it leaves the choice to the active shell.
constexpr int FromShell = -1;

// The first three texts are the forms for one, for endings in 2 to 4, and for the rest, which the
// Polish results use. The English, German and Dutch results use the fifth, the code.
const TCurrencyData Zloty{"złoty", "złote", "złotych", "zloty", "PLN", "zł"};
const TCurrencyData Euro{"euro", "euro", "euro", "euro", "EUR", "€"};

struct WordsCase
{
    double amount;
    int language;
    const char* expected;
};

class AmountInWords : public testing::TestWithParam<WordsCase>
{
};

TEST_P(AmountInWords, WritesTheWholeUnitsAndTheCurrencyInTheirForm)
{
    // Polish is tested with the zloty because its three forms differ, so a wrongly chosen form
    // shows; those of the euro are all alike.
    const WordsCase c = GetParam();
    EXPECT_EQ(FloatToLiteral(c.amount, c.language == PolishLanguage ? &Zloty : &Euro, c.language),
              c.expected);
}

// The form for one is for exactly 1, so 21 takes "złotych" although it ends in "jeden". 22 takes
// "złote", while 12 and 14 fall under the teens and take "złotych". Thousands and millions follow
// the same rule by their own count: 22000 has "tysiące", 12000 "tysięcy". A single thousand or
// million is written without "jeden". The currency follows the whole number, so 1002003 takes
// "złote" for its final 3.
INSTANTIATE_TEST_SUITE_P(
    PolishLanguage, AmountInWords,
    testing::Values(WordsCase{0, PolishLanguage, "zero złotych 00/100"},
                    WordsCase{1, PolishLanguage, "jeden złoty 00/100"},
                    WordsCase{2, PolishLanguage, "dwa złote 00/100"},
                    WordsCase{5, PolishLanguage, "pięć złotych 00/100"},
                    WordsCase{12, PolishLanguage, "dwanaście złotych 00/100"},
                    WordsCase{14, PolishLanguage, "czternaście złotych 00/100"},
                    WordsCase{21, PolishLanguage, "dwadzieścia jeden złotych 00/100"},
                    WordsCase{22, PolishLanguage, "dwadzieścia dwa złote 00/100"},
                    WordsCase{101, PolishLanguage, "sto jeden złotych 00/100"},
                    WordsCase{112, PolishLanguage, "sto dwanaście złotych 00/100"},
                    WordsCase{1000, PolishLanguage, "tysiąc złotych 00/100"},
                    WordsCase{1001, PolishLanguage, "tysiąc jeden złotych 00/100"},
                    WordsCase{1234.56, PolishLanguage, "tysiąc dwieście trzydzieści cztery złote 56/100"},
                    WordsCase{2000, PolishLanguage, "dwa tysiące złotych 00/100"},
                    WordsCase{5000, PolishLanguage, "pięć tysięcy złotych 00/100"},
                    WordsCase{12000, PolishLanguage, "dwanaście tysięcy złotych 00/100"},
                    WordsCase{22000, PolishLanguage, "dwadzieścia dwa tysiące złotych 00/100"},
                    WordsCase{101000, PolishLanguage, "sto jeden tysięcy złotych 00/100"},
                    WordsCase{1000000, PolishLanguage, "milion złotych 00/100"},
                    WordsCase{1000001, PolishLanguage, "milion jeden złotych 00/100"},
                    WordsCase{1001000, PolishLanguage, "milion tysiąc złotych 00/100"},
                    WordsCase{1002003.45, PolishLanguage, "milion dwa tysiące trzy złote 45/100"},
                    WordsCase{3000000, PolishLanguage, "trzy miliony złotych 00/100"},
                    WordsCase{21000000, PolishLanguage, "dwadzieścia jeden milionów złotych 00/100"},
                    WordsCase{
                        987654321.99, PolishLanguage,
                        "dziewięćset osiemdziesiąt siedem milionów sześćset pięćdziesiąt cztery tysiące "
                        "trzysta dwadzieścia jeden złotych 99/100"},
                    WordsCase{0.5, PolishLanguage, "zero złotych 50/100"},
                    WordsCase{-5, PolishLanguage, "minus pięć złotych 00/100"}));

// "and" follows the hundreds only when tens or units of the same group come after: 101 has it, 100
// does not, and 1005 is "one thousand five". Scale words keep one form, as in "two million".
INSTANTIATE_TEST_SUITE_P(
    EnglishLanguage, AmountInWords,
    testing::Values(
        WordsCase{0, EnglishLanguage, "zero EUR 00/100"}, WordsCase{1, EnglishLanguage, "one EUR 00/100"},
        WordsCase{2, EnglishLanguage, "two EUR 00/100"}, WordsCase{5, EnglishLanguage, "five EUR 00/100"},
        WordsCase{12, EnglishLanguage, "twelve EUR 00/100"},
        WordsCase{21, EnglishLanguage, "twenty one EUR 00/100"},
        WordsCase{22, EnglishLanguage, "twenty two EUR 00/100"},
        WordsCase{40, EnglishLanguage, "forty EUR 00/100"},
        WordsCase{100, EnglishLanguage, "one hundred EUR 00/100"},
        WordsCase{101, EnglishLanguage, "one hundred and one EUR 00/100"},
        WordsCase{1000, EnglishLanguage, "one thousand EUR 00/100"},
        WordsCase{1005, EnglishLanguage, "one thousand five EUR 00/100"},
        WordsCase{1234.56, EnglishLanguage, "one thousand two hundred and thirty four EUR 56/100"},
        WordsCase{1001000, EnglishLanguage, "one million one thousand EUR 00/100"},
        WordsCase{2000000, EnglishLanguage, "two million EUR 00/100"},
        WordsCase{987654321.99, EnglishLanguage,
                  "nine hundred and eighty seven million six hundred and fifty four thousand three "
                  "hundred and twenty one EUR 99/100"}));

// Units come before tens in one word, and the thousands are joined to what follows: 2300 is
// "zweitausenddreihundert". Millions stand apart, with "eine Million" for one and "Millionen" for
// more. The amount 21.05 shows that hundredths keep their leading zero.
INSTANTIATE_TEST_SUITE_P(
    German, AmountInWords,
    testing::Values(WordsCase{0, German, "null EUR 00/100"}, WordsCase{1, German, "ein EUR 00/100"},
                    WordsCase{2, German, "zwei EUR 00/100"}, WordsCase{5, German, "fünf EUR 00/100"},
                    WordsCase{12, German, "zwölf EUR 00/100"},
                    WordsCase{21, German, "einundzwanzig EUR 00/100"},
                    WordsCase{21.05, German, "einundzwanzig EUR 05/100"},
                    WordsCase{22, German, "zweiundzwanzig EUR 00/100"},
                    WordsCase{101, German, "einhundertein EUR 00/100"},
                    WordsCase{1000, German, "eintausend EUR 00/100"},
                    WordsCase{2300, German, "zweitausenddreihundert EUR 00/100"},
                    WordsCase{1000000, German, "eine Million EUR 00/100"},
                    WordsCase{1001000, German, "eine Million eintausend EUR 00/100"},
                    WordsCase{987654321.99, German,
                              "neunhundertsiebenundachtzig Millionen "
                              "sechshundertvierundfünfzigtausenddreihunderteinundzwanzig EUR 99/100"}));

// One is "één" on its own, also after "duizend" or before "miljoen", but "een" when joined to
// hundreds or tens, as in "honderdeen" and "eenentwintig". Two and three take "ën" before the
// tens. A single hundred or thousand has no word for one, and a space follows "duizend" but does
// not precede it.
INSTANTIATE_TEST_SUITE_P(
    Dutch, AmountInWords,
    testing::Values(
        WordsCase{0, Dutch, "nul EUR 00/100"}, WordsCase{1, Dutch, "één EUR 00/100"},
        WordsCase{2, Dutch, "twee EUR 00/100"}, WordsCase{5, Dutch, "vijf EUR 00/100"},
        WordsCase{12, Dutch, "twaalf EUR 00/100"}, WordsCase{21, Dutch, "eenentwintig EUR 00/100"},
        WordsCase{22, Dutch, "tweeëntwintig EUR 00/100"}, WordsCase{23, Dutch, "drieëntwintig EUR 00/100"},
        WordsCase{101, Dutch, "honderdeen EUR 00/100"}, WordsCase{1000, Dutch, "duizend EUR 00/100"},
        WordsCase{1001, Dutch, "duizend één EUR 00/100"},
        WordsCase{2300, Dutch, "tweeduizend driehonderd EUR 00/100"},
        WordsCase{201000, Dutch, "tweehonderdeenduizend EUR 00/100"},
        WordsCase{1000000, Dutch, "één miljoen EUR 00/100"},
        WordsCase{1001000, Dutch, "één miljoen duizend EUR 00/100"},
        WordsCase{987654321.99, Dutch,
                  "negenhonderdzevenentachtig miljoen zeshonderdvierenvijftigduizend "
                  "driehonderdeenentwintig EUR 99/100"}));

TEST(FloatToLiteral, RoundsToHundredthsBeforeChoosingWords)
{
    // Rounding can change the words and the form: 1.999 becomes 2.00 and must read "dwa złote",
    // not one with 100 hundredths. An amount that rounds to zero loses its minus, as -0.004 does,
    // while -1.005 keeps it.
    struct Case
    {
        double amount;
        const char* expected;
    } const cases[] = {
        {0.005, "zero złotych 01/100"}, {2.675, "dwa złote 68/100"}, // the double lies just below 2.675
        {1.999, "dwa złote 00/100"},    {-0.004, "zero złotych 00/100"}, {-1.005, "minus jeden złoty 01/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(FloatToLiteral(c.amount, &Zloty, PolishLanguage), c.expected);
    }
    // The Currency argument holds 1234.5678, so its last two decimals are rounded as well.
    EXPECT_EQ(FloatToLiteral(Currency::FromScaled(12'345'678), &Zloty, PolishLanguage),
              "tysiąc dwieście trzydzieści cztery złote 57/100");
}

TEST(FloatToLiteral, LeavesTheCurrencyOutWithoutARecord)
{
    // Without a record the hundredths follow the number words directly, with a single space.
    EXPECT_EQ(FloatToLiteral(2.5, nullptr, PolishLanguage), "dwa 50/100");
    EXPECT_EQ(FloatToLiteral(0.0, nullptr, EnglishLanguage), "zero 00/100");
    EXPECT_EQ(FloatToLiteral(2300.0, nullptr, German), "zweitausenddreihundert 00/100");
}

TEST(FloatToLiteral, RefusesWhatItCannotWrite)
{
    // The word tables end at millions, so 999,999,999 is the largest whole amount they can write,
    // with either sign.
    EXPECT_THROW(FloatToLiteral(1e9, &Zloty, PolishLanguage), EConvertError);
    EXPECT_THROW(FloatToLiteral(-1e9, &Euro, EnglishLanguage), EConvertError);
    EXPECT_EQ(
        FloatToLiteral(-999999999.0, &Euro, EnglishLanguage),
        "minus nine hundred and ninety nine million nine hundred and ninety nine thousand nine hundred and "
        "ninety nine EUR 00/100");
    EXPECT_THROW(FloatToLiteral(std::nan(""), &Zloty, PolishLanguage), EConvertError);
    EXPECT_THROW(FloatToLiteral(INFINITY, &Zloty, PolishLanguage), EConvertError);
}

// The document shells name their language and list their digit abbreviations.
class FloatToLiteralShell : public testing::Test
{
protected:
    void SetUp() override { InitGUITransl(); }

    // The ASSERT macros need a function returning void. A failure ends only this helper; the
    // calling test is marked failed but runs on.
    static void LoadShell(int resid) { ASSERT_TRUE(GTL_LoadShellRes(resid)) << GTL_LastLoadError(); }

    // Builds the smallest shell these tests need. The digits form a list with a semicolon after
    // each item, and an item's position is the digit it stands for.
    static void MakeShell(const char* numbersToWords, const char* digits)
    {
        const int section = GTL_AddSection("NUMBERS");
        ASSERT_GE(section, 0);
        ASSERT_GE(GTL_AddValue(section, "NumbersToWords", numbersToWords), 0);
        ASSERT_GE(GTL_AddValue(section, "Digits", digits), 0);
    }
};

TEST_F(FloatToLiteralShell, TakesTheLanguageOfTheActiveShell)
{
    // The same amount and record go through every shell, so only the shell can change the result:
    // the Polish one gives the currency's name, the others its code.
    struct Case
    {
        int resid;
        const char* expected;
    } const cases[] = {
        {20111, "dwadzieścia dwa złote 10/100"},
        {20112, "twenty two PLN 10/100"},
        {20113, "zweiundzwanzig PLN 10/100"},
        {20114, "tweeëntwintig PLN 10/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resid);
        // Repeats the call made in SetUp, so that each shell is loaded from the same starting
        // point.
        InitGUITransl();
        LoadShell(c.resid);
        EXPECT_EQ(FloatToLiteral(22.1, &Zloty, FromShell), c.expected);
    }
}

TEST_F(FloatToLiteralShell, MatchesTheLanguageSymbolInAnyCase)
{
    // The symbol is in lower case here. The joined word for 21 proves that the Dutch table was
    // found, since spelling digits would give two words with a star between.
    MakeShell("nl", "");
    EXPECT_EQ(FloatToLiteral(21.0, &Euro, FromShell), "eenentwintig EUR 00/100");
}

TEST_F(FloatToLiteralShell, SpellsDigitsWhenTheShellNamesNoLanguage)
{
    // "GENERIC" matches no language, so each digit is looked up in the list and joined with stars:
    // 123 takes items 1, 2 and 3.
    MakeShell("GENERIC", "zer;jed;dwa;trz;czt;pię;sze;sie;osi;dzi;");
    // Spelling has no limit at millions: 1e12 is written with all its 13 digits, though the word
    // tables refuse 1e9. The sign, the hundredths and the omission of a missing currency work as
    // with words.
    struct Case
    {
        double amount;
        const TCurrencyData* currency;
        const char* expected;
    } const cases[] = {
        {123.45, &Zloty, "jed*dwa*trz PLN 45/100"},
        {0.0, &Zloty, "zer PLN 00/100"},
        {-1001000.5, &Euro, "minus jed*zer*zer*jed*zer*zer*zer EUR 50/100"},
        {9876.0, nullptr, "dzi*osi*sie*sze 00/100"},
        {1e12, &Zloty, "jed*zer*zer*zer*zer*zer*zer*zer*zer*zer*zer*zer*zer PLN 00/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(FloatToLiteral(c.amount, c.currency, FromShell), c.expected);
    }
}

TEST_F(FloatToLiteralShell, SpellsDigitsForALanguageWithoutWords)
{
    LoadShell(20112);
    // Language 3 has no word table, so the digits come from the loaded shell, and the zero inside
    // 205 is spelled too.
    EXPECT_EQ(FloatToLiteral(205.0, &Euro, 3), "two*zero*five EUR 00/100");
}

} // namespace
