/*
 * Sends real Tab key presses through a window and reports where the focus went. PressTabRound and
 * TabTo both move by FocusAfterTab, which gives back the widget it started from when Tab will not
 * leave it, and null when the focus is lost. UnreachedStops compares the widgets of a round with
 * ShownTabStops, which reads the focus chain without pressing a key.
 */
#include "testsupport/client/TabWalk.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace GuiTest {

namespace {

// Tab walks a grid's cells with the focus on the grid: so many presses on one widget are a trap.
constexpr int CellPresses = 60;

// The key goes where the user's key would: to the focus widget of the active window, again while
// the focus stays on it (a grid's cells); the focus it leaves for, or the one it stays on.
QWidget* FocusAfterTab()
{
    QWidget* focus = QApplication::focusWidget();
    // The focus is read again after every press, so a grid has to let go of it within CellPresses
    // presses. Past that the same widget is returned, which the callers take for a trap.
    for (int press = 0; focus != nullptr && press < CellPresses; ++press) {
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() != focus) {
            return QApplication::focusWidget();
        }
    }
    return focus;
}

bool Contains(const std::vector<QWidget*>& widgets, const QWidget* widget)
{
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

} // namespace

TTabRound PressTabRound(QWidget& start, int limit)
{
    TTabRound round;
    start.setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return round;
    }
    round.Visited.push_back(focus);
    // The limit counts moves from widget to widget, not keys: one move may take up to CellPresses
    // presses inside a grid.
    for (int press = 0; press < limit; ++press) {
        QWidget* next = FocusAfterTab();
        if (next == focus) {
            // The one stop of its window (a message box's only button) is a round of one.
            const std::vector<QWidget*> stops = ShownTabStops(*focus->window());
            // The only stop must also be the widget with the focus. A focus sitting on a widget
            // that is no shown Tab stop is reported as stuck.
            if (stops.size() == 1 && stops.front() == focus) {
                round.ReturnedTo = focus;
            } else {
                round.StuckAt = focus;
            }
            return round;
        }
        // The round may close on a widget other than start: A, B, C and then B gives B. A lost
        // focus ends it too, with both results null.
        if (next == nullptr || Contains(round.Visited, next)) {
            round.ReturnedTo = next;
            return round;
        }
        round.Visited.push_back(next);
        focus = next;
    }
    return round;
}

std::vector<QWidget*> ShownTabStops(QWidget& window)
{
    std::vector<QWidget*> stops;
    QWidget* widget = &window;
    // The focus chain is a ring, so the walk ends when it is back at the window, which is itself
    // left out.
    do {
        if (widget != &window && window.isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->focusProxy() == nullptr &&
            !Contains(stops, widget)) {
            stops.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != nullptr && widget != &window);
    return stops;
}

std::vector<QWidget*> UnreachedStops(QWidget& window, const TTabRound& round)
{
    std::vector<QWidget*> unreached;
    for (QWidget* stop : ShownTabStops(window)) {
        if (!Contains(round.Visited, stop)) {
            unreached.push_back(stop);
        }
    }
    return unreached;
}

testing::AssertionResult TabTo(QWidget& target, int limit)
{
    std::vector<QWidget*> visited;
    QWidget* focus = QApplication::focusWidget();
    // The target is looked for before each move, so one that already has the focus succeeds
    // without a key.
    for (int press = 0; press <= limit && focus != nullptr; ++press) {
        if (focus == &target || target.isAncestorOf(focus)) {
            return testing::AssertionSuccess();
        }
        if (Contains(visited, focus)) {
            break;
        }
        visited.push_back(focus);
        QWidget* next = FocusAfterTab();
        if (next == focus) {
            return testing::AssertionFailure() << "Tab stays on " << WidgetPath(focus).toStdString()
                                               << " before reaching " << WidgetPath(&target).toStdString();
        }
        focus = next;
    }
    // Reached as well when no widget has the focus or the limit runs out; the list is then the way
    // walked so far.
    return testing::AssertionFailure() << "Tab never reaches " << WidgetPath(&target).toStdString()
                                       << "; it goes round " << WidgetPaths(visited).toStdString();
}

QString WidgetPath(const QWidget* widget)
{
    if (widget == nullptr) {
        return QStringLiteral("(no focus)");
    }
    QStringList names;
    for (const QWidget* part = widget; part != nullptr; part = part->isWindow() ? nullptr : part->parentWidget()) {
        // Unnamed parents are skipped but the widget itself stays, so an unnamed edit in Main
        // reads "Main/ (QLineEdit)".
        if (!part->objectName().isEmpty() || part == widget) {
            names.prepend(part->objectName());
        }
    }
    return names.join(QLatin1Char('/')) + QStringLiteral(" (") + QLatin1String(widget->metaObject()->className()) +
           QLatin1Char(')');
}

QString WidgetPaths(const std::vector<QWidget*>& widgets)
{
    QStringList paths;
    for (const QWidget* widget : widgets) {
        paths << WidgetPath(widget);
    }
    return paths.join(QStringLiteral(", "));
}

} // namespace GuiTest
