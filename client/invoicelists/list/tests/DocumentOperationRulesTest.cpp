// The document commands of the invoices list by table: which are available for a selection, what a
// delete sends per document, which filters the result's columns leave working, and the pick window's
// query.
#include "client/invoicelists/list/DocumentDeleteRequests.h"
#include "client/invoicelists/list/InvoiceListActions.h"
#include "client/invoicelists/list/InvoiceListFilterStates.h"
#include "client/invoicelists/list/InvoicePickQuery.h"

#include "client/invoicelists/display/tests/InvoiceRows.h"

#include "testsupport/client/LoggedInKvServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace Clientinvoicelists;
using ClientTest::TLoggedInKvServer;
using InvoiceListsTest::FillRows;
using InvoiceListsTest::Records;

// Covers the first seven commands. The inventory right and the order data keep their defaults
// here, and the commands that depend on them have their own tests below.
TEST(InvoiceListActionStates, FollowTheCountAndTheSelectionsKind)
{
    struct TCase
    {
        const char* name;
        TInvoiceListSelection selection;
        TInvoiceListActionStates expected;
    };
    // Selections are written as count, view kind, first row's kind; expected flags follow the
    // field order of the states, and those left out are false. Kind 4 appears both ways: as the
    // view {1, 4, 0} it cannot be marked fully paid, but as the first row of the all-kinds view
    // {1, 0, 4} it can, because there the view kind 0 alone decides. Both forms refuse correction
    // and cloning with slips.
    const TCase cases[] = {
        {"nothing selected", {0, 1, 0}, {}},
        {"one VAT invoice", {1, 1, 0}, {true, true, true, true, true, true, true}},
        {"two rows: only the many-row commands", {2, 1, 0}, {false, false, false, false, false, true, true}},
        {"correcting note view", {1, 4, 0}, {true, true, false, true, false, true, false}},
        {"daily report view", {1, 10, 0}, {true, true, false, true, false, true, false}},
        {"receipt: no correction", {1, 7, 0}, {true, true, true, true, false, true, true}},
        {"all view follows the first row", {1, 0, 4}, {true, true, false, true, false, true, true}},
        {"all view with a margin invoice", {1, 0, 9}, {true, true, true, true, true, true, true}},
    };
    for (const TCase& c : cases) {
        const TInvoiceListActionStates s = InvoiceListActionStates(c.selection);
        const TInvoiceListActionStates& e = c.expected;
        // The flags are compared as one vector, so a failure prints the whole row of states, and
        // the case name tells which selection it was.
        EXPECT_EQ((std::vector<bool>{s.open, s.clone, s.cloneWithSlips, s.duplicate, s.correct, s.deleteWithSlips,
                                     s.makeFullyPaid}),
                  (std::vector<bool>{e.open, e.clone, e.cloneWithSlips, e.duplicate, e.correct, e.deleteWithSlips,
                                     e.makeFullyPaid}))
            << c.name;
    }
}

