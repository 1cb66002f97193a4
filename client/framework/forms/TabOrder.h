#pragma once

#include <initializer_list>

class QWidget;

// Moves the widgets inside frame that take the focus, in their own order, to follow previous in the
// tab order: a frame made in code takes its place among a form's widgets. The frames among them
// that hand their focus to a widget inside go in front of their children again (see
// ChainTabOrder). GUI thread only.
namespace Velmocommons {

void FollowInTabOrder(QWidget* previous, QWidget* frame);

// Tab moves through widgets in the order given. A frame that hands its focus to one of them goes
// with it: Qt moves the proxy alone, and Tab onto the frame left behind gave the focus back to the
// proxy, so Tab went back and forth between the proxy and what follows it. GUI thread only.
void ChainTabOrder(std::initializer_list<QWidget*> widgets);

// Gives frame's focus to preferred while a window shows it, else to fallback: a hidden focus proxy
// takes no focus, and Tab then stopped before the frame for good. GUI thread only.
void FocusShownProxy(QWidget& frame, QWidget& preferred, QWidget& fallback);

} // namespace Velmocommons
