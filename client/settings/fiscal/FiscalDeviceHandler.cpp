/*
 * Keeps the settings common to the fiscal printer handlers behind one mutex and moves them to and
 * from an INI section. Each accessor locks for its own call only, so two calls in a row may see
 * values from different moments, while WriteToIni and ReadFromIni hold the lock over all four
 * values.
 */
#include "client/settings/fiscal/FiscalDeviceHandler.h"

#include "foundation/AppSettingsBase.h"

namespace Clientsettings {

using Velmocommons::TAppSettingsBase;

// Returns a copy made while the lock is held; a reference would let the caller read the text while
// another thread changes it.
std::string TFiscalDeviceHandler::Header() const
{
    const std::lock_guard lock(FLock);
    return FHeader;
}

void TFiscalDeviceHandler::SetHeader(std::string_view value)
{
    const std::lock_guard lock(FLock);
    FHeader = value;
}

bool TFiscalDeviceHandler::PrintFooter() const
{
    const std::lock_guard lock(FLock);
    return FPrintFooter;
}

void TFiscalDeviceHandler::SetPrintFooter(bool value)
{
    const std::lock_guard lock(FLock);
    FPrintFooter = value;
}

std::string TFiscalDeviceHandler::Footer() const
{
    const std::lock_guard lock(FLock);
    return FFooter;
}

void TFiscalDeviceHandler::SetFooter(std::string_view value)
{
    const std::lock_guard lock(FLock);
    FFooter = value;
}

bool TFiscalDeviceHandler::PrintSystemNumber() const
{
    const std::lock_guard lock(FLock);
    return FPrintSystemNumber;
}

void TFiscalDeviceHandler::SetPrintSystemNumber(bool value)
{
    const std::lock_guard lock(FLock);
    FPrintSystemNumber = value;
}

// Uses the fields directly: the accessors would take the same lock again, and std::mutex must not
// be locked twice by one thread.
void TFiscalDeviceHandler::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini) const
{
    const std::lock_guard lock(FLock);
    ini.WriteString(FIniSectionName, "Header", TAppSettingsBase::EncodeSpecialChars(FHeader));
    ini.WriteBool(FIniSectionName, "PrintFooter", FPrintFooter);
    ini.WriteString(FIniSectionName, "Footer", TAppSettingsBase::EncodeSpecialChars(FFooter));
    ini.WriteBool(FIniSectionName, "PrintSystemNumber", FPrintSystemNumber);
}

void TFiscalDeviceHandler::ReadFromIni(const Velmocommons::TDBSafeMemIniFile& ini)
{
    const std::lock_guard lock(FLock);
    // The result is decoded whether the key was found or not, so the default has to be encoded as
    // well. Passing FHeader as it is would decode a text that was never encoded.
    FHeader = TAppSettingsBase::DecodeSpecialChars(
        ini.ReadString(FIniSectionName, "Header", TAppSettingsBase::EncodeSpecialChars(FHeader)));
    FPrintFooter = ini.ReadBool(FIniSectionName, "PrintFooter", FPrintFooter);
    FFooter = TAppSettingsBase::DecodeSpecialChars(
        ini.ReadString(FIniSectionName, "Footer", TAppSettingsBase::EncodeSpecialChars(FFooter)));
    FPrintSystemNumber = ini.ReadBool(FIniSectionName, "PrintSystemNumber", FPrintSystemNumber);
}

} // namespace Clientsettings
