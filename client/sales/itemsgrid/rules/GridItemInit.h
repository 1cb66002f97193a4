#pragma once

#include "client/sales/itemsgrid/rules/ItemsGridTypes.h"

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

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
namespace Clientsales {

void InitGridItem(TProductsGridMode mode, Datacore::TBasicDataObject& item, const Gxdataspace::TProduct* product,
                  const Gxdataspace::TStockManagingDocument& document, Clientsettings::TMySettings& settings);

} // namespace Clientsales
