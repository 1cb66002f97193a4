#include "shared/datamodel/documents/DocumentKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using namespace Gxdataspace;

struct TPredicateCase
{
    std::string_view name;
    bool (*predicate)(TDocumentType);
    std::vector<TDocumentType> trueKinds;
};

const TPredicateCase PredicateCases[] = {
    {"IsInvoiceDocumentType", IsInvoiceDocumentType, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"IsInventoryDocumentType", IsInventoryDocumentType, {18, 19, 20, 21}},
    {"DocumentTypeStoresPaymentInformation", DocumentTypeStoresPaymentInformation,
     {0, 1, 2, 3, 5, 6, 7, 8, 9, 16, 17, 23, 24, 25, 26, 27, 28, 29, 30, 0xFFFFFFFFu}},
    {"DocumentTypeAllowsReverseCharge", DocumentTypeAllowsReverseCharge, {1, 2, 5, 6, 23}},
    {"DocumentTypeAllowsTaxatedByCustomer", DocumentTypeAllowsTaxatedByCustomer, {1, 2, 5, 6, 23}},
    {"DocumentTypeAllowsOss", DocumentTypeAllowsOss, {1, 2, 5, 6, 23}},
    {"DocumentTypeAllowsIsg", DocumentTypeAllowsIsg, {1, 2, 5, 6, 23}},
    {"DocumentTypeAllowsSplitPayment", DocumentTypeAllowsSplitPayment, {1, 2, 5, 6, 23}},
    {"DocumentTypeAllowsSimplified", DocumentTypeAllowsSimplified, {1, 2, 5, 6}},
    {"DocumentTypeAllowsExemption", DocumentTypeAllowsExemption, {1, 2, 5, 6, 23}},
    {"DocumentTypeHasSellerParties", DocumentTypeHasSellerParties, {1, 2, 5, 6, 9, 14, 15, 16, 17, 23}},
    {"DocumentTypeHasSellerDetails", DocumentTypeHasSellerDetails,
     {1, 2, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24}},
    {"IsSaleOrDispatchDocumentType", IsSaleOrDispatchDocumentType, {1, 2, 5, 6, 7, 9, 18, 19, 23}},
    {"DocumentTypeListedWithInvoices", DocumentTypeListedWithInvoices, {1, 2, 4, 5, 6, 7, 9, 18, 19, 20, 21, 22}},
    {"DocumentTypeUsesPriceList", DocumentTypeUsesPriceList, {1, 2, 3, 5, 6, 7, 8, 9, 10, 18, 19, 22, 23}},
    {"DocumentTypeAllowsAdvanceInvoices", DocumentTypeAllowsAdvanceInvoices, {1, 2, 5, 6, 9}},
    {"DocumentTypeAllowsOrderSpecification", DocumentTypeAllowsOrderSpecification, {1, 2, 6, 9}},
    {"DocumentTypeAllowsInvoiceChain", DocumentTypeAllowsInvoiceChain, {1, 2, 6, 9}},
    {"DocumentTypeAllowsInvoiceMode", DocumentTypeAllowsInvoiceMode, {1, 2, 3, 5, 6, 8, 10}},
    {"DocumentTypeHasTerritoriality", DocumentTypeHasTerritoriality, {1, 2, 5, 6, 8, 23}},
    {"DocumentTypeHasProceduresAndProductGroups", DocumentTypeHasProceduresAndProductGroups,
     {1, 2, 5, 6, 8, 9, 10, 23}},
    {"DocumentTypeUsesDocumentLanguages", DocumentTypeUsesDocumentLanguages, {1, 2, 4, 5, 6, 7, 8, 9, 23}},
    {"IsSaleInternalOrDispatchDocumentType", IsSaleInternalOrDispatchDocumentType,
     {1, 2, 5, 6, 7, 8, 9, 10, 18, 19, 23}},
    {"DocumentTypeHasDefaultRemarks", DocumentTypeHasDefaultRemarks,
     {1, 2, 3, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21, 23}},
    {"IsKsefDocumentType", IsKsefDocumentType, {1, 2, 5, 9}},
    {"DocumentTypeHasKsefFooter", DocumentTypeHasKsefFooter, {1, 2, 5, 6, 8, 9, 23}},
    {"DocumentTypeAllowsFp", DocumentTypeAllowsFp, {1, 2, 5, 6, 9}},
    {"DocumentTypeAllowsTp", DocumentTypeAllowsTp, {1, 2, 5, 6, 9}},
    {"DocumentTypeAllowsExciseRefund", DocumentTypeAllowsExciseRefund, {1, 2, 5, 6}},
    {"DocumentTypeHasKsefAdditionalDescriptions", DocumentTypeHasKsefAdditionalDescriptions,
     {1, 2, 5, 6, 8, 9, 23}},
    {"DocumentTypeItemsHaveProductGroups", DocumentTypeItemsHaveProductGroups,
     {1, 2, 3, 5, 6, 8, 9, 10, 18, 19, 20, 21, 23}},
    {"DocumentTypeHasPayments", DocumentTypeHasPayments, {1, 2, 3, 5, 6, 7, 8, 9, 16, 17}},
    {"DocumentTypeAllowsItemOptions", DocumentTypeAllowsItemOptions, {1, 2, 6, 23}},
};

