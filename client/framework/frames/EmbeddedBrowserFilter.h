#pragma once

#include <QObject>

// Keeps the embedded HTML views (every QTextBrowser, the HTML frame's among them) from acting as
// a browser of their own: no context menu or right click, no zoom by Ctrl with the wheel, and no
// Ctrl shortcuts but Ctrl+Home, Ctrl+End, Ctrl+A and Ctrl+C, which neither the view nor a window's
// shortcut gets. Everything else reaches the view. Installed on the application by the main
// window for the whole run. GUI thread only.
namespace Velmocommons {

class TEmbeddedBrowserFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Velmocommons
