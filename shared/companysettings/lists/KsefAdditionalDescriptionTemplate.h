#pragma once

#include "shared/companysettings/lists/TemplateField.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Companysettings {

// A key and value pair that KSeF invoices carry as an additional description.
class TKsefAdditionalDescriptionTemplate : public TTemplateItem<TKsefAdditionalDescriptionTemplate>
{
public:
    static constexpr std::string_view PresenceKey = "Key";

    static std::span<const TTemplateField<TKsefAdditionalDescriptionTemplate>> Fields();
    // Every stored value is valid.
    void ApplyLoadRules() {}
    bool operator==(const TKsefAdditionalDescriptionTemplate&) const = default;

    std::string Key;
    std::string Value;
    // Applied to new invoices automatically.
    bool Default = false;
    // The KSeF invoice kind it applies to; 0 for any.
    std::int32_t KsefInvoiceType = 0;
};

} // namespace Companysettings
