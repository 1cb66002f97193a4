#pragma once

class QWidget;

// Moves the widgets inside frame that take the focus, in their own order, to follow previous in the
// tab order: a frame made in code takes its place among a form's widgets. Qt leaves a widget
// without a focus policy, such as the frame itself, alone. GUI thread only.
namespace Velmocommons {

void FollowInTabOrder(QWidget* previous, QWidget* frame);

// Gives frame's focus to preferred while a window shows it, else to fallback: a hidden focus proxy
// takes no focus, and Tab then stopped before the frame for good. GUI thread only.
void FocusShownProxy(QWidget& frame, QWidget& preferred, QWidget& fallback);

} // namespace Velmocommons
