/*
 * Pairs stored codes with the identifiers of their captions and binds each list to the section
 * that holds those captions. The lists are private to this unit; the tables at the end are what
 * the header exposes. A table can be given to CodeCaptionSql as its template argument, which looks
 * up the code from the row in the shell from the second argument. The codes are stored data, so an
 * entry's number must not change on its own.
 */
#include "server/business/sqlfunctions/SqlCaptionTables.h"

#include "server/business/rights/UserRightsValues.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/KsefStatus.h"

namespace Gxserver {

namespace {

constexpr std::string_view Aliases = "DBALIASES";

constexpr TCodeCaption PriceListTypes[] = {
    {1, "PRICELISTTYPE_GENERAL"},
    {2, "PRICELISTTYPE_CUSTOMER"},
};

constexpr TCodeCaption UserTypes[] = {
    {PrivilegesAdministrator, "PRIV_ADMIN"},
    {PrivilegesStandardUser, "PRIV_USER"},
};

// The codes come from the protocol's enum, so this list follows it when a value changes there; a
// new status still needs its own entry.
constexpr TCodeCaption KsefStatuses[] = {
    {Protocol::Code(Protocol::TKsefStatus::SentOnline), "KSEFSTATUS_SENT_ONLINE"},
    {Protocol::Code(Protocol::TKsefStatus::Offline), "KSEFSTATUS_OFFLINE"},
    {Protocol::Code(Protocol::TKsefStatus::SentOffline), "KSEFSTATUS_SENT_OFFLINE"},
    {Protocol::Code(Protocol::TKsefStatus::Accepted), "KSEFSTATUS_ACCEPTED"},
    {Protocol::Code(Protocol::TKsefStatus::Rejected), "KSEFSTATUS_REJECTED"},
};

constexpr TCodeCaption UserActions[] = {
    {ActionsViewOnly, "USERACTIONS_VIEW_ONLY"},
    {ActionsModification, "USERACTIONS_MODIFICATION"},
};

constexpr TCodeCaption InvoiceScopes[] = {
    {1, "INVOICESCOPE_WHOLE"},
    {2, "INVOICESCOPE_DOWNPAYMENT"},
    {3, "INVOICESCOPE_FINALIZE"},
};

// The codes start at 0, and CodeCaptionSql reads NULL as 0, so a row without a code is looked up
// as TRANSACTION_LOCAL.
constexpr TCodeCaption Transactions[] = {
    {0, "TRANSACTION_LOCAL"},
    {1, "TRANSACTION_EU"},
    {2, "TRANSACTION_EXPORT"},
};

// Powers of two, not consecutive numbers: 3 has no entry, and no entry stands for a combination.
constexpr TCodeCaption OrderTypes[] = {
    {1, "ORDERTYPE_SERVICE"},
    {2, "ORDERTYPE_MANUFACTURING"},
    {4, "ORDERTYPE_COMMERCE"},
};

// The values jump from 8 to 256; 16 to 128 have no caption here.
constexpr TCodeCaption OrderStatuses[] = {
    {1, "ORDERSTATUS_DRAFT"}, {2, "ORDERSTATUS_ESTIMATE"},    {4, "ORDERSTATUS_OFFER"},
    {8, "ORDERSTATUS_ORDER"}, {256, "ORDERSTATUS_CANCELLED"},
};

constexpr TCodeCaption OrderItemStatuses[] = {
    {1, "ORDERITEMSTATUS_AWAITING"},    {2, "ORDERITEMSTATUS_IN_PRODUCTION"},
    {4, "ORDERITEMSTATUS_PRODUCED"},    {8, "ORDERITEMSTATUS_IN_DISPATCH"},
    {16, "ORDERITEMSTATUS_SENT"},       {32, "ORDERITEMSTATUS_RECEIVED"},
    {64, "ORDERITEMSTATUS_RETURNED"},   {128, "ORDERITEMSTATUS_FINISHED"},
};

// The only list with a negative code, so the sign must survive up to the lookup. Here 0, and thus
// NULL, is PROGRESS_WORKING and not the first entry.
constexpr TCodeCaption Progresses[] = {
    {-1, "PROGRESS_AWAITING"},
    {0, "PROGRESS_WORKING"},
    {1, "PROGRESS_FINISHED"},
};

// The value 3 equals 1 and 2 together but is an entry of its own, so it is found by a plain match.
constexpr TCodeCaption CustomerRelations[] = {
    {1, "CUSTOMERRELATION_PURCHASER"},
    {2, "CUSTOMERRELATION_SUPPLIER"},
    {3, "CUSTOMERRELATION_BOTH"},
};

// Consecutive numbers, unlike the order statuses: 4 is cancelled here but an offer there, so the
// two lists cannot stand in for each other.
constexpr TCodeCaption SupplyStatuses[] = {
    {1, "SUPPLYSTATUS_DRAFT"},
    {2, "SUPPLYSTATUS_AWAITING"},
    {3, "SUPPLYSTATUS_COMPLETED"},
    {4, "SUPPLYSTATUS_CANCELLED"},
};

// The order of the entries shows in the output: moving one changes the sequence in which
// departments are named.
constexpr TCodeCaption UserDepartments[] = {
    {DepartmentOrders, "USERDEPT_ORDERS"},
    {DepartmentSales, "USERDEPT_SALES"},
    {DepartmentAccountance, "USERDEPT_ACCOUNTANCE"},
    {DepartmentInventory, "USERDEPT_INVENTORY"},
    {DepartmentVindication, "USERDEPT_VINDICATION"},
};

// Kept apart from the single departments, so that a walk over those does not meet the entry for
// all of them.
constexpr TCodeCaption AllUserDepartments[] = {
    {AllDepartments, "USERDEPT_ALL"},
};

} // namespace

// A const object at namespace scope is private to its unit by default; the extern declarations in
// the included header are what make these tables visible elsewhere.
const TCaptionTable PriceListTypeCaptions{Aliases, PriceListTypes};
const TCaptionTable UserTypeCaptions{Aliases, UserTypes};
const TCaptionTable KsefStatusCaptions{"KSEF2DBALIASES", KsefStatuses};
const TCaptionTable UserActionsCaptions{Aliases, UserActions};
const TCaptionTable InvoiceScopeCaptions{Aliases, InvoiceScopes};
const TCaptionTable TransactionCaptions{Aliases, Transactions};
const TCaptionTable OrderTypeCaptions{Aliases, OrderTypes};
const TCaptionTable OrderStatusCaptions{Aliases, OrderStatuses};
const TCaptionTable OrderItemStatusCaptions{Aliases, OrderItemStatuses};
const TCaptionTable ProgressCaptions{Aliases, Progresses};
const TCaptionTable CustomerRelationCaptions{Aliases, CustomerRelations};
const TCaptionTable SupplyStatusCaptions{Aliases, SupplyStatuses};
const TCaptionTable UserDepartmentCaptions{Aliases, UserDepartments};
const TCaptionTable AllDepartmentsCaptions{Aliases, AllUserDepartments};

} // namespace Gxserver
