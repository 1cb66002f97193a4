// The sales windows' warehouse commands as tables: which command goes on, does nothing or is
// refused with which key, in the order they are asked (order-tied first, then a linked document or
// updated stocks, the numbering, an undefined recipient); the goods: none from the stock, a quantity
// of 0, 5 for 3 available lowered to 3, 2 + 2 of 3 lowered to 2 and 1, a VAT RR receipt unchecked.
#include "client/sales/rules/InvoiceStockRules.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Clientsales;
using TStockCmd = TInvoiceStockCommand;
using TStockOutcome = TStockCommandStart::TOutcome;

// Checks the three stages a warehouse command passes: whether it may start, whether it may go on
// after validation, and whether the goods allow it. The first two look at plain facts about the
// document, which the two builders here prepare as a sale or a VAT RR invoice that a row then
// changes. The goods stage works on a real list of records and may lower quantities in place, so
// its fixture reads the list back after the call. Each refusal is compared by its message key, and
// an empty key means there is nothing to tell the user.
TInvoiceStockFacts Sale()
{
    TInvoiceStockFacts facts;
    facts.saleDocument = true;
    facts.autoNumbering = true;
    return facts;
}

// Starts from a sale, so automatic numbering is on here too. With printedBy 0 the drawing of a GRN
// goes on; with 1 both the GRN and the accepting of stocks do nothing.
TInvoiceStockFacts Rr(std::uint32_t printedBy)
{
    TInvoiceStockFacts facts = Sale();
    facts.vatRr = true;
    facts.printedBy = printedBy;
    return facts;
}

TEST(InvoiceStockRulesTest, WhatStartsEachCommandInTheirOrder)
{
    // Takes the facts by value and returns the changed copy, so a row states just its difference
    // from the base document.
    const auto with = [](TInvoiceStockFacts facts, auto change) {
        change(facts);
        return facts;
    };
    // Rows with several obstacles pin the order of the questions. Tied to an order, linked and
    // without numbering gives the order refusal; linked and without numbering gives Nothing, so
    // the link is asked before the numbering. Checking availability goes on for a linked document,
    // but not for an order-tied one.
    const struct
    {
        const char* name;
        TStockCmd command;
        TInvoiceStockFacts facts;
        TStockOutcome outcome;
        // A std::string makes the comparison one of text rather than of pointers.
        std::string key;
    } cases[] = {
        {"a sale draws its note", TStockCmd::DrawGdn, Sale(), TStockOutcome::Go, ""},
        {"order-tied before anything", TStockCmd::DrawGdn,
         with(Sale(), [](auto& f) { f.orderTied = true, f.linked = true, f.autoNumbering = false; }), TStockOutcome::Refused,
         "ErrorStocksToOrderRelated"},
        {"order-tied accept", TStockCmd::AcceptStocks, with(Sale(), [](auto& f) { f.orderTied = true; }), TStockOutcome::Refused,
         "ErrorStocksToOrderRelated"},
        {"order-tied check", TStockCmd::CheckAvailability, with(Sale(), [](auto& f) { f.orderTied = true; }), TStockOutcome::Refused,
         "ErrorStocksToOrderRelated"},
        {"an RR note is no order's", TStockCmd::DrawGrn, with(Rr(0), [](auto& f) { f.orderTied = true; }), TStockOutcome::Go, ""},
        {"already linked", TStockCmd::DrawGdn, with(Sale(), [](auto& f) { f.linked = true, f.autoNumbering = false; }),
         TStockOutcome::Nothing, ""},
        {"stocks updated", TStockCmd::AcceptStocks, with(Sale(), [](auto& f) { f.stocksUpdated = true; }), TStockOutcome::Nothing, ""},
        {"no sale document", TStockCmd::DrawGdn, with(Sale(), [](auto& f) { f.saleDocument = false; }), TStockOutcome::Nothing, ""},
        {"manual numbering", TStockCmd::DrawGdn, with(Sale(), [](auto& f) { f.autoNumbering = false; }), TStockOutcome::Refused,
         "ErrorDrawGDNNoAutoNumbering"},
        {"manual numbering through the window", TStockCmd::DrawGdn,
         with(Sale(), [](auto& f) { f.autoNumbering = false, f.throughWindow = true; }), TStockOutcome::Go, ""},
        {"RR printed by the supplier draws nothing", TStockCmd::DrawGrn, Rr(1), TStockOutcome::Nothing, ""},
        {"RR printed by the supplier accepts nothing", TStockCmd::AcceptStocks, Rr(1), TStockOutcome::Nothing, ""},
        {"an RR note needs numbering", TStockCmd::DrawGrn, with(Rr(0), [](auto& f) { f.autoNumbering = false; }),
         TStockOutcome::Refused, "ErrorDrawGRNNoAutoNumbering"},
        {"a GRN only from an RR", TStockCmd::DrawGrn, Sale(), TStockOutcome::Nothing, ""},
        {"checking a linked document", TStockCmd::CheckAvailability, with(Sale(), [](auto& f) { f.linked = true; }), TStockOutcome::Go,
         ""},
    };
    for (const auto& c : cases) {
        const TStockCommandStart start = StockCommandStart(c.command, c.facts);
        EXPECT_EQ(start.outcome, c.outcome) << c.name;
        EXPECT_EQ(start.key, c.key) << c.name;
    }
    // The missing recipient is asked about after validation, and it stops drawing the note but not
    // accepting the stocks. The last check reuses the same facts: going through the window lifts
    // the refusal, as it does for manual numbering.
    TInvoiceStockFacts undefined = Sale();
    undefined.undefinedRecipient = true;
    EXPECT_EQ(std::string(StockCommandAfterValidation(TStockCmd::DrawGdn, undefined).key), "ErrorDrawGDNNoRecipient");
    EXPECT_EQ(StockCommandAfterValidation(TStockCmd::AcceptStocks, undefined).outcome, TStockOutcome::Go);
    undefined.throughWindow = true;
    EXPECT_EQ(StockCommandAfterValidation(TStockCmd::DrawGdn, undefined).outcome, TStockOutcome::Go);
}

