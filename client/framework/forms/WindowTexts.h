#pragma once

#include <QString>

class QObject;
class QWidget;

// Window texts from the active language shell. A window reads the section named after its class
// without the leading "T" ("TTranslatorWnd" reads [TRANSLATORWND], with that section's includes);
// the window's own key (its class name without "T") is its caption, and each child whose object
// name is a key of the section gets that text:
//   labels, buttons, check boxes, group boxes, menus and actions: their caption;
//   a text beginning with "@": the hint (tool tip) instead, without the "@";
//   tab pages: the caption of their tab;
//   combo boxes: the list value names the items in order, each keeping its data;
//   item views (tables, trees): the list value names the columns in order.
// Keys the section lacks leave the text as it is. Child windows keep to their own sections.
// GUI thread only.
namespace Velmocommons {

// The section name of a window: its class name without namespace and leading "T".
QString WindowSectionName(const QObject& window);

// Applies the shell to window, calling its TTranslatedWindow hooks around it when it has them.
bool GTL_UpdateMe(QWidget& window);
// GTL_UpdateMe for every top-level window that has the hooks.
void GTL_UpdateAll();

} // namespace Velmocommons
