/*
 * Writes a role into two of a palette's three colour groups; Disabled keeps its own entry.
 */
#include "client/framework/forms/ShownColours.h"

namespace Velmocommons {

void SetShownColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
}

} // namespace Velmocommons
