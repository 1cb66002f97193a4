/*
 * Maps the number of an extended action to the handler that answers it, through one constant table
 * built at compile time. FindExtendedAction scans the table for a number and hands back the
 * matching row, whose Handler takes the request together with the row's Scope; ExtendedActionTable
 * exposes the same rows for reading as a whole. The handlers themselves live in the included
 * headers, grouped by business area, so adding an action means adding its row here and including
 * the header that declares its handler. Nothing is registered or changed at run time, so look-ups
 * need no locking.
 */
#include "server/business/extended/GxExtendedActions.h"

#include "server/business/bounds/DocumentBounds.h"
#include "server/business/bounds/HistoryBounds.h"
#include "server/business/bounds/RecordLookups.h"
#include "server/business/currencies/CurrencyRestore.h"
#include "server/business/currencies/NbpRates.h"
#include "server/business/designerimages/DesignerImages.h"
#include "server/business/inventory/InitialStocks.h"
#include "server/business/inventory/InventoryOperation.h"
#include "server/business/links/DictionaryRelink.h"
#include "server/business/links/DocumentLinks.h"
#include "server/business/lookups/CustomerNipSearch.h"
#include "server/business/lookups/FiscalNameCheck.h"
#include "server/business/lookups/KsefConfig.h"
#include "server/business/lookups/RegonSearch.h"
#include "server/business/lookups/VatRegisterLookup.h"
#include "server/business/lookups/ViesCheck.h"
#include "server/business/numbering/NumberingActions.h"
#include "server/business/payments/FullyPaidDocuments.h"
#include "server/business/request/GxRequest.h"
#include "server/business/salesregister/SalesRegister.h"
#include "server/business/settings/CompanySettingsPackets.h"
#include "server/business/settings/UserSettingsPackets.h"
#include "server/business/stock/ProductSearch.h"
#include "server/business/stock/StockAvailability.h"
#include "server/business/stocktaking/StockEventPrices.h"
#include "server/business/stocktaking/StockTakingAcceptance.h"

#include <array>

