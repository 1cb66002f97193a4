#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <mutex>
#include <string>
#include <string_view>

namespace Companysettings {

// The settings every fiscal printer handler has.
struct TFiscalHandlerSettings
{
    // Printed at the top and the bottom of receipts.
    std::string Header;
    bool PrintFooter = false;
    std::string Footer;
    // Print the numbers of linked invoices as the receipt's system number.
    bool PrintSystemNumber = false;

    bool operator==(const TFiscalHandlerSettings&) const = default;
};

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

    TFiscalHandlerSettings Settings() const;
    void SetSettings(const TFiscalHandlerSettings& value);

    // In the handler's section: "Header" (coded), "PrintFooter", "Footer" (coded),
    // "PrintSystemNumber".
    virtual void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini) const;
    // The same keys, each with the current value as default.
    virtual void ReadFromIni(const Velmocommons::TDBSafeMemIniFile& ini);

private:
    const std::string FName;
    const std::string FIniSectionName;
    mutable std::mutex FLock;
    TFiscalHandlerSettings FSettings;
};

} // namespace Companysettings
