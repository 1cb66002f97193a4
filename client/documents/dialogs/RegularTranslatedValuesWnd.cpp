/*
 * Gives the base window the translated values held by the edited row's product copy, and lets a
 * derived window bring its own section name.
 */
#include "client/documents/dialogs/RegularTranslatedValuesWnd.h"

#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/documents/options/ExtendedItemRules.h"
#include "shared/datamodel/products/Product.h"

namespace Clientdocuments {

TRegularTranslatedValuesWnd::TRegularTranslatedValuesWnd(QWidget* parent)
    : TRegularTranslatedValuesWnd("RegularTranslatedValuesWnd", parent)
{
}

TRegularTranslatedValuesWnd::TRegularTranslatedValuesWnd(std::string section, QWidget* parent)
    : TItemTranslatedValuesWnd(section, parent)
{
    setObjectName(QString::fromStdString(section));
}

Gxdataspace::TTranslatedValuesList* TRegularTranslatedValuesWnd::GetValuesList()
{
    // Without an item, or for a row with no product copy, the answer is null, so callers must be
    // ready for it.
    const Gxdataspace::TProduct* product =
        Item != nullptr ? ProductCopyOf(static_cast<Datacore::TBasicDataObject*>(Item->Data)) : nullptr;
    return product != nullptr ? product->GetTranslatedValues() : nullptr;
}

} // namespace Clientdocuments
