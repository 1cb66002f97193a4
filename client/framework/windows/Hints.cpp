/*
 * Shows hint pages in a tip window that the caller owns and reuses. The three hint functions
 * differ in key and condition and share ShowHintPage, which loads the page, runs the dialog and
 * writes the answer back into the caller's flag. ShowHelp instead reads the page files itself and
 * shows them joined by HelpPage, leaving the flags alone.
 */
#include "client/framework/windows/Hints.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/windows/HTMLTipWnd.h"
#include "client/framework/windows/HelpPage.h"
#include "client/framework/forms/QtText.h"

#include <QCheckBox>
#include <QUrl>

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace Velmocommons {

namespace {

bool ShowHintPage(THTMLTipWnd& tip, bool& setting, std::string_view key)
{
    if (!setting) {
        return false;
    }
    // The file name comes from the translation, so the interface language picks the page.
    const std::string path = MyApp().GetHintsDirectory() + GTL_LngStr("HINTS", key);
    tip.SetURL(QUrl::fromLocalFile(ToQString(path)));
    // Ticking the box makes exec return Rejected, which turns the setting off; the function still
    // answers true, as the page was shown.
    setting = tip.exec() == QDialog::Accepted;
    return true;
}

// In the order a new company meets them.
constexpr std::string_view HintKeys[] = {"Settings", "Numbering", "Autonumbering"};

std::vector<std::string> InstalledHintPages()
{
    std::vector<std::string> pages;
    for (const std::string_view key : HintKeys) {
        std::ifstream file(MyApp().GetHintsDirectory() + GTL_LngStr("HINTS", key), std::ios::binary);
        // A file that cannot be opened is skipped; if none opens, the empty list makes HelpPage
        // print its missing text.
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            pages.push_back(text.str());
        }
    }
    return pages;
}

} // namespace

void ShowHelp(THTMLTipWnd& tip)
{
    tip.SetHtml(ToQString(HelpPage(GTL_LngStr("HINTS", "HelpTitle"), GTL_LngStr("GENERAL", "CannotFindHelpFile"),
                                   InstalledHintPages())));
    tip.CBDontShow->hide();
    tip.exec();
    // The window is shared, so the box has to come back for the next hint.
    tip.CBDontShow->show();
}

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
    // In mode 2 the right side is not evaluated, so the flag keeps its value.
    return seqNoMode != 2 && ShowHintPage(tip, autonumberingHint, "Autonumbering");
}

} // namespace Velmocommons
