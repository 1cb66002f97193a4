/*
 * Registers the exchange-rate window as a kept one and fills the currencies' ExchangeRateLookup
 * hook with a lambda that runs it modally. Each call presets that same window from the rate shown
 * and returns its values on OK, or nothing on any other ending. The lambda holds the registry by
 * reference, so the hook must be cleared before the registry is destroyed.
 */
#include "client/lookups/nbp/ExchangeRateWindows.h"

#include "client/dictionaries/currencies/ExchangeRateLookup.h"
#include "client/lookups/nbp/CurrExchangeRateWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"

namespace Clientlookups {

void RegisterExchangeRateWindows(Velmocommons::TWindowRegistry& windows)
{
    using TContext = Velmocommons::TWindowRegistry::TContext;
    windows.Register("CurrExchangeRateWnd", Velmocommons::TWindowLifetime::Kept,
                     [](TContext& c) { return new TCurrExchangeRateWnd(c.Connection, &c.Owner); });
    Clientdictionaries::ExchangeRateLookup() = [&windows](QWidget& parent,
                                                          const Clientdictionaries::TExchangeRate& shown)
        -> std::optional<Clientdictionaries::TExchangeRate> {
        auto& window = windows.Kept<TCurrExchangeRateWnd>("CurrExchangeRateWnd");
        // Runs UninitializeDynamicPopup on every way out, an exception from exec included; on OK
        // the result is built from the getters before that.
        struct TPopupScope
        {
            TCurrExchangeRateWnd& window;
            ~TPopupScope() { window.UninitializeDynamicPopup(); }
        } const scope{window};
        window.InitializeDynamicPopup(&parent);
        window.SetCurrencyId(shown.currencyId);
        window.SetRateDate(shown.date);
        window.SetRate(shown.rate);
        window.SetTableNo(shown.tableNo);
        if (window.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return Clientdictionaries::TExchangeRate{shown.currencyId, window.GetRateDate(), window.GetRate(),
                                                 window.GetTableNo()};
    };
}

} // namespace Clientlookups
