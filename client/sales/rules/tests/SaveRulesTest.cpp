// The save's and the pick's rules over real invoices, as tables: a number repeated by an attached
// cash voucher (a blank number repeats nothing), refused only for sale documents; what the editor
// base reads of a sale document, a correction and a daily report; and the GTU groups a picked
// product adds to an invoice that keeps them the legacy way.
#include "client/sales/rules/EditedInvoice.h"
#include "client/sales/rules/PaymentReceiptNumbers.h"
#include "client/sales/rules/PickedProductGroups.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Clientsales;
using Gxdataspace::TRegularInvoice;

class SaveRulesTest : public testing::Test
{
protected:
    // Runs once, before the first test of the suite, so the data model is registered by the time a
    // test builds an invoice.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

// Numbers are compared exactly: "FV/1/2024 " with a trailing space is a different number. Two
// blank numbers are equal as texts, yet they do not count as a repeat.
TEST_F(SaveRulesTest, ANumberRepeatedByAnAttachedCashVoucherIsFound)
{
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
        // number therefore sits on the second voucher, a KW, so looking at the first voucher or at
        // KP alone would miss it.
        bool kp = true;
        for (const char* number : c.receiptNumbers) {
            auto* receipt =
                dynamic_cast<Gxdataspace::TPaymentReceipt*>(kp ? invoice.AddKp() : invoice.AddKw());
            // Stops the test when the cast fails, before the pointer is used on the next line.
            ASSERT_NE(receipt, nullptr);
            receipt->Header<"serial_no">().SetValue(number);
            kp = !kp;
        }
        EXPECT_EQ(RepeatsPaymentReceiptNumber(invoice), c.repeats)
            << c.invoiceNumber << " " << c.receiptNumbers.size();
    }
}

TEST_F(SaveRulesTest, TheEditorBaseRefusesARepeatedReceiptNumberOnlyForSaleDocuments)
{
    struct TCase
    {
        const char* kind;
        // A factory rather than a ready invoice: each document is built inside the loop, and one
        // table can hold three different classes behind their common base.
        std::function<std::unique_ptr<Gxdataspace::TBasicInvoice>()> make;
        bool sale;
        std::uint32_t correctedKind;
    } const cases[] = {
        {"regular invoice", [] { return std::make_unique<TRegularInvoice>(); }, true, 0},
        {"correction",
         [] {
             auto correction = std::make_unique<Gxdataspace::TCrtInvoice>();
             // Set while the pointer still has the correction's own type, as the loop sees only
             // the base class. This kind must come back as correctedKind; the other two documents
             // report 0.
             correction->Corrected<"ci_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::VatMp));
             return correction;
         },
         false, Protocol::Code(Protocol::TDocumentKind::VatMp)},
        {"daily report", [] { return std::make_unique<Gxdataspace::TDailyReport>(); }, false, 0},
    };
    for (const TCase& c : cases) {
        const std::unique_ptr<Gxdataspace::TBasicInvoice> invoice = c.make();
        invoice->Header<"serial_no">().SetValue("DOK/4/2024");
        auto* receipt = dynamic_cast<Gxdataspace::TPaymentReceipt*>(invoice->AddKp());
        ASSERT_NE(receipt, nullptr) << c.kind;
        receipt->Header<"serial_no">().SetValue("DOK/4/2024");
        // The plain rule finds the repeat in all three documents. A false from the edited invoice
        // below therefore comes from the kind of document, not from a voucher that was not
        // attached.
        ASSERT_TRUE(RepeatsPaymentReceiptNumber(*invoice)) << c.kind;

        // Built on a reference and declared after the invoice, so it is destroyed first.
        const TEditedInvoice edited(*invoice);
        EXPECT_EQ(edited.IsSaleDocument(), c.sale) << c.kind;
        EXPECT_EQ(edited.RepeatsPaymentReceiptNumber(), c.sale) << c.kind;
        const TInvoiceCaptionFacts facts = edited.CaptionFacts();
        EXPECT_EQ(facts.correctedKind, c.correctedKind) << c.kind;
        EXPECT_EQ(facts.serialNo, "DOK/4/2024") << c.kind;
        EXPECT_FALSE(facts.stored) << c.kind;
        // The id is set after the edited invoice was built, and the next caption facts already say
        // stored. They have to be read from the invoice at each call, not kept from construction.
        invoice->SetId(17);
        EXPECT_TRUE(edited.CaptionFacts().stored) << c.kind;
        // A match at position 0 means the name starts with the number, its slashes turned into
        // underscores. What follows the number is left open.
        EXPECT_EQ(edited.PdfFileName().rfind("DOK_4_2024", 0), 0u) << c.kind << " " << edited.PdfFileName();
    }
}

// The groups are bits, and a pick joins the two sets: 0001 with 0110 gives 0111. A group present
// on both sides stays set once, as 0100 with 0100 shows. Without the legacy flag the invoice's
// 0001 comes back unchanged, whatever the product brings.
TEST_F(SaveRulesTest, APickedProductAddsItsGroupsOnlyToLegacyGroupsOfKindsThatHaveThem)
{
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