class DocumentKindPredicateTest : public ::testing::TestWithParam<TPredicateCase>
{
};

TEST_P(DocumentKindPredicateTest, TrueExactlyForItsKinds)
{
    const TPredicateCase& c = GetParam();
    std::vector<TDocumentType> probes;
    for (TDocumentType kind = 0; kind <= 40; ++kind)
        probes.push_back(kind);
    probes.push_back(0xFFFFFFFFu); // the bit pattern of -1
    for (TDocumentType kind : probes) {
        const bool expected = std::ranges::find(c.trueKinds, kind) != c.trueKinds.end() ||
                              (c.trueKinds.back() == 0xFFFFFFFFu && kind > 25);
        EXPECT_EQ(c.predicate(kind), expected) << c.name << " of kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPredicate, DocumentKindPredicateTest, ::testing::ValuesIn(PredicateCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DocumentKindsTest, ObjectTypeOfEveryKind)
{
    const std::pair<TDocumentType, unsigned> cases[] = {
        {0, 0},   {1, 28},  {2, 28},  {3, 45},  {4, 44},  {5, 58},  {6, 28},  {7, 32},  {8, 28},
        {9, 35},  {10, 38}, {11, 52}, {12, 52}, {13, 51}, {14, 61}, {15, 61}, {16, 66}, {17, 72},
        {18, 81}, {19, 81}, {20, 84}, {21, 84}, {22, 86}, {23, 96}, {24, 99}, {25, 108}, {26, 0},
        {0xFFFFFFFFu, 0},
    };
    for (const auto& [kind, typeId] : cases)
        EXPECT_EQ(DocumentTypeToObjectType(kind), typeId) << "kind " << kind;
}

TEST(DocumentKindsTest, QueryIdsMapToTheirKinds)
{
    const std::pair<unsigned, TDocumentType> mapped[] = {
        {25, 1},  {46, 1},  {26, 2},  {47, 2},  {27, 6},  {48, 6},  {28, 8},   {49, 8},   {29, 3},  {50, 3},
        {30, 9},  {51, 9},  {31, 7},  {52, 7},  {32, 5},  {53, 5},  {33, 4},   {54, 4},   {34, 10}, {55, 10},
        {93, 22}, {94, 22}, {99, 23}, {101, 23}, {58, 11}, {62, 11}, {59, 12}, {63, 12}, {60, 13}, {64, 13},
        {70, 14}, {71, 15}, {69, 16}, {72, 16}, {76, 17}, {77, 17}, {83, 18}, {88, 18}, {85, 19}, {90, 19},
        {84, 20}, {89, 20}, {86, 21}, {91, 21},
    };
    for (const auto& [query, kind] : mapped)
        EXPECT_EQ(QueryIdToDocumentType(query), kind) << "query " << query;
    const unsigned unmapped[] = {0,  24, 35, 40, 45, 56, 57, 61, 65, 66, 67, 68, 73, 74,
                                 75, 78, 79, 80, 81, 82, 87, 92, 95, 96, 97, 98, 100, 102};
    for (unsigned query : unmapped)
        EXPECT_EQ(QueryIdToDocumentType(query), 0u) << "query " << query;
}

} // namespace
