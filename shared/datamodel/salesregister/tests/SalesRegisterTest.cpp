/*
 * Checks that the register owns its record list and that the list's rate methods skip deleted
 * records, merge equal rates and sort them. The fixture gives each test a fresh register, which
 * Add fills through the list's own AddNew and Rates reads back.
 */
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/salesregister/SalesRegister.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Gxdataspace;

class SalesRegisterTest : public ::testing::Test
{
protected:
    // Runs once for the suite, before the first test adds a record.
    static void SetUpTestSuite() { RegisterDataModel(); }

    void Add(double rate, bool deleted = false)
    {
        TSalesRegisterRecord* record = salesRegister.GetRecords()->AddNew();
        // A failed assertion here leaves only Add, not the test that called it.
        ASSERT_NE(record, nullptr);
        record->Prop<"tax_rate">().SetValue(rate);
        record->SetDeleted(deleted);
    }

    std::vector<double> Rates() const
    {
        // The 99.0 is there to be thrown away: it would turn up in the result if CollectVatRates
        // appended without clearing.
        std::vector<double> rates = {99.0};
        salesRegister.GetRecords()->CollectVatRates(rates);
        return rates;
    }

    TSalesRegister salesRegister;
};

TEST_F(SalesRegisterTest, RegisterOwnsItsList)
{
    EXPECT_EQ(salesRegister.GetTypeId(), 54);
    ASSERT_NE(salesRegister.GetRecords(), nullptr);
    EXPECT_EQ(salesRegister.GetRecords()->GetOwner(), &salesRegister);
    EXPECT_EQ(salesRegister.GetRecords()->GetLinkColumn(), 877);
    EXPECT_EQ(salesRegister.GetSubObjectCount(), 1);
    Add(23.0);
    EXPECT_EQ(salesRegister.GetRecords()->GetItem(0)->GetTypeId(), 53);
}

TEST_F(SalesRegisterTest, EmptyRegisterHasNoRates)
{
    EXPECT_TRUE(Rates().empty());
    EXPECT_EQ(salesRegister.GetRecords()->GetVatRateCount(), 0);
    EXPECT_EQ(salesRegister.GetRecords()->GetPositiveVatRateCount(), 0);
    EXPECT_EQ(salesRegister.GetRecords()->GetVatRate(0), 0.0);
}

TEST_F(SalesRegisterTest, DistinctRatesAscending)
{
    // Eight values with 23.0 and 8.0 twice each leave six distinct rates; -1.0 and 0.0 are not
    // positive, which leaves four.
    for (const double rate : {23.0, 8.0, -1.0, 23.0, 0.0, 7.999999, 8.0, 5.0})
        Add(rate);
    // A deleted record with a rate of its own: 12.0 must not appear among the expected rates.
    Add(12.0, true);
    const std::vector<double> expected = {-1.0, 0.0, 5.0, 7.999999, 8.0, 23.0};
    EXPECT_EQ(Rates(), expected);
    const TSalesRegisterRecordsList& records = *salesRegister.GetRecords();
    EXPECT_EQ(records.GetVatRateCount(), 6);
    EXPECT_EQ(records.GetPositiveVatRateCount(), 4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(records.GetVatRate(i), expected[static_cast<std::size_t>(i)]);
    // Six rates have the indexes 0 to 5, so 6 is the first one past the end.
    EXPECT_EQ(records.GetVatRate(6), 0.0);
    EXPECT_EQ(records.GetVatRate(-1), 0.0);
}

TEST_F(SalesRegisterTest, OrderOfRecordsDoesNotMatter)
{
    for (const double rate : {0.0, 23.0, 8.0})
        Add(rate);
    EXPECT_EQ(Rates(), (std::vector<double>{0.0, 8.0, 23.0}));
    EXPECT_EQ(salesRegister.GetRecords()->GetPositiveVatRateCount(), 2);
}

} // namespace
