// The settings packet's XML: what is written and what is read back.
#include "shared/companysettings/packet/SettingsPacket.h"

#include <gtest/gtest.h>

#include <algorithm>

using Companysettings::TSettingsPacket;

namespace {

TEST(SettingsPacket, AnEmptyPacketIsFiveLines)
{
    EXPECT_EQ(TSettingsPacket{}.SaveToXml(),
              (std::vector<std::string>{"<settings>", "<standard></standard>", "<translations>", "</translations>",
                                        "</settings>"}));
}

TEST(SettingsPacket, TextsAndTranslationsComeBackAsWritten)
{
    TSettingsPacket packet;
    packet.Standard = "[SERVER]\r\nSessionTimeout=20\r\n";
    // Code 32 stands before 31 to show that neither writing nor reading sorts. The texts cover
    // letters outside ASCII, a line end and an empty text.
    packet.Translations = {{32, "Zażółć\r\n"}, {31, ""}};
    std::string text;
    for (const std::string& line : packet.SaveToXml()) {
        text += line + "\r\n";
    }
    TSettingsPacket read;
    ASSERT_TRUE(read.LoadFromXml(text));
    EXPECT_EQ(read.Standard, packet.Standard);
    ASSERT_EQ(read.Translations.size(), 2u);
    EXPECT_EQ(read.Translations[0].Code, 32);
    EXPECT_EQ(read.Translations[0].Contents, "Zażółć\r\n");
    EXPECT_EQ(read.Translations[1].Code, 31);
}

TEST(SettingsPacket, ItemsWithoutACodeAreDroppedAndAMissingListKeepsTheTranslations)
{
    TSettingsPacket packet;
    // The root's name is not checked, and an empty "standard" element is enough to make a packet.
    // Of the three items the first has no code and the second has -1, so both are dropped; the
    // third has no contents and stays with an empty text.
    ASSERT_TRUE(packet.LoadFromXml("<s><standard/><translations><item><contents>eA==</contents></item>"
                                   "<item><code>-1</code></item><item><code>33</code></item></translations></s>"));
    ASSERT_EQ(packet.Translations.size(), 1u);
    EXPECT_EQ(packet.Translations[0].Code, 33);
    // Base64 "eA==" is the single letter x. With no "translations" element here, the item from the
    // first load remains.
    ASSERT_TRUE(packet.LoadFromXml("<s><standard>eA==</standard></s>"));
    EXPECT_EQ(packet.Standard, "x");
    EXPECT_EQ(packet.Translations.size(), 1u);
}

TEST(SettingsPacket, TextWithoutAStandardElementIsNoPacketAndChangesNothing)
{
    TSettingsPacket packet;
    packet.Standard = "kept";
    // The first two and the last fail as XML; the third parses but has no "standard" element.
    for (const char* text : {"", "not xml", "<settings><translations/></settings>", "<settings><standard>"}) {
        EXPECT_FALSE(packet.LoadFromXml(text)) << text;
        EXPECT_EQ(packet.Standard, "kept") << text;
    }
}

TEST(SettingsPacket, NormalizingKeepsExactlyTheUserLanguagesAndSortingOrdersThemByCode)
{
    struct TCase
    {
        std::vector<int> codes;
        std::vector<int> normalizedAndSorted;
    };
    // In the third case 31 and 33 are appended, then 0, 5, 30, 34 and 1 are removed, which leaves
    // 32, 31, 33 for the sort. It also tests the codes just outside the range on both sides.
    const TCase cases[] = {
        {{}, {31, 32, 33}},
        {{33, 31, 32}, {31, 32, 33}},
        {{0, 5, 32, 30, 34, 1}, {31, 32, 33}},
        // Two of one code both stay.
        {{32, 33, 32}, {31, 32, 32, 33}},
    };
    for (const TCase& c : cases) {
        TSettingsPacket packet;
        for (const int code : c.codes) {
            packet.Translations.push_back({code, "text of " + std::to_string(code)});
        }
        // Normalizing comes first, as in ApplyTranslationShells, because the codes it appends
        // still need sorting.
        packet.NormalizeUserTranslations();
        packet.SortTranslations();
        std::vector<int> codes;
        for (const Companysettings::TPacketTranslation& translation : packet.Translations) {
            codes.push_back(translation.Code);
            // A kept item keeps its text; an added one is empty.
            const bool given = std::ranges::find(c.codes, translation.Code) != c.codes.end();
            EXPECT_EQ(translation.Contents, given ? "text of " + std::to_string(translation.Code) : "");
        }
        EXPECT_EQ(codes, c.normalizedAndSorted);
    }
}

} // namespace
