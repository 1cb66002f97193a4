/*
 * Asks the server for the date range or the number of documents of a list. The list picks its
 * action from a table, the request goes out, and the reply is read leniently into two dates or one
 * number. The lookups and the readers need no connection, so they also serve on replies fetched
 * another way. An unreadable reply and an empty list look the same to the caller, as both give 0.
 */
#include "client/commons/numbering/ListBoundsRequests.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <array>
#include <charconv>

namespace Clientcommons {

using Protocol::TExtendedAction;

namespace {

// One row of the table below; naming the members keeps the two actions of a list from being
// swapped at the lookups.
struct TListActions
{
    TExtendedAction dateRange;
    TExtendedAction count;
};

// In the order of TDocumentsList.
constexpr std::array<TListActions, 11> ListActions{{
    {TExtendedAction::GetInvoicesDateRange, TExtendedAction::CountNumberedInvoices},
    {TExtendedAction::GetPaymentDocumentsDateRange, TExtendedAction::CountPaymentDocuments},
    {TExtendedAction::GetRemindersDateRange, TExtendedAction::CountReminders},
    {TExtendedAction::GetInterestNotesDateRange, TExtendedAction::CountInterestNotes},
    {TExtendedAction::GetAccountingNotesDateRange, TExtendedAction::CountAccountingNotes},
    {TExtendedAction::GetWarehouseDocumentsDateRange, TExtendedAction::CountNumberedWarehouseDocuments},
    {TExtendedAction::GetFiscalReceiptsDateRange, TExtendedAction::CountFiscalReceipts},
    {TExtendedAction::GetOrdersDateRange, TExtendedAction::CountOrders},
    {TExtendedAction::GetSuppliesDateRange, TExtendedAction::CountSupplies},
    {TExtendedAction::GetStocktakingsDateRange, TExtendedAction::CountStocktakings},
    {TExtendedAction::GetHistoryDateRange, TExtendedAction::CountHistory},
}};

// The enum value is the index and is not range-checked, so the table must keep one row per list in
// the enum's order: Invoices reads row 0, History row 10.
const TListActions& ActionsOf(TDocumentsList list)
{
    return ListActions[static_cast<std::size_t>(list)];
}

// Accepts a text only when the parse reaches its end: "03" gives 3, while "3-" stops early and
// gives -1. A minus is parsed, so "-3" gives -3, which the caller refuses like any negative part.
int Digits(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

} // namespace

TExtendedAction DateRangeAction(TDocumentsList list)
{
    return ActionsOf(list).dateRange;
}

TExtendedAction CountAction(TDocumentsList list)
{
    return ActionsOf(list).count;
}

Velmocommons::TDateTime ReadDateLine(std::string_view line)
{
    // Trimming comes before the cuts at 0, 5 and 8, as leading blanks would shift them. The length
    // test keeps substr inside the text; "2024-3-5" has 8 characters and gives 0.
    const std::string trimmed = Velmocommons::AnsiTrimText(line);
    if (trimmed.size() < 10) {
        return 0;
    }
    const int year = Digits(std::string_view(trimmed).substr(0, 4));
    const int month = Digits(std::string_view(trimmed).substr(5, 2));
    const int day = Digits(std::string_view(trimmed).substr(8, 2));
    if (year < 0 || month < 0 || day < 0) {
        return 0;
    }
    return Velmocommons::TryEncodeDate(year, month, day).value_or(0);
}

TDateRange ReadDateRange(const std::vector<std::string>& lines)
{
    if (lines.size() != 2) {
        return {};
    }
    // Each end is read on its own, so an unreadable line empties that end and leaves the other.
    return {ReadDateLine(lines[0]), ReadDateLine(lines[1])};
}

std::int32_t ReadCount(std::string_view reply)
{
    // Filtering first removes grouping blanks and line ends: " 1 204\r\n" becomes "1204". A count
    // too large for 32 bits fails the parse and gives 0, not a clipped value.
    const std::string kept = Velmocommons::KeepIntegerChars(reply);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    return error == std::errc() && end == kept.data() + kept.size() ? value : 0;
}

TDateRange RequestDocumentsDateRange(TServerConnection& connection, TDocumentsList list)
{
    return ReadDateRange(connection.Execute(ExtendedRequest(DateRangeAction(list))));
}

std::int32_t RequestDocumentsCount(TServerConnection& connection, TDocumentsList list)
{
    return ReadCount(ExecuteText(connection, ExtendedRequest(CountAction(list))));
}

} // namespace Clientcommons
