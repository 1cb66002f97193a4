// The years the period tree offers: those of the dates in the column, never 1899 for an empty
// cell, and every year of a range.
#include "client/listcontrols/filters/periods/PeriodYears.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;
using Velmocommons::SqlTextToDate;

TEST(PeriodYearsTest, EmptyCellsAddNoYear1899)
{
    EXPECT_EQ(YearsOfDates({"2022-03-01", "", "bad", "2024-01-01", "2022-12-31"}, 2024),
              (std::vector<int>{2022, 2024}));
    EXPECT_EQ(YearsOfDates({}, 2024), (std::vector<int>{2024}));
    EXPECT_EQ(YearsOfRange(SqlTextToDate("2025-02-01"), SqlTextToDate("2021-06-30"), 2024),
              (std::vector<int>{2021, 2022, 2023, 2024, 2025}));
    EXPECT_EQ(YearsOfRange(0, SqlTextToDate("2021-06-30"), 2024), (std::vector<int>{2024}));
}

} // namespace
