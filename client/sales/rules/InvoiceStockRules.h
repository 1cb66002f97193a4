#pragma once

#include <cstdint>

namespace Gxdataspace {
class TStockManagingRecordsListBase;
} // namespace Gxdataspace

// The warehouse commands of the sales windows, without Qt: which command goes on for a document,
// what refuses it and in which order (an order-tied document first, then a document already linked
// to its note or whose stocks were updated, the numbering a silent note needs, an undefined
// recipient, then the goods: none from the stock, a quantity not above 0, more than is available,
// which the check lowers to what is left). The messages' keys. Any thread.
namespace Clientsales {

enum class TInvoiceStockCommand { DrawGdn, DrawGrn, AcceptStocks, CheckAvailability };

struct TInvoiceStockFacts
{
    bool orderTied = false;
    bool saleDocument = false;
    bool vatRr = false;
    // 0 issued by the purchaser, 1 by the supplier (a VAT RR invoice).
    std::uint32_t printedBy = 0;
    // The document names the note drawn from it (inventory_parent_id).
    bool linked = false;
    bool stocksUpdated = false;
    bool autoNumbering = false;
    // The note is shown in its window rather than made silently.
    bool throughWindow = false;
    bool undefinedRecipient = false;
};

// Go: the command runs; Nothing: it does nothing, silently; else the error of the key.
struct TStockCommandStart
{
    enum TOutcome { Go, Nothing, Refused } outcome = Go;
    // The key of the refusal and its section.
    const char* section = "";
    const char* key = "";
};

// Before the document is validated.
TStockCommandStart StockCommandStart(TInvoiceStockCommand command, const TInvoiceStockFacts& facts);
// After the document was validated: a silent dispatched note needs a recipient.
TStockCommandStart StockCommandAfterValidation(TInvoiceStockCommand command, const TInvoiceStockFacts& facts);

enum class TGoodsOutcome { Fit, NoStockManaged, NonPositive, Lowered };

// The goods of the rows for the command, after their stock was refreshed: the rows over what is
// available are lowered to what is left, as the dispatching commands need it.
TGoodsOutcome CheckGoodsForStockCommand(TInvoiceStockCommand command, bool vatRr,
                                        Gxdataspace::TStockManagingRecordsListBase& rows);
// The key of the goods' refusal (for CheckAvailability also its notices); empty for Fit of the
// other commands.
const char* GoodsMessageKey(TInvoiceStockCommand command, TGoodsOutcome outcome);

} // namespace Clientsales
