/*
 * Fills a choice list with two translated entries whose numbers, 1 and 2, are the stored values,
 * so a change of their texts or order must leave the numbers alone.
 */
#include "client/dictionaries/currencies/CurrencyRecalcVisibilityFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientdictionaries {

TCurrencyRecalcVisibilityFrame::TCurrencyRecalcVisibilityFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("CurrencyRecalcVisibilityFrame"));
    Rebuild(true);
}

void TCurrencyRecalcVisibilityFrame::FillItems()
{
    AddItem(1, Velmocommons::ToQString(Velmocommons::GTL_LngStr("DBALIASES", "CURRENCYRECALCVISIBILITY_BOTH")));
    AddItem(2, Velmocommons::ToQString(
                   Velmocommons::GTL_LngStr("DBALIASES", "CURRENCYRECALCVISIBILITY_RECALCULATED_ONLY")));
}

} // namespace Clientdictionaries
