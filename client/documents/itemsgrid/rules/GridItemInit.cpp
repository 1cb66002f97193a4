/*
 * Sends a newly added item to the initialiser that fits the grid's mode. The mode must match the
 * item's class, as ModeOfItemType pairs them, because the item arrives only as a base-class
 * reference. The switch has no default, so a new mode needs a case here or its items keep the
 * values they came with.
 */
#include "client/documents/itemsgrid/rules/GridItemInit.h"

#include "client/commons/factories/ItemInitialisers.h"

namespace Clientdocuments {

using M = TProductsGridMode;

void InitGridItem(TProductsGridMode mode, Datacore::TBasicDataObject& item, const Gxdataspace::TProduct* product,
                  const Gxdataspace::TStockManagingDocument& document, Companysettings::TMySettings& settings)
{
    switch (mode) {
    case M::Receipt:
        Clientcommons::InitReceiptItem(item, product, settings);
        break;
    case M::Margin:
        Clientcommons::InitMarginItem(item, product, settings);
        break;
    case M::Correction:
        Clientcommons::InitCorrectionItem(item, product, document, settings);
        break;
    case M::Order:
        Clientcommons::InitOrderItem(item, product, document, settings);
        break;
    // These three modes share the invoice initialiser although their item classes differ.
    case M::Regular:
    case M::FiscalReceipt:
    case M::OrderSpecification:
        Clientcommons::InitInvoiceItem(item, product, document, settings);
        break;
    }
}

} // namespace Clientdocuments
