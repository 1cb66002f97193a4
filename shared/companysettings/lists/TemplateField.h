#pragma once

#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Companysettings {

// One stored field of a settings template item: its key (numbered by the item's position when
// stored) and the member that holds it. Coded texts go through the special-character coding.
template <class TItem> struct TTemplateField
{
    std::string_view Key;
    std::variant<std::string TItem::*, bool TItem::*, std::int32_t TItem::*, std::uint32_t TItem::*, double TItem::*>
        Member;
    bool Coded = false;
};

template <class TItem>
void WriteTemplateFields(const TItem& item, std::span<const TTemplateField<TItem>> fields,
                         Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
{
    using Velmocommons::TAppSettingsBase;
    for (const TTemplateField<TItem>& field : fields) {
        const std::string key = std::string(field.Key) + std::to_string(suffix);
        std::visit(
            [&](auto member) {
                const auto& value = item.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    ini.WriteString(section, key, field.Coded ? TAppSettingsBase::EncodeSpecialChars(value) : value);
                } else if constexpr (std::is_same_v<T, bool>) {
                    ini.WriteBool(section, key, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    ini.WriteFloat(section, key, value);
                } else {
                    ini.WriteInteger(section, key, static_cast<std::int32_t>(value));
                }
            },
            field.Member);
    }
}

// Each key read with the current value as default.
template <class TItem>
void LoadTemplateFields(TItem& item, std::span<const TTemplateField<TItem>> fields,
                        const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
{
    using Velmocommons::TAppSettingsBase;
    for (const TTemplateField<TItem>& field : fields) {
        const std::string key = std::string(field.Key) + std::to_string(suffix);
        std::visit(
            [&](auto member) {
                auto& value = item.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if (ini.ValueExists(section, key)) {
                        const std::string text = ini.ReadString(section, key, "");
                        value = field.Coded ? TAppSettingsBase::DecodeSpecialChars(text) : text;
                    }
                } else if constexpr (std::is_same_v<T, bool>) {
                    value = ini.ReadBool(section, key, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    value = ini.ReadFloat(section, key, value);
                } else {
                    value = static_cast<T>(ini.ReadInteger(section, key, static_cast<std::int32_t>(value)));
                }
            },
            field.Member);
    }
}

// Base of the settings template items: stores the fields that TItem::Fields() lists, each key
// followed by the item's position, and applies TItem::ApplyLoadRules after a load.
template <class TItem> class TTemplateItem
{
public:
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const
    {
        WriteTemplateFields<TItem>(static_cast<const TItem&>(*this), TItem::Fields(), ini, section, suffix);
    }
    // Reads every key with the current value as default, then applies the load rules.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix)
    {
        auto& item = static_cast<TItem&>(*this);
        LoadTemplateFields<TItem>(item, TItem::Fields(), ini, section, suffix);
        item.ApplyLoadRules();
    }
    bool operator==(const TTemplateItem&) const = default;
};

} // namespace Companysettings
