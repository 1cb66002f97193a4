#include "client/fiscal/devices/FiscalHandlers.h"

#include "client/fiscal/emulator/FiscalEmulator.h"
#include "client/fiscal/novitus/NovitusHandler.h"

namespace Clientfiscal {

void RegisterFiscalHandlers(Companysettings::TFiscalDevice& registry, const std::filesystem::path& emulatorFolder)
{
    registry.RegisterHandler(std::make_unique<TNovitusHandler>(registry));
    registry.RegisterHandler(std::make_unique<TFiscalEmulator>(registry, emulatorFolder));
}

} // namespace Clientfiscal
