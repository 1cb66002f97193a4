/*
 * Stores a bank account template in numbered INI entries and reads it back, with one table of keys
 * and members behind both directions.
 */
#include "client/settings/lists/BankAccountTemplate.h"

namespace Clientsettings {

namespace {

using TField = TTemplateField<TBankAccountTemplate>;

// A new member takes part in storing and loading only once it has a row here.
const std::array<TField, 7> Fields = {{
    {"Number", &TBankAccountTemplate::Number},
    {"Swift", &TBankAccountTemplate::Swift},
    {"BankName", &TBankAccountTemplate::BankName},
    {"Description", &TBankAccountTemplate::Description},
    {"Default", &TBankAccountTemplate::Default},
    {"Render", &TBankAccountTemplate::Render},
    {"Ksef", &TBankAccountTemplate::Ksef},
}};
} // namespace

void TBankAccountTemplate::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const
{
    WriteTemplateFields<TBankAccountTemplate>(*this, Fields, ini, section, suffix);
}

void TBankAccountTemplate::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
{
    // No range checks follow, as the members are texts and switches. A key that is absent keeps
    // the current value, so in a new object Render and Ksef stay true.
    LoadTemplateFields<TBankAccountTemplate>(*this, Fields, ini, section, suffix);

}

} // namespace Clientsettings
