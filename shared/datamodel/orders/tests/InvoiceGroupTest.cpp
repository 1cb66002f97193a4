// The invoices of an order: what was invoiced, what remains, and which next invoice is allowed.

#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// An invoice with the totals its rows would give.
class TGroupTestInvoice : public TBasicInvoice
{
public:
    // The due date plays no part in these tests; 0 only satisfies the interface.
    Velmocommons::TDateTime GetPaymentDueDate() const override { return 0; }
    Currency GetNetTotal() const override { return net; }
    Currency GetGrossTotal() const override { return gross; }

    // Set directly by AddInvoice in scaled units, 10000 to one currency unit, so no invoice rows
    // are needed.
    Currency net;
    Currency gross;
};

// Gives each test an order worth 123.00 gross and an empty invoice group on it; the tests add
// invoices and ask the group what it makes of them.
class InvoiceGroupTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, since the order's rows are created through the
    // registered data model.
    static void SetUpTestSuite() { RegisterDataModel(); }

    InvoiceGroupTest()
    {
        order.SetId(70);
        // AddInvoice gives its invoices the same currency 1, so they agree with the order until a
        // test changes one.
        order.Header<"base_currency">().SetValue(1);
        // 10 x 10.00 net at 23 %: 100.00 net, 123.00 gross.
        TOrderItem& item = *order.GetItems()->GetOrderItem(order.GetItems()->IndexOfItem(order.GetItems()->AddNew()));
        TProduct& product = *item.GetProduct();
        product.Prop<"net_price">().SetValue(Currency::FromScaled(100000));
        product.Prop<"gross_price">().SetValue(Currency::FromScaled(123000));
        product.Prop<"tax_rate">().SetValue(23);
        product.Prop<"calc_by">().SetValue(1);
        // This is the ordered quantity, from which the order's total is taken; SetQuantity below
        // sets the separate operation quantity.
        item.GetQuantityObject()->Prop<"value">().SetValue(10);
        // Dispatching moves a part, which must not change the order's worth.
        item.SetQuantity(3);
    }

    TGroupTestInvoice& AddInvoice(std::uint32_t kind, std::uint32_t scope, std::int64_t net, std::int64_t gross)
    {
        auto* invoice = new TGroupTestInvoice();
        invoice->Header<"document_type">().SetValue(kind);
        invoice->InvoiceData<"scope">().SetValue(scope);
        invoice->Header<"base_currency">().SetValue(1);
        // Copied at the time of the call: a later change of the order's mode leaves the invoice
        // with the old one, which TotalsFollowTheOrderCalculationMode relies on.
        invoice->GetCalculationModeProperty()->SetValue(order.GetCalculationModeProperty()->GetValue());
        invoice->net = Currency::FromScaled(net);
        invoice->gross = Currency::FromScaled(gross);
        // The invoice is already in the group when it is returned, so what a test sets on it
        // afterwards is seen by the group's next answer.
        EXPECT_TRUE(group.AddItem(invoice));
        return *invoice;
    }

    // Must stay declared before the group, which takes a reference to it when constructed and is
    // destroyed first.
    TOrder order;
    TInvoiceGroup group{order};
};

// With no invoices the whole order remains to be invoiced, and a final invoice is refused because
// no downpayment precedes it.
TEST_F(InvoiceGroupTest, OrderWithoutInvoices)
{
    EXPECT_FALSE(group.HasDownpaymentInvoice());
    EXPECT_FALSE(group.HasFinalInvoice());
    EXPECT_FALSE(group.HasWholeInvoice());
    EXPECT_FALSE(group.HasMarginInvoice());
    EXPECT_FALSE(group.HasNonMarginInvoice());
    EXPECT_TRUE(group.CanAddWholeInvoice());
    EXPECT_TRUE(group.CanAddDownpaymentInvoice());
    EXPECT_FALSE(group.CanAddFinalInvoice());
    // Ten pieces at 123000 scaled each give 1230000, or 123.00 gross; the operation quantity of 3
    // would have given 369000.
    EXPECT_EQ(group.GetOrderTotal().Scaled(), 1230000);
    EXPECT_EQ(group.GetRemainingTotal(), group.GetOrderTotal());
    EXPECT_TRUE(group.AllInOrderCurrency());
    EXPECT_TRUE(group.AllInOrderCalculationMode());
}

TEST_F(InvoiceGroupTest, DownpaymentThenFinal)
{
    // A downpayment of 24.60 gross rules out a whole invoice but leaves room for more downpayments
    // and a final one; 98.40 remains.
    AddInvoice(1, TInvoiceGroup::ScopeDownpayment, 200000, 246000);
    EXPECT_TRUE(group.HasDownpaymentInvoice());
    EXPECT_FALSE(group.CanAddWholeInvoice());
    EXPECT_TRUE(group.CanAddDownpaymentInvoice());
    EXPECT_TRUE(group.CanAddFinalInvoice());
    EXPECT_EQ(group.GetInvoicedTotal().Scaled(), 246000);
    EXPECT_EQ(group.GetRemainingTotal().Scaled(), 1230000 - 246000);
    // 246000 and 984000 add up to the order's 1230000, so nothing remains.
    AddInvoice(1, TInvoiceGroup::ScopeFinal, 800000, 984000);
    EXPECT_FALSE(group.CanAddDownpaymentInvoice());
    EXPECT_FALSE(group.CanAddWholeInvoice());
    // Only a whole-amount invoice closes the way to a final one.
    EXPECT_TRUE(group.CanAddFinalInvoice());
    EXPECT_EQ(group.GetRemainingTotal().Scaled(), 0);
}

