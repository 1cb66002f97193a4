#pragma once

// The one-time hint pages: each shows its page from the program's Hints folder in the shared tip
// window while its setting is on; the setting stays on unless "Nie pokazuj więcej tej porady" was
// ticked. Each answers whether it showed its page. The caller passes a copy of the company
// settings' flags and stores them back. GUI thread only.
namespace Velmocommons {

class THTMLTipWnd;

bool ShowSettingsHint(THTMLTipWnd& tip, bool& settingsHint);
bool ShowSerialNoTemplatesHint(THTMLTipWnd& tip, bool& serialNoTemplatesHint);
// Shows nothing in numbering mode 2.
bool ShowAutonumberingHint(THTMLTipWnd& tip, bool& autonumberingHint, int seqNoMode);
// The program's help: every hint page of the interface language in one page (HelpPage), in the tip
// window without its box that turns a hint off; the pages that are not installed left out.
void ShowHelp(THTMLTipWnd& tip);

} // namespace Velmocommons
