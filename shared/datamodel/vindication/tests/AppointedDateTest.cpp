/*
 * Checks TAppointedDate's defaults, its date arithmetic and its wording. The fixture fixes today
 * and the date format, and each test sets timing and counter through Set before it asks for a date
 * or text. The wording language is switched through a shell value, which GetDateText must pick up
 * on its next call.
 */
#include "shared/datamodel/vindication/AppointedDate.h"
#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/datamodel/ShellValues.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace Gxdataspace;
using TestSupport::SetShellValue;
using Velmocommons::TDateTime;

TDateTime Date(int year, int month, int day)
{
    // Takes real calendar dates only, as the result is dereferenced unchecked.
    return *Velmocommons::TryEncodeDate(year, month, day);
}

// Google Test builds a new fixture for each test, so no test sees another's timing, counter or
// date in the object.
class AppointedDateTest : public ::testing::Test
{
protected:
    AppointedDateTest()
    {
        Velmocommons::InitGUITransl();
        // The date texts below are compared in this format, as in 2024-02-14.
        SetShellValue("NUMBERS", "DateFormat", "yyyy-mm-dd");
    }

    void Set(unsigned timing, int counter)
    {
        appointed.Prop<"timing">().SetValue(timing);
        appointed.Prop<"counter">().SetValue(counter);
    }

    // Must stay above appointed: members are constructed in order of declaration, and
    // TAppointedDate's constructor reads Now.
    TestSupport::TFixedToday fixedToday{2024, 2, 29};
    TAppointedDate appointed;
};

TEST_F(AppointedDateTest, NewObject)
{
    EXPECT_EQ(appointed.GetTypeId(), 63);
    EXPECT_EQ(appointed.Prop<"timing">().GetValue(), 0u);
    EXPECT_EQ(appointed.Prop<"counter">().GetValue(), 1);
    // Compared with the floored time, so a time of day left in the default would fail.
    EXPECT_EQ(appointed.Prop<"date">().GetValue(), std::floor(Velmocommons::Now()));
}

TEST_F(AppointedDateTest, ComputeDate)
{
    struct TCase
    {
        unsigned timing;
        int counter;
        TDateTime base;
        TDateTime expected;
    };
    // Half a day past midnight, to show which timings keep the time: the day and week cases expect
    // the 0.5 again, the month case does not.
    const TDateTime noon = Date(2024, 1, 31) + 0.5;
    // The month cases cover clipping in a leap and a common year (31 January to 29 or 28 February)
    // and carrying over years: 14 months after 2024-11-30 is 2026-01-30. A counter of 0 returns
    // the base day, and the unknown timing 4 returns the empty date.
    const TCase cases[] = {
        {1, 14, Date(2024, 1, 31), Date(2024, 2, 14)},
        {1, 0, Date(2024, 1, 31), Date(2024, 1, 31)},
        {1, 7, noon, Date(2024, 2, 7) + 0.5},
        {2, 2, Date(2024, 12, 25), Date(2025, 1, 8)},
        {2, 1, noon, Date(2024, 2, 7) + 0.5},
        {3, 1, Date(2024, 1, 31), Date(2024, 2, 29)},
        {3, 1, Date(2023, 1, 31), Date(2023, 2, 28)},
        {3, 3, Date(2024, 11, 15), Date(2025, 2, 15)},
        {3, 14, Date(2024, 11, 30), Date(2026, 1, 30)},
        {3, 1, noon, Date(2024, 2, 29)},
        {3, 0, Date(2024, 5, 31), Date(2024, 5, 31)},
        // A fixed date is the date the user picked, whatever the base.
        {0, 5, Date(2024, 1, 31), Date(2024, 3, 5)},
        {4, 1, Date(2024, 1, 31), Datacore::EmptyDate},
    };
    // No other case expects this date, so a relative timing that returned the stored date by
    // mistake would fail.
    appointed.Prop<"date">().SetValue(Date(2024, 3, 5));
    for (const TCase& c : cases) {
        Set(c.timing, c.counter);
        EXPECT_EQ(appointed.ComputeDate(c.base), c.expected) << "timing " << c.timing << " counter " << c.counter;
    }
}

TEST_F(AppointedDateTest, WordsByGrammar)
{
    struct TCase
    {
        const char* language;
        unsigned timing;
        int counter;
        const char* expected;
    };
    // Polish has three forms: one for 1, one for numbers ending in 2 to 4, one for the rest. 12
    // and 13 belong to the rest although 22 and 23 do not, hence "12 tygodni" but "22 tygodnie".
    // The upper-case "PL" must word like "pl", although the language check compares lower-case
    // codes.
    const TCase cases[] = {
        {"pl", 1, 1, "1 dzień"},      {"pl", 1, 14, "14 dni"},     {"pl", 1, 0, "0 dni"},
        {"pl", 2, 0, "0 tygodni"},    {"pl", 2, 1, "1 tydzień"},   {"pl", 2, 3, "3 tygodnie"},
        {"pl", 2, 12, "12 tygodni"},  {"pl", 2, 22, "22 tygodnie"}, {"pl", 2, 25, "25 tygodni"},
        {"pl", 3, 1, "1 miesiąc"},    {"pl", 3, 4, "4 miesiące"},  {"pl", 3, 13, "13 miesięcy"},
        {"pl", 3, 23, "23 miesiące"}, {"PL", 3, 5, "5 miesięcy"},  {"en", 1, 1, "1 day"},
        {"en", 1, 2, "2 days"},       {"en", 1, 0, "0 days"},      {"en", 3, 6, "6 months"},
        {"de", 1, 1, "1 Tag"},        {"de", 2, 3, "3 Wochen"},    {"de", 3, 1, "1 Monat"},
    };
    for (const TCase& c : cases) {
        // Set anew for each case, as the shell value lives outside the object and keeps the last
        // language.
        SetShellValue("Payments", "PaymentDateToWords", c.language);
        Set(c.timing, c.counter);
        EXPECT_EQ(appointed.GetDateText(Date(2024, 1, 31), false), c.expected)
            << c.language << " timing " << c.timing << " counter " << c.counter;
    }
}

TEST_F(AppointedDateTest, DateTextWithoutWords)
{
    // Differs from the base plus 14 days, so each expected text tells whether the stored or the
    // computed date was printed.
    appointed.Prop<"date">().SetValue(Date(2024, 3, 5));
    // Dutch and unknown wording languages have no words for reminders.
    for (const char* language : {"nl", "fr", ""}) {
        SetShellValue("Payments", "PaymentDateToWords", language);
        // 14 days after 31 January is 14 February.
        Set(1, 14);
        EXPECT_EQ(appointed.GetDateText(Date(2024, 1, 31), false), "2024-02-14") << language;
    }
    SetShellValue("Payments", "PaymentDateToWords", "pl");
    Set(1, 14);
    // Polish would have words for this term; dateOnly alone forces the date.
    EXPECT_EQ(appointed.GetDateText(Date(2024, 1, 31), true), "2024-02-14");
    // With timing 0 the counter of 14 plays no part, and the stored date is printed even in a
    // language that has words.
    Set(0, 14);
    EXPECT_EQ(appointed.GetDateText(Date(2024, 1, 31), false), "2024-03-05");
}

} // namespace
