#pragma once

#include <QColor>
#include <QIcon>

class QToolButton;
class QWidget;

// The small pictures on the frames' buttons and the buttons that show them (add, rename, delete, calendar,
// clear), drawn for scales 1 and 2 so they stay sharp on high-density screens. GUI thread only.
namespace Velmocommons {

enum class TFrameGlyph { Add, Edit, Delete, Calendar, Clear };

QIcon FrameGlyphIcon(TFrameGlyph glyph, const QColor& colour);
// A flat 22 x 22 tool button of parent showing the glyph; name is its object name.
QToolButton* MakeGlyphButton(QWidget* parent, const char* name, TFrameGlyph glyph, const QColor& colour);

} // namespace Velmocommons
