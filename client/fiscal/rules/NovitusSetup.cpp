#include "client/fiscal/rules/NovitusSetup.h"

#include "shared/foundation/numbers/VatRateTexts.h"

#include <algorithm>

namespace Clientfiscal {

TNovitusSetupValues LoadNovitusSetup(const TNovitusHandler& handler)
{
    const auto driver = std::find(NovitusDrivers.begin(), NovitusDrivers.end(), handler.PrinterDriver());
    const Companysettings::TFiscalHandlerSettings settings = handler.Settings();
    return {handler.PortConfigString(),
            driver == NovitusDrivers.end() ? -1 : static_cast<int>(driver - NovitusDrivers.begin()),
            settings.Header,
            settings.PrintFooter,
            settings.Footer,
            settings.PrintSystemNumber,
            handler.PrintoutHeader(),
            Velmocommons::AnsiTrimText(handler.BitmapHeaderPath())};
}

void ApplyNovitusDevice(TNovitusHandler& handler, const TNovitusSetupValues& values)
{
    handler.SetPortConfigString(values.PortConfigString);
    handler.SetPrinterDriver(values.Driver >= 0 && values.Driver < static_cast<int>(NovitusDrivers.size())
                                 ? std::string(NovitusDrivers[static_cast<std::size_t>(values.Driver)])
                                 : std::string());
}

void SaveNovitusSetup(TNovitusHandler& handler, const TNovitusSetupValues& values)
{
    ApplyNovitusDevice(handler, values);
    handler.SetSettings({Velmocommons::AnsiTrimText(values.Header), values.PrintFooter,
                         Velmocommons::AnsiTrimText(values.Footer), values.PrintSystemNumber});
    handler.SetPrintoutHeader(values.PrintoutHeader);
    handler.SetBitmapHeaderPath(Velmocommons::AnsiTrimText(values.BitmapHeaderPath));
}

} // namespace Clientfiscal
