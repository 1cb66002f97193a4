// Which rows of reminders and interest notes were left empty, as a table: only a row of no invoice,
// no number and no amount is.
#include "client/accountingdocs/rules/VindicationRecordCells.h"

#include <gtest/gtest.h>

namespace {

using Velmocommons::Currency;

struct TEmptyRowCase
{
    const char* name;
    bool refersToDocument;
    const char* number;
    Currency total;
    Currency paid;
    bool empty;
};

TEST(VindicationRecordCellsTest, OnlyARowOfNoInvoiceNumberOrAmountIsLeftEmpty)
{
    const TEmptyRowCase cases[] = {
        {"nothing typed", false, "", Currency(), Currency(), true},
        {"blanks for a number", false, "  ", Currency(), Currency(), true},
        {"a number typed", false, "FV/7/2026", Currency(), Currency(), false},
        {"an amount typed", false, "", Currency::FromDouble(12.5), Currency(), false},
        {"a paid amount typed", false, "", Currency(), Currency::FromDouble(1), false},
        {"an invoice picked", true, "", Currency(), Currency(), false},
    };
    for (const TEmptyRowCase& c : cases)
        EXPECT_EQ(Clientaccountingdocs::RowLeftEmpty(c.refersToDocument, c.number, {c.total, c.paid}), c.empty)
            << c.name;
}

} // namespace
