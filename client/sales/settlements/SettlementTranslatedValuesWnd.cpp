/*
 * Supplies the base translations window with the values held by the settlement behind the edited
 * row, or with null when there is none.
 */
#include "client/sales/settlements/SettlementTranslatedValuesWnd.h"

#include "client/listcontrols/smartlist/SmartListItem.h"
#include "shared/datamodel/invoiceparts/Settlement.h"

namespace Clientsales {

TSettlementTranslatedValuesWnd::TSettlementTranslatedValuesWnd(QWidget* parent)
    : TTranslatedValuesBaseWnd("SettlementTranslatedValuesWnd", parent)
{
    setObjectName(QStringLiteral("SettlementTranslatedValuesWnd"));
}

Gxdataspace::TTranslatedValuesList* TSettlementTranslatedValuesWnd::GetValuesList()
{
    // The static cast takes row data to be a TBasicDataObject; the dynamic one gives null for
    // another kind.
    const auto* settlement =
        Item != nullptr ? dynamic_cast<const Gxdataspace::TSettlement*>(static_cast<Datacore::TBasicDataObject*>(Item->Data))
                        : nullptr;
    return settlement != nullptr ? settlement->GetTranslatedValues() : nullptr;
}

} // namespace Clientsales
