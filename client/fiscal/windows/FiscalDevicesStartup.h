#pragma once

// The client's fiscal devices at start-up: the process-wide registry emptied, the program's
// handlers registered in it (the vendor's printers, then the emulator) and each given its setup
// window, opening over the window active at the time. No handler is active until the company
// settings are loaded. GUI thread only.

#include <filesystem>

namespace Clientfiscal {

// emulatorFolder: where the emulator keeps its state and receipts.
void StartFiscalDevices(const std::filesystem::path& emulatorFolder);

} // namespace Clientfiscal
