#pragma once

// A fiscal printer handler whole: the settings side that the registry of the company settings keeps
// (name, INI section, header and footer) and the receipt side that a fiscal receipt prints through,
// in one object, with the device's life around them: available on this machine, initialized once,
// connected for one print. The object registered is the one the receipt prints through. Every call
// runs on the GUI thread; only the settings side is reached from other threads.

#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "shared/companysettings/fiscal/FiscalDeviceHandler.h"
#include "shared/datamodel/fiscal/FiscalDeviceHandler.h"

#include <functional>
#include <string>

namespace Clientfiscal {

class TFiscalHandler : public Companysettings::TFiscalDeviceHandler, public Gxdataspace::TFiscalDeviceHandler
{
public:
    // Runs the handler's setup window; true when the user confirmed.
    using TSetupWindow = std::function<bool(TFiscalHandler&)>;

    TFiscalHandler(Companysettings::TFiscalDevice& parent, std::string name, std::string iniSectionName,
                   bool available);

    // Whether the handler can work on this machine at all; fixed at construction.
    bool Available() const { return FAvailable; }
    // Initialize has succeeded once.
    bool Initialized() const { return FInitialized; }
    Velmocommons::TDateTime LastReceiptDateTime() const { return FLastReceiptDateTime; }
    int LastReceiptNumber() const { return FLastReceiptNumber; }

    // The code of the last failure, the handler's own.
    virtual int GetLastError() const = 0;
    virtual std::string GetTaxRateNames(int index) = 0;
    virtual bool GetConnected() const = 0;
    virtual bool ReceiptIsOpen() const = 0;
    virtual bool Connect() = 0;
    virtual bool Disconnect() = 0;
    virtual bool ReadVersion(std::string& device, std::string& version) = 0;

    // Prepares the device; once it succeeded, Initialized stays true.
    bool Initialize();
    // The setup window, then Initialize; true when both succeeded. False without a window.
    bool ExecuteSetup();
    // The windows layer gives each handler its setup window (the handler itself has no Qt).
    void SetSetupWindow(TSetupWindow window) { FSetupWindow = std::move(window); }
    // This handler becomes the active one of its registry.
    void Activate();

protected:
    virtual bool DoInitialize() = 0;

    // The system number of the open receipt.
    std::string FSystemNumber;

private:
    Companysettings::TFiscalDevice& FParent;
    const bool FAvailable;
    bool FInitialized = false;
    TSetupWindow FSetupWindow;
};

// The active handler of the registry when it is a whole handler; null otherwise.
TFiscalHandler* ActiveFiscalHandler(const Companysettings::TFiscalDevice& registry);

} // namespace Clientfiscal
