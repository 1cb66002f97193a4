/*
 * Turns the pages of a tab widget on Ctrl+Tab and Ctrl+PgDn, and back with Shift+Tab or PgUp in
 * place of these, wherever the focus is in the window. A filter sees each key press before its
 * receiver does, makes a step of it, leaves it to a view that uses such keys, then finds the tab
 * widget and turns it. Nothing is kept between key presses.
 */
#include "client/framework/forms/PageKeys.h"

#include "client/framework/forms/ApplicationFilter.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace Velmocommons {

namespace {

// +1 for the next page, -1 for the one before, 0 for any other key.
int PageStep(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (!modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) {
        return 0;
    }
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    switch (key.key()) {
    case Qt::Key_Tab:
        return shift ? -1 : 1;
    // Qt usually reports Shift+Tab as Key_Backtab, not as Key_Tab with Shift, so both forms lead
    // back.
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_PageDown:
        return shift ? 0 : 1;
    case Qt::Key_PageUp:
        return shift ? 0 : -1;
    default:
        return 0;
    }
}

// A view moves by these keys itself (a grid's Ctrl+PgDn goes to its last row, its Ctrl+Tab leaves
// it); a text field inside a scroll area does not.
bool InsideView(const QWidget& receiver)
{
    for (const QWidget* widget = &receiver; widget != nullptr && !widget->isWindow();
         widget = widget->parentWidget()) {
        // Text edits are scroll areas by inheritance, so without this exception Ctrl+Tab in a
        // notes field would turn no page.
        const bool textField =
            widget == &receiver && (qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
                                    qobject_cast<const QTextEdit*>(widget) != nullptr);
        if (qobject_cast<const QAbstractScrollArea*>(widget) != nullptr &&
            qobject_cast<const QScrollArea*>(widget) == nullptr && !textField) {
            return true;
        }
    }
    return false;
}

// The tab widget whose page (or tab bar) holds the receiver, else the window's only shown one.
QTabWidget* PagesOf(QWidget& receiver)
{
    for (QWidget* widget = &receiver; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
            return pages;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    QTabWidget* only = nullptr;
    for (QTabWidget* pages : receiver.window()->findChildren<QTabWidget*>()) {
        // findChildren also returns tab widgets of dialogs parented to this window, hence the
        // comparison of windows. With two shown the choice would be arbitrary, so none is turned.
        if (pages->window() == receiver.window() && pages->isVisible()) {
            if (only != nullptr) {
                return nullptr;
            }
            only = pages;
        }
    }
    return only;
}

// The first widget of the page that Tab stops at.
QWidget* FirstField(QWidget& page)
{
    // The focus chain is a ring through the whole window: the walk ends at the first widget
    // outside the page, or back at the page itself.
    for (QWidget* widget = page.nextInFocusChain(); widget != &page && page.isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if (widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->focusProxy() == nullptr) {
            return widget;
        }
    }
    return nullptr;
}

bool TurnPage(QTabWidget& pages, int step)
{
    const int count = pages.count();
    // At most count - 1 tries, so the current page is never chosen again and zero or one page
    // gives false. Adding count keeps the remainder from going negative: of 3 pages, from 0 with
    // step -1, (0 - 1 + 3) % 3 = 2.
    for (int page = pages.currentIndex(), tried = 0; tried < count - 1; ++tried) {
        page = (page + step + count) % count;
        if (pages.isTabEnabled(page) && pages.isTabVisible(page)) {
            pages.setCurrentIndex(page);
            QWidget* focus = QApplication::focusWidget();
            // Focus already within the new page stays; elsewhere, as on the tab bar, it moves in.
            if (QWidget* current = pages.currentWidget(); focus == nullptr || !current->isAncestorOf(focus)) {
                if (QWidget* first = FirstField(*current)) {
                    first->setFocus(Qt::TabFocusReason);
                } else {
                    pages.tabBar()->setFocus(Qt::TabFocusReason);
                }
            }
            return true;
        }
    }
    return false;
}

class TPageKeysFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The type is checked before the cast to QKeyEvent below. Qt also sends the key to the
        // window's QWindow, which is no widget and must not count as a second press.
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) {
            return false;
        }
        const int step = PageStep(static_cast<const QKeyEvent&>(*event));
        auto& widget = static_cast<QWidget&>(*receiver);
        if (step == 0 || InsideView(widget)) {
            return false;
        }
        QTabWidget* pages = PagesOf(widget);
        // True consumes the key, so QTabWidget's own Ctrl+Tab handling does not turn a second
        // page; when no page turned, the receiver still gets it.
        return pages != nullptr && TurnPage(*pages, step);
    }
};

} // namespace

void TurnPagesByCtrlKeys()
{
    InstallApplicationFilterOnce<TPageKeysFilter>();
}

} // namespace Velmocommons
