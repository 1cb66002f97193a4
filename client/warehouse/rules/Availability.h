#pragma once

// What the dispatched note window says after the stock check, without Qt: a list without
// stock-managed rows cannot be checked; otherwise all rows fit, or the short ones were cut to what
// is left. Before acceptance only a cut is reported, and it stops the acceptance. Any thread.
namespace Clientwarehouse {

enum class TAvailability { NoStockManaged, AllAvailable, Corrected };

enum class TAvailabilityNotice { None, Notify, Warn };

struct TAvailabilityMessage
{
    TAvailabilityNotice notice = TAvailabilityNotice::None;
    // A key of the window's section; empty without a message.
    const char* key = "";
};

TAvailability AvailabilityOf(int stockRows, bool allFit);
TAvailabilityMessage AvailabilityMessageOf(TAvailability availability, bool beforeAcceptance);

} // namespace Clientwarehouse
