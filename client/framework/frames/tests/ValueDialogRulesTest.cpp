// The value dialogs' rules by tables: trimming, when confirming is allowed, and the file filter.
#include "client/framework/frames/ValueDialogRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Covers two linked rules: a value is trimmed at both ends, and it counts as missing when nothing
// is left after that.
TEST(ValueDialogRules, BlanksAroundTheValueGoAndOnlyABlankValueMayBeRefused)
{
    struct TCase
    {
        const char* typed;
        const char* trimmed;
        // The outcome when an empty value is not allowed; when it is allowed, each row must be
        // accepted.
        bool acceptedWhenRequired;
    };
    const TCase cases[] = {
        {"Jan Kowalski", "Jan Kowalski", true},
        {"  Łucja  Żak \t", "Łucja  Żak", true},
        {"\r\nŚwięty\n", "Święty", true},
        {"ą", "ą", true},
        {"   ", "", false},
        {"", "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Blanks inside the value stay, as the two between Łucja and Żak show, and line breaks at
        // the ends go like spaces.
        EXPECT_EQ(TrimmedValue(c.typed), c.trimmed);
        EXPECT_EQ(ValueAccepted(c.typed, false), c.acceptedWhenRequired);
        EXPECT_TRUE(ValueAccepted(c.typed, true));
    }
}

TEST(ValueDialogRules, TheFilterTakesTheFileDialogsForm)
{
    // Label and pattern alternate between the bars. Several patterns split by semicolons become a
    // list split by blanks, and a last label without a pattern is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Pliki PDF|*.pdf", "Pliki PDF (*.pdf)"},
        {"Pliki XML|*.xml|Wszystkie pliki|*.*", "Pliki XML (*.xml);;Wszystkie pliki (*.*)"},
        {"Arkusze|*.xls;*.xlsx", "Arkusze (*.xls *.xlsx)"},
        {"Pliki CSV|*.csv|Bez wzorca", "Pliki CSV (*.csv)"},
    };
    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(FileDialogFilter(filter), expected) << filter;
    }
}

} // namespace
