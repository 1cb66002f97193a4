#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Gxdataspace {
class TProduct;
class TStockManagingDocument;
} // namespace Gxdataspace

// The first values of an item the grid adds, by grid mode, through the client commons' item
// initialisers: a copy of the picked product (none for an empty row), quantity 1, the rate the
// document's VAT regime imposes. The item is already in its document's list. GUI thread.
namespace Clientdocuments {

void InitGridItem(TProductsGridMode mode, Datacore::TBasicDataObject& item, const Gxdataspace::TProduct* product,
                  const Gxdataspace::TStockManagingDocument& document, Companysettings::TMySettings& settings);

} // namespace Clientdocuments
