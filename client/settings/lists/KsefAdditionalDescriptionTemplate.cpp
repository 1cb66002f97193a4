/*
 * Writes a KSeF additional description to an ini section and reads it back, with both directions
 * using one table of keys and members, so a field added to the table is both saved and loaded.
 */
#include "client/settings/lists/KsefAdditionalDescriptionTemplate.h"

namespace Clientsettings {

namespace {

using TField = TTemplateField<TKsefAdditionalDescriptionTemplate>;

// The array length is spelled out, so a fifth row needs it raised to 5 to compile.
const std::array<TField, 4> Fields = {{
    {"Key", &TKsefAdditionalDescriptionTemplate::Key},
    {"Value", &TKsefAdditionalDescriptionTemplate::Value},
    {"Default", &TKsefAdditionalDescriptionTemplate::Default},
    {"KsefInvoiceType", &TKsefAdditionalDescriptionTemplate::KsefInvoiceType},
}};
} // namespace

void TKsefAdditionalDescriptionTemplate::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const
{
    WriteTemplateFields<TKsefAdditionalDescriptionTemplate>(*this, Fields, ini, section, suffix);
}

void TKsefAdditionalDescriptionTemplate::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
{
    LoadTemplateFields<TKsefAdditionalDescriptionTemplate>(*this, Fields, ini, section, suffix);

}

} // namespace Clientsettings
