#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/ExtendedActions.h"

#include <cstdint>
#include <string>
#include <vector>

// The bounds of the document lists as their windows ask for them: the first and the last date of
// issue of a list's documents (for the period filter) and their number (for the caption). The
// connection's failures pass through; a reply that cannot be read gives empty dates or 0.
// GUI thread only.
namespace Clientcommons {

enum class TDocumentsList {
    // Also the invoice pick windows.
    Invoices,
    PaymentDocuments,
    Reminders,
    InterestNotes,
    AccountingNotes,
    InventoryDocuments,
    FiscalReceipts,
    Orders,
    Supplies,
    StockTakings,
    History,
};

// The empty date (0) where the server named none.
struct TDateRange
{
    Velmocommons::TDateTime first = 0;
    Velmocommons::TDateTime last = 0;

    bool operator==(const TDateRange&) const = default;
};

TDateRange RequestDocumentsDateRange(TServerConnection& connection, TDocumentsList list);
std::int32_t RequestDocumentsCount(TServerConnection& connection, TDocumentsList list);

// The date-range and count actions of a list.
Protocol::TExtendedAction DateRangeAction(TDocumentsList list);
Protocol::TExtendedAction CountAction(TDocumentsList list);

// A reply of exactly two date lines; any other reply gives the empty range.
TDateRange ReadDateRange(const std::vector<std::string>& lines);
// The date of a trimmed line's first ten characters, "yyyy-mm-dd"; 0 for a shorter line or a day
// that does not exist.
Velmocommons::TDateTime ReadDateLine(std::string_view line);
// The reply's digits with a leading minus as a number; 0 when there are none or it leaves the range.
std::int32_t ReadCount(std::string_view reply);

} // namespace Clientcommons
