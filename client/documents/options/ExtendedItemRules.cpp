/*
 * Finds what the extended item window edits behind a row, and derives which of its parts apply. A
 * row is tried as a correction side first, which leads through its owner to the correction item,
 * and otherwise as a stock-managing item. ExtendedItemFactsOf collects flags from the row and its
 * document, and ExtendedItemViewFor turns them into the view without touching the objects again.
 * The pointers returned belong to the data model, so changes made through them reach the document
 * directly.
 */
#include "client/documents/options/ExtendedItemRules.h"

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoices/OrderSpecificationItem.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientdocuments {

namespace {

using Gxdataspace::TCrtSubrecord;
using Gxdataspace::TStockManagingRecordBase;

const Gxdataspace::TCrtRecordBase* CorrectionItemOf(const TCrtSubrecord& side)
{
    // Null when the side has no owner or its owner is not a correction item; callers must check
    // before using it.
    return dynamic_cast<const Gxdataspace::TCrtRecordBase*>(side.GetOwner());
}

std::uint32_t DocumentKindOf(const Datacore::TBasicDataObject* document)
{
    const auto* basic = dynamic_cast<const Gxdataspace::TBasicDocument*>(document);
    // A null document, another type of object or a document without data gives kind 0. The data is
    // checked before the header is read.
    return basic != nullptr && basic->GetBasicDocumentData() != nullptr ? basic->Header<"document_type">().GetValue() : 0;
}

// The whole-document switches and the supply flag of an invoice's or an order's data.
struct TDocumentSwitches
{
    // SwitchesOf fills these by position, so the member order has to match its initialisers;
    // swapping two of the bools would still compile.
    bool legacyProcedures = false;
    bool legacyGroups = false;
    bool isg = false;
};

TDocumentSwitches SwitchesOf(const Datacore::TBasicDataObject* document)
{
    // A null document fails both casts and ends with every switch off, so callers can pass one
    // without a check.
    if (const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(document)) {
        if (const Gxdataspace::TBasicInvoiceData* data = invoice->GetBasicInvoiceData())
            return {data->Prop<"legacy_procedures">().GetValue(), data->Prop<"legacy_product_groups">().GetValue(),
                    data->Prop<"isg">().GetValue()};
    }
    if (const auto* order = dynamic_cast<const Gxdataspace::TOrder*>(document)) {
        if (const Gxdataspace::TOrderData* data = order->GetOrderData())
            return {data->Prop<"legacy_procedures">().GetValue(), data->Prop<"legacy_product_groups">().GetValue(),
                    data->Prop<"isg">().GetValue()};
    }
    return {};
}

} // namespace

Gxdataspace::TInvoiceItemOptions* ItemOptionsOf(Datacore::TBasicDataObject* row)
{
    if (auto* side = dynamic_cast<TCrtSubrecord*>(row)) {
        // The options hang on the correction item, not on the side, so the before and after sides
        // of one item yield the same pointer.
        const Gxdataspace::TCrtRecordBase* item = CorrectionItemOf(*side);
        return item != nullptr ? item->GetItemOptions() : nullptr;
    }
    auto* item = dynamic_cast<TStockManagingRecordBase*>(row);
    return item != nullptr ? item->GetItemOptions() : nullptr;
}

Gxdataspace::TProduct* ProductCopyOf(Datacore::TBasicDataObject* row)
{
    if (auto* side = dynamic_cast<TCrtSubrecord*>(row)) {
        const Gxdataspace::TCrtRecordBase* item = CorrectionItemOf(*side);
        // The before side also leads to the after side's product, so both sides show and edit one
        // copy. A correction item without an after side gives null.
        return item != nullptr && item->GetAfter() != nullptr ? item->GetAfter()->GetProduct() : nullptr;
    }
    auto* item = dynamic_cast<TStockManagingRecordBase*>(row);
    return item != nullptr ? item->GetProduct() : nullptr;
}

std::string ItemNameOf(Datacore::TBasicDataObject* row)
{
    if (auto* side = dynamic_cast<TCrtSubrecord*>(row)) {
        // The name property is read from TCrtInvoiceRecord, so a correction item of another type
        // gives an empty name. The cast also carries a null item through.
        const auto* item = dynamic_cast<const Gxdataspace::TCrtInvoiceRecord*>(CorrectionItemOf(*side));
        return item != nullptr ? item->Prop<"name">().GetValue() : std::string();
    }
    const Gxdataspace::TProduct* product = ProductCopyOf(row);
    return product != nullptr ? product->Prop<"name">().GetValue() : std::string();
}

TExtendedItemFacts ExtendedItemFactsOf(Datacore::TBasicDataObject* row)
{
    TExtendedItemFacts facts;
    // Set ahead of the branch, as it holds for correction sides and plain items alike.
    facts.hasOptions = ItemOptionsOf(row) != nullptr;
    if (auto* side = dynamic_cast<TCrtSubrecord*>(row)) {
        const Gxdataspace::TCrtRecordBase* item = CorrectionItemOf(*side);
        const Gxdataspace::TCrtDocument* correction = item != nullptr ? item->GetCrtDocument() : nullptr;
        if (correction != nullptr && correction->GetCrtDocumentData() != nullptr)
            facts.rrCorrection = correction->GetCrtDocumentData()->Prop<"ci_type">().GetValue() == 3;
        // A null correction is accepted here and leaves both legacy flags off.
        const TDocumentSwitches switches = SwitchesOf(correction);
        facts.legacyProcedures = switches.legacyProcedures;
        facts.legacyGroups = switches.legacyGroups;
        // A correction side stops here with rrItem, intraCommunity and orderSpecification still
        // false, so its NMT field can be visible but is not enabled.
        return facts;
    }
    const auto* item = dynamic_cast<const TStockManagingRecordBase*>(row);
    if (item == nullptr)
        return facts;
    const Datacore::TBasicDataObject* document = item->GetDocument();
    const std::uint32_t kind = DocumentKindOf(document);
    const TDocumentSwitches switches = SwitchesOf(document);
    using enum Protocol::TDocumentKind;
    const auto documentKind = static_cast<Protocol::TDocumentKind>(kind);
    facts.rrItem = documentKind == VatRr;
    facts.legacyProcedures = switches.legacyProcedures;
    facts.legacyGroups = switches.legacyGroups;
    // The supply flag alone is not enough: it is ignored when the document is of a kind outside
    // these four.
    facts.intraCommunity =
        (documentKind == Vat || documentKind == VatMp || documentKind == ProForma || documentKind == Order) &&
        switches.isg;
    facts.orderSpecification = dynamic_cast<const Gxdataspace::TOrderSpecificationItem*>(row) != nullptr;
    return facts;
}

TExtendedItemView ExtendedItemViewFor(const TExtendedItemFacts& facts, bool hasTranslatedValuesDialog)
{
    // From here on a VAT RR item and a correction of a VAT RR invoice are treated alike.
    const bool rr = facts.rrCorrection || facts.rrItem;
    TExtendedItemView view;
    view.translatedValues = hasTranslatedValuesDialog && !rr;
    view.attachment15 = !rr;
    view.excise = facts.hasOptions;
    view.nmtVisible = facts.hasOptions;
    // Visible and enabled differ on purpose of the facts: an order-specification item with options
    // on a flagged document shows the field but cannot edit it.
    view.nmtEnabled = facts.hasOptions && facts.intraCommunity && !facts.orderSpecification;
    // Procedures are stored in the item options and so need them; the product groups on the next
    // line do not depend on hasOptions. A VAT RR item with options thus gets excise and the
    // visible NMT field, but neither page.
    view.procedures = facts.hasOptions && !rr && !facts.legacyProcedures;
    view.groups = !rr && !facts.legacyGroups;
    return view;
}

void CopyProcedureToOtherItems(const std::vector<Datacore::TBasicDataObject*>& rows, Datacore::TBasicDataObject* edited)
{
    const Gxdataspace::TInvoiceItemOptions* source = ItemOptionsOf(edited);
    if (source == nullptr)
        return;
    const std::uint32_t procedure = source->Prop<"procedure">().GetValue();
    for (Datacore::TBasicDataObject* row : rows) {
        Gxdataspace::TInvoiceItemOptions* options = ItemOptionsOf(row);
        // Comparing the options instead of the rows skips the edited row and also the other side
        // of the same correction item, which shares them.
        if (options != nullptr && options != source)
            options->Prop<"procedure">().SetValue(procedure);
    }
}

} // namespace Clientdocuments
