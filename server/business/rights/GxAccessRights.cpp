#include "server/business/rights/GxAccessRights.h"

#include "shared/datamodel/system/SystemUser.h"
#include "server/business/rights/UserRightsValues.h"

#include <initializer_list>
#include <span>

namespace Gxserver {

namespace {

using TIds = std::initializer_list<unsigned>;
using TTypeSet = Velmoserver::TAccessRightsRecord::TTypeSet;
using TActionSet = Velmoserver::TAccessRightsRecord::TActionSet;

// Object types barred from every write unless the user also has another department.
struct TConditionalBar
{
    TIds types;
    std::uint32_t unlessDepartment;
};

struct TDepartmentRights
{
    std::uint32_t department;
    TIds queries;
    TIds writableTypes;
    std::initializer_list<TConditionalBar> bars;
};

constexpr unsigned ActionSelectQuery = 3;
constexpr unsigned ActionInsert = 4;
constexpr unsigned ActionUpdate = 5;
constexpr unsigned ActionLoad = 6;
constexpr unsigned ActionDelete = 8;
constexpr unsigned ActionExtended = 51;

constexpr unsigned ExtendedSalesRegister = 41;
constexpr unsigned ExtendedKsefConfiguration = 68;

constexpr unsigned TypeStockItem = 74;
constexpr unsigned TypeOrder = 96;

const TIds EveryUsersExtendedActions = {1,  2,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                        25, 27, 28, 29, 30, 32, 33, 34, 45, 47, 49, 51, 53, 54, 55, 56, 58, 59,
                                        64, 66};
const TIds ModifyingExtendedActions = {3, 4, 12, 13, 31, 63, 65, 67};
const TIds ModifyingInventoryExtendedActions = {26, 37, 57, 60};

const TIds AlwaysWritableTypes = {89, 105};
const TIds TypesNeverInserted = {31, 90, 105, 115};
const TIds TypesNeverUpdated = {105, 115};
const TIds TypesNeverDeleted = {31, 90, 105, 115};

// The documents of invoicing, which vindication and accountance may see but write only together
// with invoicing.
const TIds InvoicingDocuments = {28, 32, 35, 38, 44, 45, 58, 86};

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

void Bar(Velmoserver::TAccessRightsRecord& rights, TIds types)
{
    Include(rights.TypesNotToInsert, types);
    Include(rights.TypesNotToUpdate, types);
    Include(rights.TypesNotToDelete, types);
}

} // namespace

void FillGxAccessRights(const TGxUserRights& user, Velmoserver::TAccessRightsRecord& rights)
{
    if (user.privileges == PrivilegesAdministrator) {
        rights.Administrator = true;
        return;
    }
    const auto has = [&user](std::uint32_t department) { return (user.departments & department) != 0; };

    Include(rights.AllowedActions, {ActionSelectQuery, ActionLoad, ActionExtended});
    Include(rights.AllowedExtendedActions, EveryUsersExtendedActions);
    if (has(DepartmentAccountance))
        rights.AllowedExtendedActions.Include(ExtendedSalesRegister);
    if (has(DepartmentSales))
        rights.AllowedExtendedActions.Include(ExtendedKsefConfiguration);
    if (user.actions == ActionsModification) {
        Include(rights.AllowedActions, {ActionInsert, ActionUpdate, ActionDelete});
        Include(rights.AllowedExtendedActions, ModifyingExtendedActions);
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
        for (const TConditionalBar& bar : department.bars) {
            if (!has(bar.unlessDepartment))
                Bar(rights, bar.types);
        }
    }
}

bool FillGxAccessRights(const Datacore::TBasicDataObject& user, Velmoserver::TAccessRightsRecord& rights)
{
    const auto* businessUser = dynamic_cast<const Gxdataspace::TSystemUser*>(&user);
    if (businessUser == nullptr)
        return false;
    FillGxAccessRights(TGxUserRights{businessUser->privileges.GetValue(), businessUser->Prop<"actions">().GetValue(),
                                     businessUser->Prop<"departments">().GetValue()},
                       rights);
    return true;
}

} // namespace Gxserver
