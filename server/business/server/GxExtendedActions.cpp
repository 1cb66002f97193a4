/*
 * Ties the number of an extended action to the handler that serves it and to the scope that
 * handler is to be called with. The handlers are declared in the business headers included below,
 * and the constant table here is what FindExtendedAction searches. A caller passes a number, has
 * to check the result for nullptr, and then calls the entry's Handler with its request and the
 * entry's Scope. The look-up itself runs no handler and changes no state, so a new action needs
 * its header and one more row.
 */
#include "server/business/server/GxExtendedActions.h"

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
#include "server/business/salesregister/SalesRegister.h"
#include "server/business/server/GxServerThread.h"
#include "server/business/settings/CompanySettingsPackets.h"
#include "server/business/settings/UserSettingsPackets.h"
#include "server/business/stock/ProductSearch.h"
#include "server/business/stock/StockAvailability.h"
#include "server/business/stocktaking/StockEventPrices.h"
#include "server/business/stocktaking/StockTakingAcceptance.h"

#include <array>

namespace Gxserver {

namespace {

// One row per number; a handler that serves two numbers appears twice with its scope.
constexpr std::array ExtendedActions{
    TGxExtendedAction{1, &GetNextDocumentNumber, 0},
    TGxExtendedAction{2, &QueryDocumentNumbers, 0},
    TGxExtendedAction{3, &RestoreCurrencies, 0},
    TGxExtendedAction{4, &UpdateCurrencyRatesFromNbp, 0},
    TGxExtendedAction{7, &GetInvoicesDateRange, 0},
    TGxExtendedAction{8, CountNumberedInvoices, 0},
    TGxExtendedAction{9, GetPaymentDocumentsDateRange, 0},
    TGxExtendedAction{10, CountPaymentDocuments, 0},
    TGxExtendedAction{11, &GetDocumentLinks, 0},
    TGxExtendedAction{12, &DetachPaymentDocuments, 0},
    TGxExtendedAction{13, &MakeDocumentsFullyPaid, 0},
    TGxExtendedAction{14, GetRemindersDateRange, 0},
    TGxExtendedAction{15, CountReminders, 0},
    TGxExtendedAction{16, GetInterestNotesDateRange, 0},
    TGxExtendedAction{17, CountInterestNotes, 0},
    TGxExtendedAction{18, CountAccountingNotes, 0},
    TGxExtendedAction{19, GetAccountingNotesDateRange, 0},
    TGxExtendedAction{20, &GetStockItemIdOfProduct, 0},
    TGxExtendedAction{21, &GetStockItemEventsDateRange, 0},
    TGxExtendedAction{22, &GetStockAvailability, 0},
    TGxExtendedAction{23, CountNumberedWarehouseDocuments, 0},
    TGxExtendedAction{24, GetWarehouseDocumentsDateRange, 0},
    TGxExtendedAction{25, &IsInventoryDocumentInvoiced, 0},
    TGxExtendedAction{26, &AcknowledgeOnly, 0},
    TGxExtendedAction{27, CountFiscalReceipts, 0},
    TGxExtendedAction{28, GetFiscalReceiptsDateRange, 0},
    TGxExtendedAction{29, &CheckFiscalName, 0},
    TGxExtendedAction{30, &FindProductsByName, 0},
    TGxExtendedAction{32, &FiscalReceiptExists, 0},
    TGxExtendedAction{33, &GetUserSettingsPacket, 0},
    TGxExtendedAction{34, &SetUserSettingsPacket, 0},
    TGxExtendedAction{35, &GetSettingsPacket, 0},
    TGxExtendedAction{36, &SetSettingsPacket, 0},
    TGxExtendedAction{37, &SaveInventoryOperation, 0},
    TGxExtendedAction{38, &GetHistoryDateRange, 0},
    TGxExtendedAction{39, &ClearHistory, 0},
    TGxExtendedAction{40, &CountHistory, 0},
    TGxExtendedAction{41, &GetSalesRegister, 0},
    TGxExtendedAction{45, &SaveDesignerImage, 0},
    TGxExtendedAction{46, &SaveDesignerImage, 1},
    TGxExtendedAction{47, &LoadDesignerImage, 0},
    TGxExtendedAction{48, &LoadDesignerImage, 1},
    TGxExtendedAction{49, &ListDesignerImages, 0},
    TGxExtendedAction{50, &ListDesignerImages, 1},
    TGxExtendedAction{51, &DeleteDesignerImage, 0},
    TGxExtendedAction{52, &DeleteDesignerImage, 1},
    TGxExtendedAction{53, CountOrders, 0},
    TGxExtendedAction{54, GetOrdersDateRange, 0},
    TGxExtendedAction{55, GetSuppliesDateRange, 0},
    TGxExtendedAction{56, CountSupplies, 0},
    TGxExtendedAction{57, &SetInitialStocks, 0},
    TGxExtendedAction{58, CountStocktakings, 0},
    TGxExtendedAction{59, GetStocktakingsDateRange, 0},
    TGxExtendedAction{60, &AcceptStockTaking, 0},
    TGxExtendedAction{61, &RecalculateStockEventPrices, 0},
    TGxExtendedAction{62, &RelinkProductsToDictionary, 0},
    TGxExtendedAction{63, &SearchRegon, 0},
    TGxExtendedAction{64, &FindCustomersByNip, 0},
    TGxExtendedAction{65, &CheckVies, 0},
    TGxExtendedAction{66, &GetNbpExchangeRate, 0},
    TGxExtendedAction{67, &GetVatRegisterEntries, 0},
    TGxExtendedAction{68, &GetKsefConfig, 0},
};

} // namespace

// Returns a pointer into the constant table rather than a copy, so the entry stays valid for the
// life of the program and the caller must not free it. For example, 45 and 46 both give
// SaveDesignerImage, the first with scope 0 and the second with scope 1. A caller that passed on a
// fixed scope instead of the entry's own would make the two numbers do the same thing.
const TGxExtendedAction* FindExtendedAction(std::int32_t number)
{
    // A linear scan from the first row: the order of the rows and the gaps between their numbers
    // do not matter to the result, so the number must never be used as an index into the table.
    for (const TGxExtendedAction& entry : ExtendedActions) {
        if (entry.Number == number) {
            // The first match ends the search. If two rows had the same number, the later one
            // could never be reached, and neither the compiler nor this loop would report it.
            return &entry;
        }
    }
    // Reached for a number in one of the table's gaps (5, 6, 31 and 42 to 44), for one above 68,
    // and for zero or a negative number. No default handler stands in, so the caller has to answer
    // such a request itself.
    return nullptr;
}

} // namespace Gxserver
