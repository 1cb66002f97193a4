// Dispatching goods of an order item to the customer, taking them back, and undoing either.

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/OrderData.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;

namespace {

// Works on order data that stands alone, without a TOrder around it: the operations on quantities
// need only the item, and the discount and mode only the order data.
class OrderItemOperationsTest : public ::testing::Test
{
protected:
    // Needed before AddItem, whose AddNew creates the row by its type id.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Writes dispatched_qty and status straight into the row, so a test can start from any state,
    // even one with more dispatched than ordered.
    TOrderItem& AddItem(double ordered, double dispatched, unsigned status = OrderItemAwaiting)
    {
        TOrderItem& item = *static_cast<TOrderItem*>(data.GetItems()->AddNew());
        item.GetQuantityObject()->Prop<"value">().SetValue(ordered);
        item.Prop<"dispatched_qty">().SetValue(dispatched);
        item.Prop<"status">().SetValue(status);
        return item;
    }

    TOrderData data;
};

// One dispatch: the item's state before, the operation quantity and target status asked for, and
// the state expected after.
struct TDispatchCase
{
    const char* name;
    // The ordered quantity and what was dispatched before the operation.
    double ordered, dispatched;
    unsigned status;
    // As asked for, before clamping; expectedOperation is what it becomes.
    double operation;
    unsigned target;
    double expectedOperation, expectedDispatched;
    unsigned expectedStatus;
};

// In PartOfSentItemStaysSent, 3 join the 2 already dispatched and 5 remain, so the target 32 is
// not taken; status 16 is past "in dispatch" (8) and is kept. In EarlierTargetKeepsStatus nothing
// remains, but target 16 is below status 32.
const TDispatchCase DispatchCases[] = {
    {"ClampedToRemaining", 10, 4, 1, 9, 16, 6, 10, 16},
    {"WholeRemainingReachesTarget", 10, 0, 1, 10, 16, 10, 10, 16},
    {"PartGoesInDispatch", 10, 0, 1, 3, 16, 3, 3, 8},
    {"PartOfSentItemStaysSent", 10, 2, 16, 3, 32, 3, 5, 16},
    {"EarlierTargetKeepsStatus", 10, 5, 32, 5, 16, 5, 10, 32},
    {"NegativeMovesNothing", 10, 4, 1, -2, 16, 0, 4, 1},
    {"NothingRemaining", 5, 7, 16, 1, 32, 0, 7, 16},
};

class DispatchTest : public OrderItemOperationsTest, public ::testing::WithParamInterface<TDispatchCase>
{
};

TEST_P(DispatchTest, MovesClampedQuantityAndUndoRestores)
{
    const TDispatchCase& c = GetParam();
    TOrderItem& item = AddItem(c.ordered, c.dispatched, c.status);
    item.SetQuantity(c.operation);
    // Setting the operation quantity must leave the ordered one alone.
    EXPECT_DOUBLE_EQ(item.GetQuantityObject()->Prop<"value">().GetValue(), c.ordered);
    item.DispatchOperationQuantity(c.target);
    EXPECT_DOUBLE_EQ(item.GetQuantity(), c.expectedOperation);
    EXPECT_DOUBLE_EQ(item.Prop<"dispatched_qty">().GetValue(), c.expectedDispatched);
    EXPECT_EQ(item.Prop<"status">().GetValue(), c.expectedStatus);
    // A dispatch that moves nothing returns before saving the status, so the initial 0 is still
    // there.
    EXPECT_EQ(item.GetSavedStatus(), c.expectedOperation == 0 ? 0u : c.status);
    // Relies on the operation quantity left by the dispatch: in ClampedToRemaining 6 is taken off
    // 10, giving the 4 of the start, where the 9 asked for would give 1.
    item.UndoDispatchOperationQuantity();
    EXPECT_DOUBLE_EQ(item.Prop<"dispatched_qty">().GetValue(), c.dispatched);
    EXPECT_EQ(item.Prop<"status">().GetValue(), c.expectedOperation == 0 ? c.expectedStatus : c.status);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DispatchTest, ::testing::ValuesIn(DispatchCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(OrderItemOperationsTest, ReturnClampsToDispatchedAndUndoRestores)
{
    TOrderItem& item = AddItem(10, 4, OrderItemSent);
    EXPECT_DOUBLE_EQ(item.GetRemainingQuantity(), 6);
    EXPECT_DOUBLE_EQ(item.GetDispatchedQuantity(), 4);
    // More than the 4 the customer has, so the return is cut to 4 and dispatched_qty ends at 0,
    // not -5.
    item.SetQuantity(9);
    item.ReturnOperationQuantity(OrderItemReturned);
    EXPECT_DOUBLE_EQ(item.GetQuantity(), 4);
    EXPECT_DOUBLE_EQ(item.Prop<"dispatched_qty">().GetValue(), 0);
    EXPECT_EQ(item.Prop<"status">().GetValue(), unsigned{OrderItemReturned});
    item.UndoReturnOperationQuantity();
    EXPECT_DOUBLE_EQ(item.Prop<"dispatched_qty">().GetValue(), 4);
    EXPECT_EQ(item.Prop<"status">().GetValue(), unsigned{OrderItemSent});

    // With nothing to return, both the return and its undo must leave the item as it is, rather
    // than write a status saved earlier.
    item.SetQuantity(0);
    item.ReturnOperationQuantity(OrderItemReturned);
    item.UndoReturnOperationQuantity();
    EXPECT_EQ(item.Prop<"status">().GetValue(), unsigned{OrderItemSent});
    EXPECT_DOUBLE_EQ(item.Prop<"dispatched_qty">().GetValue(), 4);
}

TEST_F(OrderItemOperationsTest, ListOperationsSkipDeletedItems)
{
    TOrderItem& first = AddItem(5, 0);
    TOrderItem& deleted = AddItem(5, 0);
    // Already fully dispatched: nothing remains, so the dispatch below passes it over, while the
    // return later has 2 to take back.
    TOrderItem& third = AddItem(2, 2, OrderItemSent);
    deleted.SetDeleted(true);
    TOrderItemsList& items = *data.GetItems();
    items.SetOperationQuantitiesToRemaining(true);
    EXPECT_DOUBLE_EQ(first.GetQuantity(), 5);
    // Not touched by the list, so it keeps its initial 0.
    EXPECT_DOUBLE_EQ(deleted.GetQuantity(), 0);
    EXPECT_DOUBLE_EQ(third.GetQuantity(), 0);
    items.DispatchOperationQuantities(OrderItemSent);
    EXPECT_EQ(first.Prop<"status">().GetValue(), unsigned{OrderItemSent});
    EXPECT_DOUBLE_EQ(deleted.Prop<"dispatched_qty">().GetValue(), 0);
    items.UndoDispatchOperationQuantities();
    EXPECT_EQ(first.Prop<"status">().GetValue(), unsigned{OrderItemAwaiting});
    EXPECT_DOUBLE_EQ(first.Prop<"dispatched_qty">().GetValue(), 0);

    // The undo has brought the first item back to 0 dispatched, so now only the third has
    // something to return.
    items.SetOperationQuantitiesToDispatched(true);
    EXPECT_DOUBLE_EQ(first.GetQuantity(), 0);
    EXPECT_DOUBLE_EQ(third.GetQuantity(), 2);
    items.ReturnOperationQuantities(OrderItemReturned);
    EXPECT_DOUBLE_EQ(third.Prop<"dispatched_qty">().GetValue(), 0);
    EXPECT_EQ(third.Prop<"status">().GetValue(), unsigned{OrderItemReturned});
    // Its operation quantity is 0, so the return does not give it the new status.
    EXPECT_EQ(first.Prop<"status">().GetValue(), unsigned{OrderItemAwaiting});
    items.UndoReturnOperationQuantities();
    EXPECT_EQ(third.Prop<"status">().GetValue(), unsigned{OrderItemSent});
    // False clears the operation quantities instead of filling them.
    items.SetOperationQuantitiesToRemaining(false);
    EXPECT_DOUBLE_EQ(third.GetQuantity(), 0);
}

// The stock check of the list checks the quantity being dispatched, not the ordered one.
TEST_F(OrderItemOperationsTest, StockCheckUsesOperationQuantity)
{
    TOrderItem& item = AddItem(10, 0);
    item.stockItemId = 3;
    item.availableQuantity = 4;
    item.SetQuantity(4);
    EXPECT_TRUE(data.GetItems()->CheckStockQuantities(true, false));
    // Above the 4 available, the check fails and also lowers the operation quantity to 4; the
    // ordered 10 is not touched.
    item.SetQuantity(6);
    EXPECT_FALSE(data.GetItems()->CheckStockQuantities(true, false));
    EXPECT_DOUBLE_EQ(item.GetQuantity(), 4);
    EXPECT_DOUBLE_EQ(item.GetOrderedQuantity(), 10);
}

TEST_F(OrderItemOperationsTest, DiscountAndCalculationModeFromTheOrder)
{
    TOrderItem& item = AddItem(1, 0);
    // The product's discount differs from the order's, so each result shows which of the two was
    // used.
    item.GetProduct()->Prop<"discount">().SetValue(0.05);
    data.Prop<"discount">().SetValue(0.2);
    // Pairs of discount type and expected discount: type 3 takes the product's 0.05, types 2 and 7
    // the order's 0.2, and types 0 and 1 give none.
    const std::pair<unsigned, double> cases[] = {{0, 0}, {2, 0.2}, {3, 0.05}, {7, 0.2}, {1, 0}};
    for (const auto& [type, expected] : cases) {
        data.Prop<"discount_type">().SetValue(type);
        EXPECT_DOUBLE_EQ(item.GetEffectiveDiscount(), expected) << type;
    }
    // The test sets no mode: 3 is the default of the calculation_mode column.
    EXPECT_EQ(item.GetCalculationMode(), 3u);
    EXPECT_EQ(data.GetItems()->GetCalculationMode(), 3u);
    EXPECT_EQ(item.GetOrderData(), &data);
    // An item without an owner has no order data to ask, so both answers are 0.
    TOrderItem loose;
    EXPECT_EQ(loose.GetCalculationMode(), 0u);
    EXPECT_DOUBLE_EQ(loose.GetEffectiveDiscount(), 0);
}

TEST_F(OrderItemOperationsTest, MaterialUnprocessedQuantityIsNotClamped)
{
    TMaterial& material = *static_cast<TMaterial*>(data.GetMaterials()->AddNew());
    ASSERT_EQ(material.GetSubObjectCount(), 3);
    EXPECT_EQ(material.GetSubObject(0), material.GetProcessed());
    material.SetQuantity(2);
    material.GetProcessed()->Prop<"value">().SetValue(3);
    // 2 minus 3 processed gives -1, unlike an order item's remaining quantity, which stops at 0.
    EXPECT_DOUBLE_EQ(material.GetUnprocessedQuantity(), -1);
}

} // namespace
