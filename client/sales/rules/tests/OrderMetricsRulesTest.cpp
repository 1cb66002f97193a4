// The order data of down-payment and final invoices as tables: stored modes and what they open
// as, the grids and print boxes by mode, OK's refusals in order; the chain grid's buttons by the
// selected row and the chain pick's query parameters.

#include "client/sales/rules/InvoiceChainRules.h"
#include "client/sales/rules/OrderMetricsRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

TEST(OrderMetricsRules, StoredModesOpenAndSave)
{
    const struct
    {
        std::uint32_t stored;
        TListMode opens;
        std::uint32_t saved;
        bool grid;
        bool printed;
    } cases[] = {
        {1, TListMode::Automatic, 1, false, true},
        {2, TListMode::Manual, 2, true, true},
        {3, TListMode::Off, 3, false, false},
        // Outside 1-3: off, saved as 3.
        {4, TListMode::Off, 3, false, false},
        {0, TListMode::Off, 3, false, false},
    };
    for (const auto& c : cases) {
        const TListMode mode = ListModeOfStored(c.stored);
        EXPECT_EQ(mode, c.opens) << c.stored;
        EXPECT_EQ(StoredListMode(mode), c.saved) << c.stored;
        EXPECT_EQ(ListGridEnabled(mode), c.grid) << c.stored;
        EXPECT_EQ(ListPrintedFor(mode), c.printed) << c.stored;
    }
}

TEST(OrderMetricsRules, RefusalsInTheOrderAsked)
{
    using enum TListMode;
    const struct
    {
        TListMode specification;
        bool blankProduct;
        TListMode chain;
        bool incomplete;
        TOrderMetricsRefusal refusal;
    } cases[] = {
        {Manual, true, Manual, true, TOrderMetricsRefusal::BlankProduct},
        {Manual, false, Manual, true, TOrderMetricsRefusal::BlankSeqNo},
        {Automatic, true, Manual, true, TOrderMetricsRefusal::BlankSeqNo},
        // Automatic lists accept blank rows.
        {Automatic, true, Automatic, true, TOrderMetricsRefusal::None},
        {Off, true, Off, true, TOrderMetricsRefusal::None},
        {Manual, false, Manual, false, TOrderMetricsRefusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckOrderMetrics(c.specification, c.blankProduct, c.chain, c.incomplete), c.refusal);
}

TEST(InvoiceChainRules, ButtonsFollowTheSelectedRow)
{
    const struct
    {
        int selected;
        int count;
        bool enabled;
        TChainButtons buttons;
    } cases[] = {
        {-1, 3, true, {false, false, false}}, // no selection
        {0, 3, true, {false, true, true}},    // first row
        {1, 3, true, {true, true, true}},
        {2, 3, true, {true, false, true}}, // last row
        {0, 1, true, {false, false, true}},
        {1, 3, false, {false, false, false}}, // the grid disabled
        {3, 3, true, {false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChainButtons(c.selected, c.count, c.enabled), c.buttons) << c.selected << "/" << c.count;
}

TEST(InvoiceChainRules, PickParametersListThreeKindsThePeriodAndTheScope)
{
    EXPECT_EQ(ChainPickParameters("2025-03-01", "2025-03-31", ChainPickScope),
              (std::vector<std::string>{"1;2;9", "2025-03-01", "2025-03-31", "0", "0", "0", "0", "2"}));
    EXPECT_EQ(ChainPickParameters("", "", 0).back(), "0");
}

TEST(InvoiceChainRules, TypedVatNumbersKeepLettersAndDigits)
{
    EXPECT_EQ(VatNumberFilterText("PL 777-123.45 67"), "PL7771234567");
    EXPECT_EQ(VatNumberFilterText("ÖU-12"), "ÖU12");
    EXPECT_EQ(VatNumberFilterText("--"), "");
}

} // namespace
