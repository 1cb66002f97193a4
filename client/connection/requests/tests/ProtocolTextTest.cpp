#include "client/connection/requests/ProtocolText.h"

#include <gtest/gtest.h>

using Network::LenientInteger;
using Network::LowerAscii;

TEST(ProtocolText, LenientIntegerKeepsDigitsAndALeadingMinus)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        {"29", 29},  {" 29 ", 29}, {"abc", 0},    {"", 0},          {"-5", -5},
        {"x1y2", 12}, {"-", 0},    {"2-3", 23},   {"99999999999999999999", 0}, {"4294967297", 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LenientInteger(text), value) << text;
}

TEST(ProtocolText, LowerAsciiLeavesOtherBytes)
{
    EXPECT_EQ(LowerAscii("</META> ŁÓDŹ"), "</meta> ŁÓdŹ");
}
