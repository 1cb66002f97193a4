/*
 * Four shortcuts per tab widget, live across its window, call Turn with a step of 1 or -1, which
 * gets a target from PageAfter, shows that page and has FocusFirstControl place the focus, or does
 * nothing when the target is the current page.
 */
#include "client/framework/forms/PageTurnKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace Velmocommons {

namespace {

// The next enabled page that way, round the ends; the current one when there is none.
int PageAfter(const QTabWidget& pages, int step)
{
    const int count = pages.count();
    for (int index = pages.currentIndex(), tried = 0; tried < count; ++tried) {
        // Adding count keeps the left side of % from going negative: with 3 pages, a step of -1
        // from page 0 gives (0 - 1 + 3) % 3 = 2.
        index = (index + step + count) % count;
        if (pages.isTabEnabled(index) && pages.isTabVisible(index))
            return index;
    }
    return pages.currentIndex();
}

void FocusFirstControl(QWidget& page)
{
    // The focus chain is a ring, so a page with nothing to focus ends the loop back at page
    // itself.
    for (QWidget* widget = page.nextInFocusChain(); widget != &page; widget = widget->nextInFocusChain()) {
        if (page.isAncestorOf(widget) && widget->isVisibleTo(&page) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) != 0) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Turn(QTabWidget& pages, int step)
{
    const int target = PageAfter(pages, step);
    if (target == pages.currentIndex())
        return;
    pages.setCurrentIndex(target);
    FocusFirstControl(*pages.currentWidget());
}

} // namespace

void TurnPagesByKeys(QTabWidget& pages)
{
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, &pages);
        shortcut->setContext(Qt::WindowShortcut);
        // The shortcut is a child of pages, so the captured reference lives as long as the
        // connection.
        QObject::connect(shortcut, &QShortcut::activated, &pages, [&pages, step = step] { Turn(pages, step); });
    }
}

} // namespace Velmocommons
