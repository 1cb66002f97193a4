#pragma once

// The totals-by-rate table of an invoice checked against its per-rate getters, rate by rate: the
// same rates in the same order, the same net, VAT and gross, and the converted ones when asked
// (nought when not); the table's document total against the total getters.

#include "shared/datamodel/documents/BasicInvoice.h"

#include <gtest/gtest.h>

namespace GxdataspaceTest {

inline void ExpectSameAmounts(const Gxdataspace::TLineAmounts& actual,
                              const Gxdataspace::TLineAmounts& expected, double rate, const char* what)
{
    EXPECT_EQ(actual.net, expected.net) << what << " net at " << rate;
    EXPECT_EQ(actual.vat, expected.vat) << what << " VAT at " << rate;
    EXPECT_EQ(actual.gross, expected.gross) << what << " gross at " << rate;
}

inline void ExpectTableOfGetters(const Gxdataspace::TBasicInvoice& invoice, bool converted)
{
    const Gxdataspace::TRateTotalsTable table = invoice.GetTotalsByRate(converted);
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(invoice.GetVatRateCount()));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Gxdataspace::TRateTotalsRow& row = table.rows[i];
        const double rate = invoice.GetVatRate(static_cast<int>(i));
        EXPECT_EQ(row.rate, rate) << "rate " << i;
        ExpectSameAmounts(row.totals,
                          {invoice.GetNetTotalForRate(rate), invoice.GetVatTotalForRate(rate),
                           invoice.GetGrossTotalForRate(rate)},
                          rate, "totals");
        const Gxdataspace::TLineAmounts expectedConverted =
            converted ? Gxdataspace::TLineAmounts{invoice.GetConvertedNetTotalForRate(rate),
                                                  invoice.GetConvertedVatTotalForRate(rate),
                                                  invoice.GetConvertedGrossTotalForRate(rate)}
                      : Gxdataspace::TLineAmounts();
        ExpectSameAmounts(row.converted, expectedConverted, rate, "converted");
    }
    ExpectSameAmounts(table.total, {invoice.GetNetTotal(), invoice.GetVatTotal(), invoice.GetGrossTotal()}, 0,
                      "document total");
}

} // namespace GxdataspaceTest
