/*
 * Stores one remark as two keys sharing a numeric suffix, the text encoded on writing and decoded
 * on reading, so both directions have to agree on key names and coding.
 */
#include "shared/companysettings/messages/DefaultRemarksItem.h"

#include "shared/foundation/settings/AppSettingsBase.h"

namespace Companysettings {

using Velmocommons::TAppSettingsBase;

namespace {

std::string Numbered(std::string_view key, int number)
{
    return std::string(key) + std::to_string(number);
}

} // namespace

void TDefaultRemarksItem::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                     int suffix) const
{
    ini.WriteString(section, Numbered("Value", suffix), TAppSettingsBase::EncodeSpecialChars(Value));
    ini.WriteInteger(section, Numbered("DocumentType", suffix), static_cast<std::int32_t>(DocumentType));
}

void TDefaultRemarksItem::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                      int suffix)
{
    Value = TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, Numbered("Value", suffix), ""));
    // The current kind is the fallback, so a missing number leaves the kind as it was: 0 in a
    // fresh item.
    DocumentType = static_cast<std::uint32_t>(
        ini.ReadInteger(section, Numbered("DocumentType", suffix), static_cast<std::int32_t>(DocumentType)));
}

} // namespace Companysettings