namespace Gxserver {

namespace {

using Protocol::TExtendedAction;

// One row per action; a handler that serves two actions appears twice with its scope.
constexpr std::array ExtendedActions{
    TGxExtendedAction{TExtendedAction::GetNextDocumentNumber, &GetNextDocumentNumber, 0},
    TGxExtendedAction{TExtendedAction::QueryDocumentNumbers, &QueryDocumentNumbers, 0},
    TGxExtendedAction{TExtendedAction::RestoreCurrencies, &RestoreCurrencies, 0},
    TGxExtendedAction{TExtendedAction::UpdateCurrencyRatesFromNbp, &UpdateCurrencyRatesFromNbp, 0},
    TGxExtendedAction{TExtendedAction::GetInvoicesDateRange, &GetInvoicesDateRange, 0},
    TGxExtendedAction{TExtendedAction::CountNumberedInvoices, CountNumberedInvoices, 0},
    TGxExtendedAction{TExtendedAction::GetPaymentDocumentsDateRange, GetPaymentDocumentsDateRange, 0},
    TGxExtendedAction{TExtendedAction::CountPaymentDocuments, CountPaymentDocuments, 0},
    TGxExtendedAction{TExtendedAction::GetDocumentLinks, &GetDocumentLinks, 0},
    TGxExtendedAction{TExtendedAction::DetachPaymentDocuments, &DetachPaymentDocuments, 0},
    TGxExtendedAction{TExtendedAction::MakeDocumentsFullyPaid, &MakeDocumentsFullyPaid, 0},
    TGxExtendedAction{TExtendedAction::GetRemindersDateRange, GetRemindersDateRange, 0},
    TGxExtendedAction{TExtendedAction::CountReminders, CountReminders, 0},
    TGxExtendedAction{TExtendedAction::GetInterestNotesDateRange, GetInterestNotesDateRange, 0},
    TGxExtendedAction{TExtendedAction::CountInterestNotes, CountInterestNotes, 0},
    TGxExtendedAction{TExtendedAction::CountAccountingNotes, CountAccountingNotes, 0},
    TGxExtendedAction{TExtendedAction::GetAccountingNotesDateRange, GetAccountingNotesDateRange, 0},
    TGxExtendedAction{TExtendedAction::GetStockItemIdOfProduct, &GetStockItemIdOfProduct, 0},
    TGxExtendedAction{TExtendedAction::GetStockItemEventsDateRange, &GetStockItemEventsDateRange, 0},
    TGxExtendedAction{TExtendedAction::GetStockAvailability, &GetStockAvailability, 0},
    TGxExtendedAction{TExtendedAction::CountNumberedWarehouseDocuments, CountNumberedWarehouseDocuments, 0},
    TGxExtendedAction{TExtendedAction::GetWarehouseDocumentsDateRange, GetWarehouseDocumentsDateRange, 0},
    TGxExtendedAction{TExtendedAction::IsInventoryDocumentInvoiced, &IsInventoryDocumentInvoiced, 0},
    TGxExtendedAction{TExtendedAction::AcknowledgeOnly, &AcknowledgeOnly, 0},
    TGxExtendedAction{TExtendedAction::CountFiscalReceipts, CountFiscalReceipts, 0},
    TGxExtendedAction{TExtendedAction::GetFiscalReceiptsDateRange, GetFiscalReceiptsDateRange, 0},
    TGxExtendedAction{TExtendedAction::CheckFiscalName, &CheckFiscalName, 0},
    TGxExtendedAction{TExtendedAction::FindProductsByName, &FindProductsByName, 0},
    TGxExtendedAction{TExtendedAction::FiscalReceiptExists, &FiscalReceiptExists, 0},
    TGxExtendedAction{TExtendedAction::GetUserSettingsPacket, &GetUserSettingsPacket, 0},
    TGxExtendedAction{TExtendedAction::SetUserSettingsPacket, &SetUserSettingsPacket, 0},
    TGxExtendedAction{TExtendedAction::GetSettingsPacket, &GetSettingsPacket, 0},
    TGxExtendedAction{TExtendedAction::SetSettingsPacket, &SetSettingsPacket, 0},
    TGxExtendedAction{TExtendedAction::SaveInventoryOperation, &SaveInventoryOperation, 0},
    TGxExtendedAction{TExtendedAction::GetHistoryDateRange, &GetHistoryDateRange, 0},
    TGxExtendedAction{TExtendedAction::ClearHistory, &ClearHistory, 0},
    TGxExtendedAction{TExtendedAction::CountHistory, &CountHistory, 0},
    TGxExtendedAction{TExtendedAction::GetSalesRegister, &GetSalesRegister, 0},
    TGxExtendedAction{TExtendedAction::CheckDocumentDate, &CheckDocumentDate, 0},
    TGxExtendedAction{TExtendedAction::SaveDesignerImage, &SaveDesignerImage, 0},
    TGxExtendedAction{TExtendedAction::SaveSharedDesignerImage, &SaveDesignerImage, 1},
    TGxExtendedAction{TExtendedAction::LoadDesignerImage, &LoadDesignerImage, 0},
    TGxExtendedAction{TExtendedAction::LoadSharedDesignerImage, &LoadDesignerImage, 1},
    TGxExtendedAction{TExtendedAction::ListDesignerImages, &ListDesignerImages, 0},
    TGxExtendedAction{TExtendedAction::ListSharedDesignerImages, &ListDesignerImages, 1},
    TGxExtendedAction{TExtendedAction::DeleteDesignerImage, &DeleteDesignerImage, 0},
    TGxExtendedAction{TExtendedAction::DeleteSharedDesignerImage, &DeleteDesignerImage, 1},
    TGxExtendedAction{TExtendedAction::CountOrders, CountOrders, 0},
    TGxExtendedAction{TExtendedAction::GetOrdersDateRange, GetOrdersDateRange, 0},
    TGxExtendedAction{TExtendedAction::GetSuppliesDateRange, GetSuppliesDateRange, 0},
    TGxExtendedAction{TExtendedAction::CountSupplies, CountSupplies, 0},
    TGxExtendedAction{TExtendedAction::SetInitialStocks, &SetInitialStocks, 0},
    TGxExtendedAction{TExtendedAction::CountStocktakings, CountStocktakings, 0},
    TGxExtendedAction{TExtendedAction::GetStocktakingsDateRange, GetStocktakingsDateRange, 0},
    TGxExtendedAction{TExtendedAction::AcceptStockTaking, &AcceptStockTaking, 0},
    TGxExtendedAction{TExtendedAction::RecalculateStockEventPrices, &RecalculateStockEventPrices, 0},
    TGxExtendedAction{TExtendedAction::RelinkProductsToDictionary, &RelinkProductsToDictionary, 0},
    TGxExtendedAction{TExtendedAction::SearchRegon, &SearchRegon, 0},
    TGxExtendedAction{TExtendedAction::FindCustomersByNip, &FindCustomersByNip, 0},
    TGxExtendedAction{TExtendedAction::CheckVies, &CheckVies, 0},
    TGxExtendedAction{TExtendedAction::GetNbpExchangeRate, &GetNbpExchangeRate, 0},
    TGxExtendedAction{TExtendedAction::GetVatRegisterEntries, &GetVatRegisterEntries, 0},
    TGxExtendedAction{TExtendedAction::GetKsefConfig, &GetKsefConfig, 0},
    TGxExtendedAction{TExtendedAction::DeleteInvoiceKeepingPaymentDocuments, &DetachPaymentDocuments, DetachAndDelete},
};

} // namespace

// The span views the constant array itself, which has static storage duration, so it stays valid
// for the whole run of the program and may be kept by the caller. Its elements are const, and its
// length follows the number of rows, because the array's size is deduced from its initialisers and
// no count has to be kept in step when a row is added.
std::span<const TGxExtendedAction> ExtendedActionTable()
{
    // Converts the array to a span without copying a row, so the addresses seen here are the same
    // ones FindExtendedAction returns.
    return ExtendedActions;
}

// Takes the raw number rather than the enumeration, so a value that matches no enumerator can be
// looked up without casting it first. The row returned holds more than the function to call: the
// numbers of SaveDesignerImage and SaveSharedDesignerImage lead to the same handler,
// SaveDesignerImage, and only Scope, 0 or 1, tells them apart. In the same way
// DetachPaymentDocuments serves a second action with DetachAndDelete as its scope. A caller must
// therefore pass on the Scope of the row it was given and not a fixed 0.
const TGxExtendedAction* FindExtendedAction(std::int32_t number)
{
    // A linear scan, so the order of the rows has no effect on the result as long as each action
    // appears once; if an action were listed twice, the earlier row would win and the later one
    // would never be reached. The loop variable has to be a reference, since its address is
    // returned.
    for (const TGxExtendedAction& entry : ExtendedActions) {
        // The comparison is made on numbers, with the row's action converted by Protocol::Number,
        // so the value from the request never has to become an enumerator.
        if (Protocol::Number(entry.Action) == number) {
            // Points into the constant table: the caller does not own the row, must not delete it,
            // and may hold the pointer for as long as the program runs.
            return &entry;
        }
    }
    // Reached for any number without a row, negative ones and zero included if no action uses
    // them. The function sends no reply of its own, as it does not know the request, so the caller
    // must test for null before using Handler.
    return nullptr;
}

} // namespace Gxserver
