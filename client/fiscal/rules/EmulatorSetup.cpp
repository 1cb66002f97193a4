#include "client/fiscal/rules/EmulatorSetup.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientfiscal {

namespace {

// Disconnects a connected emulator on every way out.
class TConnection
{
public:
    explicit TConnection(TFiscalEmulator& emulator) : FEmulator(emulator) {}
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;
    ~TConnection()
    {
        if (FEmulator.GetConnected())
            FEmulator.Disconnect();
    }

private:
    TFiscalEmulator& FEmulator;
};

} // namespace

TEmulatorSetupValues LoadEmulatorSetup(const TFiscalEmulator& emulator)
{
    const Clientsettings::TFiscalHandlerSettings settings = emulator.Settings();
    return {settings.Header, settings.PrintFooter, settings.Footer, settings.PrintSystemNumber,
            emulator.StorePrintedReceipts()};
}

void SaveEmulatorSetup(TFiscalEmulator& emulator, const TEmulatorSetupValues& values)
{
    emulator.SetSettings({Velmocommons::AnsiTrimText(values.Header), values.PrintFooter,
                          Velmocommons::AnsiTrimText(values.Footer), values.PrintSystemNumber});
    emulator.SetStorePrintedReceipts(values.StorePrintedReceipts);
}

THeaderProgramming ProgramEmulatorHeader(TFiscalEmulator& emulator, const std::string& header)
{
    const TConnection connection(emulator);
    if (!emulator.Initialize())
        return THeaderProgramming::CannotInitialize;
    if (!emulator.Connect())
        return THeaderProgramming::CannotConnect;
    return emulator.ProgramHeader(Velmocommons::AnsiTrimText(header)) ? THeaderProgramming::Programmed
                                                                      : THeaderProgramming::Failed;
}

} // namespace Clientfiscal
