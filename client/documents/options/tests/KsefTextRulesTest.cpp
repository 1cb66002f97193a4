// The KSeF text rules by table: the footer cut by characters, descriptions tidied and refused when
// empty or too long for their 255 bytes, and the invoice type filter.
#include "client/documents/options/KsefTextRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

// The count is of pieces, not bytes: 3500 times "ą" is 7000 bytes of UTF-8, which lets the cases
// tell a limit in characters from one in bytes.
std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(KsefTextRules, TheFooterIsCutByCharactersNeverInsideOne)
{
    struct TCase
    {
        std::string text;
        std::optional<std::string> cut;
    };
    // An empty optional means that nothing had to be cut, as with exactly 3500 characters. The
    // four-byte emoji counts as one character: 3499 letters and the emoji make 3500, so just the
    // "x" is dropped.
    const TCase cases[] = {
        {Repeat("a", 3500), std::nullopt},
        {Repeat("ą", 3500), std::nullopt},
        {Repeat("ą", 3501), Repeat("ą", 3500)},
        {Repeat("ż", 3499) + "😀" + "x", Repeat("ż", 3499) + "😀"},
        {Repeat("ń", 4000), Repeat("ń", 3500)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CutKsefFooter(c.text), c.cut) << c.text.size();
    // Trimming touches the two ends; the tab between the words stays.
    EXPECT_EQ(TrimmedKsefFooter(" \t\r\n  Stopka\tA \n"), "Stopka\tA");
    EXPECT_EQ(TrimmedKsefFooter("   "), "");
}

TEST(KsefTextRules, DescriptionsAreTidiedAndCheckedByBytes)
{
    // Descriptions are tidied inside as well: a run of spaces, tabs and line breaks becomes a
    // single space.
    EXPECT_EQ(CleanKsefDescriptionText("  dwa\tsłowa \r\n  i  więcej "), "dwa słowa i więcej");
    struct TCase
    {
        std::string key;
        std::string value;
        TKsefDescriptionFault fault;
    };
    // A key of 255 bytes and a value of 127 two-byte letters, 254 bytes, still pass. The last row
    // has a key that is too long and an empty value, and Empty is reported, so emptiness takes
    // precedence over length.
    const TCase cases[] = {
        {"Klucz", "Wartość", TKsefDescriptionFault::None},
        {"", "Wartość", TKsefDescriptionFault::Empty},
        {"Klucz", "", TKsefDescriptionFault::Empty},
        {Repeat("a", 255), Repeat("ą", 127), TKsefDescriptionFault::None},
        // 128 Polish letters are 256 bytes: too long well before 256 characters.
        {Repeat("ą", 128), "x", TKsefDescriptionFault::KeyTooLong},
        {"k", Repeat("ś", 200), TKsefDescriptionFault::ValueTooLong},
        {Repeat("ą", 128), "", TKsefDescriptionFault::Empty},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CheckKsefDescription(c.key, c.value), c.fault) << c.key.size() << "/" << c.value.size();
}

TEST(KsefTextRules, TheFilterOffersTypeZeroAndItsOwnType)
{
    struct TCase
    {
        std::uint32_t type;
        std::uint32_t filter;
        bool offered;
    };
    // Zero matches from either side: type 0 passes filter 3, and filter 0 lets type 5 through. Two
    // different non-zero values, such as 1 and 3, do not match.
    for (const TCase& c : {TCase{0, 3, true}, TCase{3, 3, true}, TCase{1, 3, false}, TCase{5, 0, true}})
        EXPECT_EQ(KsefDescriptionMatches(c.type, c.filter), c.offered) << c.type << "/" << c.filter;
}

} // namespace
