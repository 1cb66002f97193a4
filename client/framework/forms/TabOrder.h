#pragma once

class QWidget;

// Moves the widgets inside frame that take the focus, in their own order, to follow previous in the
// tab order: a frame made in code takes its place among a form's widgets. Qt leaves a widget
// without a focus policy, such as the frame itself, alone. GUI thread only.
namespace Velmocommons {

void FollowInTabOrder(QWidget* previous, QWidget* frame);

} // namespace Velmocommons
