#include "shared/companysettings/lists/BankAccountTemplate.h"

#include <array>

namespace Companysettings {

namespace {

using TField = TTemplateField<TBankAccountTemplate>;

constexpr std::array<TField, 7> FieldTable = {{
    {"Number", &TBankAccountTemplate::Number},
    {"Swift", &TBankAccountTemplate::Swift},
    {"BankName", &TBankAccountTemplate::BankName},
    {"Description", &TBankAccountTemplate::Description},
    {"Default", &TBankAccountTemplate::Default},
    {"Render", &TBankAccountTemplate::Render},
    {"Ksef", &TBankAccountTemplate::Ksef},
}};

} // namespace

std::span<const TField> TBankAccountTemplate::Fields()
{
    return FieldTable;
}

} // namespace Companysettings
