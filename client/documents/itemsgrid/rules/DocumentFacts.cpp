/*
 * Turns data-model objects into the plain values that the grid's rules work from. A list's item
 * class id gives the mode through a fixed table, the list's chain of owners gives the document,
 * and FactsOfDocument flattens that document into a TDocumentFacts. The mode has to be known
 * first, because it affects the facts. The facts are a snapshot and do not follow later changes of
 * the document, so they must be read again after one.
 */
#include "client/documents/itemsgrid/rules/DocumentFacts.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/dailyreports/DailyRecord.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecord.h"
#include "shared/datamodel/invoices/OrderSpecificationItem.h"
#include "shared/datamodel/invoices/RegInvoiceRecord.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecord.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/receipts/ReceiptRecord.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecord.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteData.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <utility>

namespace Clientdocuments {

using namespace Gxdataspace;

namespace {

// The item classes the grid shows, with the mode each takes.
constexpr std::pair<std::uint32_t, TProductsGridMode> ItemTypeModes[] = {
    {TRegInvoiceRecord::TypeId, TProductsGridMode::Regular},
    {TDailyRecord::TypeId, TProductsGridMode::Regular},
    {TRRInvoiceRecord::TypeId, TProductsGridMode::Regular},
    {TGoodsDispatchedNoteRecord::TypeId, TProductsGridMode::Regular},
    {TReceiptRecord::TypeId, TProductsGridMode::Receipt},
    {TCrtInvoiceRecord::TypeId, TProductsGridMode::Correction},
    {TMarginInvoiceRecord::TypeId, TProductsGridMode::Margin},
    {TFiscalReceiptRecord::TypeId, TProductsGridMode::FiscalReceipt},
    {TOrderItem::TypeId, TProductsGridMode::Order},
    {TOrderSpecificationItem::TypeId, TProductsGridMode::OrderSpecification},
};

} // namespace

std::optional<TProductsGridMode> ModeOfItemType(std::uint32_t itemTypeId)
{
    // The first match wins, so a type id entered twice would take the mode of its earlier entry.
    for (const auto& [typeId, mode] : ItemTypeModes)
        if (typeId == itemTypeId)
            return mode;
    return std::nullopt;
}

TStockManagingDocument* DocumentOfList(const Datacore::TBasicObjectList& list)
{
    // The walk goes outwards from the list's direct owner and passes over owners of other classes,
    // so a list nested inside another data object still finds its document. The nearest match is
    // taken, and the walk ends at an object that has no owner.
    for (Datacore::TBasicDataObject* owner = list.GetOwner(); owner != nullptr; owner = owner->GetOwner())
        if (auto* document = dynamic_cast<TStockManagingDocument*>(owner))
            return document;
    return nullptr;
}

namespace {

// Fills the facts that come from the invoice family. The three casts are separate tests on the
// same object, made after the common fields; for a plain invoice all of them fail and the facts
// they guard keep their defaults.
void ReadInvoice(const TBasicInvoice& invoice, TDocumentFacts& facts)
{
    facts.basicInvoice = true;
    facts.calculationMode = invoice.InvoiceData<"calculation_mode">().GetValue();
    facts.discountType = invoice.InvoiceData<"discount_type">().GetValue();
    facts.stocksUpdated = invoice.InvoiceData<"stocks_updated">().GetValue();
    facts.exempted = invoice.InvoiceData<"exempted">().GetValue();
    // An id of 0 means no link, so inventory_parent_id 0 gives false and 57 gives true.
    facts.madeFromInventoryDocument = invoice.InvoiceData<"inventory_parent_id">().GetValue() != 0;
    facts.madeFromOrder = invoice.InvoiceData<"order_id">().GetValue() != 0;
    // Looks at the kind of the invoice being corrected, not at the correction's own kind. The
    // column rules use the result to show a single price and amount.
    if (const auto* correction = dynamic_cast<const TCrtInvoice*>(&invoice))
        facts.correctsMarginInvoice = correction->Corrected<"ci_type">().GetValue() == Protocol::Code(Protocol::TDocumentKind::Margin);
    if (const auto* margin = dynamic_cast<const TMarginInvoice*>(&invoice))
        facts.flagZeroRate = margin->GetMarginInvoiceData()->Prop<"flag_zero_rate">().GetValue();
    // The two receipt facts lock different things: an invoiced receipt blocks the stock commands,
    // a printed one blocks adding and deleting items and the prices menu.
    if (const auto* receipt = dynamic_cast<const TFiscalReceipt*>(&invoice)) {
        facts.fiscalReceiptInvoiced = receipt->GetFiscalReceiptData()->Prop<"invoice_id">().GetValue() != 0;
        facts.fiscalReceiptPrinted = receipt->GetFiscalReceiptData()->Prop<"printed">().GetValue();
    }
}

} // namespace

TDocumentFacts FactsOfDocument(const TStockManagingDocument* document, TProductsGridMode mode)
{
    TDocumentFacts facts;
    // Returns before any cast or read, with hasDocument still false, which the command rules test
    // before they offer stock and row commands.
    if (document == nullptr)
        return facts;
    facts.hasDocument = true;
    facts.kind = document->Header<"document_type">().GetValue();
    facts.printedBy = document->Header<"printed_by">().GetValue();
    facts.currencyId = document->Header<"base_currency">().GetValue();
    facts.remarksEmpty = document->Header<"remarks">().GetValue().empty();
    // At most one branch of this chain runs. A document that is no invoice, order or inventory
    // document keeps only the header facts read above.
    if (const auto* invoice = dynamic_cast<const TBasicInvoice*>(document)) {
        ReadInvoice(*invoice, facts);
    } else if (const auto* order = dynamic_cast<const TOrder*>(document)) {
        // An order sets no stock flag, so stocksUpdated stays false and the rules that lock rows
        // by that flag leave its rows open.
        facts.calculationMode = order->GetOrderData()->Prop<"calculation_mode">().GetValue();
        facts.discountType = order->GetOrderData()->Prop<"discount_type">().GetValue();
        facts.exempted = order->GetOrderData()->Prop<"exempted">().GetValue();
    } else if (const auto* inventory = dynamic_cast<const TInventoryDocument*>(document)) {
        facts.inventoryDocument = true;
        // The accepted flag of a warehouse document feeds the same fact as an invoice's
        // stocks_updated, so one locking rule serves both.
        facts.stocksUpdated = inventory->GetInventoryDocumentData()->Prop<"accepted">().GetValue();
        // Tested inside the inventory branch, so a dispatched note first gets the inventory facts
        // and then its method and discount type. Other inventory documents keep the defaults for
        // these two.
        if (const auto* note = dynamic_cast<const TGoodsDispatchedNote*>(document)) {
            facts.calculationMode = note->GetNoteData()->Prop<"calculation_mode">().GetValue();
            facts.discountType = note->GetNoteData()->Prop<"discount_type">().GetValue();
        }
    }
    // Must come after the branches above, which may have filled in the document's own discount
    // type: an order with type 3 shown in this mode ends with 0.
    if (mode == TProductsGridMode::OrderSpecification)
        facts.discountType = 0;
    return facts;
}

} // namespace Clientdocuments
