/*
 * Sorts events by type first and target second, and answers true to stop one before the watched
 * object sees it. The key, wheel, context menu and right-button cases are held back only when the
 * target is a QTextBrowser or its viewport. ShortcutOverride and KeyPress work as a pair:
 * accepting the first turns a would-be shortcut into a key press, which the second then drops.
 */
#include "client/framework/frames/EmbeddedBrowserFilter.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QWheelEvent>

namespace Velmocommons {

namespace {

// The view takes keys itself and mouse events on its viewport.
bool IsEmbeddedBrowser(QObject* watched)
{
    if (qobject_cast<QTextBrowser*>(watched) != nullptr)
        return true;
    // A null parent is harmless, since qobject_cast answers null for it. Comparing with viewport()
    // keeps out the browser's other children.
    auto* browser = qobject_cast<QTextBrowser*>(watched->parent());
    return browser != nullptr && browser->viewport() == watched;
}

bool IsSwallowedKey(const QKeyEvent& key)
{
    // Only Ctrl is tested, so further modifiers change nothing: Ctrl+Shift+C passes like Ctrl+C,
    // and Ctrl+Shift+V is swallowed like Ctrl+V.
    if (!key.modifiers().testFlag(Qt::ControlModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_Control:
        return false;
    default:
        return true;
    }
}

} // namespace

bool TEmbeddedBrowserFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (IsEmbeddedBrowser(watched) && IsSwallowedKey(*static_cast<QKeyEvent*>(event))) {
            // Accepted: the key goes to the view as a key press (swallowed below), not to a shortcut.
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return IsEmbeddedBrowser(watched) && IsSwallowedKey(*static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        return IsEmbeddedBrowser(watched) &&
               static_cast<QWheelEvent*>(event)->modifiers().testFlag(Qt::ControlModifier);
    case QEvent::ContextMenu:
        return IsEmbeddedBrowser(watched);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && IsEmbeddedBrowser(watched);
    default:
        return false;
    }
}

} // namespace Velmocommons
