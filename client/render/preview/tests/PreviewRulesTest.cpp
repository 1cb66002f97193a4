/*
 * Checks TPreviewRules and PrintRangeError through tables of cases, with no widgets involved. Each
 * test makes fresh rules, resets them to a page count, brings them to the starting state through
 * their public methods and compares the outcome with the expected values. Button states and the
 * scale text are read through States, as the window does.
 */
#include "client/render/preview/PreviewRules.h"

#include <gtest/gtest.h>

using namespace Docoutput;

struct TScaleTextCase
{
    // The scale before the text is applied, as a factor: 0.5 is 50 %.
    double Before;
    const char* Text;
    bool Changed;
    const char* Shown;
};

// The fixture adds nothing of its own; it only binds the case type to the test, as the other empty
// fixtures here do.
class PreviewScaleText : public testing::TestWithParam<TScaleTextCase>
{
};

TEST_P(PreviewScaleText, KeepsTheDigitsAndClamps)
{
    const TScaleTextCase& c = GetParam();
    TPreviewRules rules;
    rules.Reset(3);
    // The starting scale goes in through the tested method itself, 0.5 as "50". If that failed,
    // the rest would prove nothing, hence ASSERT.
    ASSERT_TRUE(rules.ApplyScaleText(std::to_string(int(c.Before * 100))));
    EXPECT_EQ(rules.ApplyScaleText(c.Text), c.Changed);
    EXPECT_EQ(rules.States().ScaleText, c.Shown);
}

// "1x5" reads as 15 and is raised to 25 %, and " 7 5 " reads as 75. The twenty nines exceed a
// 64-bit integer and must still end at 500 %. Texts without digits or with a value of 0 keep the
// 200 % set before.
INSTANTIATE_TEST_SUITE_P(Texts, PreviewScaleText,
                         testing::Values(TScaleTextCase{1, "1x5", true, "25%"},
                                         TScaleTextCase{1, "150%", true, "150%"},
                                         TScaleTextCase{2, "abc%", false, "200%"},
                                         TScaleTextCase{2, "0%", false, "200%"},
                                         TScaleTextCase{1, "9999", true, "500%"},
                                         TScaleTextCase{1, "99999999999999999999", true, "500%"},
                                         TScaleTextCase{0.5, " 7 5 ", true, "75%"}));

struct TZoomCase
{
    const char* Start; // a scale text, or "fit:<page w>x<page h>:<area w>x<area h>"
    // All steps in come before all steps out.
    int Ins, Outs;
    const char* Shown;
    bool ZoomIn, ZoomOut;
};

class PreviewZoom : public testing::TestWithParam<TZoomCase>
{
};

TEST_P(PreviewZoom, StepsAQuarterWithinTheLimits)
{
    const TZoomCase& c = GetParam();
    TPreviewRules rules;
    rules.Reset(1);
    const std::string start = c.Start;
    // True only when the text begins with "fit:". This form is needed because typed scales are
    // clamped to 25 to 500 %, so 10 % or 800 % can be reached only through Fit.
    if (start.rfind("fit:", 0) == 0) {
        int pw = 0, ph = 0, aw = 0, ah = 0;
        // sscanf returns how many numbers it read, so a mistyped case stops here instead of
        // running with zeros.
        ASSERT_EQ(std::sscanf(start.c_str(), "fit:%dx%d:%dx%d", &pw, &ph, &aw, &ah), 4);
        ASSERT_TRUE(rules.Fit(pw, ph, aw, ah));
    } else {
        ASSERT_TRUE(rules.ApplyScaleText(start));
    }
    for (int i = 0; i < c.Ins; ++i)
        rules.ZoomIn();
    for (int i = 0; i < c.Outs; ++i)
        rules.ZoomOut();
    EXPECT_EQ(rules.States().ScaleText, c.Shown);
    EXPECT_EQ(rules.States().ZoomIn, c.ZoomIn);
    EXPECT_EQ(rules.States().ZoomOut, c.ZoomOut);
}

// 30 % less a quarter would be 5 % and stops at 25 %. A page of 1000 in an area of 100 gives 10 %,
// and one step in gives 35 %. From 800 %, one step out gives 775 %, still above the limit, so zoom
// in stays off.
INSTANTIATE_TEST_SUITE_P(
    Steps, PreviewZoom,
    testing::Values(TZoomCase{"490", 1, 0, "500%", false, true}, // 4.9 -> 5.0, not 5.15
                    TZoomCase{"100", 1, 0, "125%", true, true}, TZoomCase{"30", 0, 1, "25%", true, false},
                    TZoomCase{"25", 0, 3, "25%", true, false},
                    // Fit goes below 25 %: zoom out is off and zoom in adds a quarter.
                    TZoomCase{"fit:1000x1000:100x100", 0, 0, "10%", true, false},
                    TZoomCase{"fit:1000x1000:100x100", 1, 0, "35%", true, true},
                    // Fit goes above 500 %: zoom in is off, zoom out subtracts without clamping to 500 %.
                    TZoomCase{"fit:100x100:800x800", 0, 0, "800%", false, true},
                    TZoomCase{"fit:100x100:800x800", 0, 1, "775%", false, true}));

