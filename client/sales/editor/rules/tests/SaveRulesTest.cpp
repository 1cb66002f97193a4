// The save's and the pick's rules over real invoices, as tables: a number repeated by an attached
// cash voucher (a blank number repeats nothing), and the GTU groups a picked product adds to an
// invoice that keeps them the legacy way.
#include "client/sales/editor/rules/PaymentReceiptNumbers.h"
#include "client/sales/editor/rules/PickedProductGroups.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Clientsales;
using Gxdataspace::TRegularInvoice;

class SaveRulesTest : public testing::Test
{
protected:
    // Runs once before the suite's first test, so the document classes are registered before an
    // invoice is made.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_F(SaveRulesTest, ANumberRepeatedByAnAttachedCashVoucherIsFound)
{
    // The numbers are compared exactly: in the fourth row a trailing blank makes the voucher's
    // number a different one.
    struct TCase
    {
        const char* invoiceNumber;
        std::vector<const char*> receiptNumbers;
        bool repeats;
    } const cases[] = {
        {"FV/1/2024", {}, false},
        {"FV/1/2024", {"KP/1/2024", "KW/3/2024"}, false},
        {"FV/1/2024", {"KP/1/2024", "FV/1/2024"}, true},
        {"FV/1/2024", {"FV/1/2024 "}, false},
        {"", {""}, false},
    };
    for (const TCase& c : cases) {
        TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue(c.invoiceNumber);
        // Vouchers alternate between KP and KW, starting with KP. In the third row the repeated
        // number therefore sits on the KW, after a KP that does not match, so a search that
        // stopped at the first voucher would fail.
        bool kp = true;
        for (const char* number : c.receiptNumbers) {
            auto* receipt =
                dynamic_cast<Gxdataspace::TPaymentReceipt*>(kp ? invoice.AddKp() : invoice.AddKw());
            // Stops the test before a failed cast is dereferenced.
            ASSERT_NE(receipt, nullptr);
            receipt->Header<"serial_no">().SetValue(number);
            kp = !kp;
        }
        EXPECT_EQ(RepeatsPaymentReceiptNumber(invoice), c.repeats)
            << c.invoiceNumber << " " << c.receiptNumbers.size();
    }
}

TEST_F(SaveRulesTest, APickedProductAddsItsGroupsOnlyToLegacyGroupsOfKindsThatHaveThem)
{
    // The groups are bit masks joined by OR: 0b0001 with 0b0110 gives 0b0111. In the second row
    // both masks are 0b0100 and stay 0b0100, where a sum would give 0b1000. The third row is not
    // legacy and keeps 0b0001, whatever the product carries.
    struct TCase
    {
        std::uint32_t kind;
        bool legacy;
        std::uint32_t groups;
        std::uint32_t productGroups;
        std::uint32_t after;
    } const cases[] = {
        {1, true, 0b0001, 0b0110, 0b0111},
        {8, true, 0b0100, 0b0100, 0b0100},
        {1, false, 0b0001, 0b0110, 0b0001},
        {6, true, 0b0001, 0b0110, 0b0111},
    };
    for (const TCase& c : cases) {
        TRegularInvoice invoice;
        invoice.Header<"document_type">().SetValue(c.kind);
        invoice.InvoiceData<"legacy_product_groups">().SetValue(c.legacy);
        invoice.InvoiceData<"product_groups">().SetValue(c.groups);
        EXPECT_EQ(ProductGroupsAfterPick(invoice, c.productGroups), c.after) << c.kind << " " << c.legacy;
    }
}

} // namespace
