// The printout header editors' rules by tables: list rows, buttons, moving, and a line's values
// loaded into the line window and saved back.

#include "client/fiscal/rules/PrintoutHeaderEditing.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientfiscal;

const TPrintoutHeaderListTexts English{
    {"left justify", "center", "right justify"},
    {"wide", "bold", "2x high", "2x wide", "inverted", "4x high", "4x wide"},
    "(empty)"};

TEST(PrintoutHeaderEditing, ListsTextAlignmentAndAttributes)
{
    const struct
    {
        TPrintoutHeaderLine line;
        TPrintoutHeaderRow row;
    } cases[] = {
        {{0, 0, {}}, {"(empty)", "left justify", ""}},
        {{1, 0x02 | 0x10, {}}, {"(empty)", "center", "bold | inverted"}},
        {{2, 0x7F, {{1, "A"}, {3, ""}, {8, "B"}}},
         {"A |  | B", "right justify", "wide | bold | 2x high | 2x wide | inverted | 4x high | 4x wide"}},
        {{7, 0x40 | 0x80, {{1, ""}}}, {"(empty)", "left justify", "4x wide"}},
        {{0, 0x01, {{2, ""}, {3, "Łódź"}}}, {"Łódź", "left justify", "wide"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.Text + "/" + c.row.Font);
        EXPECT_EQ(PrintoutHeaderRow(c.line, English), c.row);
    }
}

TEST(PrintoutHeaderEditing, EnablesTheButtonsBySelection)
{
    const struct
    {
        int selected;
        int count;
        TPrintoutHeaderButtons buttons;
    } cases[] = {
        {-1, 0, {true, false, false, false, false}}, {-1, 3, {true, false, false, false, false}},
        {0, 1, {true, true, true, false, false}},    {0, 3, {true, true, true, false, true}},
        {1, 3, {true, true, true, true, true}},      {2, 3, {true, true, true, true, false}},
        {3, 3, {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " of " + std::to_string(c.count));
        EXPECT_EQ(PrintoutHeaderButtons(c.selected, c.count), c.buttons);
    }
}

TEST(PrintoutHeaderEditing, MovesTheSelectedLineInsideTheList)
{
    const struct
    {
        int selected;
        int delta;
        std::optional<int> moved;
        const char* order;
    } cases[] = {
        {0, -1, std::nullopt, "ABC"},
        {2, 1, std::nullopt, "ABC"},
        {1, 0, std::nullopt, "ABC"},
        {-1, 1, std::nullopt, "ABC"},
        {0, 1, 1, "BAC"},
        {2, -1, 1, "ACB"},
        {0, 2, 2, "CBA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " by " + std::to_string(c.delta));
        TPrintoutHeader header;
        for (const char* text : {"A", "B", "C"})
            header.Lines.push_back({0, 0, {{1, text}}});
        EXPECT_EQ(MovePrintoutHeaderLine(header, c.selected, c.delta), c.moved);
        std::string order;
        for (const TPrintoutHeaderLine& line : header.Lines)
            order += line.Text();
        EXPECT_EQ(order, c.order);
    }
}

TEST(PrintoutHeaderEditing, LoadsALineIntoTheWindowsRows)
{
    TPrintoutHeaderLine line{1, 0x12, {{1, "Sklep"}, {0, "zero"}, {8, "inne"}, {9, "dziewięć"}}};
    for (int i = 0; i < 6; ++i)
        line.Fields.push_back({2, "nadmiar " + std::to_string(i)});
    const TPrintoutHeaderLineValues values = LoadPrintoutHeaderLine(line);
    EXPECT_EQ(values.FontAttributes, 0x12u);
    EXPECT_EQ(values.Alignment, 1);
    EXPECT_EQ(values.Rows[0], (TPrintoutHeaderFieldRow{true, "Sklep", 0}));
    EXPECT_EQ(values.Rows[1], (TPrintoutHeaderFieldRow{true, "zero", 0}));
    EXPECT_EQ(values.Rows[2], (TPrintoutHeaderFieldRow{true, "inne", 7}));
    EXPECT_EQ(values.Rows[3], (TPrintoutHeaderFieldRow{true, "dziewięć", 0}));
    EXPECT_EQ(values.Rows[7], (TPrintoutHeaderFieldRow{true, "nadmiar 3", 1}));

    TPrintoutHeaderLine odd{5, 0x180, {{4, "1"}}};
    const TPrintoutHeaderLineValues oddValues = LoadPrintoutHeaderLine(odd);
    EXPECT_EQ(oddValues.Alignment, 0);
    EXPECT_EQ(oddValues.FontAttributes, 0u);
    EXPECT_EQ(oddValues.Rows[0], (TPrintoutHeaderFieldRow{true, "1", 3}));
    EXPECT_EQ(oddValues.Rows[1], TPrintoutHeaderFieldRow{});
}

TEST(PrintoutHeaderEditing, SavesTheTickedRowsInOrder)
{
    TPrintoutHeaderLineValues values;
    values.FontAttributes = 0x41;
    values.Alignment = 2;
    values.Rows[0] = {true, " Sklep ", 0};
    values.Rows[1] = {false, "pominięty", 3};
    values.Rows[2] = {true, "Łódź", 2};
    values.Rows[4] = {true, "", 7};
    values.Rows[5] = {true, "x", 9};
    TPrintoutHeaderLine line{1, 0x02, {{1, "stary"}}};
    SavePrintoutHeaderLine(line, values);
    EXPECT_EQ(line, (TPrintoutHeaderLine{2, 0x41, {{1, " Sklep "}, {3, "Łódź"}, {8, ""}, {1, "x"}}}));

    // No alignment chosen keeps the line's; a kind 0 loaded and saved again becomes kind 1.
    TPrintoutHeaderLine zero{1, 0, {{0, "a"}}};
    TPrintoutHeaderLineValues loaded = LoadPrintoutHeaderLine(zero);
    loaded.Alignment = -1;
    SavePrintoutHeaderLine(zero, loaded);
    EXPECT_EQ(zero, (TPrintoutHeaderLine{1, 0, {{1, "a"}}}));

    // Fields past the eighth are lost when the line is saved.
    TPrintoutHeaderLine many;
    for (unsigned i = 0; i < 10; ++i)
        many.Fields.push_back({1 + i % 8, std::to_string(i)});
    SavePrintoutHeaderLine(many, LoadPrintoutHeaderLine(many));
    ASSERT_EQ(many.Fields.size(), 8u);
    EXPECT_EQ(many.Fields.back(), (TPrintoutHeaderField{8, "7"}));
}

} // namespace
