/*
 * Points the shared translated values dialog at one product: the base asks for the list on each
 * showing, and without a product it gets null and shows an empty grid.
 */
#include "client/dictionaries/translations/ProductTranslatedValuesWnd.h"

#include "shared/datamodel/products/Product.h"

namespace Clientdictionaries {

TProductTranslatedValuesWnd::TProductTranslatedValuesWnd(QWidget* parent)
    : TTranslatedValuesBaseWnd("ProductTranslatedValuesWnd", parent)
{
    setObjectName(QStringLiteral("ProductTranslatedValuesWnd"));
}

Gxdataspace::TTranslatedValuesList* TProductTranslatedValuesWnd::GetValuesList()
{
    return FProduct != nullptr ? FProduct->GetTranslatedValues() : nullptr;
}

} // namespace Clientdictionaries
