#include "client/fiscal/windows/FiscalDevicesStartup.h"

#include "client/fiscal/devices/FiscalHandlers.h"
#include "client/fiscal/emulator/FiscalEmulator.h"
#include "client/fiscal/novitus/NovitusHandler.h"
#include "client/fiscal/windows/EmulatorSetupWindow.h"
#include "client/fiscal/windows/NovitusSetupWindow.h"

namespace Clientfiscal {

void StartFiscalDevices(const std::filesystem::path& emulatorFolder)
{
    Companysettings::RecreateFiscalDevice();
    Companysettings::TFiscalDevice& registry = Companysettings::FiscalDevice();
    RegisterFiscalHandlers(registry, emulatorFolder);
    if (auto* novitus =
            dynamic_cast<TNovitusHandler*>(registry.FindHandlerByName(TNovitusHandler::HandlerName)))
        InstallNovitusSetupWindow(*novitus, nullptr);
    if (auto* emulator =
            dynamic_cast<TFiscalEmulator*>(registry.FindHandlerByName(TFiscalEmulator::HandlerName)))
        InstallEmulatorSetupWindow(*emulator, nullptr);
}

} // namespace Clientfiscal
