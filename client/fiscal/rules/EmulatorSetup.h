#pragma once

// The emulator setup window's values and its header programming, without Qt. Saving trims the
// header and the footer (line breaks included at both ends); a footer not printed keeps its text.
// Programming the header initializes and connects the emulator, programs the typed header and
// disconnects on every way out, without saving the window's other values.

#include "client/fiscal/core/DeviceOperation.h"
#include "client/fiscal/emulator/FiscalEmulator.h"

#include <string>

namespace Clientfiscal {

struct TEmulatorSetupValues
{
    std::string Header;
    bool PrintFooter = false;
    std::string Footer;
    bool PrintSystemNumber = false;
    bool StorePrintedReceipts = true;

    bool operator==(const TEmulatorSetupValues&) const = default;
};

TEmulatorSetupValues LoadEmulatorSetup(const TFiscalEmulator& emulator);
void SaveEmulatorSetup(TFiscalEmulator& emulator, const TEmulatorSetupValues& values);

// The trimmed header programmed; after Failed the emulator's LastErrorMessage says why.
TDeviceOperation ProgramEmulatorHeader(TFiscalEmulator& emulator, const std::string& header);

} // namespace Clientfiscal
