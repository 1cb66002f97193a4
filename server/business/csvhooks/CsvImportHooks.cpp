/*
 * Applies the product and customer rules of a CSV import at four points: before the import, before
 * a cell is stored, after it, and after the row. The hooks keep no state of their own; what one
 * finds out is written to the object for the next. A price cell sets the resolution, a tax cell is
 * scaled to percent, and the row hook needs both to choose the price basis and recalculate.
 * Recipient cells take another path: they are written here and reported as handled.
 */
#include "server/business/csvhooks/CsvImportHooks.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceDerivation.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>

namespace Gxserver {

using Gxdataspace::TProductsDirItem;
using Gxdataspace::TStockItem;
using Protocol::TBusinessError;

using Datacore::TBasicDataObject;
using Gxdataspace::TProduct;

namespace {

constexpr std::uint32_t NetPrice = Gxdataspace::TProduct::ColumnId<"net_price">();
constexpr std::uint32_t GrossPrice = Gxdataspace::TProduct::ColumnId<"gross_price">();
constexpr std::uint32_t TaxRate = Gxdataspace::TProduct::ColumnId<"tax_rate">();
// These numbers are stored in calc_by and passed to DeriveDependentPrice, so they cannot be
// changed here alone.
constexpr unsigned NetBasis = 1;
constexpr unsigned GrossBasis = 2;

// Its result is false in every case, so a hook can set the code and end the import in one return
// statement.
bool NotAProduct(int& code)
{
    code = Code(TBusinessError::GXERROR_INVALID_REQUEST);
    return false;
}

// Column offset 0 name, 1 address, 2 NIP, 3 use flag.
void SetPartyValue(Gxdataspace::TCustomer& party, std::uint32_t offset, const std::string& value,
                   Gxdataspace::TActualRecipient& recipient)
{
    // The use flag belongs to the link between customer and party, so it goes to the recipient;
    // the other three go to the party.
    switch (offset) {
    case 0:
        party.Prop<"name">().SetValue(value);
        break;
    case 1:
        party.Prop<"address">().SetValue(value);
        break;
    case 2:
        party.Prop<"nip">().SetValue(value);
        break;
    default:
        recipient.Prop<"use">().SetValue(Velmocommons::TextToInt(value) != 0);
        break;
    }
}

bool HasColumn(const std::vector<std::uint32_t>& columns, std::uint32_t column)
{
    return std::ranges::find(columns, column) != columns.end();
}

// Net basis when the row gives the net price alone, or all three and the gross price is the one
// the net price gives.
unsigned PriceBasis(const TProduct& product, const std::vector<std::uint32_t>& columns)
{
    const bool net = HasColumn(columns, NetPrice);
    const bool gross = HasColumn(columns, GrossPrice);
    if (net && !gross) {
        return NetBasis;
    }
    // A row with no price, with the gross price alone, or with both but no tax rate ends here:
    // without the rate the two prices cannot be checked against each other.
    if (!net || !gross || !HasColumn(columns, TaxRate)) {
        return GrossBasis;
    }
    // Working copies, so that the row's own gross price is still there to compare with. Net 10.00
    // at 23 percent gives 12.30: a row with 12.30 is net based, one with 12.31 gross based.
    Velmocommons::Currency netPrice = product.Prop<"net_price">().GetValue();
    Velmocommons::Currency derivedGross = product.Prop<"gross_price">().GetValue();
    Gxdataspace::DeriveDependentPrice(NetBasis, product.Prop<"tax_rate">().GetValue(),
                                      product.Prop<"price_resolution">().GetValue(), netPrice, derivedGross);
    return derivedGross == product.Prop<"gross_price">().GetValue() ? NetBasis : GrossBasis;
}

} // namespace

bool CheckCsvImportAllowed(TGxRequest& request, std::uint32_t objectType, std::int32_t mode, int& code)
{
    constexpr std::int32_t AddWithoutDuplicates = 2;
    // Mode 2 only adds products, so it cannot replace one that is in stock.
    if (objectType != TProduct::TypeId || mode == AddWithoutDuplicates) {
        return true;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // A product counts when it is both in the dictionary and in stock; one of the two is not
    // enough.
    query.SetSql("SELECT COUNT(" + Column<TProduct, "id">() + ") FROM " + Table<TProduct>() + " WHERE EXISTS(SELECT * FROM " + Table<TProductsDirItem>() +
                 " WHERE " + Column<TProductsDirItem, "object">() + " = " + Column<TProduct, "id">() + ") AND EXISTS(SELECT * FROM " + Table<TStockItem>() +
                 " WHERE " + Column<TStockItem, "product_id">() + " = " + Column<TProduct, "id">() + ")");
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return false;
    }
    // COUNT yields a row even when nothing matches, so the value decides and not the number of
    // rows.
    if (query.GetRowCount() > 0 && query.GetRow(0).GetInt64(0) >= 1) {
        code = Code(TBusinessError::GXERROR_CSV_CANNOT_REPLACE_INVENTORY);
        return false;
    }
    return true;
}

bool ImportCsvCell(TBasicDataObject& object, std::uint32_t columnId, const std::string& value, char decimalSeparator,
                   bool& handled, int& code)
{
    // Reset first, so that every return below leaves it defined.
    handled = false;
    if (columnId == NetPrice || columnId == GrossPrice) {
        auto* product = dynamic_cast<TProduct*>(&object);
        if (product == nullptr) {
            return NotAProduct(code);
        }
        const std::size_t separator = value.find(decimalSeparator);
        // Counts the characters after the separator: "12,345" has 6 - 2 - 1 = 3 and gets
        // resolution 4, "12,34" has 2 and gets 2. Without a separator it is 2. The price itself is
        // left for the caller to store, as handled stays false.
        const bool fourDecimals = separator != std::string::npos && value.size() - separator - 1 >= 3;
        product->Prop<"price_resolution">().SetValue(fourDecimals ? 4 : 2);
        return true;
    }
    // The receiver's and the payer's computed fields, each a run from the name to the use.
    constexpr std::uint32_t receiverName = ComputedFieldId<"customer_receiver_name">();
    constexpr std::uint32_t payerName = ComputedFieldId<"customer_payer_name">();
    // The range test relies on the ids of a run being consecutive.
    const bool receiver = columnId >= receiverName && columnId <= ComputedFieldId<"customer_receiver_use">();
    const bool payer = columnId >= payerName && columnId <= ComputedFieldId<"customer_payer_use">();
    if (!receiver && !payer) {
        return true;
    }
    auto* customer = dynamic_cast<Gxdataspace::TCustomer*>(&object);
    if (customer == nullptr || customer->GetActualRecipients() == nullptr) {
        return false;
    }
    Gxdataspace::TActualRecipientsList& recipients = *customer->GetActualRecipients();
    // The first cell of a run adds the recipient and later cells of the row find it again, so one
    // entry collects them.
    Gxdataspace::TActualRecipient* recipient = receiver ? recipients.FindOrAddReceiver() : recipients.FindOrAddPayer();
    if (recipient == nullptr || recipient->GetParty() == nullptr) {
        return false;
    }
    // The distance from the run's first id is the offset SetPartyValue expects, 0 for the name up
    // to 3 for the use.
    SetPartyValue(*recipient->GetParty(), columnId - (receiver ? receiverName : payerName), value, *recipient);
    handled = true;
    return true;
}

bool AfterCsvCellImported(TBasicDataObject& object, std::uint32_t columnId, int& code)
{
    if (columnId != TaxRate) {
        return true;
    }
    auto* product = dynamic_cast<TProduct*>(&object);
    if (product == nullptr) {
        return NotAProduct(code);
    }
    // The CSV carries a fraction (0.23); special rates are negative codes and stay.
    auto& rate = product->Prop<"tax_rate">();
    // Must run once per cell: 0.23 becomes 23, and a second pass would make it 2300.
    if (rate.GetValue() > 0) {
        rate.SetValue(rate.GetValue() * 100);
    }
    return true;
}

bool AfterCsvRowImported(TBasicDataObject& object, const std::vector<std::uint32_t>& columns, int&)
{
    auto* product = dynamic_cast<TProduct*>(&object);
    if (product == nullptr) {
        return true;
    }
    // The order matters: PriceBasis compares the prices as the row gave them, and the
    // recalculation then overwrites the one that depends on calc_by.
    product->Prop<"calc_by">().SetValue(PriceBasis(*product, columns));
    product->RecalculateDependentPrice();
    return true;
}

} // namespace Gxserver
