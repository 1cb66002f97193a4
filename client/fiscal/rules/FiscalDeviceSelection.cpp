#include "client/fiscal/rules/FiscalDeviceSelection.h"

namespace Clientfiscal {

TFiscalDeviceChoice LoadFiscalDeviceChoice(const Companysettings::TFiscalDevice& registry)
{
    TFiscalDeviceChoice choice;
    const Companysettings::TFiscalDeviceHandler* active = registry.ActiveHandler();
    for (int i = 0; i < registry.HandlerCount(); ++i) {
        choice.Names.push_back(registry.Handlers(i)->Name());
        if (registry.Handlers(i) == active)
            choice.Selected = i;
    }
    return choice;
}

bool FiscalDeviceSettingsEnabled(int selected)
{
    return selected >= 0;
}

void ApplyFiscalDeviceChoice(Companysettings::TFiscalDevice& registry, int selected)
{
    registry.SetActiveHandler(registry.Handlers(selected));
}

} // namespace Clientfiscal
