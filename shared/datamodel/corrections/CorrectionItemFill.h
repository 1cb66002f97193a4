#pragma once

// Correction items made from the rows of the corrected invoice: an item's text is the row's product
// name; the before side is the row as it stood (its product with the shown prices, its quantity and
// amounts); the after side starts equal to it, or with quantity 0 and recomputed when asked to
// start empty; the item takes the row's options and its product's translated name and unit. Items
// are added to the correction's list first, so that they count under the correction's mode. Not
// thread-safe, like every data object.

#include "shared/datamodel/invoices/VatLine.h"

#include <vector>

namespace Gxdataspace {

class TCrtInvoiceRecordsList;
class TInvoiceItemOptions;
class TProduct;
class TProductQuantity;
class TRegInvoiceRecordBase;

// What a correction item takes from one row of the corrected invoice.
struct TCorrectedRow
{
    const TProduct* product = nullptr;
    const TProductQuantity* quantity = nullptr;
    // Null when the row has none.
    const TInvoiceItemOptions* options = nullptr;
    // The row's discount, a fraction; the before side shows the prices below as they are.
    double discount = 0.0;
    Velmocommons::Currency netPrice;
    Velmocommons::Currency grossPrice;
    TLineAmounts amounts;
};

// A VAT row: the prices after the discount its mode shows, its net, VAT and gross values.
TCorrectedRow CorrectedRowOf(const TRegInvoiceRecordBase& row);

// The items the list had are marked deleted (unsaved ones removed); one new item, marked inserted,
// per row in order. Rows without a product or quantity give no item.
void RefillCorrectionItems(TCrtInvoiceRecordsList& items, const std::vector<TCorrectedRow>& rows, bool zeroAfter);

} // namespace Gxdataspace
