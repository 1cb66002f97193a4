// The CSV lines of a result frame's shown or selected rows.
#include "client/framework/results/ResultCsvExport.h"

#include "client/framework/results/SelectResultFrame.h"
#include "testsupport/client/GuiTestSupport.h"

#include "CannedResults.h"

#include <gtest/gtest.h>

namespace {

using Velmocommons::TSelectResultFrameCsvSettings;

// Key, name, amount, date, flag, a column the list hides.
const std::vector<ResultsTest::TColumnSpec> Columns = {
    {1, "Id", 2}, {2, "Nazwa", 6}, {3, "Kwota", 5}, {4, "Data", 8}, {5, "Aktywny", 1}, {6, "Ukryta", 6},
};

// Loads two rows into a real frame before each test: one of ordinary values, one with the awkward
// ones (a quote inside the name, a very small amount, a date of "0"). The tests vary only the
// settings and the selection.
class ResultCsvExportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        ResultsTest::LoadReply(query, ResultsTest::SelectReply(Columns, {{"7", "Żółw ąę", "1234.5", "2024-03-01", "1", "x"},
                                                                          {"8", "a\"b", "0.00001", "0", "0", "y"}}));
        // The frame keeps a pointer to the query, and the result and columns are set before
        // LoadResults shows them.
        frame.Query = &query;
        frame.KeyColumn = Columns.front().symbol;
        frame.HiddenColumns = {Columns.back().symbol};
        frame.LoadResults();
    }

    std::vector<std::string> Export(const TSelectResultFrameCsvSettings& settings) const
    {
        std::vector<std::string> lines;
        Velmocommons::ExportCsv(frame, settings, lines);
        return lines;
    }

    // The frame is declared last, so it is destroyed before the server and the query it refers to.
    ResultsTest::TCannedConnection server;
    Datacore::TSelectQuery query;
    Velmocommons::TSelectResultFrame frame{server};
};

TEST_F(ResultCsvExportTest, EveryColumnOfTheResultWithoutAChoiceHiddenAndKeyToo)
{
    TSelectResultFrameCsvSettings settings;
    settings.DateFormat = "dd-mm-yyyy";
    EXPECT_EQ(Export(settings), (std::vector<std::string>{"Id;Nazwa;Kwota;Data;Aktywny;Ukryta",
                                                          "7;Żółw ąę;1234,5;01-03-2024;1;x",
                                                          "8;\"a\"\"b\";0,00001;;0;y"}));
}

TEST_F(ResultCsvExportTest, TheChosenColumnsSeparatorsAndHeading)
{
    TSelectResultFrameCsvSettings settings;
    // The choice says which columns are written, not their order: the name (2) still comes before
    // the amount (3), as in the result.
    settings.Columns = {3, 2};
    settings.Separator = '\t';
    settings.DecimalSeparator = '.';
    settings.IncludeHeadingRow = false;
    EXPECT_EQ(Export(settings), (std::vector<std::string>{"Żółw ąę\t1234.5", "\"a\"\"b\"\t0.00001"}));
}

TEST_F(ResultCsvExportTest, SelectedOnlyWithNothingSelectedGivesTheHeadingOnly)
{
    TSelectResultFrameCsvSettings settings;
    settings.SelectedOnly = true;
    settings.Columns = {2};
    frame.SelectNone();
    EXPECT_EQ(Export(settings), (std::vector<std::string>{"Nazwa"}));
    // Position 1 is the second row, so its name follows the heading.
    frame.SelectIndexOnly(1);
    EXPECT_EQ(Export(settings), (std::vector<std::string>{"Nazwa", "\"a\"\"b\""}));
}

// The lines hold raw bytes of the chosen charset, not UTF-8. Of the letters in this name only "ą"
// tells the two charsets apart: B9 in the first, B1 in the second.
TEST_F(ResultCsvExportTest, TheCharsetsBytes)
{
    TSelectResultFrameCsvSettings settings;
    settings.Columns = {2};
    settings.IncludeHeadingRow = false;
    settings.Charset = 11; // Windows-1250
    EXPECT_EQ(Export(settings).front(), "\xAF\xF3\xB3w \xB9\xEA");
    settings.Charset = 2; // ISO-8859-2
    EXPECT_EQ(Export(settings).front(), "\xAF\xF3\xB3w \xB1\xEA");
}

} // namespace
