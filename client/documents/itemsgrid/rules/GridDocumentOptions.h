#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <cstdint>
#include <optional>

// What the items grid decides when a document-wide option changes, without widgets: which price
// list choices the price-list dialog offers, which price list prices the rows, what a new recipient
// does to the rows, and how one row takes the document's VAT context. Price-list relations: 0 the
// product dictionary's prices, 1 a chosen price list, 2 the recipient's own price list. No Qt; any
// thread.
namespace Clientdocuments {

inline constexpr std::uint8_t PriceListAllowsChosen = 2;
inline constexpr std::uint8_t PriceListAllowsRecipients = 4;

// A chosen price list always; the recipient's one except on a daily report (10), a fiscal receipt
// (22) and the template of a cyclic invoice.
std::uint8_t PriceListFlagsOfKind(std::uint32_t kind, bool cyclicTemplate);

// The id of the price list that prices the rows; 0 for none. recipientPriceList: none without a
// recipient.
std::uint32_t EffectivePriceListId(std::uint32_t relation, std::uint32_t documentPriceList,
                                   std::optional<std::uint32_t> recipientPriceList);

enum class TRecipientChangeAction { Nothing, UpdatePrices, ReshowRows };

struct TRecipientChange
{
    std::uint32_t relation = 0;
    std::optional<std::uint32_t> recipientPriceList;
    // The rows hold more than the new document's untouched row.
    bool hasRealRows = false;
    unsigned discountType = 0;
    bool discountColumnShown = false;
};

// The recipient's price list prices the rows again (after the prompt), or the rows show the new
// recipient's discount.
TRecipientChangeAction RecipientChangeActionOf(const TRecipientChange& change);

enum class TRowTaxAction { Nothing, RefreshFromDictionary, TakeDocumentRate };

struct TRowTaxContext
{
    // The row's product may be sold on fiscal receipts.
    bool productFiscal = false;
    bool reverseCharge = false;
    bool exempted = false;
    std::uint32_t territoriality = 0;
    // The document imposes one VAT rate on every item.
    bool documentRate = false;
};

// A fiscal product of a domestic document without reverse charge or exemption takes the
// dictionary's rate again; otherwise the document's own rate, when it has one.
TRowTaxAction RowTaxActionOf(const TRowTaxContext& context);
// Receipts and margin invoices keep their rates.
bool ModeTakesDocumentTaxRate(TProductsGridMode mode);

// The name cell's button opens the item options window: in a correction, and for the kinds whose
// items carry product groups.
bool NameOpensItemOptions(TProductsGridMode mode, std::uint32_t kind);
// Which texts the item options translate: the item's name, description and unit for the kinds that
// print their own item texts (sale, internal and dispatch documents), a correction row's name,
// reason and units in a correction, none elsewhere.
enum class TItemTranslations
{
    None,
    ItemTexts,
    ReceiptTexts,
    CorrectionRow
};
TItemTranslations ItemOptionsTranslations(TProductsGridMode mode, std::uint32_t kind);
// Which translations the name cell opens by itself, where it opens no item options: a receipt
// item's name and unit in a receipt, the item texts of other kinds that print their own; none
// elsewhere.
TItemTranslations NameCellTranslations(TProductsGridMode mode, std::uint32_t kind);
// The name cell's button, F2 and Ctrl+Enter fill its row from the products dictionary: every mode
// but a correction, whose rows are before/after pairs of one corrected item.
bool NameCellPicksProduct(TProductsGridMode mode);

} // namespace Clientdocuments
