#pragma once

#include "client/settings/lists/TemplateField.h"

#include "foundation/DBSafeIniFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Clientsettings {

// A key and value pair that KSeF invoices carry as an additional description.
class TKsefAdditionalDescriptionTemplate
{
public:
    static constexpr std::string_view PresenceKey = "Key";

    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const;
    // Reads every key with the current value as default, then applies the load rules.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix);
    bool operator==(const TKsefAdditionalDescriptionTemplate&) const = default;

    std::string Key;
    std::string Value;
    // Applied to new invoices automatically.
    bool Default = false;
    // The KSeF invoice kind it applies to; 0 for any.
    std::int32_t KsefInvoiceType = 0;
};

} // namespace Clientsettings
