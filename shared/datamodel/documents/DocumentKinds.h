#pragma once

// Document kinds (the document_type column of every document header) and the yes/no questions
// callers ask of a kind before they offer or fill a field. The numbers are stored and travel in
// object XML: they never change meaning. Kind 0 means "any kind" in filters and is no kind here;
// a value outside 1-25 answers false (0 for the mappings) except where a function says otherwise.
// Pure functions: any thread, no failures.

#include <cstdint>

namespace Gxdataspace {

using TDocumentType = std::uint32_t;

// The type id of the class holding documents of the kind; 0 for no kind.
unsigned DocumentTypeToObjectType(TDocumentType kind);
// The kind listed by a predefined server list query or its CSV export query; 0 for any other id.
TDocumentType QueryIdToDocumentType(unsigned queryId);

bool IsInvoiceDocumentType(TDocumentType kind);
bool IsInventoryDocumentType(TDocumentType kind);
// True also for 0 and for values above 25.
bool DocumentTypeStoresPaymentInformation(TDocumentType kind);
bool DocumentTypeAllowsReverseCharge(TDocumentType kind);
bool DocumentTypeAllowsTaxatedByCustomer(TDocumentType kind);
bool DocumentTypeAllowsOss(TDocumentType kind);
bool DocumentTypeAllowsIsg(TDocumentType kind);
bool DocumentTypeAllowsSplitPayment(TDocumentType kind);
bool DocumentTypeAllowsSimplified(TDocumentType kind);
bool DocumentTypeAllowsExemption(TDocumentType kind);
bool DocumentTypeHasSellerParties(TDocumentType kind);
bool DocumentTypeHasSellerDetails(TDocumentType kind);
bool IsSaleOrDispatchDocumentType(TDocumentType kind);
bool DocumentTypeListedWithInvoices(TDocumentType kind);
bool DocumentTypeUsesPriceList(TDocumentType kind);
bool DocumentTypeAllowsAdvanceInvoices(TDocumentType kind);
bool DocumentTypeAllowsOrderSpecification(TDocumentType kind);
bool DocumentTypeAllowsInvoiceChain(TDocumentType kind);
bool DocumentTypeAllowsInvoiceMode(TDocumentType kind);
bool DocumentTypeHasTerritoriality(TDocumentType kind);
bool DocumentTypeHasProceduresAndProductGroups(TDocumentType kind);
bool DocumentTypeUsesDocumentLanguages(TDocumentType kind);
bool IsSaleInternalOrDispatchDocumentType(TDocumentType kind);
bool DocumentTypeHasDefaultRemarks(TDocumentType kind);
bool IsKsefDocumentType(TDocumentType kind);
bool DocumentTypeHasKsefFooter(TDocumentType kind);
bool DocumentTypeAllowsFp(TDocumentType kind);
bool DocumentTypeAllowsTp(TDocumentType kind);
bool DocumentTypeAllowsExciseRefund(TDocumentType kind);
bool DocumentTypeHasKsefAdditionalDescriptions(TDocumentType kind);
bool DocumentTypeItemsHaveProductGroups(TDocumentType kind);
bool DocumentTypeHasPayments(TDocumentType kind);
bool DocumentTypeAllowsItemOptions(TDocumentType kind);

} // namespace Gxdataspace
