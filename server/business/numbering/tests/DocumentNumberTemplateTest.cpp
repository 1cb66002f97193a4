/*
 * Checks the text functions behind document numbers without a server or database: expanding date
 * tags, replacing a number tag, recognising a stored number by its prefix and suffix, and padding
 * a counter. Most tests run a table of independent cases and print the failing input, so a new
 * case needs only a new row.
 */
#include "server/business/numbering/DocumentNumberTemplate.h"

#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Gxserver;

// The date must exist in the calendar, because the result is dereferenced without a check.
Velmocommons::TDateTime Date(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

TEST(DocumentNumberTemplate, DateTagsAreExpandedOnceEachWhateverTheirLetterCase)
{
    // Each kind of tag is replaced once and a repeat stays as text: "#RR##RR#" in 2024 gives
    // "24#RR#". Tags of different length are separate, so #D# and #DD# both expand on the 7th, to
    // 7 and 07. A date value of 0 is 1899-12-30, which makes #YY# give 99.
    const struct {
        const char* numberTemplate;
        Velmocommons::TDateTime date;
        const char* expanded;
    } cases[] = {
        {"/#MM#/#RRRR#", Date(2024, 3, 5), "/03/2024"},
        {"#YYYY#-#YY#-#M#-#D#-#DD#", Date(2024, 11, 7), "2024-24-11-7-07"},
        {"#rrrr#/#rr#/#mm#", Date(2031, 12, 25), "2031/31/12"},
        {"#MM#/#MM#", Date(2024, 3, 5), "03/#MM#"},
        {"#RR##RR#", Date(2024, 3, 5), "24#RR#"},
        {"#M##D#", Date(2024, 10, 31), "1031"},
        {"no tags", Date(2024, 3, 5), "no tags"},
        {"#RRRR#.#MM#.#DD#", 0, "1899.12.30"},
        {"#YY#", 0, "99"},
        {"ŁÓDŹ/#mM#", Date(2024, 1, 2), "ŁÓDŹ/01"},
        {"#RRR#", Date(2024, 1, 2), "#RRR#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpandDateTags(c.numberTemplate, c.date), c.expanded) << c.numberTemplate;
    }
}

TEST(DocumentNumberTemplate, ReplaceNumberTagChangesOnlyTheFirstOccurrence)
{
    // The same text goes through all three calls. The empty tag needs its own case, since a plain
    // search for an empty text succeeds at position 0 and would put the 3 in front.
    std::string text = "a#X#b#x#";
    ReplaceNumberTag(text, "#X#", "1");
    EXPECT_EQ(text, "a1b#x#");
    ReplaceNumberTag(text, "#Y#", "2");
    EXPECT_EQ(text, "a1b#x#");
    ReplaceNumberTag(text, "", "3");
    EXPECT_EQ(text, "a1b#x#");
}

TEST(DocumentNumberTemplate, StoredNumbersMatchOnlyPrefixDigitsSuffix)
{
    // An empty counter matches and reads as 0, even in "INV/" where the one slash serves as the
    // end of the prefix and as the suffix. Values beyond 32 bits are held at 4294967295 instead of
    // wrapping to a small counter.
    const struct {
        const char* number;
        const char* prefix;
        const char* suffix;
        bool matches;
        std::uint32_t counter;
    } cases[] = {
        {"INV/7/03/2024", "INV/", "/03/2024", true, 7},
        {"INV/0012/03/2024", "INV/", "/03/2024", true, 12},
        {"INV//03/2024", "INV/", "/03/2024", true, 0},
        {"INV/12/02/2024", "INV/", "/03/2024", false, 0},
        {"inv/20/03/2024", "INV/", "/03/2024", false, 0},
        {"INV/1A/03/2024", "INV/", "/03/2024", false, 0},
        {"INV/-1/03/2024", "INV/", "/03/2024", false, 0},
        {"INV/ 1/03/2024", "INV/", "/03/2024", false, 0},
        {"42", "", "", true, 42},
        {"", "", "", true, 0},
        {"INV/", "INV/", "/", true, 0},
        {"INV/", "INV", "/", true, 0},
        {"X/4294967294", "X/", "", true, 4294967294u},
        {"X/4294967295", "X/", "", true, 4294967295u},
        {"X/99999999999999999999999999", "X/", "", true, 4294967295u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesNumberPattern(c.number, c.prefix, c.suffix), c.matches) << c.number;
        // The counter is compared for matching numbers only; the 0 in the other rows is a filler.
        if (c.matches) {
            EXPECT_EQ(StripNumberAffixes(c.number, c.prefix, c.suffix), c.counter) << c.number;
        }
    }
}

TEST(DocumentNumberTemplate, PaddingIsClampedSoAHostileWidthNeverBuildsAGiantText)
{
    // Widths below 0 act as 0 and widths above 20 act as 20. The smallest int is written as a
    // difference because 2147483648 does not fit an int literal.
    const struct {
        int padding;
        const char* number;
    } cases[] = {
        {0, "A13B"},
        {1, "A13B"},
        {4, "A0013B"},
        {-1, "A13B"},
        {-2147483647 - 1, "A13B"},
        {20, "A00000000000000000013B"},
        {21, "A00000000000000000013B"},
        {2147483647, "A00000000000000000013B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDocumentNumber("A", 13, c.padding, "B"), c.number) << c.padding;
    }
}

} // namespace
