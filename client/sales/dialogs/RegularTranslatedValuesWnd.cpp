/*
 * Gives the translated values window the list it edits, taken from the product copy of the current
 * row.
 */
#include "client/sales/dialogs/RegularTranslatedValuesWnd.h"

#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/sales/options/ExtendedItemRules.h"
#include "shared/datamodel/products/Product.h"

namespace Clientsales {

TRegularTranslatedValuesWnd::TRegularTranslatedValuesWnd(QWidget* parent)
    : TItemTranslatedValuesWnd("RegularTranslatedValuesWnd", parent)
{
    setObjectName(QStringLiteral("RegularTranslatedValuesWnd"));
}

Gxdataspace::TTranslatedValuesList* TRegularTranslatedValuesWnd::GetValuesList()
{
    // Without a row, or when the row's object yields no product copy, there is no list and the
    // result is null.
    const Gxdataspace::TProduct* product =
        Item != nullptr ? ProductCopyOf(static_cast<Datacore::TBasicDataObject*>(Item->Data)) : nullptr;
    return product != nullptr ? product->GetTranslatedValues() : nullptr;
}

} // namespace Clientsales
