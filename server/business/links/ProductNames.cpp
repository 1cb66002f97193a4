#include "server/business/links/ProductNames.h"

#include "server/business/checks/StoredObjects.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxserver {

bool SameProductName(std::string_view a, std::string_view b)
{
    using Velmocommons::AnsiLowerText;
    using Velmocommons::AnsiTrimText;
    return AnsiLowerText(AnsiTrimText(a)) == AnsiLowerText(AnsiTrimText(b));
}

std::string FromDictionaryWhere(const std::string& test)
{
    const std::string& products = Table(ProductsTable);
    return " FROM " + Table(ProductsDirItemsTable) + " LEFT JOIN " + products + " ON " + Column(DirItemObject) +
           " = " + Column(ProductId) + " WHERE (" + test + ") AND EXISTS (SELECT " + Column(ProductId) + " FROM " +
           products + " WHERE " + Column(ProductId) + " = " + Column(DirItemObject) + ")";
}

} // namespace Gxserver
