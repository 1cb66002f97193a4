/*
 * Steers a stock command through its decisions: whether it may start, whether it may go on after
 * validation, how the goods stand, and which message key tells the user. StockCommandStart and
 * StockCommandAfterValidation read only the facts, while CheckGoodsForStockCommand asks the rows.
 * Its outcome is meant for GoodsMessageKey together with the same command, as the key depends on
 * both.
 */
#include "client/sales/rules/InvoiceStockRules.h"

#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"

namespace Clientsales {

namespace {

using TStockCmd = TInvoiceStockCommand;

constexpr TStockCommandStart Refusal(const char* section, const char* key)
{
    return {TStockCommandStart::Refused, section, key};
}

constexpr const char* CommandsSection = "INVOICEBASEWND";

} // namespace

TStockCommandStart StockCommandStart(TInvoiceStockCommand command, const TInvoiceStockFacts& facts)
{
    // Comes first, so a document tied to an order is refused even an availability check; only
    // DrawGrn gets past.
    if (facts.orderTied && command != TStockCmd::DrawGrn)
        return Refusal("ORDERS", "ErrorStocksToOrderRelated");
    // Answered before the test below, so availability can be checked on a linked document or one
    // whose stocks are updated.
    if (command == TStockCmd::CheckAvailability)
        return {};
    const bool free = !facts.linked && !facts.stocksUpdated;
    switch (command) {
    case TStockCmd::DrawGdn:
        if (!facts.saleDocument || !free)
            return {TStockCommandStart::Nothing};
        // Automatic numbering is required only when no window is used: with throughWindow set, the
        // command starts without it.
        if (!facts.autoNumbering && !facts.throughWindow)
            return Refusal(CommandsSection, "ErrorDrawGDNNoAutoNumbering");
        return {};
    case TStockCmd::DrawGrn:
        if (!facts.vatRr || facts.printedBy != 0 || !free)
            return {TStockCommandStart::Nothing};
        if (!facts.autoNumbering && !facts.throughWindow)
            return Refusal(CommandsSection, "ErrorDrawGRNNoAutoNumbering");
        return {};
    default:
        // Covers the remaining commands; a VAT RR invoice with a nonzero printedBy does nothing
        // here, just as for DrawGrn.
        if (!free || (facts.vatRr && facts.printedBy != 0))
            return {TStockCommandStart::Nothing};
        return {};
    }
}

TStockCommandStart StockCommandAfterValidation(TInvoiceStockCommand command, const TInvoiceStockFacts& facts)
{
    if (command == TStockCmd::DrawGdn && facts.undefinedRecipient && !facts.throughWindow)
        return Refusal(CommandsSection, "ErrorDrawGDNNoRecipient");
    return {};
}

TGoodsOutcome CheckGoodsForStockCommand(TInvoiceStockCommand command, bool vatRr,
                                        Gxdataspace::TStockManagingRecordsListBase& rows)
{
    // Tested first, since without a stock record the quantity tests below would have nothing to
    // judge.
    if (rows.CountStockRecords() == 0)
        return TGoodsOutcome::NoStockManaged;
    // Receiving has no availability to check; checking availability itself takes every quantity.
    const bool receiving = command == TStockCmd::DrawGrn || (command == TStockCmd::AcceptStocks && vatRr);
    // Stands before the return for receiving, so goods received need quantities as well.
    if (command != TStockCmd::CheckAvailability && rows.HasStockRecordWithoutQuantity())
        return TGoodsOutcome::NonPositive;
    if (receiving)
        return TGoodsOutcome::Fit;
    // Reached only by commands that are not receiving; a false answer from the rows becomes
    // Lowered.
    return rows.CheckStockQuantities(true, false) ? TGoodsOutcome::Fit : TGoodsOutcome::Lowered;
}

const char* GoodsMessageKey(TInvoiceStockCommand command, TGoodsOutcome outcome)
{
    switch (outcome) {
    case TGoodsOutcome::NoStockManaged:
        return "NoStockManagedProducts";
    case TGoodsOutcome::NonPositive:
        return command == TStockCmd::DrawGdn   ? "ErrorDrawGDNNonPositiveStockQuantities"
               : command == TStockCmd::DrawGrn ? "ErrorDrawGRNNonPositiveStockQuantities"
                                       : "OnAcceptNonPositiveStockQuantities";
    // CheckGoodsForStockCommand never gives Lowered for DrawGrn, so that command has no key of its
    // own here.
    case TGoodsOutcome::Lowered:
        return command == TStockCmd::DrawGdn             ? "ErrorDrawGDNAvailabilityCheckFailed"
               : command == TStockCmd::CheckAvailability ? "AvailabilityCheckFailed"
                                                 : "OnAcceptAvailabilityCheckFailed";
    // Only an availability check reports success; the other commands get an empty key.
    case TGoodsOutcome::Fit:
        return command == TStockCmd::CheckAvailability ? "AvailabilityCheckOk" : "";
    }
    return "";
}

} // namespace Clientsales
