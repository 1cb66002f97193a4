#include "server/business/links/ProductNames.h"

#include "server/business/checks/StoredObjects.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxserver {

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
    const std::string& products = Table(ProductsTable);
    return " FROM " + Table(ProductsDirItemsTable) + " LEFT JOIN " + products + " ON " + Column(DirItemObject) +
           " = " + Column(ProductId) + " WHERE (" + test + ") AND EXISTS (SELECT " + Column(ProductId) + " FROM " +
           products + " WHERE " + Column(ProductId) + " = " + Column(DirItemObject) + ")";
}

} // namespace Gxserver
