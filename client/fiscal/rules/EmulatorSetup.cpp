#include "client/fiscal/rules/EmulatorSetup.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientfiscal {

TEmulatorSetupValues LoadEmulatorSetup(const TFiscalEmulator& emulator)
{
    const Companysettings::TFiscalHandlerSettings settings = emulator.Settings();
    return {settings.Header, settings.PrintFooter, settings.Footer, settings.PrintSystemNumber,
            emulator.StorePrintedReceipts()};
}

void SaveEmulatorSetup(TFiscalEmulator& emulator, const TEmulatorSetupValues& values)
{
    emulator.SetSettings({Velmocommons::AnsiTrimText(values.Header), values.PrintFooter,
                          Velmocommons::AnsiTrimText(values.Footer), values.PrintSystemNumber});
    emulator.SetStorePrintedReceipts(values.StorePrintedReceipts);
}

TDeviceOperation ProgramEmulatorHeader(TFiscalEmulator& emulator, const std::string& header)
{
    return RunOnConnectedDevice(emulator,
                                [&] { return emulator.ProgramHeader(Velmocommons::AnsiTrimText(header)); });
}

} // namespace Clientfiscal
