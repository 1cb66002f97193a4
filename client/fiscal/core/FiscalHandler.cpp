/*
 * Keeps a handler's initialized state and its place in the registry, with setup going through the
 * same Initialize that a caller can use directly.
 */
#include "client/fiscal/core/FiscalHandler.h"

namespace Clientfiscal {

TFiscalHandler::TFiscalHandler(Companysettings::TFiscalDevice& parent, std::string name, std::string iniSectionName,
                               bool available)
    : Companysettings::TFiscalDeviceHandler(std::move(name), std::move(iniSectionName)), FParent(parent),
      FAvailable(available)
{
}

bool TFiscalHandler::Initialize()
{
    const bool initialized = DoInitialize();
    // The flag keeps an earlier success, while the caller gets this attempt's result; the two can
    // differ.
    FInitialized = FInitialized || initialized;
    return initialized;
}

bool TFiscalHandler::ExecuteSetup()
{
    // An empty window function or a cancelled window stops the chain before the device is touched.
    return FSetupWindow && FSetupWindow(*this) && Initialize();
}

void TFiscalHandler::Activate()
{
    FParent.SetActiveHandler(this);
}

TFiscalHandler* ActiveFiscalHandler(const Companysettings::TFiscalDevice& registry)
{
    return dynamic_cast<TFiscalHandler*>(registry.ActiveHandler());
}

} // namespace Clientfiscal
