#pragma once

// What the fiscal device selection shows and does, without Qt: the registered handlers' names in
// registration order with the active one selected, the Configuration button enabled only with a
// selection, and OK making the selected handler active (or none).

#include "shared/companysettings/fiscal/FiscalDevice.h"

#include <string>
#include <vector>

namespace Clientfiscal {

struct TFiscalDeviceChoice
{
    std::vector<std::string> Names;
    // -1 when nothing is selected.
    int Selected = -1;
};

TFiscalDeviceChoice LoadFiscalDeviceChoice(const Companysettings::TFiscalDevice& registry);
bool FiscalDeviceSettingsEnabled(int selected);
// The handler at the selected position becomes active; -1 clears the choice.
void ApplyFiscalDeviceChoice(Companysettings::TFiscalDevice& registry, int selected);

} // namespace Clientfiscal
