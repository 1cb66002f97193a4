// The sent-and-received window's rules as tables: the link of a listed invoice in each query
// environment with separators in the NIP and "+", "/" and "=" in the hash, the commands the list
// allows, and the report titles of the four subject types.
#include "client/ksef/rules/KsefMetadataRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Ksefrules;

// The two bases differ, so a swapped environment shows up in the link.
const TKsefQueryBases Bases{"https://qr-demo.ksef.mf.gov.pl", "https://qr.ksef.mf.gov.pl"};

TEST(KsefMetadataRulesTest, TheLinkFollowsTheQuerysEnvironmentAndCleansItsPieces)
{
    struct TCase
    {
        int mode;
        const char* nip;
        const char* date;
        const char* hash;
        const char* link;
    };
    // The first row covers each cleaning step at once: dashes leave the NIP, the date is turned
    // round, and the hash is trimmed, made URL-safe and stripped of its padding. Modes 0 and 3
    // have no base and so no link. "14-03-2026" is refused because its dashes are not at the
    // places of "yyyy-mm-dd".
    const TCase cases[] = {
        {1, "526-587-76-35", "2026-03-14", " a+b/c== ",
         "https://qr-demo.ksef.mf.gov.pl/invoice/5265877635/14-03-2026/a-b_c"},
        {2, "526 587 76 35", "2026-03-14", "+/+=", "https://qr.ksef.mf.gov.pl/invoice/5265877635/14-03-2026/-_-"},
        {2, "PL5265877635", "2025-12-01", "x", "https://qr.ksef.mf.gov.pl/invoice/PL5265877635/01-12-2025/x"},
        {0, "5265877635", "2026-03-14", "x", ""},
        {3, "5265877635", "2026-03-14", "x", ""},
        {1, "5265877635", "14-03-2026", "x", ""},
        {1, "5265877635", "", "x", ""},
    };
    // Chains the two functions as a caller would, so an unknown mode is tested through the empty
    // base it yields.
    for (const TCase& c : cases)
        EXPECT_EQ(MetadataVerificationLink(QueryLinkBase(c.mode, Bases), c.nip, c.date, c.hash), c.link)
            << c.mode << " " << c.nip << " " << c.date << " " << c.hash;
}

TEST(KsefMetadataRulesTest, CommandsNeedASelectionReportsARowAndLinksABase)
{
    struct TCase
    {
        bool selected;
        int rows;
        bool base;
        TKsefMetadataControls controls;
    };
    // The expected values stand in the order of the struct's fields: visualize, links,
    // exportSelected, reports. The second row shows that reports need rows but no selection, the
    // last that a missing base disables the links alone.
    const TCase cases[] = {
        {false, 0, true, {false, false, false, false}},
        {false, 2, true, {false, false, false, true}},
        {true, 2, true, {true, true, true, true}},
        {true, 2, false, {true, false, true, true}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(KsefMetadataControls(c.selected, c.rows, c.base), c.controls) << c.selected << c.rows << c.base;
}

// Type 7 stands for any type out of range and falls back to the seller's title.
TEST(KsefMetadataRulesTest, EverySubjectTypeHasItsOwnTitle)
{
    EXPECT_EQ(ReportTitleKey(0), "ReportSubject1Title");
    EXPECT_EQ(ReportTitleKey(1), "ReportSubject2Title");
    EXPECT_EQ(ReportTitleKey(2), "ReportSubject3Title");
    EXPECT_EQ(ReportTitleKey(3), "ReportSubjectAuthorizedTitle");
    EXPECT_EQ(ReportTitleKey(7), "ReportSubject1Title");
}

TEST(KsefMetadataRulesTest, TheExportIsNamedByItsMonthAndSubjectType)
{
    // Months 10 and 12 check that no zero is added to two digits. Types 3 and -1 check both ends
    // of the suffix range, where the name goes straight from the year to ".zip".
    const struct
    {
        int month, year, subjectType;
        const char* name;
    } cases[] = {
        {3, 2025, 0, "Faktury KSeF 03.2025 Sprzedawca.zip"}, {12, 2025, 1, "Faktury KSeF 12.2025 Nabywca.zip"},
        {1, 2026, 2, "Faktury KSeF 01.2026 Podmiot3.zip"},   {10, 2024, 3, "Faktury KSeF 10.2024.zip"},
        {9, 2024, -1, "Faktury KSeF 09.2024.zip"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileName(c.month, c.year, c.subjectType), c.name) << c.subjectType;
}

} // namespace
