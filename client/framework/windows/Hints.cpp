#include "client/framework/windows/Hints.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/windows/HTMLTipWnd.h"
#include "client/framework/forms/QtText.h"

#include <QUrl>

#include <string_view>

namespace Velmocommons {

namespace {

bool ShowHintPage(THTMLTipWnd& tip, bool& setting, std::string_view key)
{
    if (!setting) {
        return false;
    }
    const std::string path = MyApp().GetHintsDirectory() + GTL_LngStr("HINTS", key);
    tip.SetURL(QUrl::fromLocalFile(ToQString(path)));
    setting = tip.exec() == QDialog::Accepted;
    return true;
}

} // namespace

bool ShowSettingsHint(THTMLTipWnd& tip, bool& settingsHint)
{
    return ShowHintPage(tip, settingsHint, "Settings");
}

bool ShowSerialNoTemplatesHint(THTMLTipWnd& tip, bool& serialNoTemplatesHint)
{
    return ShowHintPage(tip, serialNoTemplatesHint, "Numbering");
}

bool ShowAutonumberingHint(THTMLTipWnd& tip, bool& autonumberingHint, int seqNoMode)
{
    return seqNoMode != 2 && ShowHintPage(tip, autonumberingHint, "Autonumbering");
}

} // namespace Velmocommons