// The fourth value of each selection is the inventory right. Kinds 1 and 7 pass as the view's kind
// and 9 as the first row's kind. The refusals each break one condition: no right, two rows, or a
// kind that is not among the sale documents.
TEST(InvoiceListActionStates, AGoodsDispatchedNoteIsDrawnFromOneSaleWithTheInventoryRight)
{
    const struct
    {
        TInvoiceListSelection selection;
        bool drawn;
    } cases[] = {
        {{1, 1, 0, true}, true},   {{1, 7, 0, true}, true},  {{1, 0, 9, true}, true},
        {{1, 1, 0, false}, false}, {{2, 1, 0, true}, false}, {{1, 3, 0, true}, false},
        {{1, 4, 0, true}, false},  {{1, 10, 0, true}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InvoiceListActionStates(c.selection).drawGdn, c.drawn)
            << c.selection.count << " " << c.selection.viewKind << " " << c.selection.firstRowKind;
}

// Starts from a case where all four commands are on and changes one input at a time, to show which
// commands each input controls. Header filters affect filtering alone and the right to read orders
// affects showing the order alone; the row count and the order's own data switch off the whole
// set.
TEST(InvoiceListActionStates, TheOrderCommandsNeedOneRowOfAStandingOrder)
{
    const struct
    {
        const char* name;
        int count;
        bool headerFilters;
        bool ordersRead;
        // An absent id and an id of 0 are separate cases that must end the same, since the rule
        // reads a missing id as 0.
        std::optional<std::uint32_t> orderId;
        // An empty number with a non-zero id stands for a deleted order, so the id by itself must
        // not enable anything.
        std::string orderNumber;
        std::vector<bool> states; // filter, open, new in group, show order
    } cases[] = {
        {"one row of an order, advanced view", 1, true, true, 7, "ZAM/7", {true, true, true, true}},
        {"the simple view does not filter", 1, false, true, 7, "ZAM/7", {false, true, true, true}},
        {"no right to read orders", 1, true, false, 7, "ZAM/7", {true, true, true, false}},
        {"two rows", 2, true, true, 7, "ZAM/7", {false, false, false, false}},
        {"no order id column", 1, true, true, std::nullopt, "ZAM/7", {false, false, false, false}},
        {"no order", 1, true, true, 0, "", {false, false, false, false}},
        {"the order deleted", 1, true, true, 7, "", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        // View kind 1 and the inventory right are fixed; the order commands depend on neither.
        TInvoiceListSelection selection{c.count, 1, 0, true};
        selection.headerFilters = c.headerFilters;
        selection.ordersRead = c.ordersRead;
        selection.orderId = c.orderId;
        selection.orderNumber = c.orderNumber;
        const TInvoiceListActionStates s = InvoiceListActionStates(selection);
        EXPECT_EQ((std::vector<bool>{s.filterGroup, s.openGroup, s.newInGroup, s.showOrder}), c.states)
            << c.name;
    }
}

// Each case clears one more fact than the case before, so the next check in the chain becomes the
// reported reason. This pins the order of the checks, not just their results.
TEST(DrawGdnRefusal, TheOrdersDocumentFirstThenAttachedUpdatedAndNoStockRows)
{
    const struct
    {
        TDrawGdnFacts facts;
        std::string key;
    } cases[] = {
        {{true, true, true, 0}, "ErrorStocksToOrderRelated"},
        {{false, true, true, 0}, "ErrorInvoiceAlreadyAttachedToInventory"},
        {{false, false, true, 0}, "ErrorInvoiceWithAcceptedDispatch"},
        {{false, false, false, 0}, "ErrorNoStockManagedProducts"},
        {{false, false, false, 2}, ""},
    };
    for (const auto& c : cases) {
        // No refusal is compared as an empty key, which the last case expects with two stock
        // records. The section is not checked.
        const std::optional<TDrawGdnRefusal> refusal = DrawGdnRefusalOf(c.facts);
        EXPECT_EQ(refusal.has_value() ? std::string(refusal->key) : std::string(), c.key);
    }
}

TEST(DocumentDeleteRequests, EachDocumentOfTheSelectionWithItsType)
{
    Datacore::TSelectResult all;
    // Column 2701 holds the id and column 12 the object type, while the expected pairs are written
    // type first: the row {"12", "32"} becomes {32, 12}.
    FillRows(all, {2701, 12}, {{"12", "32"}, {"5", "28"}, {"", "28"}, {"9", ""}});
    // With type 0 each row must supply its own, so the row without a type drops out along with the
    // row without an id.
    EXPECT_EQ(ListedDocuments(Records(all), 0), (std::vector<TListedDocument>{{32, 12}, {28, 5}}));
    // A given type replaces the rows' own, so id 9 is now listed although its type is empty. The
    // row without an id is still left out.
    EXPECT_EQ(ListedDocuments(Records(all), 45), (std::vector<TListedDocument>{{45, 12}, {45, 5}, {45, 9}}));
}

// The second argument says whether the payment documents are deleted too. False must give the
// extended action and true the plain one, with the same id and object type in both.
TEST(DocumentDeleteRequests, KeepingThePaymentDocumentsIsOneServerActionElseAPlainDelete)
{
    const TListedDocument document{28, 17};
    const Datacore::TRequest keeping = DeleteDocumentRequest(document, false);
    // Literal numbers are used instead of the protocol constants, so a changed constant fails here
    // instead of silently changing what is sent.
    EXPECT_EQ(TLoggedInKvServer::Field(keeping, "action"), "51");
    EXPECT_EQ(TLoggedInKvServer::Field(keeping, "exaction"), "69");
    EXPECT_EQ(TLoggedInKvServer::Field(keeping, "id"), "17");
    EXPECT_EQ(TLoggedInKvServer::Field(keeping, "objecttype"), "28");
    const Datacore::TRequest with = DeleteDocumentRequest(document, true);
    EXPECT_EQ(TLoggedInKvServer::Field(with, "action"), "8");
    EXPECT_EQ(TLoggedInKvServer::Field(with, "id"), "17");
    EXPECT_EQ(TLoggedInKvServer::Field(with, "objecttype"), "28");
}

TEST(InvoiceListFilterStates, FollowTheResultsColumns)
{
    // Builds a predicate over a fixed column set, so each case below reads as "a result with these
    // columns".
    const auto of = [](std::set<std::uint32_t> columns) {
        return InvoiceListFilterStates([columns](std::uint32_t column) { return columns.contains(column); });
    };
    const TFilterState on{true, true};
    const TFilterState off{true, false};
    const TFilterState hidden{false, false};
    // The empty braces make a null function, which is different from a predicate that finds no
    // column, as in the last case.
    EXPECT_EQ(InvoiceListFilterStates({}), (TInvoiceListFilterStates{on, on, on, on, on})) << "before a result";
    EXPECT_EQ(of({1795, 422, 2550, 432, 2707}), (TInvoiceListFilterStates{on, on, on, on, on}));
    // Leaving out 432 hides the PESEL filter, while leaving out 2707 only disables the products
    // filter. Expected states run period, customer, VAT number, PESEL, products.
    EXPECT_EQ(of({1795, 422, 2550}), (TInvoiceListFilterStates{on, on, on, hidden, off}));
    // PESEL is present without the VAT number, so the VAT number filter gives up its place and is
    // hidden.
    EXPECT_EQ(of({422, 432}), (TInvoiceListFilterStates{off, on, hidden, on, off}));
    EXPECT_EQ(of({}), (TInvoiceListFilterStates{off, off, off, hidden, off})) << "the VAT ID filter keeps its place";
}

} // namespace

namespace {

// The period values are plain text to the query plan: "a" and "b" must come through unchanged,
// just as day numbers do.
TEST(InvoicePickView, KindsInAscendingOrderWithinTheRangeAndNoPayments)
{
    using Clientinvoicelists::InvoicePickView;
    EXPECT_EQ(InvoicePickView({}, "45000", "45030").parameters, (std::vector<std::string>{"", "45000", "45030", "0"}));
    EXPECT_EQ(InvoicePickView({6, 1, 2}, "a", "b").parameters, (std::vector<std::string>{"1;2;6", "a", "b", "0"}));
    // Checks both sides of the range: 0 and 26 are dropped, while 25, the last kind, is kept.
    EXPECT_EQ(InvoicePickView({0, 5, 25, 26}, "", "").parameters, (std::vector<std::string>{"5;25", "", "", "0"}));
}

// The chosen kinds only change the parameters, so one kind is enough to check the query, the
// hidden columns and the shown columns.
TEST(InvoicePickView, TheAllKindsQueryWithoutPaymentOrHistoryColumns)
{
    const Clientinvoicelists::TInvoiceListViewPlan plan = Clientinvoicelists::InvoicePickView({1}, "", "");
    EXPECT_EQ(plan.queryId, 35);
    // Holds because a column and its width are added together; a mismatch would give widths to the
    // wrong columns.
    EXPECT_EQ(plan.widths.size(), plan.shownColumns.size());
    for (const std::uint32_t column : {2701u, 12u, 1792u, 2707u, 1799u, 1868u, 1867u}) {
        EXPECT_TRUE(plan.hiddenColumns.contains(column)) << column;
    }
    // These columns must be absent from the shown list because the pick window plans with every
    // switch off.
    for (const std::uint32_t column : {2709u, 2794u, 27u, 28u, 30u}) {
        EXPECT_EQ(std::ranges::count(plan.shownColumns, column), 0) << column;
    }
    // What is left to pay is a default column now, not one of the payments view.
    EXPECT_EQ(std::ranges::count(plan.shownColumns, 2710u), 1);
}

} // namespace
