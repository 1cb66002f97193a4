#include "shared/companysettings/fiscal/FiscalDeviceHandler.h"

#include "shared/foundation/settings/AppSettingsBase.h"

namespace Companysettings {

using Velmocommons::TAppSettingsBase;

TFiscalHandlerSettings TFiscalDeviceHandler::Settings() const
{
    const std::lock_guard lock(FLock);
    return FSettings;
}

void TFiscalDeviceHandler::SetSettings(const TFiscalHandlerSettings& value)
{
    const std::lock_guard lock(FLock);
    FSettings = value;
}

void TFiscalDeviceHandler::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini) const
{
    const TFiscalHandlerSettings settings = Settings();
    ini.WriteString(FIniSectionName, "Header", TAppSettingsBase::EncodeSpecialChars(settings.Header));
    ini.WriteBool(FIniSectionName, "PrintFooter", settings.PrintFooter);
    ini.WriteString(FIniSectionName, "Footer", TAppSettingsBase::EncodeSpecialChars(settings.Footer));
    ini.WriteBool(FIniSectionName, "PrintSystemNumber", settings.PrintSystemNumber);
}

void TFiscalDeviceHandler::ReadFromIni(const Velmocommons::TDBSafeMemIniFile& ini)
{
    const std::lock_guard lock(FLock);
    TFiscalHandlerSettings& s = FSettings;
    s.Header = TAppSettingsBase::DecodeSpecialChars(
        ini.ReadString(FIniSectionName, "Header", TAppSettingsBase::EncodeSpecialChars(s.Header)));
    s.PrintFooter = ini.ReadBool(FIniSectionName, "PrintFooter", s.PrintFooter);
    s.Footer = TAppSettingsBase::DecodeSpecialChars(
        ini.ReadString(FIniSectionName, "Footer", TAppSettingsBase::EncodeSpecialChars(s.Footer)));
    s.PrintSystemNumber = ini.ReadBool(FIniSectionName, "PrintSystemNumber", s.PrintSystemNumber);
}

} // namespace Companysettings
