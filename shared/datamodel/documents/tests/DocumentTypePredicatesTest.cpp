/*
 * Pins each helper that answers a yes or no question about a document type to the exact set of
 * kinds it holds for. A table pairs every helper with its expected kinds, written out by hand
 * instead of read from the trait table, so a wrong trait there shows up as a failure. One test
 * runs the table over all real kinds, the other over numbers that are no kind.
 */
#include "shared/datamodel/documents/DocumentTypePredicates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>

namespace {

using namespace Gxdataspace;

// One helper with its name for failure messages and the kinds it must accept. The function pointer
// also serves as the helper's identity: the last test compares it to find the one helper that
// answers differently.
struct TPredicateCase
{
    std::string_view name;
    bool (*predicate)(TDocumentType);
    std::set<TDocumentType> kinds;
};

// Both ends of a span are included: {1, 2}, {5, 5} gives 1, 2 and 5. Overlapping spans merge in
// the set, and a span whose first number exceeds its last adds nothing.
std::set<TDocumentType> KindSpans(std::initializer_list<std::pair<TDocumentType, TDocumentType>> ranges)
{
    std::set<TDocumentType> kinds;
    for (const auto& [first, last] : ranges)
        for (TDocumentType kind = first; kind <= last; ++kind)
            kinds.insert(kind);
    return kinds;
}

// Variadic because braces do not shield commas from the preprocessor: {1, 2}, {5, 6} arrives as
// four arguments, and __VA_ARGS__ puts them back together with their commas. The helper's name is
// turned into text, so label and function cannot drift apart.
#define KV_CASE(predicate, ...)                                                                              \
    TPredicateCase                                                                                           \
    {                                                                                                        \
#predicate, &predicate, KindSpans({__VA_ARGS__})                                                     \
    }
// Each helper with the kinds it holds for, as spans of kind numbers.
const TPredicateCase PredicateCases[] = {
    KV_CASE(IsInvoiceDocumentType, {1, 10}),
    KV_CASE(IsInventoryDocumentType, {18, 21}),
    KV_CASE(DocumentTypeStoresPaymentInformation, {1, 3}, {5, 9}, {16, 17}, {23, 25}),
    KV_CASE(DocumentTypeAllowsReverseCharge, {1, 2}, {5, 6}, {23, 23}),
    KV_CASE(DocumentTypeAllowsTaxatedByCustomer, {1, 2}, {5, 6}, {23, 23}),
    KV_CASE(DocumentTypeAllowsOss, {1, 2}, {5, 6}, {23, 23}),
    KV_CASE(DocumentTypeAllowsIsg, {1, 2}, {5, 6}, {23, 23}),
    KV_CASE(DocumentTypeAllowsSplitPayment, {1, 2}, {5, 6}, {23, 23}),
    KV_CASE(DocumentTypeAllowsSimplified, {1, 2}, {5, 6}),
    KV_CASE(DocumentTypeAllowsExemption, {1, 2}, {5, 6}, {23, 23}),
    KV_CASE(DocumentTypeHasSellerParties, {1, 2}, {5, 6}, {9, 9}, {14, 17}, {23, 23}),
    KV_CASE(DocumentTypeHasSellerDetails, {1, 2}, {4, 10}, {14, 21}, {23, 24}),
    KV_CASE(IsSaleOrDispatchDocumentType, {1, 2}, {5, 7}, {9, 9}, {18, 19}, {23, 23}),
    KV_CASE(DocumentTypeListedWithInvoices, {1, 2}, {4, 7}, {9, 9}, {18, 22}),
    KV_CASE(DocumentTypeUsesPriceList, {1, 3}, {5, 10}, {18, 19}, {22, 23}),
    KV_CASE(DocumentTypeAllowsAdvanceInvoices, {1, 2}, {5, 6}, {9, 9}),
    KV_CASE(DocumentTypeAllowsOrderSpecification, {1, 2}, {6, 6}, {9, 9}),
    KV_CASE(DocumentTypeAllowsInvoiceChain, {1, 2}, {6, 6}, {9, 9}),
    KV_CASE(DocumentTypeAllowsInvoiceMode, {1, 3}, {5, 6}, {8, 8}, {10, 10}),
    KV_CASE(DocumentTypeHasTerritoriality, {1, 2}, {5, 6}, {8, 8}, {23, 23}),
    KV_CASE(DocumentTypeHasProceduresAndProductGroups, {1, 2}, {5, 6}, {8, 10}, {23, 23}),
    KV_CASE(DocumentTypeUsesDocumentLanguages, {1, 2}, {4, 9}, {23, 23}),
    KV_CASE(IsSaleInternalOrDispatchDocumentType, {1, 2}, {5, 10}, {18, 19}, {23, 23}),
    KV_CASE(DocumentTypeHasDefaultRemarks, {1, 3}, {5, 10}, {17, 21}, {23, 23}),
    KV_CASE(IsKsefDocumentType, {1, 2}, {5, 5}, {9, 9}),
    KV_CASE(DocumentTypeHasKsefFooter, {1, 2}, {5, 6}, {8, 9}, {23, 23}),
    KV_CASE(DocumentTypeAllowsFp, {1, 2}, {5, 6}, {9, 9}),
    KV_CASE(DocumentTypeAllowsTp, {1, 2}, {5, 6}, {9, 9}),
    KV_CASE(DocumentTypeAllowsExciseRefund, {1, 2}, {5, 6}),
    KV_CASE(DocumentTypeHasKsefAdditionalDescriptions, {1, 2}, {5, 6}, {8, 9}, {23, 23}),
    KV_CASE(DocumentTypeItemsHaveProductGroups, {1, 3}, {5, 6}, {8, 10}, {18, 21}, {23, 23}),
    KV_CASE(DocumentTypeHasPayments, {1, 3}, {5, 9}, {16, 17}),
    KV_CASE(DocumentTypeAllowsItemOptions, {1, 2}, {6, 6}, {23, 23}),
};
#undef KV_CASE

TEST(DocumentTypePredicatesTest, EachHoldsForItsKindsAlone)
{
    // A trait added without a line in PredicateCases fails here. The check does not stop the test,
    // so the helpers listed are still tried.
    EXPECT_EQ(std::size(PredicateCases), std::size(Protocol::KindTraitCells)) << "a helper for each trait";
    // Kinds outside the set are tried as well. IsKsefDocumentType, for example, must be true for
    // 1, 2, 5 and 9 and false for 3.
    for (const TPredicateCase& c : PredicateCases)
        for (TDocumentType kind = 1; kind <= Protocol::Code(Protocol::LastDocumentKind); ++kind)
            EXPECT_EQ(c.predicate(kind), c.kinds.contains(kind)) << c.name << " of " << kind;
}

// 0 ("any kind"), the first number past the kinds and the bit pattern of -1 are no kind: only
// stored payment information holds for them.
TEST(DocumentTypePredicatesTest, NoKindStoresPaymentInformationAlone)
{
    // DocumentKindsTest expects no trait for such numbers, so the payment information helper
    // cannot simply pass on the trait: it has to treat a number that is no kind as a case of its
    // own.
    for (const TDocumentType kind :
         {TDocumentType{0}, Protocol::Code(Protocol::LastDocumentKind) + 1, static_cast<TDocumentType>(-1)})
        for (const TPredicateCase& c : PredicateCases)
            EXPECT_EQ(c.predicate(kind), c.predicate == &DocumentTypeStoresPaymentInformation)
                << c.name << " of " << kind;
}

} // namespace
