/*
 * Keeps one text in either of two columns, picked by text_mode at each call.
 */
#include "shared/datamodel/products/TranslatedValue.h"

#include "shared/foundation/text/Utf8.h"

namespace Gxdataspace {

// Set text_mode and max_length first: the limit applies only while storing, and switching the mode
// later makes GetValue read the other column.
void TTranslatedValue::SetValue(std::string_view text)
{
    const std::uint32_t maxLength = Prop<"max_length">().GetValue();
    const std::string value = maxLength > 0 ? Velmocommons::Utf8Truncate(text, maxLength) : std::string(text);
    if (Prop<"text_mode">().GetValue())
        Prop<"text_value">().SetValue(value);
    else
        Prop<"varchar_value">().SetValue(value);
}

std::string TTranslatedValue::GetValue() const
{
    return Prop<"text_mode">().GetValue() ? Prop<"text_value">().GetValue()
                                          : Prop<"varchar_value">().GetValue();
}

} // namespace Gxdataspace
