/*
 * Stores one of the seller's custom fields in numbered ini keys through a table that pairs each
 * key with its member, and after reading replaces an unrecognised language or an out-of-range
 * position.
 */
#include "client/settings/lists/CustomFieldTemplate.h"

#include "client/settings/lists/DocumentLanguageCode.h"

namespace Clientsettings {

namespace {

using TField = TTemplateField<TCustomFieldTemplate>;

const std::array<TField, 6> Fields = {{
    {"Name", &TCustomFieldTemplate::Name},
    {"Value", &TCustomFieldTemplate::Value},
    {"Category", &TCustomFieldTemplate::Category},
    {"DocumentType", &TCustomFieldTemplate::DocumentType},
    {"Language", &TCustomFieldTemplate::Language},
    {"Position", &TCustomFieldTemplate::Position},
}};
} // namespace

void TCustomFieldTemplate::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const
{
    WriteTemplateFields<TCustomFieldTemplate>(*this, Fields, ini, section, suffix);
}

void TCustomFieldTemplate::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
{
    LoadTemplateFields<TCustomFieldTemplate>(*this, Fields, ini, section, suffix);
    if (!IsDocumentLanguageCode(Language)) {
        Language = AnyLanguage;
    }
    // Accepted positions are 1 and 2; a stored 0 or 3 becomes 2. The check follows the load
    // because the ini text can hold another number.
    if (Position < 1 || Position > 2) {
        Position = 2;
    }
}

} // namespace Clientsettings
