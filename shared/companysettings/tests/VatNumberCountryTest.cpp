/*
 * Checks the mapping between VAT numbers and country codes in both directions: a table of numbers
 * for the country, and a short list of codes for the prefix.
 */
#include "shared/companysettings/VatNumberCountry.h"

#include <gtest/gtest.h>

using namespace Companysettings;

namespace {

struct TCase
{
    const char* TaxNumber;
    const char* Country;
};

// A bare ten-digit number counts as Polish only if its check digit fits: 5260250274 has the
// weighted sum 169, and 169 mod 11 is 4, its last digit, so an ending of 5 gives no country.
const TCase Cases[] = {
    {"EL123456789", "GR"},
    {"el 123-456-789", "GR"},
    {"EU372000041", ""},
    {"XI 123 4567 89", "GB"},
    {"DE 123456789", "DE"},
    {"PL5260250274", "PL"},
    {"526-025-02-74", "PL"},
    {"5260250275", ""},
    {"", ""},
    {"A1", ""},
    {"GR123", "GR"},
};

class VatNumberCountry : public testing::TestWithParam<TCase>
{
};

TEST_P(VatNumberCountry, NamesTheNumbersOwnCountry)
{
    EXPECT_EQ(VatNumberCountryCode(GetParam().TaxNumber), GetParam().Country) << GetParam().TaxNumber;
}

INSTANTIATE_TEST_SUITE_P(Cases, VatNumberCountry, testing::ValuesIn(Cases));

TEST(VatPrefixOfCountry, IsTheCodeButGreecesEl)
{
    const std::pair<const char*, const char*> cases[] = {
        {"PL", "PL"}, {"de", "DE"}, {"GR", "EL"}, {"gr", "EL"}, {"", ""}, {"POL", ""}, {"P1", ""}};
    for (const auto& [code, prefix] : cases)
        EXPECT_EQ(VatPrefixOfCountry(code), prefix) << code;
}

} // namespace
