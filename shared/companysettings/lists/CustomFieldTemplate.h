#pragma once

#include "shared/companysettings/lists/TemplateField.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Companysettings {

// A custom data field of the seller printed on documents.
class TCustomFieldTemplate : public TTemplateItem<TCustomFieldTemplate>
{
public:
    static constexpr std::string_view PresenceKey = "Name";

    static std::span<const TTemplateField<TCustomFieldTemplate>> Fields();
    void ApplyLoadRules();
    bool operator==(const TCustomFieldTemplate&) const = default;

    std::string Name;
    std::string Value;
    // The group in the custom fields window.
    std::uint32_t Category = 0;
    // The document kind it is printed on; 0 for any.
    std::uint32_t DocumentType = 0;
    // A document language code; AnyLanguage for any (other codes load as AnyLanguage).
    std::uint32_t Language = AnyLanguage;
    // 1 before, 2 after the standard data (other values load as 2).
    std::int32_t Position = 2;

    static constexpr std::uint32_t AnyLanguage = 65535;
};

} // namespace Companysettings
