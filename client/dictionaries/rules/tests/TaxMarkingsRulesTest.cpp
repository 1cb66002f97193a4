// The sets the "GTU and procedures" window writes back: an invoice keeps a set it takes from its
// items and always takes the print flags; an order takes everything shown.
#include "client/dictionaries/rules/TaxMarkingsRules.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Stored and Shown differ in every field, so a result tells for each field which of the two it
// came from.
const TTaxMarkings Stored{.productGroups = 0x1, .renderProductGroups = false, .procedures = 0x2000, .renderProcedures = false};
const TTaxMarkings Shown{.productGroups = 0x2201, .renderProductGroups = true, .procedures = 0x4005, .renderProcedures = true};

// Brings a new document to the Stored state with the given own-set flags. The data object comes as
// a separate argument because invoices and orders reach theirs through different getters.
template <typename TDocument> void Prepare(TDocument& document, TOwnTaxSets own, auto data)
{
    data->template Prop<"product_groups">().SetValue(Stored.productGroups);
    data->template Prop<"procedures">().SetValue(Stored.procedures);
    data->template Prop<"legacy_product_groups">().SetValue(own.productGroups);
    data->template Prop<"legacy_procedures">().SetValue(own.procedures);
    // Checks the starting point before the test proper. The print flags are not set above, so this
    // also relies on a new document having both switched off.
    EXPECT_EQ(OwnTaxSetsOf(document), own);
    EXPECT_EQ(MarkingsOf(document), Stored);
}

TEST(TaxMarkingsRules, AnInvoiceTakesOnlyTheSetsItKeepsAsItsOwn)
{
    struct TCase
    {
        TOwnTaxSets own;
        TTaxMarkings expected;
    };
    // Each set follows its own flag: with {true, false} the groups become 0x2201 while the
    // procedures stay 0x2000. Both print flags turn true in every row, even where neither set is
    // taken.
    const TCase cases[] = {
        {{false, false}, {0x1, true, 0x2000, true}},
        {{true, false}, {0x2201, true, 0x2000, true}},
        {{false, true}, {0x1, true, 0x4005, true}},
        {{true, true}, Shown},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own.productGroups << c.own.procedures);
        Gxdataspace::TRegularInvoice invoice;
        Prepare(invoice, c.own, invoice.GetBasicInvoiceData());
        StoreMarkings(invoice, Shown);
        EXPECT_EQ(MarkingsOf(invoice), c.expected);
    }
}

// The two extremes of the flags must give the same result, which separates an order from an
// invoice, where {false, false} would keep both stored sets.
TEST(TaxMarkingsRules, AnOrderTakesEverythingShownWhateverItsFlags)
{
    for (const TOwnTaxSets own : {TOwnTaxSets{false, false}, TOwnTaxSets{true, true}}) {
        Gxdataspace::TOrder order;
        Prepare(order, own, order.GetOrderData());
        StoreMarkings(order, Shown);
        EXPECT_EQ(MarkingsOf(order), Shown);
    }
}

// Empty sets shown for an invoice that owns both must replace 0x1 and 0x2000. Treating an empty
// set as "nothing to write" would leave the old markings in place.
TEST(TaxMarkingsRules, AnEmptiedOwnSetIsStoredAsZero)
{
    Gxdataspace::TRegularInvoice invoice;
    Prepare(invoice, {true, true}, invoice.GetBasicInvoiceData());
    StoreMarkings(invoice, TTaxMarkings{});
    EXPECT_EQ(MarkingsOf(invoice), TTaxMarkings{});
}

} // namespace
