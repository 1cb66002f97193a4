#pragma once

#include <initializer_list>
#include <vector>

class QWidget;

// Moves the widgets inside frame that take the focus, in their own order, to follow previous in the
// tab order: a frame made in code takes its place among a form's widgets; a frame that hands its
// focus to a widget inside moves as a whole (see ChainTabOrder). GUI thread only.
namespace Velmocommons {

void FollowInTabOrder(QWidget* previous, QWidget* frame);

// Tab moves through widgets in the order given; a frame without a focus policy of its own stands
// for its widgets that take the focus (Qt would leave it out). A frame that hands its focus to one
// of them moves with it as a whole: Qt moves the proxy alone, and Tab onto the frame left behind
// gave the focus back to the proxy, so Tab went back and forth between the proxy and what follows
// it. GUI thread only.
void ChainTabOrder(const std::vector<QWidget*>& widgets);
void ChainTabOrder(std::initializer_list<QWidget*> widgets);

// Gives frame's focus to preferred while a window shows it, else to fallback: a hidden focus proxy
// takes no focus, and Tab then stopped before the frame for good. GUI thread only.
void FocusShownProxy(QWidget& frame, QWidget& preferred, QWidget& fallback);
// The same over candidates in the order of the layout: the first the window shows, else the last.
void FocusFirstShown(QWidget& frame, std::initializer_list<QWidget*> candidates);

} // namespace Velmocommons
