/*
 * Supplies the name comparison and the dictionary FROM clause that both the bulk relink and the
 * linking of saved objects build on.
 */
#include "server/business/links/ProductNames.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/sqlnames/SqlNames.h"

#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxserver {

using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;
std::string ProductNameKey(std::string_view name)
{
    return Velmocommons::AnsiLowerText(name);
}

bool SameProductName(std::string_view a, std::string_view b)
{
    return ProductNameKey(Velmocommons::AnsiTrimText(a)) == ProductNameKey(Velmocommons::AnsiTrimText(b));
}

std::string FromDictionaryWhere(const std::string& test)
{
    const std::string& products = Table<TProduct>();
    // The parentheses keep an OR inside the test from escaping the AND. EXISTS drops directory
    // entries whose product row is gone, which the LEFT JOIN alone would return with nulls.
    return " FROM " + Table<TProductsDirItem>() + " LEFT JOIN " + products + " ON " + Column<TProductsDirItem, "object">() +
           " = " + Column<TProduct, "id">() + " WHERE (" + test + ") AND EXISTS (SELECT " + Column<TProduct, "id">() + " FROM " +
           products + " WHERE " + Column<TProduct, "id">() + " = " + Column<TProductsDirItem, "object">() + ")";
}

} // namespace Gxserver
