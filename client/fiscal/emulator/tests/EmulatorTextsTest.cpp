// The emulator's locale-free texts and the VAT contained in a gross amount.

#include "client/fiscal/emulator/EmulatorTexts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace Clientfiscal;
using Velmocommons::Currency;

Currency Zl(std::int64_t grosze)
{
    // Currency counts ten-thousandths, so one grosz is 100 units: 1000 grosze become 100000, which
    // is 10.00.
    return Currency::FromScaled(grosze * 100);
}

TEST(EmulatorTexts, ContainedTaxOfTheNamedCases)
{
    // The tax is taken out of the gross amount: 1000 grosze at 23 give 1000 x 23 / 123 = 186.99,
    // so 1.87. One grosz gives 0.19 of a grosz and rounds to nothing, three give 0.56 and round to
    // one. A rate of -1 bears no tax.
    const struct
    {
        std::int64_t grosze;
        double rate;
        const char* tax;
    } cases[] = {{1000, 23, "1.87"}, {99, 8, "0.07"},  {12300, 23, "23.00"}, {1000, 0, "0.00"},
                 {1000, -1, "0.00"}, {-1000, 23, "-1.87"}, {1, 23, "0.00"}, {3, 23, "0.01"}};
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyText(ContainedTax(Zl(c.grosze), c.rate), 2), c.tax) << c.grosze << " at " << c.rate;
}

// Over every amount up to 100.00 and the Polish rates, the tax equals the integer reference in
// grosze: g x R / (100 + R), halves away from zero.
TEST(EmulatorTexts, ContainedTaxMatchesAnIntegerReference)
{
    for (const std::int64_t rate : {23, 8, 5, 0}) {
        for (std::int64_t grosze = 0; grosze <= 10000; ++grosze) {
            // Adding half of the divisor before the integer division rounds to the nearest: 1000
            // at 23 is (46000 + 123) / 246 = 187.
            const std::int64_t reference = (2 * grosze * rate + 100 + rate) / (2 * (100 + rate));
            ASSERT_EQ(ContainedTax(Zl(grosze), static_cast<double>(rate)), Zl(reference)) << grosze << " at " << rate;
        }
    }
}

TEST(EmulatorTexts, NumbersAndDateTimesIgnoreTheLocale)
{
    EXPECT_EQ(CurrencyText(Currency::FromScaled(123456789), 2), "12345.68");
    // A small negative amount that rounds to zero must lose its minus sign.
    EXPECT_EQ(CurrencyText(Currency::FromScaled(-5), 2), "0.00");
    EXPECT_EQ(CurrencyText(Currency::FromScaled(-12345), 4), "-1.2345");
    EXPECT_EQ(CurrencyText(Zl(700), 0), "7");
    EXPECT_EQ(FixedText(2.5, 4), "2.5000");
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: -0.12, not
    // -0.13.
    EXPECT_EQ(FixedText(-0.125, 2), "-0.12");

    // The time of day is a fraction of 86400 seconds, here 13:05:09 and a quarter of a second. The
    // file stamp below drops the quarter.
    const Velmocommons::TDateTime stamp = 46010.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0 + 0.25 / 86400.0;
    EXPECT_EQ(DateTimeText(stamp), "2025-12-19 13:05:09.250");
    EXPECT_EQ(FileStampText(stamp), "20251219 130509");
    EXPECT_EQ(DateTimeText(*DateTimeFromText("2025-12-19 13:05:09.250")), "2025-12-19 13:05:09.250");
    // The text must match the one layout exactly: the milliseconds may not be left out, the month
    // must exist, and other separators are refused.
    for (const char* bad : {"", "2025-12-19 13:05:09", "2025-13-19 13:05:09.250", "2025/12/19 13:05:09.250",
                            "2025-12-19 13:05:09,250"})
        EXPECT_FALSE(DateTimeFromText(bad).has_value()) << bad;
}

TEST(EmulatorTexts, XmlTextEscapesTheReservedCharacters)
{
    // Quotes stay as they are, which is right for the text of an element but would not do inside
    // an attribute.
    EXPECT_EQ(XmlText("A&B <C> \"d\" ł"), "A&amp;B &lt;C&gt; \"d\" ł");
}

} // namespace
