#pragma once

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/products/Product.h"

// The first values of a new item row, already added to its document's rows: quantity 1 and a
// copy of the dictionary product (or, without one, the company's default VAT rate and unit), then
// the rate the document's VAT regime imposes and the price that follows the entered one. The
// products grid calls them for every row it adds. GUI thread only; no failures.
namespace Clientcommons {

// A VAT row of an invoice-like document or a goods dispatched note.
void InitInvoiceItem(Datacore::TBasicDataObject& row, const Gxdataspace::TProduct* product,
                     const Gxdataspace::TStockManagingDocument& document, Companysettings::TMySettings& settings);
// Both sides of a correction row; the correction's own terms, or the VAT RR rate when it corrects
// a VAT RR invoice.
void InitCorrectionItem(Datacore::TBasicDataObject& row, const Gxdataspace::TProduct* product,
                        const Gxdataspace::TStockManagingDocument& correction, Companysettings::TMySettings& settings);
// An order row, with the company's status of new order rows.
void InitOrderItem(Datacore::TBasicDataObject& row, const Gxdataspace::TProduct* product,
                   const Gxdataspace::TStockManagingDocument& order, Companysettings::TMySettings& settings);
void InitSupplyItem(Datacore::TBasicDataObject& row, const Gxdataspace::TProduct* product,
                    Companysettings::TMySettings& settings);
// Gross-priced rows of receipts and margin invoices.
void InitReceiptItem(Datacore::TBasicDataObject& row, const Gxdataspace::TProduct* product,
                     Companysettings::TMySettings& settings);
void InitMarginItem(Datacore::TBasicDataObject& row, const Gxdataspace::TProduct* product,
                    Companysettings::TMySettings& settings);

} // namespace Clientcommons
