#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <cstdint>
#include <optional>

namespace Datacore {
class TBasicDataObject;
class TBasicObjectList;
} // namespace Datacore

namespace Gxdataspace {
class TStockManagingDocument;
} // namespace Gxdataspace

// Which grid mode an item list takes, which document owns it, and what the grid reads of that
// document (kind, calculation method, discount type, stock and tax flags). Reads the data model
// only; GUI thread like the data objects.
namespace Clientdocuments {

// None for an item type the grid does not show.
std::optional<TProductsGridMode> ModeOfItemType(std::uint32_t itemTypeId);
// The first stock-managing document among the list's owners; null when there is none.
Gxdataspace::TStockManagingDocument* DocumentOfList(const Datacore::TBasicObjectList& list);
// All false and 0 for no document.
TDocumentFacts FactsOfDocument(const Gxdataspace::TStockManagingDocument* document, TProductsGridMode mode);

} // namespace Clientdocuments
