// The tax period: the first and last days by table (months, leap and non-leap Februaries,
// quarters, the range), the setters' fall-backs by table, and the frame: its start on 15 March
// 2025, the groups shown and enabled, and one change signal per switch.
#include "client/framework/frames/DateFrame.h"
#include "client/framework/frames/TaxationPeriodFrame.h"
#include "client/framework/frames/TaxationPeriodRules.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace TaxationPeriodFrameTest {
namespace {

using namespace Velmocommons;
using enum TTaxationPeriodKind;

// Takes real calendar dates only, as the result is dereferenced unchecked.
TDateTime Day(int year, int month, int day)
{
    return *TryEncodeDate(year, month, day);
}

// A choice and the four answers expected for it. Month and Quarter are both filled in whatever the
// kind, so a row also shows that the one not concerned is ignored.
struct TPeriodCase
{
    const char* Name;
    TTaxationPeriodKind Kind;
    int Year, Month, Quarter;
    TDateTime Since, Until;
    // Both are 0 when the period is neither a month nor a quarter.
    int MonthOrQuarter, ShownYear;
};

class TaxationPeriodDays : public testing::TestWithParam<TPeriodCase>
{
};

TEST_P(TaxationPeriodDays, RunFromTheFirstToTheLastDay)
{
    const TPeriodCase& c = GetParam();
    // The same range, 6 May to 8 July 2024, goes into each choice. Month and quarter rows must
    // disregard it, while the range row and the row with no kind give it back unchanged.
    TTaxationPeriodChoice choice{c.Kind, c.Year, c.Month, c.Quarter, Day(2024, 5, 6), Day(2024, 7, 8)};
    EXPECT_EQ(TaxationPeriodSince(choice), c.Since);
    EXPECT_EQ(TaxationPeriodUntil(choice), c.Until);
    EXPECT_EQ(TaxationPeriodMonthOrQuarter(choice), c.MonthOrQuarter);
    EXPECT_EQ(TaxationPeriodYear(choice), c.ShownYear);
}

// The March row carries quarter 2, which would start on 1 April, so mixing up the two fields would
// show. The year 2100 divides by 100 but not by 400, so its February has 28 days. Quarter IV
// starts in month 3 * 3 + 1 = 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxationPeriodDays,
    testing::Values(TPeriodCase{"March", Monthly, 2025, 3, 2, Day(2025, 3, 1), Day(2025, 3, 31), 3, 2025},
                    TPeriodCase{"LeapFebruary", Monthly, 2024, 2, 1, Day(2024, 2, 1), Day(2024, 2, 29), 2, 2024},
                    TPeriodCase{"February2100", Monthly, 2100, 2, 1, Day(2100, 2, 1), Day(2100, 2, 28), 2, 2100},
                    TPeriodCase{"December", Monthly, 2025, 12, 1, Day(2025, 12, 1), Day(2025, 12, 31), 12, 2025},
                    TPeriodCase{"FirstQuarter", Quarterly, 2025, 3, 1, Day(2025, 1, 1), Day(2025, 3, 31), 1, 2025},
                    TPeriodCase{"QuarterIV", Quarterly, 2025, 3, 4, Day(2025, 10, 1), Day(2025, 12, 31), 4, 2025},
                    TPeriodCase{"Range", Arbitrary, 2025, 3, 1, Day(2024, 5, 6), Day(2024, 7, 8), 0, 0},
                    TPeriodCase{"NoneChecked", None, 2025, 3, 1, Day(2024, 5, 6), Day(2024, 7, 8), 0, 0}),
    [](const testing::TestParamInfo<TPeriodCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST(InitialTaxationPeriod, StartsOnTodaysMonthAndQuarter)
{
    // Any day in the month will do: 15 March gives the whole of March as the range too, and March
    // lies in quarter 1.
    const TTaxationPeriodChoice start = InitialTaxationPeriod(Day(2025, 3, 15));
    EXPECT_EQ(start.Kind, Monthly);
    EXPECT_EQ(start.Year, 2025);
    EXPECT_EQ(start.Month, 3);
    EXPECT_EQ(start.Quarter, 1);
    EXPECT_EQ(start.Since, Day(2025, 3, 1));
    EXPECT_EQ(start.Until, Day(2025, 3, 31));
    EXPECT_EQ(InitialTaxationPeriod(Day(2024, 11, 30)).Quarter, 4);
}

// A request to switch one kind on or off, with what is allowed, and the reaction expected.
struct TSwitchCase
{
    const char* Name;
    TTaxationPeriodKind Kind;
    bool Flag;
    // Filled in the order months, quarters, range.
    TTaxationPeriodAllowed Allowed;
    // False means the request is ignored altogether. That differs from acting and finding no kind
    // to check, as in the row MonthlyOffNowhere.
    bool Acts;
    TTaxationPeriodKind Checked; // None: nothing checked
};

class TaxationKindSwitches : public testing::TestWithParam<TSwitchCase>
{
};

TEST_P(TaxationKindSwitches, FallBackInTheirOrder)
{
    const TSwitchCase& c = GetParam();
    const TTaxationKindSwitch change = SwitchTaxationKind(c.Kind, c.Flag, c.Allowed);
    EXPECT_EQ(change.Acts, c.Acts);
    // Check is empty when nothing is to be checked; None takes its place so that the table can
    // name that outcome.
    EXPECT_EQ(change.Check.value_or(None), c.Checked);
}

// Switching a kind off moves to the first allowed one of the others: quarters then range after
// months, months then range after quarters, months then quarters after the range. Switching on a
// kind that is not allowed does not act and looks for no substitute.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxationKindSwitches,
    testing::Values(TSwitchCase{"MonthlyOn", Monthly, true, {true, true, false}, true, Monthly},
                    TSwitchCase{"MonthlyNotAllowed", Monthly, true, {false, true, true}, false, None},
                    TSwitchCase{"MonthlyOffToQuarters", Monthly, false, {true, true, true}, true, Quarterly},
                    TSwitchCase{"MonthlyOffToRange", Monthly, false, {true, false, true}, true, Arbitrary},
                    TSwitchCase{"MonthlyOffNowhere", Monthly, false, {true, false, false}, true, None},
                    TSwitchCase{"QuarterlyOffToMonths", Quarterly, false, {true, true, true}, true, Monthly},
                    TSwitchCase{"QuarterlyOffToRange", Quarterly, false, {false, true, true}, true, Arbitrary},
                    TSwitchCase{"ArbitraryOffToMonths", Arbitrary, false, {true, true, true}, true, Monthly},
                    TSwitchCase{"ArbitraryOffToQuarters", Arbitrary, false, {false, true, true}, true, Quarterly},
                    TSwitchCase{"ArbitraryNotAllowed", Arbitrary, true, {true, true, false}, false, None}),
    [](const testing::TestParamInfo<TSwitchCase>& testInfo) { return std::string(testInfo.param.Name); });

// Builds the frame anew for a fixed 15 March 2025 and counts its change callbacks, so the tests do
// not depend on the day they run.
class TaxationPeriodFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before the frame is built, as the tests compare its Polish texts.
        GuiTest::UseClientLanguages(0);
        Frame = std::make_unique<TTaxationPeriodFrame>(nullptr, Day(2025, 3, 15));
        // Attached after construction, so setting up the initial period is not counted.
        Frame->OnChange = [this](TTaxationPeriodFrame&) { ++Changes; };
        Frame->show();
    }

    // Fetches one of the frame's parts by its object name and type, so renaming a part breaks
    // these tests at run time and not at compile time.
    template <typename TChild> TChild& C(const char* name) { return GuiTest::Child<TChild>(*Frame, name); }

    std::unique_ptr<TTaxationPeriodFrame> Frame;
    int Changes = 0;
};