TEST(PreviewRules, FitUsesTheNarrowerSideAndIgnoresAnEmptyPage)
{
    TPreviewRules rules;
    rules.Reset(2);
    EXPECT_FALSE(rules.Fit(0, 1122, 800, 600));
    // A page without width is refused and the scale of the reset remains.
    EXPECT_EQ(rules.Scale(), 1);
    // The width would allow a scale of about 1.009, the height only about 0.5, so the height
    // decides.
    ASSERT_TRUE(rules.Fit(793, 1122, 800, 561));
    EXPECT_EQ(rules.PreviewHeight(1122), 560);
    EXPECT_LE(rules.PreviewWidth(793), 800);
}

struct TNavigationCase
{
    int Pages;
    // Last counts as the first step back: -1 is Last alone, -4 is Last and three times Previous.
    int Steps; // >0: Next that many times; <0: Last then Previous
    int Page;
    bool First, Previous, Next, Last;
};

class PreviewNavigation : public testing::TestWithParam<TNavigationCase>
{
};

TEST_P(PreviewNavigation, EnablesWhatLeadsSomewhere)
{
    const TNavigationCase& c = GetParam();
    TPreviewRules rules;
    rules.Reset(c.Pages);
    if (c.Steps > 0) {
        for (int i = 0; i < c.Steps; ++i)
            rules.Next();
    } else if (c.Steps < 0) {
        rules.Last();
        // Three pages with -4 steps go from page 2 to 1 to 0, and the extra Previous must stay at
        // 0.
        for (int i = 0; i < -c.Steps - 1; ++i)
            rules.Previous();
    }
    EXPECT_EQ(rules.CurrentPage(), c.Page);
    const TPreviewStates states = rules.States();
    EXPECT_EQ(states.First, c.First);
    EXPECT_EQ(states.Previous, c.Previous);
    EXPECT_EQ(states.Next, c.Next);
    EXPECT_EQ(states.Last, c.Last);
}

// One page enables nothing, whichever way it was reached. Five steps forward in three pages stop
// at page 2, counted from 0, where only the ways back remain.
INSTANTIATE_TEST_SUITE_P(Pages, PreviewNavigation,
                         testing::Values(TNavigationCase{1, 3, 0, false, false, false, false},
                                         TNavigationCase{1, -1, 0, false, false, false, false},
                                         TNavigationCase{3, 0, 0, false, false, true, true},
                                         TNavigationCase{3, 1, 1, true, true, true, true},
                                         TNavigationCase{3, 5, 2, true, true, false, false},
                                         TNavigationCase{3, -1, 2, true, true, false, false},
                                         TNavigationCase{3, -4, 0, false, false, true, true}));

struct TPageKeyCase
{
    int Pages;
    int Page; // from 0
    bool Forward;
    bool AtEnd;
    TPageKeyStep Step;
};

class PreviewPageKeys : public testing::TestWithParam<TPageKeyCase>
{
};

TEST_P(PreviewPageKeys, ScrollWithinThePageAndTurnAtItsEnd)
{
    const TPageKeyCase& c = GetParam();
    TPreviewRules rules;
    rules.Reset(c.Pages);
    // Brings the rules to the wanted page; a case with page 0 makes no step.
    for (int i = 0; i < c.Page; ++i)
        rules.Next();
    EXPECT_EQ(rules.PageKeyStep(c.Forward, c.AtEnd), c.Step);
}

// Inside a page the key scrolls, even on the last page. At the end it turns only where a page
// follows in that direction, so the first page going back, the last going forward, and documents
// of one or no pages give None.
INSTANTIATE_TEST_SUITE_P(Keys, PreviewPageKeys,
                         testing::Values(TPageKeyCase{3, 0, true, false, TPageKeyStep::Scroll},
                                         TPageKeyCase{3, 0, true, true, TPageKeyStep::TurnPage},
                                         TPageKeyCase{3, 2, true, true, TPageKeyStep::None},
                                         TPageKeyCase{3, 2, false, false, TPageKeyStep::Scroll},
                                         TPageKeyCase{3, 2, false, true, TPageKeyStep::TurnPage},
                                         TPageKeyCase{3, 0, false, true, TPageKeyStep::None},
                                         TPageKeyCase{1, 0, true, true, TPageKeyStep::None},
                                         TPageKeyCase{0, 0, true, true, TPageKeyStep::None}));

TEST(PreviewRules, WithoutScalingThePageStaysAt100Percent)
{
    TPreviewRules rules;
    // Set before Reset, so the test also shows that a reset does not switch scaling on again.
    rules.SetCanScale(false);
    rules.Reset(2);
    // The text is still accepted, yet the drawn width stays 793 instead of 1586.
    ASSERT_TRUE(rules.ApplyScaleText("200"));
    EXPECT_EQ(rules.PreviewWidth(793), 793);
    const TPreviewStates states = rules.States();
    EXPECT_FALSE(states.ZoomIn);
    EXPECT_FALSE(states.ZoomOut);
    EXPECT_FALSE(states.Fit);
    EXPECT_FALSE(states.ScaleBox);
}

// Equal pages are a valid range, and the numbers do not matter when all pages are chosen. The
// message is compared word for word, so changing its text means changing this test.
TEST(PreviewRules, PrintRangeRefusesAnInvertedRangeOfPageNumbers)
{
    EXPECT_EQ(PrintRangeError(true, 3, 2), "Strona od nie może być większa niż strona do.");
    EXPECT_EQ(PrintRangeError(true, 2, 2), "");
    EXPECT_EQ(PrintRangeError(false, 3, 2), "");
}
