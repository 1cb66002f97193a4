#include "client/render/scripts/ColorText.h"
#include "client/render/scripts/FilterInserts.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Docoutput;

namespace {

struct TColorCase
{
    TColor Color;
    const char* Expected;
};

struct TInsertCase
{
    const char* Text;
    const char* Insert;
    const char* Replacement;
    const char* Expected;
};

} // namespace

TEST(VCLColorToHTMLColorStr, WritesRedGreenBlueFromTheLowestByte)
{
    const TColorCase cases[] = {
        {0x000000, "#000000"},
        {0x0000FF, "#ff0000"}, // pure red
        {0x00FF00, "#00ff00"},
        {0xFF0000, "#0000ff"},
        {0x123456, "#563412"},
        {static_cast<TColor>(0xFF000008), "#080000"}, // system colour: only its low bytes
        {-1, "#ffffff"},
    };
    for (const TColorCase& c : cases) {
        EXPECT_EQ(VCLColorToHTMLColorStr(c.Color), c.Expected) << c.Color;
    }
}

TEST(VCLColorToHTMLColorStr, AgreesWithPrintfForEveryChannelValue)
{
    for (int value = 0; value < 256; ++value) {
        char expected[8];
        std::snprintf(expected, sizeof expected, "#%02x%02x%02x", value, 255 - value, value / 2);
        const TColor color = value | ((255 - value) << 8) | ((value / 2) << 16);
        EXPECT_EQ(VCLColorToHTMLColorStr(color), expected);
    }
}

TEST(FilterInserts, ReplacesEveryOccurrenceOnce)
{
    const TInsertCase cases[] = {
        {"Dear #NAME#, #NAME#!", "#NAME#", "Jan", "Dear Jan, Jan!"},
        {"#A#", "#A#", "x#A#y", "x#A#y"},   // a replacement holding the insert ends
        {"#A##A#", "#A#", "#A#", "#A##A#"}, // resumes after the inserted text
        {"aaa", "aa", "b", "ba"},
        {"no insert", "#X#", "y", "no insert"},
        {"", "#X#", "y", ""},
        {"text", "", "y", "text"},
        {"zł #KWOTA#", "#KWOTA#", "1 234,56", "zł 1 234,56"},
    };
    for (const TInsertCase& c : cases) {
        EXPECT_EQ(FilterInserts(c.Text, c.Insert, c.Replacement), c.Expected) << c.Text;
    }
}
