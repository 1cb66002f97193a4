#pragma once

class QWidget;

// Window texts from the active language shell. A window reads the section it states
// (TTranslatedWindow::ShellSection, "TranslatorWnd" reads [TRANSLATORWND], with that section's
// includes); the section's own key is the window's caption, and each child whose object name is a
// key of the section gets that text, so a Designer form's object names are the keys:
//   labels, buttons, check boxes, group boxes, menus and actions: their caption;
//   a text beginning with "@": the hint (tool tip) instead, without the "@";
//   tab pages: the caption of their tab;
//   combo boxes: the list value names the items in order, each keeping its data;
//   item views (tables, trees): the list value names the columns in order.
// Keys the section lacks leave the text as it is. Child windows keep to their own sections. A dialog's
// buttons then get mnemonics (Mnemonics.h), as do the windows shown inside the main window.
// GUI thread only.
namespace Velmocommons {

// Applies the shell to window, calling its TTranslatedWindow hooks around it; false, with nothing
// applied, for a widget that states no section (no TTranslatedWindow).
bool GTL_UpdateMe(QWidget& window);
// GTL_UpdateMe for every top-level window that has the hooks; a hidden one that takes no texts
// while hidden is only marked as waiting for them (TTranslatedWindow::TakesTextsWhileHidden).
void GTL_UpdateAll();

} // namespace Velmocommons
