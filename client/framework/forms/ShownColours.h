#pragma once

#include <QColor>
#include <QPalette>

// The colours a field shows its value in while it can be used: set for the active and inactive
// window only, so that a disabled field (a locked value, a read-only window) keeps the style's
// disabled look and never looks typable. GUI thread only.
namespace Velmocommons {

void SetShownColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

} // namespace Velmocommons
