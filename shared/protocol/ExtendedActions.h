/*
 * Turns one macro list of (name, number) pairs into two things that cannot drift apart: a scoped
 * enumeration for code to use and a compile-time array that pairs each enumerator with its
 * spelling. The list takes another macro as its argument and applies it to each pair, so each
 * product supplies its own small macro and drops it right after use. The list itself is dropped at
 * the end, so code that includes the header sees the enumeration and the array but cannot expand
 * the list again. Number takes an enumerator back to the integer a request carries. Everything
 * here is a constant or a constexpr function, so there is no shared state to guard and no order of
 * initialisation to respect.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The business server's extended actions: the value of the request field "exaction" of action 51
// (ActionExtended). The server's handler table and the clients' requests name them; a number that no
// enumerator names is an unknown action (error ERROR_UNKNOWN_ACTION_TYPE). The designer images come
// in pairs: the user's own images, then the shared ones.
namespace Protocol {

// The one list of the extended actions, (name, number) in the order of the numbers: the enumeration
// and the table of names below are made from it.
#define KV_EXTENDED_ACTIONS(ACTION)                                                                          \
    ACTION(GetNextDocumentNumber, 1)                                                                         \
    ACTION(QueryDocumentNumbers, 2)                                                                          \
    ACTION(RestoreCurrencies, 3)                                                                             \
    ACTION(UpdateCurrencyRatesFromNbp, 4)                                                                    \
    ACTION(GetInvoicesDateRange, 7)                                                                          \
    ACTION(CountNumberedInvoices, 8)                                                                         \
    ACTION(GetPaymentDocumentsDateRange, 9)                                                                  \
    ACTION(CountPaymentDocuments, 10)                                                                        \
    ACTION(GetDocumentLinks, 11)                                                                             \
    ACTION(DetachPaymentDocuments, 12)                                                                       \
    ACTION(MakeDocumentsFullyPaid, 13)                                                                       \
    ACTION(GetRemindersDateRange, 14)                                                                        \
    ACTION(CountReminders, 15)                                                                               \
    ACTION(GetInterestNotesDateRange, 16)                                                                    \
    ACTION(CountInterestNotes, 17)                                                                           \
    ACTION(CountAccountingNotes, 18)                                                                         \
    ACTION(GetAccountingNotesDateRange, 19)                                                                  \
    ACTION(GetStockItemIdOfProduct, 20)                                                                      \
    ACTION(GetStockItemEventsDateRange, 21)                                                                  \
    ACTION(GetStockAvailability, 22)                                                                         \
    ACTION(CountNumberedWarehouseDocuments, 23)                                                              \
    ACTION(GetWarehouseDocumentsDateRange, 24)                                                               \
    ACTION(IsInventoryDocumentInvoiced, 25)                                                                  \
    ACTION(AcknowledgeOnly, 26)                                                                              \
    ACTION(CountFiscalReceipts, 27)                                                                          \
    ACTION(GetFiscalReceiptsDateRange, 28)                                                                   \
    ACTION(CheckFiscalName, 29)                                                                              \
    ACTION(FindProductsByName, 30)                                                                           \
    ACTION(FiscalReceiptExists, 32)                                                                          \
    ACTION(GetUserSettingsPacket, 33)                                                                        \
    ACTION(SetUserSettingsPacket, 34)                                                                        \
    ACTION(GetSettingsPacket, 35)                                                                            \
    ACTION(SetSettingsPacket, 36)                                                                            \
    ACTION(SaveInventoryOperation, 37)                                                                       \
    ACTION(GetHistoryDateRange, 38)                                                                          \
    ACTION(ClearHistory, 39)                                                                                 \
    ACTION(CountHistory, 40)                                                                                 \
    ACTION(GetSalesRegister, 41)                                                                             \
    ACTION(CheckDocumentDate, 43)                                                                            \
    ACTION(SaveDesignerImage, 45)                                                                            \
    ACTION(SaveSharedDesignerImage, 46)                                                                      \
    ACTION(LoadDesignerImage, 47)                                                                            \
    ACTION(LoadSharedDesignerImage, 48)                                                                      \
    ACTION(ListDesignerImages, 49)                                                                           \
    ACTION(ListSharedDesignerImages, 50)                                                                     \
    ACTION(DeleteDesignerImage, 51)                                                                          \
    ACTION(DeleteSharedDesignerImage, 52)                                                                    \
    ACTION(CountOrders, 53)                                                                                  \
    ACTION(GetOrdersDateRange, 54)                                                                           \
    ACTION(GetSuppliesDateRange, 55)                                                                         \
    ACTION(CountSupplies, 56)                                                                                \
    ACTION(SetInitialStocks, 57)                                                                             \
    ACTION(CountStocktakings, 58)                                                                            \
    ACTION(GetStocktakingsDateRange, 59)                                                                     \
    ACTION(AcceptStockTaking, 60)                                                                            \
    ACTION(RecalculateStockEventPrices, 61)                                                                  \
    ACTION(RelinkProductsToDictionary, 62)                                                                   \
    ACTION(SearchRegon, 63)                                                                                  \
    ACTION(FindCustomersByNip, 64)                                                                           \
    ACTION(CheckVies, 65)                                                                                    \
    ACTION(GetNbpExchangeRate, 66)                                                                           \
    ACTION(GetVatRegisterEntries, 67)                                                                        \
    ACTION(GetKsefConfig, 68)                                                                                \
    ACTION(DeleteInvoiceKeepingPaymentDocuments, 69)

// The underlying type is fixed, so casting any 32-bit integer to this type is well defined even
// when no enumerator has that value. A value cast from a received number may therefore name
// nothing, and a switch over it still needs a default branch. The numbers have gaps: 5, 6, 31, 42
// and 44 have no enumerator, so a check against the lowest and highest number does not prove that
// an action exists.
enum class TExtendedAction : std::int32_t {
// Each pair states its value, so an enumerator does not depend on its neighbours.
// GetInvoicesDateRange follows UpdateCurrencyRatesFromNbp = 4 and is still 7, where implicit
// counting would give 5. Removing or moving a pair thus leaves the other numbers alone. A repeated
// name stops the build, but a repeated number compiles and makes two enumerators equal.
#define KV_EXTENDED_ACTION_ENUMERATOR(name, number) name = number,
    // The helper macro is passed by its bare name, which expands only once the list's body puts
    // parentheses after it; it must therefore be defined before this line and may be undefined
    // straight after. The comma that ends each expansion separates the enumerators, and the one
    // left after the last is legal. A pair appended to the list needs a backslash on the line
    // before it, or the macro ends early.
    KV_EXTENDED_ACTIONS(KV_EXTENDED_ACTION_ENUMERATOR)
#undef KV_EXTENDED_ACTION_ENUMERATOR
};

// A number that users who may modify data are allowed to send although no handler serves it: it
// is refused as unknown (ERROR_UNKNOWN_ACTION_TYPE) rather than as forbidden.
inline constexpr std::int32_t UnservedModifyingAction = 31;

// The number the field "exaction" carries.
constexpr std::int32_t Number(TExtendedAction action)
{
    // A scoped enumeration does not convert to an integer implicitly, hence the cast. Source and
    // result have the same 32-bit width, so nothing is cut off, and the value is not checked:
    // GetSalesRegister gives 41, and a value cast from 42 gives 42 back.
    return static_cast<std::int32_t>(action);
}

// An aggregate filled by position in the array below, so the order of the two fields matters:
// swapping them stops the build, since a string literal does not convert to the enumeration. The
// array's length is deduced from the list. Because of the gaps, an action's number is not its
// index: GetInvoicesDateRange is number 7 but stands at index 4, so look an entry up by comparing
// this struct's Action.
struct TExtendedActionName
{
    // Written with its full qualification by the helper macro, so a name that is not an enumerator
    // fails to compile.
    TExtendedAction Action;
    // Made by the preprocessor from the enumerator's own spelling, so renaming a pair in the list
    // changes this text too. It views a string literal, which lives as long as the program, so
    // copies of the view stay valid.
    std::string_view Name;
};

// Every extended action once, with its name, in the order of the numbers.
inline constexpr std::array ExtendedActionNames{
#define KV_EXTENDED_ACTION_NAME(name, number) TExtendedActionName{TExtendedAction::name, #name},
    KV_EXTENDED_ACTIONS(KV_EXTENDED_ACTION_NAME)
#undef KV_EXTENDED_ACTION_NAME
};

#undef KV_EXTENDED_ACTIONS

} // namespace Protocol
