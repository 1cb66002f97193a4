#pragma once

#include "client/settings/lists/TemplateField.h"

#include "foundation/DBSafeIniFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Clientsettings {

// A bank account of the seller that new documents copy.
class TBankAccountTemplate
{
public:
    static constexpr std::string_view PresenceKey = "Number";

    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const;
    // Reads every key with the current value as default, then applies the load rules.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix);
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

} // namespace Clientsettings
