/*
 * Takes a receipt through device checks, receipt checks and the print itself, and turns the first
 * failure into an outcome with its text. The steps run in a fixed order, so one problem is
 * reported at a time, and the device must be connected before the receipt is looked at. A guard
 * made at the start closes the connection when the function is left. Texts come from the
 * translations, with a built-in table behind them.
 */
#include "client/fiscal/core/ReceiptPrinting.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <array>
#include <string_view>

namespace Clientfiscal {

namespace {

using Outcome = TReceiptPrintOutcome;

struct TOutcomeText
{
    Outcome outcome;
    std::string_view key;
    std::string_view fallback;
};

// The window's texts, with the Polish ones for a shell that lacks them.
constexpr std::array<TOutcomeText, 9> OutcomeTexts = {{
    {Outcome::NoDevice, "ErrorFiscalDeviceNotConfigured", "Nie wybrano urządzenia fiskalnego."},
    {Outcome::Unavailable, "ErrorFiscalDeviceHandlerNotAvailable",
     "Wybrany sterownik urządzenia fiskalnego jest niedostępny."},
    {Outcome::CannotInitialize, "ErrorCannotInitializeFiscalDevice",
     "Nie można zainicjować wybranego urządzenia fiskalnego."},
    {Outcome::CannotConnect, "ErrorCannotConntectToFiscalDevice",
     "Nie można połączyć się z wybranym urządzeniem fiskalnym."},
    {Outcome::NonFiscalProducts, "ErrorNonFiscalProducts",
     "Paragon zawiera produkty, które nie są ustawione w słowniku produktów jako fiskalne."},
    {Outcome::NoProducts, "ErrorNoProducts", "Paragon nie zawiera żadnych produktów."},
    {Outcome::ZeroValues, "ErrorZeroValues", "Paragon nie może zawierać zerowych cen i wartości."},
    {Outcome::InvalidTaxRates, "ErrorInvalidTaxRates",
     "Paragon zawiera stawki VAT, które nie są zaprogramowane w wybranym urządzeniu fiskalnym."},
    {Outcome::DeviceError, "ErrorCannotPrintReceipt",
     "Błąd komunikacji z urządzeniem, nie można wydrukować paragonu. Komunikat błędu: %s"},
}};

// A missing translation falls back to the table's text. Printed has no row in the table and yields
// an empty string.
std::string OutcomeText(Outcome outcome)
{
    for (const TOutcomeText& text : OutcomeTexts)
        if (text.outcome == outcome)
            return Velmocommons::GTL_FindText("FISCALRECEIPTWND", text.key).value_or(std::string(text.fallback));
    return {};
}

// The device's message replaces the first "%s" of the text. A text without the mark stays as it
// is, so a translation that loses the mark also loses the device's message.
TReceiptPrintResult Failed(Outcome outcome, std::string_view deviceMessage = {})
{
    std::string text = OutcomeText(outcome);
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, deviceMessage);
    return {outcome, text};
}

// Disconnects the handler on every way out of the print, exceptions included.
class TDisconnectGuard
{
public:
    explicit TDisconnectGuard(TFiscalHandler& handler) : FHandler(handler) {}
    TDisconnectGuard(const TDisconnectGuard&) = delete;
    TDisconnectGuard& operator=(const TDisconnectGuard&) = delete;
    ~TDisconnectGuard()
    {
        // Availability is asked first, so an unavailable handler gets no device call at all, not
        // even GetConnected.
        if (FHandler.Available() && FHandler.GetConnected())
            FHandler.Disconnect();
    }

private:
    TFiscalHandler& FHandler;
};

} // namespace

TReceiptPrintResult PrintFiscalReceipt(TFiscalHandler* handler, Gxdataspace::TFiscalReceipt& receipt,
                                       const Datacore::TRequestSender& send)
{
    if (handler == nullptr)
        return Failed(Outcome::NoDevice);
    // The guard holds a reference, so it has to come after the null check, and before Connect so
    // that the later returns are covered.
    const TDisconnectGuard guard(*handler);
    if (!handler->Available())
        return Failed(Outcome::Unavailable);
    // A handler already initialized, for example from its setup window, skips this step.
    if (!handler->Initialized() && !handler->Initialize())
        return Failed(Outcome::CannotInitialize);
    if (!handler->Connect())
        return Failed(Outcome::CannotConnect);
    if (!receipt.HasOnlyFiscalProducts())
        return Failed(Outcome::NonFiscalProducts);
    // Counts active rows, so a receipt whose rows are all deleted is refused here as well.
    if (receipt.ActiveRowCount() == 0)
        return Failed(Outcome::NoProducts);
    if (!receipt.HasNoZeroValues())
        return Failed(Outcome::ZeroValues);
    // This check compares the receipt with the rates of the given handler, so the same receipt can
    // pass on one device and fail on another.
    if (!receipt.HasOnlyDeviceTaxRates(*handler))
        return Failed(Outcome::InvalidTaxRates);
    std::string deviceMessage;
    if (!receipt.PrintOnDevice(*handler, deviceMessage, send))
        return Failed(Outcome::DeviceError, deviceMessage);
    return {};
}

} // namespace Clientfiscal
