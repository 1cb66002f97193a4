/*
 * Fills the base frame's list with the interface languages, using GUILanguageText, which other
 * code can call for the same label.
 */
#include "client/framework/languages/GUILanguageFrame.h"

#include "client/framework/forms/QtText.h"

namespace Velmocommons {

void TGUILanguageFrame::Load()
{
    Fill(GUILanguages(), GUILanguageText);
}

QString GUILanguageText(const TLanguageRecord& record)
{
    return ToQString(record.Name()) + QStringLiteral(" (") + ToQString(record.ISOCode()) + QLatin1Char(')');
}

} // namespace Velmocommons
