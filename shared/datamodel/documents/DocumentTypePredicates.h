/*
 * Each predicate reads one flag of the kind's traits and keeps no state, so an answer changes by
 * editing the table row, not this code. Similar questions have separate flags, and no predicate is
 * worked out from another. One of them also looks for the row itself, because its answer for an
 * unknown number differs from the flag's.
 */
#pragma once

// The yes/no questions callers ask of a document kind before they offer or fill a field, each over
// its trait in the kind's row of the kinds' table (shared/protocol/DocumentKindTable.h), which
// stays their one source. 0 ("any kind") and numbers that are no kind answer false, except that
// they store payment information. Pure functions: any thread, no failures.

#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/protocol/DocumentKindTable.h"

namespace Gxdataspace {

inline bool IsInvoiceDocumentType(TDocumentType kind)
{
    return Protocol::Traits(kind).Invoice;
}
inline bool IsInventoryDocumentType(TDocumentType kind)
{
    return Protocol::Traits(kind).InventoryNote;
}
// Only the kinds whose documents keep no payments say no: a number of no kind says yes.
inline bool DocumentTypeStoresPaymentInformation(TDocumentType kind)
{
    // The row is looked up first because the traits of an unknown number read false. Kind 0 has no
    // row, so the test ends there with true; a known kind falls through to its flag.
    return Protocol::DocumentKindRowOf(kind) == nullptr || Protocol::Traits(kind).StoresPaymentInformation;
}
inline bool DocumentTypeAllowsReverseCharge(TDocumentType kind)
{
    return Protocol::Traits(kind).ReverseCharge;
}
inline bool DocumentTypeAllowsTaxatedByCustomer(TDocumentType kind)
{
    return Protocol::Traits(kind).TaxatedByCustomer;
}
inline bool DocumentTypeAllowsOss(TDocumentType kind)
{
    return Protocol::Traits(kind).Oss;
}
inline bool DocumentTypeAllowsIsg(TDocumentType kind)
{
    return Protocol::Traits(kind).Isg;
}
inline bool DocumentTypeAllowsSplitPayment(TDocumentType kind)
{
    return Protocol::Traits(kind).SplitPayment;
}
inline bool DocumentTypeAllowsSimplified(TDocumentType kind)
{
    return Protocol::Traits(kind).Simplified;
}
inline bool DocumentTypeAllowsExemption(TDocumentType kind)
{
    return Protocol::Traits(kind).Exemption;
}
inline bool DocumentTypeHasSellerParties(TDocumentType kind)
{
    return Protocol::Traits(kind).SellerParties;
}
inline bool DocumentTypeHasSellerDetails(TDocumentType kind)
{
    return Protocol::Traits(kind).SellerDetails;
}
// Separate from the flag that also takes in internal documents: a change to one leaves the other
// as it was, so keep both in step in the table.
inline bool IsSaleOrDispatchDocumentType(TDocumentType kind)
{
    return Protocol::Traits(kind).SaleOrDispatch;
}
inline bool DocumentTypeListedWithInvoices(TDocumentType kind)
{
    return Protocol::Traits(kind).ListedWithInvoices;
}
inline bool DocumentTypeUsesPriceList(TDocumentType kind)
{
    return Protocol::Traits(kind).PriceList;
}
// Concerns the `scope` column: whole, down payment or final settlement.
inline bool DocumentTypeAllowsAdvanceInvoices(TDocumentType kind)
{
    return Protocol::Traits(kind).AdvanceInvoices;
}
inline bool DocumentTypeAllowsOrderSpecification(TDocumentType kind)
{
    return Protocol::Traits(kind).OrderSpecification;
}
inline bool DocumentTypeAllowsInvoiceChain(TDocumentType kind)
{
    return Protocol::Traits(kind).InvoiceChain;
}
inline bool DocumentTypeAllowsInvoiceMode(TDocumentType kind)
{
    return Protocol::Traits(kind).InvoiceMode;
}
inline bool DocumentTypeHasTerritoriality(TDocumentType kind)
{
    return Protocol::Traits(kind).Territoriality;
}
// One flag answers for both the `procedures` and `product_groups` columns, so a kind cannot have
// one without the other.
inline bool DocumentTypeHasProceduresAndProductGroups(TDocumentType kind)
{
    return Protocol::Traits(kind).ProceduresAndProductGroups;
}
inline bool DocumentTypeUsesDocumentLanguages(TDocumentType kind)
{
    return Protocol::Traits(kind).DocumentLanguages;
}
inline bool IsSaleInternalOrDispatchDocumentType(TDocumentType kind)
{
    return Protocol::Traits(kind).SaleInternalOrDispatch;
}
inline bool DocumentTypeHasDefaultRemarks(TDocumentType kind)
{
    return Protocol::Traits(kind).DefaultRemarks;
}
inline bool IsKsefDocumentType(TDocumentType kind)
{
    return Protocol::Traits(kind).Ksef;
}
// Not implied by the KSeF flag above: a caller that needs both must ask both.
inline bool DocumentTypeHasKsefFooter(TDocumentType kind)
{
    return Protocol::Traits(kind).KsefFooter;
}
inline bool DocumentTypeAllowsFp(TDocumentType kind)
{
    return Protocol::Traits(kind).Fp;
}
inline bool DocumentTypeAllowsTp(TDocumentType kind)
{
    return Protocol::Traits(kind).Tp;
}
inline bool DocumentTypeAllowsExciseRefund(TDocumentType kind)
{
    return Protocol::Traits(kind).ExciseRefund;
}
inline bool DocumentTypeHasKsefAdditionalDescriptions(TDocumentType kind)
{
    return Protocol::Traits(kind).KsefAdditionalDescriptions;
}
// About the groups on a document's items; the header's groups are asked through the flag shared
// with procedures.
inline bool DocumentTypeItemsHaveProductGroups(TDocumentType kind)
{
    return Protocol::Traits(kind).ItemProductGroups;
}
// Unlike the payment information question, an unknown number gets false here: for kind 0 that one
// says yes and this one no.
inline bool DocumentTypeHasPayments(TDocumentType kind)
{
    return Protocol::Traits(kind).Payments;
}
inline bool DocumentTypeAllowsItemOptions(TDocumentType kind)
{
    return Protocol::Traits(kind).ItemOptions;
}

} // namespace Gxdataspace
