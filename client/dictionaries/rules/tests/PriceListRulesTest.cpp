// The price list's typed prices and percentage: a typed net or gross price becomes the base one
// and the other follows at the product's rate, four decimals kept when more than two are typed;
// blanks and no-break spaces are dropped, so "1 234,56" survives; a text that is no number is
// refused and changes nothing; the percentage is taken by its absolute value, negative for
// "minus", a blank one as 0; a blank name is refused.
#include "client/dictionaries/rules/PriceListRules.h"
#include "shared/datamodel/products/PriceListItem.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TPriceListItem;
using Velmocommons::Currency;

// Builds an amount from ten-thousandths: 123450 is 12.345.
Currency Scaled(std::int64_t tenThousandths)
{
    return Currency::FromScaled(tenThousandths);
}

// The columns follow the order of the checks: the typed text and its field, then net, gross, base
// and resolution.
TEST(PriceListRules, ATypedPriceBecomesTheBaseAndTheOtherFollows)
{
    struct TCase
    {
        const char* text;
        TPriceField field;
        std::int64_t net;
        std::int64_t gross;
        unsigned calcBy;
        unsigned resolution;
    };
    // At 23 % a net 12,345 bears VAT of 2.83935, rounded to 2.8394 because three typed decimals
    // raise the resolution to 4, so the gross is 15.1844. With 12.5 the resolution stays 2 and
    // 2.875 becomes 2.88. The literal with the no-break space is split in two because a hex escape
    // would otherwise swallow the digits after it.
    const TCase cases[] = {
        {"12,345", TPriceField::Net, 123450, 151844, 1, 4},
        {"12.5", TPriceField::Net, 125000, 153800, 1, 2},
        {"20", TPriceField::Gross, 162600, 200000, 2, 2},
        {"1 234,56", TPriceField::Net, 12345600, 15185100, 1, 2},
        {"1\xC2\xA0" "234,56", TPriceField::Gross, 10037100, 12345600, 2, 2},
        {"", TPriceField::Net, 0, 0, 1, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        TPriceListItem item;
        item.GetProduct()->Prop<"tax_rate">().SetValue(23.0);
        ASSERT_TRUE(EnterItemPrice(item, c.field, c.text));
        EXPECT_EQ(item.Prop<"net_price">().GetValue(), Scaled(c.net));
        EXPECT_EQ(item.Prop<"gross_price">().GetValue(), Scaled(c.gross));
        EXPECT_EQ(item.Prop<"calc_by">().GetValue(), c.calcBy);
        EXPECT_EQ(item.Prop<"price_resolution">().GetValue(), c.resolution);
    }
}

TEST(PriceListRules, ATextThatIsNoNumberIsRefusedAndChangesNothing)
{
    for (const char* text : {"abc", "12,5x", "1,2,3", "-", ",", "12-5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsPriceCellText(text));
        TPriceListItem item;
        item.Prop<"net_price">().SetValue(Scaled(100000));
        // Base 2 is set on purpose: an accepted net price would turn it into 1, so a 2 afterwards
        // shows that the refusal came before any change.
        item.Prop<"calc_by">().SetValue(2u);
        EXPECT_FALSE(EnterItemPrice(item, TPriceField::Net, text));
        EXPECT_EQ(item.Prop<"net_price">().GetValue(), Scaled(100000));
        EXPECT_EQ(item.Prop<"calc_by">().GetValue(), 2u);
    }
    // Blank texts pass because they mean a price of 0, and a separator with no decimals after it,
    // as in "12,", is accepted too.
    for (const char* text : {"", " ", "0", "12", "12,", "-3,5", "1 234.5678"})
        EXPECT_TRUE(IsPriceCellText(text)) << text;
}

TEST(PriceListRules, ThePercentageIsTakenByItsAbsoluteValue)
{
    // The sign comes from the minus flag alone: "-10" without it gives 0.1, and with it -0.1, not
    // a double negation. An empty text gives 0, while a text that is no number gives no value.
    const struct
    {
        const char* percent;
        bool minus;
        std::optional<double> fraction;
    } cases[] = {
        {"10", false, 0.1},    {"10", true, -0.1},   {"12,5", true, -0.125}, {"-10", false, 0.1},
        {"-10", true, -0.1},   {"", true, 0.0},      {"", false, 0.0},       {"abc", false, std::nullopt},
        {"100", true, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.percent << "\" minus " << c.minus);
        const std::optional<double> fraction = PriceModifierFraction(c.percent, c.minus);
        // Compares presence first and stops on a mismatch, so the dereference of both optionals
        // below is valid.
        ASSERT_EQ(fraction.has_value(), c.fraction.has_value());
        if (fraction) {
            EXPECT_DOUBLE_EQ(*fraction, *c.fraction);
        }
    }
    // The text loses its sign as well, and its separator is taken from the user's settings, so the
    // expected string is built from them.
    EXPECT_EQ(PriceModifierText("-12,5"), "12" + Velmocommons::UserFormatSettings().decimalSeparator + "5");
    EXPECT_EQ(PriceModifierText(""), "0");
}

TEST(PriceListRules, ABlankNameIsRefused)
{
    // Blanks and tabs count as no name, but a name with blanks around it is accepted.
    EXPECT_EQ(CheckPriceListName(""), TPriceListFault::NoName);
    EXPECT_EQ(CheckPriceListName("  \t"), TPriceListFault::NoName);
    EXPECT_EQ(CheckPriceListName(" Hurt "), TPriceListFault::None);
}

TEST(PriceListRules, ThePickAsksForTheFilteredTypeOrEvery)
{
    // Filters 1 and 2 are passed on as they are. Filter 0 sends no parameter, and the other values
    // tried, 3 and 7, send "0".
    const struct
    {
        std::uint32_t filter;
        std::vector<std::string> parameters;
    } cases[] = {{0, {}}, {1, {"1"}}, {2, {"2"}}, {3, {"0"}}, {7, {"0"}}};
    for (const auto& c : cases)
        EXPECT_EQ(PriceListsPickParameters(c.filter), c.parameters) << c.filter;
}

} // namespace
