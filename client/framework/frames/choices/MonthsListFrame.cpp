/*
 * Offers the twelve months with the values 1 to 12, each under a name looked up when the list is
 * filled.
 */
#include "client/framework/frames/choices/MonthsListFrame.h"

#include "client/framework/languages/InterfaceLanguage.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"

namespace Velmocommons {

TMonthsListFrame::TMonthsListFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("MonthsListFrame"));
    SetDropDownCount(13);
    Rebuild(true);
}

std::string TMonthsListFrame::MonthName(int month)
{
    // List items count from 0, so January is item 0.
    std::string name = GTL_GetListItemW2("NUMBERS", "Months", month - 1);
    if (!name.empty())
        return name;
    // Without a name in the interface's own texts, the document language of the same code supplies
    // it, or else the first document language.
    const TLanguageRecord* document = DocLanguages().FindByCode(ShownInterfaceLanguage());
    if (!document)
        document = DocLanguages().getFirst();
    // With no such language, or a negative index, the name stays empty and the month is still
    // listed.
    if (document && document->DLLIndex() >= 0)
        name =
            GTL_GetListItemW2(static_cast<TShellIndex>(document->DLLIndex()), "NUMBERS", "Months", month - 1);
    return name;
}

void TMonthsListFrame::FillItems()
{
    for (int month = 1; month <= 12; ++month)
        AddItem(month, QString::fromStdString(MonthName(month)));
}

} // namespace Velmocommons
