#pragma once

#include "foundation/DBSafeIniFiles.h"

#include <mutex>
#include <string>
#include <string_view>

namespace Clientsettings {

// A fiscal printer handler as the company settings see it: its name, the INI section of its
// settings and the settings common to every handler (receipt header and footer, whether the footer
// and the system number are printed). The settings are guarded by the handler's own lock, so server
// request threads may read and write them at the same time.
class TFiscalDeviceHandler
{
public:
    TFiscalDeviceHandler(std::string name, std::string iniSectionName)
        : FName(std::move(name)), FIniSectionName(std::move(iniSectionName))
    {
    }
    TFiscalDeviceHandler(const TFiscalDeviceHandler&) = delete;
    TFiscalDeviceHandler& operator=(const TFiscalDeviceHandler&) = delete;
    virtual ~TFiscalDeviceHandler() = default;

    const std::string& Name() const { return FName; }
    const std::string& IniSectionName() const { return FIniSectionName; }

    std::string Header() const;
    void SetHeader(std::string_view value);
    bool PrintFooter() const;
    void SetPrintFooter(bool value);
    std::string Footer() const;
    void SetFooter(std::string_view value);
    bool PrintSystemNumber() const;
    void SetPrintSystemNumber(bool value);

    // In the handler's section: "Header" (coded), "PrintFooter", "Footer" (coded),
    // "PrintSystemNumber".
    virtual void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini) const;
    // The same keys, each with the current value as default.
    virtual void ReadFromIni(const Velmocommons::TDBSafeMemIniFile& ini);

private:
    const std::string FName;
    const std::string FIniSectionName;
    mutable std::mutex FLock;
    std::string FHeader;
    bool FPrintFooter = false;
    std::string FFooter;
    bool FPrintSystemNumber = false;
};

} // namespace Clientsettings
