#pragma once

// The program's fiscal handlers, registered once at start-up: the vendor's printers first, then the
// emulator, so the selection list shows "Novitus" before "DavIrizod".

#include "shared/companysettings/fiscal/FiscalDevice.h"

#include <filesystem>

namespace Clientfiscal {

// The emulator keeps its state and receipts in the folder.
void RegisterFiscalHandlers(Companysettings::TFiscalDevice& registry, const std::filesystem::path& emulatorFolder);

} // namespace Clientfiscal
