/*
 * Describes the stored record of a designer picture as a column table, from which the base class
 * template supplies the typed properties; the class itself adds nothing but the inherited
 * constructors.
 */
#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

// The array is a template argument, so it needs static storage.
inline constexpr TColumn DesignerImageColumns[] = {
    {2032, "image", TColumnKind::Blob},
    {2033, "thumb", TColumnKind::Blob},
    {2034, "parent_type", TColumnKind::UnsignedInteger},
    {2035, "parent_id", TColumnKind::UnsignedInteger},
    {2036, "designer_type", TColumnKind::UnsignedInteger},
    {2037, "image_type", TColumnKind::UnsignedInteger},
    {2038, "control_sum", TColumnKind::Varchar},
    {2039, "filename", TColumnKind::Varchar},
};

// A picture of the document layout designer with its thumbnail (tb_designerimages).
class TDesignerImage : public TTableObject<89, DesignerImageColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
