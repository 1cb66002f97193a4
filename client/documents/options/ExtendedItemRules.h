#pragma once

#include <string>
#include <vector>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Gxdataspace {
class TInvoiceItemOptions;
class TProduct;
} // namespace Gxdataspace

// What the extended item options window works on and shows, without widgets. Its row is a document
// item (an invoice, receipt, order or order-specification item and the like) or one side of a
// correction item; a correction side takes the item options of its correction item and the product
// copy of that item's after side. Any thread that owns the objects.
namespace Clientdocuments {

// The item options of the row; null for other objects and items without them.
Gxdataspace::TInvoiceItemOptions* ItemOptionsOf(Datacore::TBasicDataObject* row);
// The product copy the row's codes live in; null for other objects.
Gxdataspace::TProduct* ProductCopyOf(Datacore::TBasicDataObject* row);
// The correction item's name for a correction side, the product copy's for an item, else empty.
std::string ItemNameOf(Datacore::TBasicDataObject* row);

struct TExtendedItemFacts
{
    bool hasOptions = false;
    // A side of a correction of a VAT RR invoice.
    bool rrCorrection = false;
    bool rrItem = false;
    // The document keeps its procedures, or its product groups, for the whole document.
    bool legacyProcedures = false;
    bool legacyGroups = false;
    // An item of a VAT, VAT MP, pro forma invoice or an order with the intra-Community supply flag.
    bool intraCommunity = false;
    bool orderSpecification = false;
};
TExtendedItemFacts ExtendedItemFactsOf(Datacore::TBasicDataObject* row);

// What the window shows and stores for those facts.
struct TExtendedItemView
{
    bool translatedValues = false;
    bool attachment15 = false;
    bool excise = false;
    bool nmtVisible = false;
    bool nmtEnabled = false;
    // The pages, and whether their values are read and stored.
    bool procedures = false;
    bool groups = false;

    bool operator==(const TExtendedItemView&) const = default;
};
TExtendedItemView ExtendedItemViewFor(const TExtendedItemFacts& facts, bool hasTranslatedValuesDialog);

// "For all items": every other item of the rows takes the edited row's procedure, once per item
// (the two sides of a correction item share its options). Rows without options are skipped.
void CopyProcedureToOtherItems(const std::vector<Datacore::TBasicDataObject*>& rows, Datacore::TBasicDataObject* edited);

} // namespace Clientdocuments
