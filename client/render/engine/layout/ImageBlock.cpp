/*
 * Draws the image scaled into its target rectangle, shifted to the block's position, and restores
 * the painter so that the smoothing hint does not reach later blocks.
 */
#include "client/render/engine/layout/ImageBlock.h"

#include <QPainter>

namespace Renderengine {

void ImageBlock::paint(PaintContext& context, QPointF topLeft) const
{
    if (image_.isNull() || target_.isEmpty()) {
        return;
    }
    QPainter& painter = context.painter;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter.drawImage(target_.translated(topLeft), image_);
    painter.restore();
}

}  // namespace Renderengine
