#include "shared/companysettings/lists/CustomFieldTemplate.h"

#include <array>

#include "shared/companysettings/lists/DocumentLanguageCode.h"

namespace Companysettings {

namespace {

using TField = TTemplateField<TCustomFieldTemplate>;

constexpr std::array<TField, 6> FieldTable = {{
    {"Name", &TCustomFieldTemplate::Name},
    {"Value", &TCustomFieldTemplate::Value},
    {"Category", &TCustomFieldTemplate::Category},
    {"DocumentType", &TCustomFieldTemplate::DocumentType},
    {"Language", &TCustomFieldTemplate::Language},
    {"Position", &TCustomFieldTemplate::Position},
}};

} // namespace

std::span<const TField> TCustomFieldTemplate::Fields()
{
    return FieldTable;
}

void TCustomFieldTemplate::ApplyLoadRules()
{
    if (!IsDocumentLanguageCode(Language)) {
        Language = AnyLanguage;
    }
    if (Position < 1 || Position > 2) {
        Position = 2;
    }
}

} // namespace Companysettings
