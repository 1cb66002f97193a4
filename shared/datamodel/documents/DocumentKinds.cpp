#include "shared/datamodel/documents/DocumentKinds.h"

#include "shared/protocol/DocumentKindTable.h"

#include <initializer_list>
#include <utility>

namespace Gxdataspace {

namespace {

constexpr TDocumentType LastKind = Protocol::Code(Protocol::LastDocumentKind);

// A set of kinds 1-25 as bits; building it from a list keeps each predicate's set readable.
constexpr std::uint32_t Kinds(std::initializer_list<TDocumentType> kinds)
{
    std::uint32_t set = 0;
    for (TDocumentType kind : kinds)
        set |= 1u << kind;
    return set;
}

constexpr std::uint32_t Range(TDocumentType first, TDocumentType last)
{
    std::uint32_t set = 0;
    for (TDocumentType kind = first; kind <= last; ++kind)
        set |= 1u << kind;
    return set;
}

constexpr bool In(TDocumentType kind, std::uint32_t set)
{
    return kind >= 1 && kind <= LastKind && (set & (1u << kind)) != 0;
}

constexpr std::uint32_t SaleWithOrder = Kinds({1, 2, 5, 6, 23});
constexpr std::uint32_t Sale = Kinds({1, 2, 5, 6});

} // namespace

unsigned DocumentTypeToObjectType(TDocumentType kind)
{
    const Protocol::TDocumentKindRow* row = Protocol::DocumentKindRowOf(kind);
    return row != nullptr ? row->TypeId : 0;
}

TDocumentType QueryIdToDocumentType(unsigned queryId)
{
    static constexpr std::pair<unsigned, TDocumentType> QueryKinds[] = {
        {25, 1},  {46, 1},  {26, 2},  {47, 2},  {27, 6},  {48, 6},  {28, 8},  {49, 8},  {29, 3},  {50, 3},
        {30, 9},  {51, 9},  {31, 7},  {52, 7},  {32, 5},  {53, 5},  {33, 4},  {54, 4},  {34, 10}, {55, 10},
        {93, 22}, {94, 22}, {99, 23}, {101, 23}, {58, 11}, {62, 11}, {59, 12}, {63, 12}, {60, 13}, {64, 13},
        {70, 14}, {71, 15}, {69, 16}, {72, 16}, {76, 17}, {77, 17}, {83, 18}, {88, 18}, {85, 19}, {90, 19},
        {84, 20}, {89, 20}, {86, 21}, {91, 21},
    };
    for (const auto& [id, kind] : QueryKinds)
        if (id == queryId)
            return kind;
    return 0;
}

bool IsInvoiceDocumentType(TDocumentType kind) { return In(kind, Range(1, 10)); }
bool IsInventoryDocumentType(TDocumentType kind) { return In(kind, Range(18, 21)); }
bool DocumentTypeStoresPaymentInformation(TDocumentType kind)
{
    return !In(kind, Kinds({4}) | Range(10, 15) | Range(18, 22));
}
bool DocumentTypeAllowsReverseCharge(TDocumentType kind) { return In(kind, SaleWithOrder); }
bool DocumentTypeAllowsTaxatedByCustomer(TDocumentType kind) { return In(kind, SaleWithOrder); }
bool DocumentTypeAllowsOss(TDocumentType kind) { return In(kind, SaleWithOrder); }
bool DocumentTypeAllowsIsg(TDocumentType kind) { return In(kind, SaleWithOrder); }
bool DocumentTypeAllowsSplitPayment(TDocumentType kind) { return In(kind, SaleWithOrder); }
bool DocumentTypeAllowsSimplified(TDocumentType kind) { return In(kind, Sale); }
bool DocumentTypeAllowsExemption(TDocumentType kind) { return In(kind, SaleWithOrder); }
bool DocumentTypeHasSellerParties(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 9, 14, 15, 16, 17, 23})); }
bool DocumentTypeHasSellerDetails(TDocumentType kind)
{
    return In(kind, Kinds({1, 2, 23, 24}) | Range(4, 10) | Range(14, 21));
}
bool IsSaleOrDispatchDocumentType(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 7, 9, 18, 19, 23})); }
bool DocumentTypeListedWithInvoices(TDocumentType kind) { return In(kind, Kinds({1, 2, 4, 5, 6, 7, 9}) | Range(18, 22)); }
bool DocumentTypeUsesPriceList(TDocumentType kind) { return In(kind, Kinds({1, 2, 3, 18, 19, 22, 23}) | Range(5, 10)); }
bool DocumentTypeAllowsAdvanceInvoices(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 9})); }
bool DocumentTypeAllowsOrderSpecification(TDocumentType kind) { return In(kind, Kinds({1, 2, 6, 9})); }
bool DocumentTypeAllowsInvoiceChain(TDocumentType kind) { return In(kind, Kinds({1, 2, 6, 9})); }
bool DocumentTypeAllowsInvoiceMode(TDocumentType kind) { return In(kind, Kinds({1, 2, 3, 5, 6, 8, 10})); }
bool DocumentTypeHasTerritoriality(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 8, 23})); }
bool DocumentTypeHasProceduresAndProductGroups(TDocumentType kind)
{
    return In(kind, Kinds({1, 2, 5, 6, 8, 9, 10, 23}));
}
bool DocumentTypeUsesDocumentLanguages(TDocumentType kind) { return In(kind, Kinds({1, 2, 23}) | Range(4, 9)); }
bool IsSaleInternalOrDispatchDocumentType(TDocumentType kind)
{
    return In(kind, Kinds({1, 2, 18, 19, 23}) | Range(5, 10));
}
bool DocumentTypeHasDefaultRemarks(TDocumentType kind)
{
    return In(kind, Kinds({1, 2, 3, 23}) | Range(5, 10) | Range(17, 21));
}
bool IsKsefDocumentType(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 9})); }
bool DocumentTypeHasKsefFooter(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 8, 9, 23})); }
bool DocumentTypeAllowsFp(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 9})); }
bool DocumentTypeAllowsTp(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 9})); }
bool DocumentTypeAllowsExciseRefund(TDocumentType kind) { return In(kind, Sale); }
bool DocumentTypeHasKsefAdditionalDescriptions(TDocumentType kind) { return In(kind, Kinds({1, 2, 5, 6, 8, 9, 23})); }
bool DocumentTypeItemsHaveProductGroups(TDocumentType kind)
{
    return In(kind, Kinds({1, 2, 3, 5, 6, 8, 9, 10, 23}) | Range(18, 21));
}
bool DocumentTypeHasPayments(TDocumentType kind) { return In(kind, Kinds({1, 2, 3, 16, 17}) | Range(5, 9)); }
bool DocumentTypeAllowsItemOptions(TDocumentType kind) { return In(kind, Kinds({1, 2, 6, 23})); }

} // namespace Gxdataspace
