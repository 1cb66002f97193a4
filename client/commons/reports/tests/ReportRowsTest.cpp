// Which columns a list report holds and the texts of its heading and rows.
#include "client/commons/reports/ReportRows.h"

#include "ReportsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;
using ClientcommonsTest::FillResult;

class ReportRowsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FillResult(result, {{10, "Nazwa", 6}, {11, "Id", 3}, {12, "Data", 8}, {13, "Kwota", 5}},
                   {{"Ala", "7", "2024-03-01", "12.5000"}, {"Ola", "8", "", "0"}});
    }

    static std::string Shown(const Datacore::TSelectField& field, std::uint32_t)
    {
        return "<" + field.GetText() + ">";
    }

    Datacore::TSelectResult result;
};

TEST_F(ReportRowsTest, AHiddenColumnIsNeverReported)
{
    EXPECT_EQ(ReportColumns(result, {}, nullptr), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ReportColumns(result, {11}, nullptr), (std::vector<int>{0, 2, 3}));
    const std::set<std::uint32_t> chosen{11, 13, 10};
    EXPECT_EQ(ReportColumns(result, {11}, &chosen), (std::vector<int>{0, 3}));
    const std::set<std::uint32_t> none;
    EXPECT_TRUE(ReportColumns(result, {}, &none).empty());
}

TEST_F(ReportRowsTest, RowsFollowTheResultOrderOfTheColumns)
{
    std::vector<std::string> fields;
    const std::vector<int> columns{0, 2, 3};
    AppendHeadingCells(result, columns, fields);
    AppendRecordCells(*result.GetRecord(0), columns, Docoutput::tsHTML, Shown, fields);
    AppendRecordCells(*result.GetRecord(1), columns, Docoutput::tsPDF, Shown, fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"Nazwa", "Data", "Kwota", "<Ala>", "<2024-03-01>", "<12.5000>",
                                                "<Ola>", "<>", "<0>"}));
}

TEST_F(ReportRowsTest, SpreadsheetsTakeDatesInIsoFormAndNumbersAsSent)
{
    std::vector<std::string> fields;
    AppendRecordCells(*result.GetRecord(0), {0, 1, 2, 3}, Docoutput::tsXLS, Shown, fields);
    AppendRecordCells(*result.GetRecord(1), {2}, Docoutput::tsXLS, Shown, fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"<Ala>", "7", "2024-03-01T00:00:00.000", "12.5000", ""}));
}

} // namespace
