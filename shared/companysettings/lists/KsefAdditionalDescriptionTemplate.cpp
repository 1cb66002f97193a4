#include "shared/companysettings/lists/KsefAdditionalDescriptionTemplate.h"

#include <array>

namespace Companysettings {

namespace {

using TField = TTemplateField<TKsefAdditionalDescriptionTemplate>;

constexpr std::array<TField, 4> FieldTable = {{
    {"Key", &TKsefAdditionalDescriptionTemplate::Key},
    {"Value", &TKsefAdditionalDescriptionTemplate::Value},
    {"Default", &TKsefAdditionalDescriptionTemplate::Default},
    {"KsefInvoiceType", &TKsefAdditionalDescriptionTemplate::KsefInvoiceType},
}};

} // namespace

std::span<const TField> TKsefAdditionalDescriptionTemplate::Fields()
{
    return FieldTable;
}

} // namespace Companysettings
