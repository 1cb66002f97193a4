// The CSV data exchange window's rules: Execute's refusals in their order, separators, the import
// methods, the controls by item and operation, the obligatory columns and the line split.
#include "client/commons/csv/CsvExchangeRules.h"

#include <gtest/gtest.h>

namespace CsvExchangeRulesTest {
namespace {

using namespace Clientcommons;
using B = TCsvSeparatorButton;
using R = TCsvRefusal;

TEST(CsvExchangeRules, ExecuteRefusesInOrder)
{
    struct Case
    {
        const char* what;
        TCsvExecuteChoices choices;
        R refusal;
    };
    // The inner braces fill CheckedColumns, Separator, Other and File in the order of their
    // declaration. The first two rows break several rules at once, so they test the order of the
    // refusals and not just the rules.
    const Case cases[] = {
        {"no column, even without a file", {0, B::Other, U"", ""}, R::NoColumn},
        {"Other empty", {1, B::Other, U"", ""}, R::NoSeparator},
        {"Other outside ASCII", {1, B::Other, U"ą", "a.csv"}, R::NoSeparator},
        {"no file", {2, B::Comma, U"", ""}, R::NoFile},
        {"a file name of blanks", {2, B::Semicolon, U"", "   "}, R::NoFile},
        {"Other empty is ignored for a comma", {1, B::Comma, U"", "a.csv"}, R::None},
        {"Other '|'", {1, B::Other, U"|", " a.csv "}, R::None},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share one expectation.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckExecute(c.choices), c.refusal);
    }
}

TEST(CsvExchangeRules, SeparatorsAreAsciiBytesShownByTheirButton)
{
    // The three fixed buttons ignore the text of Other, so the x does not replace the tab.
    EXPECT_EQ(SeparatorOf(B::Tabulator, U"x"), '\t');
    EXPECT_EQ(SeparatorOf(B::Comma, U"x"), ',');
    EXPECT_EQ(SeparatorOf(B::Semicolon, U""), ';');
    EXPECT_EQ(SeparatorOf(B::Other, U"|x"), '|');
    EXPECT_EQ(SeparatorOf(B::Other, U"€"), std::nullopt);
    EXPECT_EQ(SeparatorOf(B::Other, U""), std::nullopt);
    EXPECT_EQ(ButtonOf('\t'), B::Tabulator);
    EXPECT_EQ(ButtonOf(','), B::Comma);
    EXPECT_EQ(ButtonOf(';'), B::Semicolon);
    // '|' has no button of its own, so it leads back to Other, the button it was read from above.
    EXPECT_EQ(ButtonOf('|'), B::Other);
}

TEST(CsvExchangeRules, ImportMethods)
{
    // Entries 0 and 3 are the ends of the valid range, while -1 and 4 lie just outside it and give
    // 0.
    const std::pair<int, unsigned> cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}};
    for (const auto& [entry, mode] : cases) {
        EXPECT_EQ(ImportModeOf(entry), mode) << entry;
    }
}

TEST(CsvExchangeRules, ControlsByItemAndOperation)
{
    using O = TCsvOperation;
    struct Case
    {
        const char* what;
        bool canImport, canExport;
        O chosen;
        // The method entry before the call; -1 stands for none chosen.
        int modeEntry;
        TCsvControls controls;
    };
    // The inner braces follow the order of TCsvControls' fields. The first row passes entry 2 with
    // an export and expects -1, so the method is cleared. In the fourth an import was chosen for
    // an item that can only be exported: the operation changes first, and entry 1 is dropped
    // because of it.
    const Case cases[] = {
        {"both, export", true, true, O::Export, 2, {O::Export, true, true, false, -1}},
        {"both, import without a method takes the first", true, true, O::Import, -1, {O::Import, true, false, true, 0}},
        {"both, import keeps its method", true, true, O::Import, 2, {O::Import, true, false, true, 2}},
        {"export only forces the export", false, true, O::Import, 1, {O::Export, false, true, false, -1}},
        {"import only forces the import", true, false, O::Export, -1, {O::Import, false, false, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TCsvControls got = ControlsFor(c.canImport, c.canExport, c.chosen, c.modeEntry);
        // TCsvControls has no comparison operator, so the fields are compared one by one, and a
        // new field needs its own line here.
        EXPECT_EQ(got.Operation, c.controls.Operation);
        EXPECT_EQ(got.OperationEnabled, c.controls.OperationEnabled);
        EXPECT_EQ(got.ExportOptionsEnabled, c.controls.ExportOptionsEnabled);
        EXPECT_EQ(got.ImportModeEnabled, c.controls.ImportModeEnabled);
        EXPECT_EQ(got.ImportModeEntry, c.controls.ImportModeEntry);
    }
}

TEST(CsvExchangeRules, ObligatoryColumnsAreTickedWhenOneIsMissing)
{
    using Ids = std::vector<std::uint32_t>;
    struct Case
    {
        const char* reply;
        Ids selected;
        std::optional<Ids> tick;
    };
    // "ok\r\n" passes only if the reply is both trimmed and compared without regard to case. For
    // "462;464" with 462 selected both ids come back, not just the missing 464; the last row shows
    // that the order and further selected columns do not matter.
    const Case cases[] = {
        {"OK", {}, std::nullopt},
        {"ok\r\n", {}, std::nullopt},
        {"422", {423, 422}, std::nullopt},
        {"422", {423, 424}, Ids{422}},
        {"462;464", {462}, Ids{462, 464}},
        {"462;464", {464, 462, 463}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(ObligatoryColumnsToTick(c.reply, c.selected), c.tick);
    }
}

TEST(CsvExchangeRules, LinesOfAFile)
{
    using Lines = std::vector<std::string>;
    struct Case
    {
        const char* what;
        std::string bytes;
        Lines lines;
    };
    // The mark's literal ends before "a;" because a hex escape takes in all hex digits that
    // follow, and the a would become part of it. The last row is not valid UTF-8 and must still
    // come back byte for byte.
    const Case cases[] = {
        {"CR LF ends each line, an empty last one follows", "a;b\r\n1;2\r\n", {"a;b", "1;2", ""}},
        {"CR CR gives an empty line between", "a\r\rb", {"a", "", "b"}},
        {"LF alone", "a\nb", {"a", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"no break", "a", {"a"}},
        {"nothing", "", {""}},
        {"the mark of a longer file is dropped", "\xEF\xBB\xBF" "a;\xC5\xBC", {"a;\xC5\xBC"}},
        {"a file of the mark alone keeps it", "\xEF\xBB\xBF", {"\xEF\xBB\xBF"}},
        {"bytes stay as they are", "\xAF\xF3\xB3\xE6", {"\xAF\xF3\xB3\xE6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole vectors also checks the number of lines, so a lost or extra empty line
        // fails.
        EXPECT_EQ(SplitCsvLines(c.bytes), c.lines);
    }
}

} // namespace
} // namespace CsvExchangeRulesTest
