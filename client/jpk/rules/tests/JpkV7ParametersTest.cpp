// The JPK_V7 parameters: scope and period kept in step, the range each scope selects, the document
// kinds, the tax office shared with JPK_FA through the settings, the refusals on Next in the pages'
// order and the automatic qualifications that only the format (3) offers.
#include "client/jpk/rules/JpkV7Parameters.h"

#include "client/jpk/rules/JpkFileNames.h"
#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

namespace JpkV7ParametersTest {

using namespace Clientjpk;

Velmocommons::TDateTime Day(int year, int month, int day) { return *Velmocommons::TryEncodeDate(year, month, day); }

TEST(JpkV7Parameters, FirstShowingDefaults)
{
    // The period is the month of the day passed in, not the one before it: 20 May 2026 gives month
    // 5 of 2026.
    const TJpkV7Parameters parameters = InitialJpkV7Parameters(Day(2026, 5, 20));
    EXPECT_FALSE(parameters.Period.Quarterly);
    EXPECT_EQ(parameters.Period.Number, 5);
    EXPECT_EQ(parameters.Period.Year, 2026);
    EXPECT_EQ(parameters.Scope, JpkV7ScopeMonthly);
    EXPECT_EQ(JpkV7Format(parameters), 2);
    // Kinds 1, 5 and 8 are ticked at first, which is 2 + 32 + 256 = 290 as a bit set.
    EXPECT_EQ(JpkV7DocumentKinds(parameters), (1u << 1) | (1u << 5) | (1u << 8));
    EXPECT_TRUE(AutoDomesticInForce(parameters) && AutoICInForce(parameters) && AutoExportInForce(parameters));
    EXPECT_EQ(parameters.TaxOfficeCode, "");
    // No office is preselected, so Next is refused until one is loaded from the settings or
    // chosen.
    EXPECT_EQ(CheckJpkV7Next(parameters), (TJpkV7Refusal{"ErrorNoTaxOffice", TJpkV7Page::Source}));
}

TEST(JpkV7Parameters, ScopeAndPeriodStayInStep)
{
    // Chosen has two meanings: with ChooseScope it is the new scope, otherwise 0 or 1 for a
    // monthly or quarterly period.
    struct TCase
    {
        const char* What;
        bool Quarterly;
        int Scope;
        bool ChooseScope;
        int Chosen;
        bool QuarterlyAfter;
        int ScopeAfter;
    };
    // The rule behind the rows: scope 1 belongs to a monthly period and scopes 2 to 4 to a
    // quarterly one. Choosing a scope sets the period to match. Choosing a monthly period forces
    // scope 1, while choosing a quarterly one moves scope 1 to 2 and keeps a scope that already
    // fits, such as 4.
    const TCase cases[] = {
        {"2nd month under a monthly period", false, 1, true, 3, true, 3},
        {"1st month under a monthly period", false, 1, true, 2, true, 2},
        {"monthly register under a quarter", true, 2, true, 1, false, 1},
        {"3rd month under a quarter", true, 2, true, 4, true, 4},
        {"monthly period under scope 3", true, 3, false, 0, false, 1},
        {"monthly period under scope 4", true, 4, false, 0, false, 1},
        {"quarterly period under scope 1", false, 1, false, 1, true, 2},
        {"quarterly period under scope 4", true, 4, false, 1, true, 4},
        {"monthly period under scope 1", false, 1, false, 0, false, 1},
    };
    for (const TCase& c : cases) {
        TJpkV7Parameters parameters = InitialJpkV7Parameters(Day(2026, 5, 20));
        // The starting state is written straight into the fields, so that the one call below is
        // the only step that can bring scope and period into line.
        parameters.Period.Quarterly = c.Quarterly;
        parameters.Scope = c.Scope;
        if (c.ChooseScope)
            ChooseJpkV7Scope(parameters, c.Chosen);
        else
            ChooseJpkV7Quarterly(parameters, c.Chosen != 0);
        EXPECT_EQ(parameters.Period.Quarterly, c.QuarterlyAfter) << c.What;
        EXPECT_EQ(parameters.Scope, c.ScopeAfter) << c.What;
        // The month or quarter and the year are the period frame's own: a switch leaves them.
        EXPECT_EQ(parameters.Period.Number, 5) << c.What;
        EXPECT_EQ(parameters.Period.Year, 2026) << c.What;
    }
}

TEST(JpkV7Parameters, EachScopeSelectsItsRange)
{
    struct TCase
    {
        bool Quarterly;
        int Number;
        int Scope;
        const char* From;
        const char* To;
    };
    // Under a quarter, scopes 2, 3 and 4 pick its first, second and third month, that is month 3 *
    // (Number - 1) + Scope - 1: quarter 2 with scope 3 gives 3 + 2 = 5, May. Scope 9 is none of
    // these and selects the whole quarter, July to September for quarter 3. The year 2024 is a
    // leap year, so February must end on the 29th by either route.
    const TCase cases[] = {
        {false, 3, 1, "2024-03-01", "2024-03-31"},
        {false, 2, 1, "2024-02-01", "2024-02-29"},
        {true, 2, 2, "2024-04-01", "2024-04-30"},
        {true, 2, 3, "2024-05-01", "2024-05-31"},
        {true, 2, 4, "2024-06-01", "2024-06-30"},
        {true, 1, 3, "2024-02-01", "2024-02-29"},
        {true, 4, 4, "2024-12-01", "2024-12-31"},
        {true, 3, 9, "2024-07-01", "2024-09-30"},
    };
    for (const TCase& c : cases) {
        TJpkV7Period period;
        period.Quarterly = c.Quarterly;
        period.Number = c.Number;
        period.Year = 2024;
        const auto [from, to] = JpkV7SelectionRange(c.Scope, period);
        EXPECT_EQ(JpkDayText(from), c.From) << c.Scope << " " << c.Number;
        EXPECT_EQ(JpkDayText(to), c.To) << c.Scope << " " << c.Number;
    }
    TJpkV7Period quarter{true, 2, 2024};
    // The file name takes the dates of the whole period and no scope, so a quarter gives April to
    // June even when the selection covers a single month.
    EXPECT_EQ(JpkFileName("JPK_V7", JpkV7BeginDate(quarter), JpkV7EndDate(quarter)),
              "JPK_V7_2024-04-01_2024-06-30.xml");
}

TEST(JpkV7Parameters, AutomaticQualificationsOnlyWithFormat3)
{
    struct TCase
    {
        int Format;
        bool UntickExport;
        bool Offered, Domestic, Export;
    };
    // The first number is the format's value as JpkV7Format returns it; 2 is the one that offers
    // the automatic qualifications. Domestic stands for the IC answer too, as both are expected to
    // agree in each row. The second row shows that a cleared box switches off its own
    // qualification alone.
    const TCase cases[] = {
        {2, false, true, true, true},
        {2, true, true, true, false},
        {1, false, false, false, false},
        {0, false, false, false, false},
    };
    for (const TCase& c : cases) {
        TJpkV7Parameters parameters = InitialJpkV7Parameters(Day(2026, 5, 20));
        ChooseJpkV7Format(parameters, c.Format);
        if (c.UntickExport)
            parameters.AutoExport = false;
        EXPECT_EQ(AutoQualificationOffered(JpkV7Format(parameters)), c.Offered) << c.Format;
        EXPECT_EQ(AutoDomesticInForce(parameters), c.Domestic) << c.Format;
        EXPECT_EQ(AutoICInForce(parameters), c.Domestic) << c.Format;
        EXPECT_EQ(AutoExportInForce(parameters), c.Export) << c.Format;
    }
    // Ticked boxes under another format stay out of force.
    TJpkV7Parameters parameters = InitialJpkV7Parameters(Day(2026, 5, 20));
    // Sets the index directly instead of calling ChooseJpkV7Format, so the box is still ticked and
    // the refusal can only come from the format. Code that acts on a qualification should
    // therefore ask the InForce functions, not the boxes.
    parameters.FormatIndex = 1;
    EXPECT_TRUE(parameters.AutoDomestic);
    EXPECT_FALSE(AutoDomesticInForce(parameters));
}

TEST(JpkV7Parameters, NextRefusesNoListedOfficeThenNoDocumentKind)
{
    // Wraps the refusal in an optional so that it compares directly with what CheckJpkV7Next
    // returns, where nullopt means that Next may go on.
    const auto refusal = [](const char* key, TJpkV7Page page) {
        return std::optional(TJpkV7Refusal{key, page});
    };
    // The office is checked before the kinds: with both lacking, only the office is reported,
    // together with the Source page. The code is looked up in the list, not just tested for being
    // empty, so 1400 is refused as well. The first and last listed offices guard the two ends of
    // that lookup.
    const struct
    {
        const char* What;
        const char* Office;
        bool Kinds;
        std::optional<TJpkV7Refusal> Expected;
    } cases[] = {
        {"no office and no kind", "", false, refusal("ErrorNoTaxOffice", TJpkV7Page::Source)},
        {"a code that names no office", "1400", true, refusal("ErrorNoTaxOffice", TJpkV7Page::Source)},
        {"an office and no kind", "1471", false, refusal("ErrorNoDocumentTypes", TJpkV7Page::Conversion)},
        {"the first listed office and a kind", "0202", true, std::nullopt},
        {"the last listed office and a kind", "3271", true, std::nullopt},
    };
    for (const auto& c : cases) {
        TJpkV7Parameters parameters = InitialJpkV7Parameters(Day(2026, 5, 20));
        parameters.TaxOfficeCode = c.Office;
        // Clears the three kinds that are ticked by default, so that Rr alone decides whether a
        // kind is chosen. Rr is kind 3 and gives 1 << 3 = 8.
        parameters.Vat = parameters.Correction = parameters.Internal = false;
        parameters.Rr = c.Kinds;
        EXPECT_EQ(JpkV7DocumentKinds(parameters), c.Kinds ? 1u << 3 : 0u) << c.What;
        EXPECT_EQ(CheckJpkV7Next(parameters), c.Expected) << c.What;
    }
}

TEST(JpkV7Parameters, TheOfficeIsTheCompanysOneThatJpkFaShares)
{
    Companysettings::TMySettings settings;
    settings.JpkFaTaxOffice = "1471";
    TJpkV7Parameters parameters = InitialJpkV7Parameters(Day(2026, 5, 20));
    // A different code is put in first, to show that loading replaces a code already chosen.
    parameters.TaxOfficeCode = "0202";
    LoadJpkV7Settings(parameters, settings);
    EXPECT_EQ(parameters.TaxOfficeCode, "1471");
    parameters.TaxOfficeCode = "1436";
    SaveJpkV7Settings(parameters, settings);
    // Saving writes to the very field that was loaded, so an office changed here is also the one
    // JPK_FA finds in the settings.
    EXPECT_EQ(settings.JpkFaTaxOffice, "1436");
}

} // namespace JpkV7ParametersTest
