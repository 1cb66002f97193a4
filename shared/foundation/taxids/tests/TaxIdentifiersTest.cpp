#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmocommons;

namespace {

struct CheckCase
{
    const char* text;
    bool valid;
};

template <std::size_t N, typename Check> void ExpectChecks(const CheckCase (&cases)[N], Check check)
{
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(check(c.text), c.valid);
    }
}

} // namespace

TEST(TaxIdentifiers, CharacterClassesAreAscii)
{
    EXPECT_FALSE(HasNonAlphanumeric("Abc123"));
    EXPECT_FALSE(HasNonAlphanumeric(""));
    EXPECT_TRUE(HasNonAlphanumeric("Abc 123"));
    EXPECT_TRUE(HasNonAlphanumeric("zaż"));

    std::string text = "PL 52-6.ż_x";
    StripNonAlphanumeric(text);
    EXPECT_EQ(text, "PL526x");
    EXPECT_EQ(StripNonAlphanumericCopy("a-b ż1"), "ab1");

    text = "PL 12-3ą4";
    KeepDigitsOnly(text);
    EXPECT_EQ(text, "1234");
    text = "x9y8";
    RemoveNonDigits(text);
    EXPECT_EQ(text, "98");
    EXPECT_EQ(DigitsOf("NIP: 526-025-02-74"), "5260250274");
}

TEST(TaxIdentifiers, IsEuCountryCode)
{
    ExpectChecks(
        {
            CheckCase{"EL", true},
            {"xi", true},
            {"Pl", true},
            {"gb", true},
            {"eu", true},
            {"hr", true},
            {"GR", false},
            {"us", false},
            {"pl ", false},
            {"PLX", false},
            {"p", false},
            {"", false},
        },
        IsEuCountryCode);
}

TEST(TaxIdentifiers, IsValidNip)
{
    ExpectChecks(
        {
            CheckCase{"5260250274", true},
            {"1234563218", true},
            {"526-025-02-74", true},
            {"526 025 02 74", true},
            {"123-456-32-18", true},
            {"526.02.50.274", true},
            {"5260250275", false},   // wrong check digit
            {"1234567890", false},   // remainder 10
            {"0000000000", false},   // passes the checksum, never issued
            {"526O250274", false},   // letter O for a zero
            {"526025027A", false},   // letter as check digit
            {"PL5260250274", false}, // a VAT number, not a NIP
            {"526025027", false},
            {"52602502741", false},
            {"", false},
        },
        IsValidNip);
}

TEST(TaxIdentifiers, IsValidVatEuNumberChecksTheNumberAfterThePrefix)
{
    ExpectChecks(
        {
            CheckCase{"PL5260250274", true},
            {"pl 526-025-02-74", true},
            {"  PL5260250274 ", true},
            {"5260250274", true}, // bare NIP
            {"DE123456789", true},
            {"de 123 456 789", true},
            {"ATU12345678", true},
            {"atu12345678", true},
            {"BE0123456789", true},
            {"BG123456789", true},
            {"BG1234567890", true},
            {"CY12345678L", true},
            {"CZ12345678", true},
            {"CZ1234567890", true},
            {"DK12345678", true},
            {"EE123456789", true},
            {"EL123456789", true},
            {"ESX1234567X", true},
            {"ES12345678Z", true},
            {"FI12345678", true},
            {"FR40303265045", true},
            {"FRK7399859412", true},
            {"HR12345678901", true},
            {"HU12345678", true},
            {"IE8Z49289F", true},
            {"IE1234567WA", true},
            {"IT12345678901", true},
            {"LT123456789", true},
            {"LT123456789012", true},
            {"LU12345678", true},
            {"LV12345678901", true},
            {"MT12345678", true},
            {"NL123456789B01", true},
            {"PT123456789", true},
            {"RO18547290", true},
            {"SE123456789701", true},
            {"SI12345678", true},
            {"SK1234567890", true},
            {"XI123456789", true},
            {"XIGD123", true},
            {"GB123456789012", true},
            {"EU372000041", true},
            {"PL5260250275", false},
            {"PL0000000000", false},
            {"PL1234567890", false}, // remainder 10
            {"PL??", false},
            {"DEA", false},
            {"DE12345678", false},
            {"DE1234567890", false},
            {"DE12345678A", false},
            {"AT12345678", false},
            {"ATU1234567", false},
            {"BE2123456789", false},
            {"ES123456789", false}, // first and last may not both be digits
            {"FR123456789", false},
            {"NL123456789", false},
            {"NL123456789B1", false},
            {"IE12345678", false},
            {"RO1", false},
            {"EL", false},
            {"GR123456789", false}, // Greece is EL; GR is read as a NIP
            {"XX12345678", false},
            {"P", false},
            {"", false},
            {"   ", false},
        },
        IsValidVatEuNumber);
}

TEST(TaxIdentifiers, IsValidRegon)
{
    ExpectChecks(
        {
            CheckCase{"123456785", true},
            {"123-456-785", true},
            {"123456160", true}, // remainder 10 gives check digit 0
            {"12345678512347", true},
            {"12 345 678 512 347", true},
            {"12345678512330", true},
            {"12345678000005", true}, // its first nine digits are no valid REGON
            {"123456784", false},
            {"12345678512346", false},
            {"12345678", false},
            {"1234567851", false},
            {"1234567851234", false},
            {"123456785123470", false},
            {"", false},
        },
        IsValidRegon);
}

TEST(TaxIdentifiers, IsValidPesel)
{
    ExpectChecks(
        {
            CheckCase{"44051401359", true},
            {"02070803628", true},
            {"440514 01359", true},
            {"80010112340", true}, // sum divisible by 10 gives check digit 0
            {"44051401358", false},
            {"02070803629", false},
            {"4405140135", false},
            {"440514013590", false},
            {"", false},
        },
        IsValidPesel);
}

TEST(TaxIdentifiers, IsKrsNumberAndSameDigits)
{
    EXPECT_TRUE(IsKrsNumber("0000012345"));
    EXPECT_TRUE(IsKrsNumber("00000 12345"));
    EXPECT_FALSE(IsKrsNumber("000 001 234"));
    EXPECT_FALSE(IsKrsNumber("00000123456"));
    EXPECT_FALSE(IsKrsNumber(""));

    EXPECT_TRUE(SameDigits("526-025-02-74", "PL5260250274"));
    EXPECT_FALSE(SameDigits("123", "1234"));
    EXPECT_TRUE(SameDigits("", "abc"));
}

TEST(TaxIdentifiers, CompareVatEuNumbers)
{
    const struct
    {
        const char* a;
        const char* b;
        bool search;
        int expected;
    } cases[] = {
        {"", "", false, 0},
        {"123", "", false, -1},
        {"", "123", false, 1},
        {"DE123", "de123", false, -1}, // byte-wise, case-sensitive
        {"PL123", "123", false, 1},    // no prefix sorts first
        {"123", "PL123", false, -1},
        {"PL-123", "PL 123", false, 0},
        {"PL123", "PL124", false, -1},
        {"PL12", "PL123", false, -1},
        {"DE999", "PL111", false, -1},
        {"XX5", "12", false, 1}, // XX is no prefix
        {"PL5260250274", "0250", true, 6},
        {"PL5260250274", "PL526", true, 1},
        {"PL123", "999", true, 0},
        {"PL123", "", true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(CompareVatEuNumbers(c.a, c.b, c.search), c.expected);
    }
}