TEST_F(TaxationPeriodFrame, StartsOnTheMonthOfToday)
{
    EXPECT_TRUE(Frame->IsMonthly());
    EXPECT_EQ(C<QComboBox>("CBMonth").currentText(), QStringLiteral("marzec"));
    EXPECT_EQ(C<QComboBox>("CBQuarter").currentText(), QStringLiteral("I"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(C<QRadioButton>("RBMonth").text()), QStringLiteral("Miesięczny"));
    // The range fields already hold the current month although months are chosen; switching to the
    // range later starts from these dates.
    EXPECT_EQ(C<TTDateFrame>("SinceDateFrame").GetDate(), Day(2025, 3, 1));
    EXPECT_EQ(C<TTDateFrame>("UntilDateFrame").GetDate(), Day(2025, 3, 31));
    EXPECT_EQ(Frame->GetSince(), Day(2025, 3, 1));
    EXPECT_EQ(Frame->GetUntil(), Day(2025, 3, 31));
    EXPECT_EQ(Frame->GetMonthOrQuarter(), 3);
    EXPECT_EQ(Frame->GetYear(), 2025);
    EXPECT_EQ(C<QSpinBox>("EYearM").text(), QStringLiteral("2025"));
    // The range is not offered until SetAllowArbitrary(true).
    EXPECT_FALSE(C<QRadioButton>("RBArbitrary").isVisible());
    EXPECT_TRUE(C<QComboBox>("CBMonth").isEnabled());
    EXPECT_FALSE(C<QComboBox>("CBQuarter").isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(*Frame, QStringLiteral("TaxationPeriodFrame")));
}

TEST_F(TaxationPeriodFrame, SwitchesKindsWithOneChangeEach)
{
    Frame->SetQuarterly(true);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Frame->IsQuarterly());
    EXPECT_EQ(Frame->GetMonthOrQuarter(), 1);
    // The first quarter ends on the same day as March, so here the quarter number above is what
    // tells the two periods apart.
    EXPECT_EQ(Frame->GetUntil(), Day(2025, 3, 31));
    EXPECT_TRUE(C<QComboBox>("CBQuarter").isEnabled());
    EXPECT_FALSE(C<QComboBox>("CBMonth").isEnabled());

    // The year, the month and the quarter change the period but tell nothing.
    std::uint16_t announced = 0;
    // The year has a callback of its own, which receives the new year, so a changed year is
    // announced without adding to Changes.
    Frame->OnYearChanging = [&](TTaxationPeriodFrame&, std::uint16_t year) { announced = year; };
    C<QSpinBox>("EYearQ").setFocus();
    QTest::keyClick(&C<QSpinBox>("EYearQ"), Qt::Key_Down);
    EXPECT_EQ(announced, 2024);
    // Index 3 is the fourth quarter. With the year just lowered to 2024 the period becomes 1
    // October to 31 December 2024.
    C<QComboBox>("CBQuarter").setCurrentIndex(3);
    EXPECT_EQ(Frame->GetSince(), Day(2024, 10, 1));
    EXPECT_EQ(Frame->GetUntil(), Day(2024, 12, 31));
    EXPECT_EQ(Changes, 1);

    // A click on a radio button tells once.
    QTest::mouseClick(&C<QRadioButton>("RBMonth"), Qt::LeftButton);
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(Frame->IsMonthly());

    // Months not allowed: SetMonthly does nothing.
    Frame->SetAllowMonthly(false);
    EXPECT_EQ(Changes, 3); // switched away to quarters first
    EXPECT_TRUE(Frame->IsQuarterly());
    EXPECT_FALSE(C<QComboBox>("CBMonth").isVisible());
    // Refused, so neither the kind nor the counter moves.
    Frame->SetMonthly(true);
    EXPECT_EQ(Changes, 3);
    EXPECT_TRUE(Frame->IsQuarterly());

    // Needed before quarters are switched off: months are already barred, so the range is then the
    // one kind left to fall back to.
    Frame->SetAllowArbitrary(true);
    EXPECT_TRUE(C<QRadioButton>("RBArbitrary").isVisible());
    Frame->SetQuarterly(false);
    EXPECT_EQ(Changes, 4);
    EXPECT_TRUE(Frame->IsArbitrary());
    EXPECT_TRUE(C<TTDateFrame>("SinceDateFrame").isEnabled());
    // The range kept its first dates of March 2025; the year 2024 and the quarter chosen above did
    // not touch it.
    EXPECT_EQ(Frame->GetSince(), Day(2025, 3, 1));
    EXPECT_EQ(Frame->GetMonthOrQuarter(), 0);
    EXPECT_EQ(Frame->GetYear(), 0);
    EXPECT_TRUE(GuiTest::SaveScreenshots(*Frame, QStringLiteral("TaxationPeriodFrame_arbitrary")));
}

} // namespace
} // namespace TaxationPeriodFrameTest
