// Value forms of the markup: lengths in every unit, font sizes, percentages, colours, switches.

#include "client/render/engine/style/Units.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

using namespace Renderengine;

struct LengthCase
{
    const char* text;
    bool reads;
    double mm;
};

// One line is 5 mm and the container 200 mm wide in every case.
const LengthCase kLengths[] = {
    {"12mm", true, 12},   {"1.5cm", true, 15},        {"72pt", true, 25.4},     {"96px", true, 25.4},
    {"0.15ln", true, 0.75}, {"-2.50ln", true, -12.5}, {"50%", true, 100},       {"210", true, 210},
    {" 3mm ", true, 3},   {"0", true, 0},             {"0.10mm", true, 0.1},    {"1MM", true, 1},
    {"", false, 0},       {"mm", false, 0},           {"12furlongs", false, 0}, {"abc", false, 0},
};

class LengthCases : public ::testing::TestWithParam<LengthCase>
{
};

TEST_P(LengthCases, ReadsInMillimetres)
{
    const auto value = parseLengthMm(QString::fromLatin1(GetParam().text), LengthBasis{5, 200});
    ASSERT_EQ(value.has_value(), GetParam().reads);
    if (value) {
        EXPECT_NEAR(*value, GetParam().mm, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, LengthCases, ::testing::ValuesIn(kLengths));

TEST(Units, LengthsIgnoreTheProcessLocale)
{
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "no Polish locale";
    }
    EXPECT_NEAR(*parseLengthMm(QStringLiteral("0.5mm"), {}), 0.5, 1e-12);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Units, FontSizes)
{
    EXPECT_NEAR(*parseFontSizePt(QStringLiteral("10")), 10, 1e-9);
    EXPECT_NEAR(*parseFontSizePt(QStringLiteral("11pt")), 11, 1e-9);
    EXPECT_NEAR(*parseFontSizePt(QStringLiteral("2.5mm")), 2.5 * 72 / 25.4, 1e-9);
    EXPECT_FALSE(parseFontSizePt(QStringLiteral("0pt")).has_value());
    EXPECT_FALSE(parseFontSizePt(QStringLiteral("-3")).has_value());
    EXPECT_FALSE(parseFontSizePt(QStringLiteral("big")).has_value());
}

TEST(Units, Percentages)
{
    EXPECT_NEAR(*parsePercentFactor(QStringLiteral("115%")), 1.15, 1e-12);
    EXPECT_NEAR(*parsePercentFactor(QStringLiteral("100")), 1.0, 1e-12);
    EXPECT_FALSE(parsePercentFactor(QStringLiteral("0%")).has_value());
    EXPECT_FALSE(parsePercentFactor(QStringLiteral("5mm")).has_value());
}

TEST(Units, Colours)
{
    EXPECT_EQ(*parseColor(QStringLiteral("#ff8000")), QColor(255, 128, 0));
    EXPECT_EQ(*parseColor(QStringLiteral("#FF8000")), QColor(255, 128, 0));
    EXPECT_EQ(*parseColor(QStringLiteral("gray")), QColor(128, 128, 128));
    EXPECT_EQ(*parseColor(QStringLiteral("ltgray")), QColor(192, 192, 192));
    EXPECT_EQ(*parseColor(QStringLiteral("red")), QColor(255, 0, 0));
    EXPECT_FALSE(parseColor(QStringLiteral("#12")).has_value());
    EXPECT_FALSE(parseColor(QStringLiteral("#gg0000")).has_value());
    EXPECT_FALSE(parseColor(QStringLiteral("mauve-ish")).has_value());
}

TEST(Units, Switches)
{
    EXPECT_EQ(parseSwitch(QStringLiteral("on")), true);
    EXPECT_EQ(parseSwitch(QStringLiteral("OFF")), false);
    EXPECT_FALSE(parseSwitch(QStringLiteral("maybe")).has_value());
}

}  // namespace
