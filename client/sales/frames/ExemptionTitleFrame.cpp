/*
 * Offers three fixed exemption titles, stored as the values 1 to 3.
 */
#include "client/sales/frames/ExemptionTitleFrame.h"

#include "client/sales/frames/SalesTexts.h"

namespace Clientsales {

TExemptionTitleFrame::TExemptionTitleFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("ExemptionTitleFrame"));
    // Called here because a virtual call from the base constructor would not yet reach this
    // class's FillItems.
    Rebuild(false);
}

void TExemptionTitleFrame::FillItems()
{
    AddItem(1, SalesText("DBALIASES", "EXEMPTIONTITLE_PTU"));
    AddItem(2, SalesText("DBALIASES", "EXEMPTIONTITLE_WE"));
    AddItem(3, SalesText("DBALIASES", "EXEMPTIONTITLE_OTHER"));
}

} // namespace Clientsales
