#pragma once

#include "shared/companysettings/lists/TemplateField.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Companysettings {

// A bank account of the seller that new documents copy.
class TBankAccountTemplate : public TTemplateItem<TBankAccountTemplate>
{
public:
    static constexpr std::string_view PresenceKey = "Number";

    static std::span<const TTemplateField<TBankAccountTemplate>> Fields();
    // Every stored value is valid.
    void ApplyLoadRules() {}
    bool operator==(const TBankAccountTemplate&) const = default;

    std::string Number;
    std::string Swift;
    std::string BankName;
    std::string Description;
    bool Default = false;
    // Printed on documents.
    bool Render = true;
    // Put into KSeF invoices.
    bool Ksef = true;
};

} // namespace Companysettings