// A correcting invoice lowers the invoiced sum by its negative total, but its scope is ignored:
// neither the whole nor the downpayment scope counts as such an invoice.
TEST_F(InvoiceGroupTest, CorrectingInvoiceCountsInSumsOnly)
{
    AddInvoice(5, TInvoiceGroup::ScopeWhole, -100000, -123000);
    EXPECT_EQ(group.GetInvoicedTotal().Scaled(), -123000);
    EXPECT_FALSE(group.HasWholeInvoice());
    EXPECT_TRUE(group.CanAddWholeInvoice());
    AddInvoice(5, TInvoiceGroup::ScopeDownpayment, 0, 0);
    EXPECT_FALSE(group.HasDownpaymentInvoice());
}

// None of the four invoices enters the sums or the answers by scope, although their scopes cover
// whole, downpayment and final.
TEST_F(InvoiceGroupTest, ProFormaAndDuplicatesChangeOnlyTheMarginAnswers)
{
    AddInvoice(6, TInvoiceGroup::ScopeWhole, 100000, 123000).Header<"base_currency">().SetValue(2);
    AddInvoice(9, TInvoiceGroup::ScopeDownpayment, 100000, 123000).Header<"duplicate">().SetValue(true);
    AddInvoice(4, TInvoiceGroup::ScopeFinal, 100000, 123000);
    AddInvoice(22, TInvoiceGroup::ScopeWhole, 100000, 123000);
    EXPECT_EQ(group.GetInvoicedTotal().Scaled(), 0);
    EXPECT_FALSE(group.HasWholeInvoice());
    EXPECT_FALSE(group.HasDownpaymentInvoice());
    EXPECT_FALSE(group.HasFinalInvoice());
    // Still true although the first invoice has currency 2, so invoices left out of the sums are
    // left out of this check too.
    EXPECT_TRUE(group.AllInOrderCurrency());
    // The margin questions, in contrast, do look at these invoices, and both kinds are found among
    // them.
    EXPECT_TRUE(group.HasMarginInvoice());
    EXPECT_TRUE(group.HasNonMarginInvoice());
}

// One whole-amount invoice is enough to refuse downpayments and a final invoice, even though its
// 12.30 is far below the order's 123.00.
TEST_F(InvoiceGroupTest, WholeInvoiceClosesTheGroup)
{
    AddInvoice(2, TInvoiceGroup::ScopeWhole, 100000, 123000).Header<"base_currency">().SetValue(3);
    EXPECT_TRUE(group.HasWholeInvoice());
    EXPECT_FALSE(group.CanAddWholeInvoice() && group.CanAddDownpaymentInvoice());
    EXPECT_FALSE(group.CanAddDownpaymentInvoice());
    EXPECT_FALSE(group.CanAddFinalInvoice());
    // This invoice does count, so its currency 3 against the order's 1 is noticed.
    EXPECT_FALSE(group.AllInOrderCurrency());
    EXPECT_FALSE(group.HasMarginInvoice());
}

TEST_F(InvoiceGroupTest, TotalsFollowTheOrderCalculationMode)
{
    AddInvoice(1, TInvoiceGroup::ScopeDownpayment, 200000, 246000);
    // Mode 1 makes both totals net: 100.00 for the order and 20.00 invoiced. The mode is read at
    // each call, so no invoice has to be added again.
    order.GetCalculationModeProperty()->SetValue(1);
    EXPECT_EQ(group.GetOrderTotal().Scaled(), 1000000);
    EXPECT_EQ(group.GetInvoicedTotal().Scaled(), 200000);
    // The invoice still has the mode it copied in AddInvoice.
    EXPECT_FALSE(group.AllInOrderCalculationMode());
    order.GetCalculationModeProperty()->SetValue(2);
    EXPECT_EQ(group.GetOrderTotal().Scaled(), 1230000);
    EXPECT_EQ(group.GetInvoicedTotal().Scaled(), 246000);
    // For a mode outside the known ones both totals are 0; the currency does not depend on the
    // mode.
    order.GetCalculationModeProperty()->SetValue(7);
    EXPECT_EQ(group.GetOrderTotal().Scaled(), 0);
    EXPECT_EQ(group.GetInvoicedTotal().Scaled(), 0);
    EXPECT_EQ(group.GetOrderCurrency(), 1u);
}

TEST_F(InvoiceGroupTest, LoadingStopsAtATypeWithoutClass)
{
    DatacoreTest::TRecordingConnection connection;
    // The prepared reply holds two rows of id and type: 5 with type 96, which has a class, and 6
    // with type 9999, which has none.
    connection.client.AddReply({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<select>", "<columns>",
                                "<column symbol=\"1\" alias=\"id\" type=\"3\" />",
                                "<column symbol=\"2\" alias=\"type\" type=\"3\" />", "</columns>", "<record>",
                                "<fld value=\"5\" />", "<fld value=\"96\" />", "</record>", "<record>",
                                "<fld value=\"6\" />", "<fld value=\"9999\" />", "</record>", "</select>"});
    connection.Select(*group.ItemsQuery());
    // The exception comes from the second row; the first has been taken by then and stays in the
    // group, as the checks below show.
    EXPECT_THROW(group.TakeItemsQueryRows(), Velmocommons::Exception);
    const auto& query = connection.client.LastRequest().Fields();
    EXPECT_NE(std::find(query.begin(), query.end(), Datacore::TRequest::TField{"query", "100"}), query.end());
    ASSERT_EQ(group.GetItemCount(), 1);
    EXPECT_EQ(group.GetItem(0)->GetId(), 5u);
    EXPECT_EQ(group.GetItem(0)->GetTypeId(), 96);
    // The item is in the group, but it is not an invoice, so the typed access gives null.
    EXPECT_EQ(group.GetInvoice(0), nullptr);
}

} // namespace
