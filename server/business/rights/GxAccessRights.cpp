/*
 * Turns three stored values of a user into the framework's rights record by adding ids to its
 * sets. The policy itself is data: lists of ids and a table with one row per department, of which
 * a loop applies the rows whose bit the user holds. Grants and bars are collected separately; a
 * bar takes nothing out of the writable types, and the framework's check settles the conflict
 * later. The overload for a loaded user object only extracts the three values and passes them on,
 * and the last function reads a record that has already been filled.
 */
#include "server/business/rights/GxAccessRights.h"

#include "server/business/rights/UserRightsValues.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"

#include <initializer_list>
#include <span>

namespace Gxserver {

namespace {

using Protocol::TExtendedAction;
using TIds = std::initializer_list<unsigned>;
using TExtendedActions = std::initializer_list<TExtendedAction>;
using TTypeSet = Velmoserver::TAccessRightsRecord::TTypeSet;
using TActionSet = Velmoserver::TAccessRightsRecord::TActionSet;

// Object types barred from every write unless the user also has another department.
struct TConditionalBar
{
    // An initializer_list does not own its elements, and a copy refers to the same array. A bar
    // made from InvoicingDocuments therefore shares that list's static array.
    TIds types;
    std::uint32_t unlessDepartment;
};

struct TDepartmentRights
{
    std::uint32_t department;
    // This list and the next have the same type, so swapping them in a row still compiles and
    // grants the wrong ids.
    TIds queries;
    TIds writableTypes;
    std::initializer_list<TConditionalBar> bars;
};

constexpr unsigned TypeStockItem = 74;
constexpr unsigned TypeOrder = 96;

// Reading actions, and the user's own designer images.
const TExtendedActions EveryUsersExtendedActions = {
    TExtendedAction::GetNextDocumentNumber,
    TExtendedAction::QueryDocumentNumbers,
    TExtendedAction::GetInvoicesDateRange,
    TExtendedAction::CountNumberedInvoices,
    TExtendedAction::GetPaymentDocumentsDateRange,
    TExtendedAction::CountPaymentDocuments,
    TExtendedAction::GetDocumentLinks,
    TExtendedAction::GetRemindersDateRange,
    TExtendedAction::CountReminders,
    TExtendedAction::GetInterestNotesDateRange,
    TExtendedAction::CountInterestNotes,
    TExtendedAction::CountAccountingNotes,
    TExtendedAction::GetAccountingNotesDateRange,
    TExtendedAction::GetStockItemIdOfProduct,
    TExtendedAction::GetStockItemEventsDateRange,
    TExtendedAction::GetStockAvailability,
    TExtendedAction::CountNumberedWarehouseDocuments,
    TExtendedAction::GetWarehouseDocumentsDateRange,
    TExtendedAction::IsInventoryDocumentInvoiced,
    TExtendedAction::CountFiscalReceipts,
    TExtendedAction::GetFiscalReceiptsDateRange,
    TExtendedAction::CheckFiscalName,
    TExtendedAction::FindProductsByName,
    TExtendedAction::FiscalReceiptExists,
    TExtendedAction::GetUserSettingsPacket,
    TExtendedAction::SetUserSettingsPacket,
    TExtendedAction::SaveDesignerImage,
    TExtendedAction::LoadDesignerImage,
    TExtendedAction::ListDesignerImages,
    TExtendedAction::DeleteDesignerImage,
    TExtendedAction::CountOrders,
    TExtendedAction::GetOrdersDateRange,
    TExtendedAction::GetSuppliesDateRange,
    TExtendedAction::CountSupplies,
    TExtendedAction::CountStocktakings,
    TExtendedAction::GetStocktakingsDateRange,
    TExtendedAction::FindCustomersByNip,
    TExtendedAction::GetNbpExchangeRate,
};
// The look-ups SearchRegon, CheckVies and GetVatRegisterEntries stand here too, so a view-only
// user cannot run them.
const TExtendedActions ModifyingExtendedActions = {
    TExtendedAction::RestoreCurrencies,
    TExtendedAction::UpdateCurrencyRatesFromNbp,
    TExtendedAction::DetachPaymentDocuments,
    TExtendedAction::MakeDocumentsFullyPaid,
    TExtendedAction::DeleteInvoiceKeepingPaymentDocuments,
    TExtendedAction::SearchRegon,
    TExtendedAction::CheckVies,
    TExtendedAction::GetVatRegisterEntries,
};
const TExtendedActions ModifyingInventoryExtendedActions = {
    TExtendedAction::AcknowledgeOnly, TExtendedAction::SaveInventoryOperation,
    TExtendedAction::SetInitialStocks, TExtendedAction::AcceptStockTaking};

// Granted before the departments are looked at, so a user with departments 0 has them too. Type
// 105 is also in the three lists below, and those bars win.
const TIds AlwaysWritableTypes = {89, 105};
const TIds TypesNeverInserted = {31, 90, 105, 115};
// 31 and 90 are absent here, unlike in the other two lists: their existing records stay updatable
// for a department that lists them as writable.
const TIds TypesNeverUpdated = {105, 115};
const TIds TypesNeverDeleted = {31, 90, 105, 115};

// The documents of invoicing, which vindication and accountance may see but write only together
// with invoicing.
const TIds InvoicingDocuments = {28, 32, 35, 38, 44, 45, 58, 86};

// A user with several departments gets the union of the rows, bars included. A bar therefore names
// a department whose own row lists the barred types as writable: inventory for 74, orders for 96,
// sales for the invoicing documents. Keep that pairing when adding a bar, or lifting it may leave
// the type without a grant.
const std::initializer_list<TDepartmentRights> Departments = {
    {DepartmentSales,
     {1,  16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,  31,  32,  33,  34,  35,  36,  38,  39,  40,
      56, 57, 58, 59, 60, 61, 74, 93, 95, 100, 105, 107, 108, 110, 111, 119, 120, 125, 126, 127, 128},
     {11, 16, 17, 28, 31, 32, 35, 38, 44, 45, 51, 52, 58, 69, 74, 86, 90, 96, 101, 115},
     {{{TypeStockItem}, DepartmentInventory}, {{TypeOrder}, DepartmentOrders}}},
    {DepartmentInventory,
     {1,  16, 17, 21, 22, 23, 24, 35, 36, 38, 39, 79, 80, 82, 83, 84, 85, 86, 95, 103, 105, 107, 108,
      110, 111, 112, 113, 119, 120, 125, 126, 127, 128},
     {11, 16, 17, 31, 74, 75, 76, 81, 84, 90, 96, 99, 101, 108, 115},
     {{{TypeOrder}, DepartmentOrders}}},
    {DepartmentVindication,
     {1, 16, 21, 22, 23, 35, 36, 38, 39, 67, 69, 95, 107, 108, 110, 111, 119, 120, 125, 126, 127, 128},
     {11, 16, 28, 31, 32, 35, 45, 58, 61, 66, 90, 115},
     {{InvoicingDocuments, DepartmentSales}}},
    {DepartmentAccountance,
     {1, 16, 21, 22, 23, 36, 38, 39, 44, 76, 95, 107, 108, 109, 110, 111, 116, 119, 120, 125, 126, 127, 128},
     {11, 16, 28, 31, 32, 35, 38, 44, 45, 51, 52, 53, 54, 58, 72, 86, 90, 115},
     {{InvoicingDocuments, DepartmentSales}}},
    {DepartmentOrders,
     {1, 16, 17, 21, 22, 23, 24, 36, 38, 39, 95, 99, 100, 105, 107, 108, 110, 111, 115, 119, 120, 125, 126, 127,
      128},
     {11, 16, 17, 31, 74, 90, 96, 101},
     {{{TypeStockItem}, DepartmentInventory}}},
};

template <typename TSet> void Include(TSet& set, TIds ids)
{
    for (const unsigned id : ids)
        set.Include(id);
}

void Include(TActionSet& set, TExtendedActions actions)
{
    for (const TExtendedAction action : actions)
        set.Include(static_cast<unsigned>(Protocol::Number(action)));
}

// Covers inserting, updating and deleting but not loading, so a barred type can still be read.
// AccessibleTypes is left alone, which keeps the result independent of the order of the rows.
void Bar(Velmoserver::TAccessRightsRecord& rights, TIds types)
{
    Include(rights.TypesNotToInsert, types);
    Include(rights.TypesNotToUpdate, types);
    Include(rights.TypesNotToDelete, types);
}

} // namespace

void FillGxAccessRights(const TGxUserRights& user, Velmoserver::TAccessRightsRecord& rights)
{
    // Tested before anything is added, so an administrator's sets stay empty and the flag alone
    // decides. Another value, such as 7, falls through to the standard user.
    if (user.privileges == PrivilegesAdministrator) {
        rights.Administrator = true;
        return;
    }
    const auto has = [&user](std::uint32_t department) { return (user.departments & department) != 0; };

    Include(rights.AllowedActions,
            {Protocol::ActionSelectQuery, Protocol::ActionLoadObject, Protocol::ActionExtended});
    Include(rights.AllowedExtendedActions, EveryUsersExtendedActions);
    // Outside the modification branch below, so a view-only user of accountance gets it as well.
    if (has(DepartmentAccountance))
        Include(rights.AllowedExtendedActions, {TExtendedAction::GetSalesRegister});
    // Compared for equality, so an unknown value such as 9 leaves the user with view only.
    if (user.actions == ActionsModification) {
        if (has(DepartmentSales))
            Include(rights.AllowedExtendedActions, {TExtendedAction::GetKsefConfig});
        // Without these three a view-only user cannot write, although the department loop below
        // fills AccessibleTypes for that user too.
        Include(rights.AllowedActions,
                {Protocol::ActionInsertObject, Protocol::ActionUpdateObject, Protocol::ActionDeleteObjects});
        Include(rights.AllowedExtendedActions, ModifyingExtendedActions);
        // Given as a plain number, which selects the overload of Include for ids rather than the
        // one for TExtendedAction.
        Include(rights.AllowedExtendedActions, {static_cast<unsigned>(Protocol::UnservedModifyingAction)});
        if (has(DepartmentInventory))
            Include(rights.AllowedExtendedActions, ModifyingInventoryExtendedActions);
    }

    Include(rights.AccessibleTypes, AlwaysWritableTypes);
    Include(rights.TypesNotToInsert, TypesNeverInserted);
    Include(rights.TypesNotToUpdate, TypesNeverUpdated);
    Include(rights.TypesNotToDelete, TypesNeverDeleted);

    for (const TDepartmentRights& department : Departments) {
        if (!has(department.department))
            continue;
        Include(rights.AllowedQueries, department.queries);
        Include(rights.AccessibleTypes, department.writableTypes);
        // With departments 18 (sales 2 and vindication 16), the vindication row's bar on invoicing
        // documents is dropped because bit 2 is set, while the sales row still bars 74 and 96
        // because bits 8 and 32 are not.
        for (const TConditionalBar& bar : department.bars) {
            if (!has(bar.unlessDepartment))
                Bar(rights, bar.types);
        }
    }
}

bool FillGxAccessRights(const Datacore::TBasicDataObject& user, Velmoserver::TAccessRightsRecord& rights)
{
    // The cast gives nullptr for an object of another class, and the record is then left
    // untouched.
    const auto* businessUser = dynamic_cast<const Gxdataspace::TSystemUser*>(&user);
    if (businessUser == nullptr)
        return false;
    FillGxAccessRights(TGxUserRights{businessUser->privileges.GetValue(), businessUser->Prop<"actions">().GetValue(),
                                     businessUser->Prop<"departments">().GetValue()},
                       rights);
    return true;
}

bool NeedsSettingsSecrets(const Velmoserver::TAccessRightsRecord& rights)
{
    // Needs a filled record: on an empty one the answer is false. The update action stands for the
    // right to change data, since the policy above grants it only in the modification branch; a
    // grant from elsewhere would turn the answer to true as well.
    return rights.Administrator || rights.MayRunAction(Protocol::ActionUpdateObject);
}

} // namespace Gxserver
