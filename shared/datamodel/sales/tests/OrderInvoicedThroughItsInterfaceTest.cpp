// The invoices of a real order (TOrder, its items VAT rows) made through TInvoicedOrder and its
// invoice group: in full, then as an advance of 30 % and the final invoice, with totals per rate
// worked out by hand.

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/sales/OrderInvoices.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;

// Grosze.
struct TRateTotal
{
    double rate;
    std::int64_t net, vat, gross;
};

class OrderInvoicedThroughItsInterfaceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RegisterDataModel();
        Velmocommons::InitGUITransl();
    }

    // Mode 1 (net per rate): 2 x 1000.00 at 23 % and 4 x 50.00 at 5 %, net 2200.00 in all.
    OrderInvoicedThroughItsInterfaceTest()
    {
        order.SetId(12);
        order.Header<"serial_no">().SetValue("ZAM 12/2026");
        order.GetCalculationModeProperty()->SetValue(1);
        order.GetOrderData()->Prop<"split_payment">().SetValue(true);
        order.GetOrderData()->Prop<"procedures">().SetValue(0x4);
        order.GetPaymentTerms()->Prop<"counter">().SetValue(14);
        AddItem("Stół dębowy", 100000, 23, 2);
        AddItem("Poradnik", 5000, 5, 4);
        params.group = &group;
        params.order = &order;
        params.kind = 1;
    }

    void AddItem(const char* name, std::int64_t netPrice, double rate, double quantity)
    {
        TOrderItem& item = *dynamic_cast<TOrderItem*>(order.GetItems()->AddNew());
        item.SetInserted(true);
        item.GetProduct()->Prop<"name">().SetValue(name);
        item.GetProduct()->Prop<"unit_type">().SetValue("szt.");
        item.GetProduct()->Prop<"tax_rate">().SetValue(rate);
        item.GetProduct()->Prop<"calc_by">().SetValue(CalcByNet);
        item.GetProduct()->Prop<"net_price">().SetValue(Grosze(netPrice));
        item.GetProduct()->RecalculateDependentPrice();
        // The ordered quantity; the operation quantity (nothing dispatched now) must not count.
        item.GetQuantityObject()->Prop<"value">().SetValue(quantity);
        item.SetQuantity(0);
    }

    // A new invoice of the scope, filled through the order's interface.
    std::unique_ptr<TRegularInvoice> Invoice(std::int32_t scope)
    {
        auto invoice = std::make_unique<TRegularInvoice>();
        params.scope = scope;
        EXPECT_TRUE(FillFromInvoices(*invoice, params));
        return invoice;
    }

    static void ExpectRates(const TRegularInvoice& invoice, const std::vector<TRateTotal>& rates,
                            const TRateTotal& total)
    {
        ASSERT_EQ(invoice.GetVatRateCount(), static_cast<int>(rates.size()));
        for (std::size_t i = 0; i < rates.size(); ++i) {
            const TRateTotal& expected = rates[i];
            SCOPED_TRACE(expected.rate);
            EXPECT_EQ(invoice.GetVatRate(static_cast<int>(i)), expected.rate);
            EXPECT_EQ(invoice.GetNetTotalForRate(expected.rate), Grosze(expected.net));
            EXPECT_EQ(invoice.GetVatTotalForRate(expected.rate), Grosze(expected.vat));
            EXPECT_EQ(invoice.GetGrossTotalForRate(expected.rate), Grosze(expected.gross));
        }
        EXPECT_EQ(invoice.GetNetTotal(), Grosze(total.net));
        EXPECT_EQ(invoice.GetVatTotal(), Grosze(total.vat));
        EXPECT_EQ(invoice.GetGrossTotal(), Grosze(total.gross));
    }

    TOrder order;
    TInvoiceGroup group{order};
    GroupedInvoiceParams params;
};

TEST_F(OrderInvoicedThroughItsInterfaceTest, TheOrderAnswersForItsInvoices)
{
    const TInvoicedOrder& invoiced = order;
    EXPECT_TRUE(invoiced.GetOrderTaxColumns().splitPayment);
    EXPECT_EQ(invoiced.GetOrderTaxColumns().procedures, 0x4u);
    EXPECT_EQ(invoiced.GetOrderPaymentTerms(), order.GetPaymentTerms());
    // The order's own totals count the ordered quantities: 2000.00 + 200.00 net, VAT 460.00 + 10.00.
    EXPECT_EQ(order.GetItems()->GetNetTotal(), Grosze(220000));
    EXPECT_EQ(order.GetItems()->GetVatTotal(), Grosze(47000));
    EXPECT_EQ(order.GetItems()->GetGrossTotal(), Grosze(267000));
}

// In full, one row a rate at its net total: 23 %: 2000.00 + 460.00; 5 %: 200.00 + 10.00.
TEST_F(OrderInvoicedThroughItsInterfaceTest, InFull)
{
    params.rowsMode = 1;
    const auto invoice = Invoice(1);
    EXPECT_EQ(invoice->InvoiceData<"calculation_mode">().GetValue(), 1u);
    EXPECT_EQ(invoice->InvoiceData<"order_id">().GetValue(), 12u);
    EXPECT_TRUE(invoice->InvoiceData<"split_payment">().GetValue());
    EXPECT_EQ(invoice->InvoiceData<"procedures">().GetValue(), 0x4u);
    EXPECT_EQ(invoice->GetPaymentTerms()->Prop<"counter">().GetValue(), 14);
    ExpectRates(*invoice, {{23, 200000, 46000, 246000}, {5, 20000, 1000, 21000}}, {0, 220000, 47000, 267000});
}

// In full, a copy of the order's rows: the same totals.
TEST_F(OrderInvoicedThroughItsInterfaceTest, InFullWithTheOrdersRows)
{
    params.rowsMode = 2;
    const auto invoice = Invoice(1);
    ASSERT_EQ(invoice->GetRecords()->GetItemCount(), 2);
    EXPECT_EQ(invoice->GetRecords()->GetRecord(1)->GetQuantity(), 4.0);
    ExpectRates(*invoice, {{23, 200000, 46000, 246000}, {5, 20000, 1000, 21000}}, {0, 220000, 47000, 267000});
}

// 30 % of 2200.00 is 660.00: 23 % takes 660.00 * 2000 / 2200 = 600.00, 5 % the rest, 60.00. The
// final invoice then has 2000.00 - 600.00 = 1400.00 and 200.00 - 60.00 = 140.00; advance and final
// add up to the full invoice.
TEST_F(OrderInvoicedThroughItsInterfaceTest, AnAdvanceOfThirtyPercentAndTheFinalInvoice)
{
    params.amountKind = 2;
    params.fraction = 0.3;
    std::unique_ptr<TRegularInvoice> advance = Invoice(2);
    ExpectRates(*advance, {{23, 60000, 13800, 73800}, {5, 6000, 300, 6300}}, {0, 66000, 14100, 80100});
    EXPECT_EQ(advance->InvoiceData<"scope">().GetValue(), 2u);
    ASSERT_TRUE(group.AddItem(advance.release()));

    params.finalRowsMode = 2;
    const auto finalInvoice = Invoice(3);
    ExpectRates(*finalInvoice, {{23, 140000, 32200, 172200}, {5, 14000, 700, 14700}},
                {0, 154000, 32900, 186900});
    ASSERT_EQ(finalInvoice->GetInvoiceChainItems()->GetItemCount(), 1);
}

} // namespace
