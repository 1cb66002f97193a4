#pragma once

#include "shared/datamodel/core/TableObject.h"

#include <string>
#include <string_view>

namespace Gxdataspace {

inline constexpr TColumn TranslatedValueColumns[] = {
    // The owner's column that the text translates.
    {2522, "column", TColumnKind::UnsignedInteger},
    // A document language code: 0, 1, 2, 5 or 31-33.
    {2523, "language", TColumnKind::UnsignedInteger},
    {2524, "varchar_value", TColumnKind::Varchar},
    {2525, "text_value", TColumnKind::Text},
    // Characters; 0 = no limit.
    {2526, "max_length", TColumnKind::UnsignedInteger},
    // true: the text is text_value, else varchar_value.
    {2527, "text_mode", TColumnKind::Boolean},
    {2528, "parent_id", TColumnKind::UnsignedInteger},
    {2529, "parent_type", TColumnKind::UnsignedInteger},
};

// One text of one column of an owner in one document language (tb_translatedvalues).
class TTranslatedValue : public TTableObject<114, TranslatedValueColumns>
{
public:
    using TTableObject::TTableObject;

    // Cut to max_length characters (when above 0), into the value the mode names.
    virtual void SetValue(std::string_view text);
    virtual std::string GetValue() const;
};

} // namespace Gxdataspace
