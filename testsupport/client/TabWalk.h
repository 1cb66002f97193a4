#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <vector>

class QWidget;

// Tab pressed as a user presses it: each key goes to the focus widget of the active window, so a
// focus chain that only looks right (a frame left behind its proxy, a hidden proxy) shows as the
// trap it is. GUI thread only; the window must be active (GuiTest::ActivateWindow).
namespace GuiTest {

struct TTabRound
{
    // The focus widgets in the order Tab gave them, the starting one first.
    std::vector<QWidget*> Visited;
    // The widget the focus came back to (the start when the round closed, the only stop of its
    // window too), null when Tab kept it where it was (StuckAt: a widget that takes Tab itself,
    // past a grid's cells) or the presses ran out.
    QWidget* ReturnedTo = nullptr;
    QWidget* StuckAt = nullptr;
};

// Presses Tab on the focus widget from start (given the focus first) until the focus comes to a
// widget it already had; at most limit presses.
TTabRound PressTabRound(QWidget& start, int limit = 400);

// The widgets of window that Tab may stop at: shown, enabled, taking the focus by Tab and not
// handing it to a proxy, in the order of the focus chain.
std::vector<QWidget*> ShownTabStops(QWidget& window);

// The shown Tab stops of window that the round did not reach.
std::vector<QWidget*> UnreachedStops(QWidget& window, const TTabRound& round);

// Presses Tab on the focus widget until target or a widget inside it has the focus; fails naming
// the widgets the focus went round when it comes back without reaching target.
testing::AssertionResult TabTo(QWidget& target, int limit = 200);

// "Window/Frame/EName (QLineEdit)": the object names from the window down, for failure messages.
QString WidgetPath(const QWidget* widget);
QString WidgetPaths(const std::vector<QWidget*>& widgets);

} // namespace GuiTest
