#pragma once

class QPainter;
class QRect;

// Draws a Boolean cell of the document lists as its check image, centred in the cell (the
// resources of this area). GUI thread only.
namespace Clientinvoicelists {

void DrawCheckImage(QPainter& painter, const QRect& cell, bool checked);

} // namespace Clientinvoicelists
