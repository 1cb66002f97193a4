// Spreading a free address text over the two address lines, as a table of texts.
#include "KsefFaFill.h"

#include "shared/xmlschema/tree/XsdExceptions.h"

#include <gtest/gtest.h>

namespace {

struct TAddressCase
{
    std::string Text;
    std::string Line1;
    std::string Line2; // empty: AdresL2 omitted
};

// Exactly as long as a line may be. Defined before AddressCases, whose initialiser uses it.
const std::string A512(512, 'a');

// In the case of 300 x and 300 y, the joined first line keeps 300 x, a blank and 211 y, which
// makes 512. The other 89 y are dropped, because with three lines the excess does not move to the
// second.
const TAddressCase AddressCases[] = {
    {"ul. Polna 1", "ul. Polna 1", ""},
    {"  ul. Polna 1 \r\n", "ul. Polna 1", ""},
    {"ul. Polna 1\r\n00-950 Warszawa", "ul. Polna 1", "00-950 Warszawa"},
    {"ul. Polna 1\r\r\n\n00-950 Warszawa", "ul. Polna 1", "00-950 Warszawa"},
    {"Firma\nul. Polna 1\n00-950 Warszawa", "Firma ul. Polna 1", "00-950 Warszawa"},
    {"Firma\rul. Polna 1\r00-950\rWarszawa", "Firma ul. Polna 1", "00-950 Warszawa"},
    {"a\nb\nc\nd\ne", "a b c d e", ""},
    {A512 + "\nb", A512, "b"},
    {std::string(300, 'x') + "\n" + std::string(300, 'y') + "\nz",
     std::string(300, 'x') + " " + std::string(211, 'y'), "z"},
    // Five or more lines: cut at 512 characters, the rest to the second line.
    {"1\n2\n3\n4\n" + A512, "1 2 3 4 " + std::string(504, 'a'), std::string(8, 'a')},
    // Polish letters are characters, not bytes: never split.
    {"1\n2\n3\n4\n" +
         [] {
             std::string s;
             for (int i = 0; i < 600; ++i)
                 s += "ł";
             return s;
         }(),
     "1 2 3 4 " +
         [] {
             // The prefix "1 2 3 4 " takes 8 characters, so 504 letters fill the line to 512
             // characters, though each letter is two bytes.
             std::string s;
             for (int i = 0; i < 504; ++i)
                 s += "ł";
             return s;
         }(),
     [] {
         // What remains of the 600 letters after the first 504.
         std::string s;
         for (int i = 0; i < 96; ++i)
             s += "ł";
         return s;
     }()},
};

TEST(KsefFaAddress, SpreadsTheTextOverTwoLines)
{
    for (const TAddressCase& c : AddressCases) {
        // A new schema for each text, since SetAddressText does not clear an omitted flag set by
        // an earlier one.
        KsefFa_v3_0::TKsefFa schema;
        schema.Initialize();
        auto& address = schema.Document().Podmiot1.Adres;
        address.SetAddressText(c.Text);
        // Keeps the failure message short for the long texts.
        const std::string label = c.Text.substr(0, 30);
        EXPECT_EQ(address.AdresL1.Value->GetText(), c.Line1) << label;
        EXPECT_EQ(address.AdresL2.Omitted, c.Line2.empty()) << label;
        if (!c.Line2.empty()) {
            EXPECT_EQ(address.AdresL2.Value->GetText(), c.Line2) << label;
        }
    }
}

TEST(KsefFaAddress, AnEmptyTextIsRefusedByTheFirstLine)
{
    KsefFa_v3_0::TKsefFa schema;
    schema.Initialize();
    // The text holds only blanks, so it is trimmed to nothing and the first line refuses it. No
    // handler is set yet, so the refusal throws.
    EXPECT_THROW(schema.Document().Podmiot1.Adres.SetAddressText(" \r\n\t"), Xsd::EXsdInvalidValueFormat);
    std::vector<std::string> refused;
    schema.OnInvalidValue = [&](Xsd::TXsdValue&, const std::string& text, bool& raise) {
        refused.push_back(text);
        // Without the exception SetAddressText runs on to its end, which is why AdresL2 can be
        // checked as omitted below.
        raise = false;
    };
    schema.Document().Podmiot2.Adres.SetAddressText("");
    EXPECT_EQ(refused, std::vector<std::string>{""});
    EXPECT_TRUE(schema.Document().Podmiot2.Adres.AdresL2.Omitted);
}

} // namespace
