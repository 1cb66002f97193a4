#pragma once

#include <cstdint>
#include <string>

// The words the items grid's rules share: the grid modes, the column kinds, what the grid reads of
// the edited document and what one cell shows. Plain values, no Qt; any thread.
namespace Clientdocuments {

// Chosen by the item type of the attached list.
enum class TProductsGridMode : int {
    Regular = 0,
    Receipt = 1,
    Correction = 2,
    Margin = 3,
    FiscalReceipt = 4,
    Order = 5,
    OrderSpecification = 6,
};

// Every column the grid can show; a mode shows some of them.
enum class TGridColumn : int {
    Marker,
    Name,
    CrtStage,
    Unit,
    Quantity,
    DispatchedQty,
    Discount,
    NetPrice,
    Rate,
    GrossPrice,
    NetValue,
    TaxValue,
    GrossValue,
    Status,
};
inline constexpr int GridColumnKinds = 14;

enum class TCellAlignment { Left, Centre, Right };

// The cells of a row to build: all of them, those the stock data and check change (the marker,
// unit, quantity and values), or those a new quantity alone changes (the quantity and values).
enum class TCellScope { All, Stock, Quantity };

constexpr bool InCellScope(TGridColumn column, TCellScope scope)
{
    switch (column) {
    case TGridColumn::Quantity:
    case TGridColumn::NetValue:
    case TGridColumn::TaxValue:
    case TGridColumn::GrossValue:
        return true;
    case TGridColumn::Marker:
    case TGridColumn::Unit:
        return scope != TCellScope::Quantity;
    default:
        return scope == TCellScope::All;
    }
}

// Calculation methods of a document; any other value counts as mixed.
inline constexpr unsigned CalculationNet = 1;
inline constexpr unsigned CalculationGross = 2;
inline constexpr unsigned CalculationMixed = 3;

// What the grid reads of its document (all false or 0 without one).
struct TDocumentFacts
{
    bool hasDocument = false;
    std::uint32_t kind = 0;
    unsigned calculationMode = 0;
    unsigned discountType = 0;
    bool stocksUpdated = false;
    bool exempted = false;
    bool correctsMarginInvoice = false;
    bool madeFromInventoryDocument = false;
    bool madeFromOrder = false;
    bool fiscalReceiptInvoiced = false;
    bool fiscalReceiptPrinted = false;
    bool inventoryDocument = false;
    // An invoice-like document: it has printed remarks and KSeF descriptions.
    bool basicInvoice = false;
    std::uint32_t printedBy = 0;
    std::uint32_t currencyId = 0;
    bool remarksEmpty = true;
    // A margin invoice summarises its 0 % part.
    bool flagZeroRate = false;
};

// One cell as a row shows it.
struct TGridCell
{
    std::string text;
    bool editable = false;
    // Shown while the text is empty.
    std::string placeholder;
    bool operator==(const TGridCell&) const = default;
};

// A dependent cell rewritten after an edit.
struct TCellWrite
{
    int column = -1;
    std::string text;
    bool operator==(const TCellWrite&) const = default;
};

} // namespace Clientdocuments