struct TRow
{
    double quantity;
    // 0 marks a row that takes nothing from the stock. Rows with the same number share one
    // available quantity.
    std::uint32_t stockItem;
    double available;
};

class InvoiceStockGoodsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // Returns the quantities as they stand after the check, in row order, and hands the outcome
    // back through the reference.
    std::vector<double> Check(TStockCmd command, bool vatRr, const std::vector<TRow>& rows, TGoodsOutcome& outcome)
    {
        Gxdataspace::TGoodsDispatchedNoteRecordsList list;
        for (const TRow& r : rows) {
            // The cast is unchecked: it relies on this list creating records of exactly this type.
            auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(list.AddNew());
            // The name is the same for each row, so rows can be told apart by their stock item and
            // not by the product's name.
            row->GetProduct()->Prop<"name">().SetValue("Śruba");
            row->SetQuantity(r.quantity);
            row->stockItemId = r.stockItem;
            row->availableQuantity = r.available;
        }
        outcome = CheckGoodsForStockCommand(command, vatRr, list);
        std::vector<double> quantities;
        for (int i = 0; i < list.GetItemCount(); ++i)
            quantities.push_back(list.GetRecordAt(i)->GetQuantity());
        return quantities;
    }
};

// In "2 + 2 of 3" the first row takes 2 of item 7 and leaves 1, so the second is lowered from 2 to
// 1. With a quantity of 0 in the first row, the second keeps its 5 although 1 is available: the
// refusal comes before any lowering. The RR receipt keeps 5 against 3.
TEST_F(InvoiceStockGoodsTest, TheGoodsRefuseInOrderAndTooMuchIsLoweredToWhatIsLeft)
{
    const struct
    {
        const char* name;
        TStockCmd command;
        bool vatRr;
        std::vector<TRow> rows;
        TGoodsOutcome outcome;
        std::vector<double> quantities;
        // A fit has a message just for the explicit availability check; drawing and accepting go
        // on silently.
        std::string key;
    } cases[] = {
        {"5 for 3", TStockCmd::DrawGdn, false, {{5, 7, 3}}, TGoodsOutcome::Lowered, {3}, "ErrorDrawGDNAvailabilityCheckFailed"},
        {"2 + 2 of 3", TStockCmd::AcceptStocks, false, {{2, 7, 3}, {2, 7, 3}}, TGoodsOutcome::Lowered, {2, 1},
         "OnAcceptAvailabilityCheckFailed"},
        {"checked", TStockCmd::CheckAvailability, false, {{2, 7, 3}, {2, 7, 3}}, TGoodsOutcome::Lowered, {2, 1},
         "AvailabilityCheckFailed"},
        {"enough", TStockCmd::DrawGdn, false, {{3, 7, 5}, {4, 8, 4}}, TGoodsOutcome::Fit, {3, 4}, ""},
        {"all available", TStockCmd::CheckAvailability, false, {{3, 7, 5}}, TGoodsOutcome::Fit, {3}, "AvailabilityCheckOk"},
        {"quantity 0 before availability", TStockCmd::DrawGdn, false, {{0, 7, 3}, {5, 8, 1}}, TGoodsOutcome::NonPositive,
         {0, 5}, "ErrorDrawGDNNonPositiveStockQuantities"},
        {"quantity 0 accepted", TStockCmd::AcceptStocks, false, {{0, 7, 3}}, TGoodsOutcome::NonPositive, {0},
         "OnAcceptNonPositiveStockQuantities"},
        {"quantity 0 received", TStockCmd::DrawGrn, true, {{0, 7, 3}}, TGoodsOutcome::NonPositive, {0},
         "ErrorDrawGRNNonPositiveStockQuantities"},
        {"no stock rows", TStockCmd::DrawGdn, false, {{5, 0, 0}}, TGoodsOutcome::NoStockManaged, {5},
         "NoStockManagedProducts"},
        {"no stock rows checked", TStockCmd::CheckAvailability, false, {{5, 0, 0}}, TGoodsOutcome::NoStockManaged, {5},
         "NoStockManagedProducts"},
        {"an RR receipt has nothing to check", TStockCmd::AcceptStocks, true, {{5, 7, 3}}, TGoodsOutcome::Fit, {5}, ""},
    };
    for (const auto& c : cases) {
        TGoodsOutcome outcome{};
        // Has to run before the two checks below, since this call is what fills the outcome.
        EXPECT_EQ(Check(c.command, c.vatRr, c.rows, outcome), c.quantities) << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(GoodsMessageKey(c.command, outcome), c.key) << c.name;
    }
}

} // namespace
