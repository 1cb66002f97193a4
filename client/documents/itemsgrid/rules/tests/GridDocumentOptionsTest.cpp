// The price-list choices by document kind, the price list that prices the rows, what a new
// recipient does to the rows, and how a row takes the document's VAT context.
#include "client/documents/itemsgrid/rules/GridDocumentOptions.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using M = TProductsGridMode;

// Calls free functions with plain numbers, flags and small structs and compares their answers,
// without a document or a grid. The first tests settle which price list applies and what a change
// of recipient or VAT context does to the rows. The later ones settle what the name cell does, and
// there the functions must agree: for a kind whose name cell opens the item options,
// NameCellTranslations has to answer None, as the options offer the translations themselves. The
// tests share no state, so their order does not matter.
TEST(GridDocumentOptions, DailyReportsReceiptsAndCyclicTemplatesOfferNoRecipientsPriceList)
{
    struct TCase
    {
        std::uint32_t kind;
        bool cyclicTemplate;
        // A set of bits: 6 is 2 and 4 together, and the recipient's price list is the 4. Kind 1
        // gives 6, but as a cyclic template it loses that bit and gives 2.
        std::uint8_t flags;
    } const cases[] = {
        {1, false, 6}, {8, false, 6}, {10, false, 2}, {22, false, 2}, {1, true, 2}, {23, false, 6},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PriceListFlagsOfKind(c.kind, c.cyclicTemplate), c.flags) << c.kind << " " << c.cyclicTemplate;
}

TEST(GridDocumentOptions, TheRelationChoosesThePriceListThatPricesTheRows)
{
    struct TCase
    {
        std::uint32_t relation;
        std::uint32_t document;
        // An absent list and the id 0 both mean that the recipient has none; relation 2 gives 0
        // for either. Relation 1 takes the document's id instead, and relations 0 and 3 give 0
        // whatever the ids are.
        std::optional<std::uint32_t> recipient;
        std::uint32_t id;
    } const cases[] = {
        {0, 5, 7, 0},           {1, 5, 7, 5}, {1, 0, 7, 0}, {2, 5, 7, 7},
        {2, 5, std::nullopt, 0}, {2, 5, 0, 0}, {3, 5, 7, 0},
    };
    // An absent recipient prints as 99, which keeps it apart from the id 0 in a failure message.
    for (const TCase& c : cases)
        EXPECT_EQ(EffectivePriceListId(c.relation, c.document, c.recipient), c.id)
            << c.relation << " " << c.document << " " << c.recipient.value_or(99);
}

TEST(GridDocumentOptions, ANewRecipientRepricesOrReshowsTheRows)
{
    using A = TRecipientChangeAction;
    struct TCase
    {
        // Repricing goes before reshowing: {2, 7, true, 1, true} meets the conditions of both and
        // gives UpdatePrices, while the same change with id 0 falls back to ReshowRows. Reshowing
        // needs the fourth value to be 1 and the last to be true; with 3 or false the rows are
        // left alone.
        TRecipientChange change;
        A action;
    } const cases[] = {
        {{2, 7, true, 0, false}, A::UpdatePrices},
        // The untouched row of a new document has nothing to reprice.
        {{2, 7, false, 0, false}, A::Nothing},
        {{2, 0, true, 1, true}, A::ReshowRows},
        {{2, std::nullopt, true, 0, false}, A::Nothing},
        {{1, 7, true, 0, false}, A::Nothing},
        {{2, 7, true, 1, true}, A::UpdatePrices},
        {{0, std::nullopt, true, 1, true}, A::ReshowRows},
        {{0, std::nullopt, true, 1, false}, A::Nothing},
        {{0, std::nullopt, true, 3, true}, A::Nothing},
    };
    // The cases have no names, so a failure gives the position in the table, counted from 0.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(RecipientChangeActionOf(cases[i].change), cases[i].action) << "case " << i;
}

TEST(GridDocumentOptions, FiscalDomesticProductsTakeTheDictionaryRateOthersTheDocumentsRate)
{
    using A = TRowTaxAction;
    struct TCase
    {
        // The dictionary rate needs the first value true, the next two false and the fourth 0; the
        // last value then plays no part. Otherwise the last value decides: {true, false, false, 2,
        // true} takes the document's rate, and the same context ending in false changes nothing.
        TRowTaxContext context;
        A action;
    } const cases[] = {
        {{true, false, false, 0, false}, A::RefreshFromDictionary},
        {{true, false, false, 0, true}, A::RefreshFromDictionary},
        {{true, true, false, 0, true}, A::TakeDocumentRate},
        {{true, false, true, 0, true}, A::TakeDocumentRate},
        {{true, false, false, 2, true}, A::TakeDocumentRate},
        {{true, false, false, 2, false}, A::Nothing},
        {{false, false, false, 0, false}, A::Nothing},
        {{false, false, true, 0, true}, A::TakeDocumentRate},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(RowTaxActionOf(cases[i].context), cases[i].action) << "case " << i;
    EXPECT_FALSE(ModeTakesDocumentTaxRate(TProductsGridMode::Receipt));
    EXPECT_FALSE(ModeTakesDocumentTaxRate(TProductsGridMode::Margin));
    EXPECT_TRUE(ModeTakesDocumentTaxRate(TProductsGridMode::Correction));
    EXPECT_TRUE(ModeTakesDocumentTaxRate(TProductsGridMode::Order));
}

TEST(GridDocumentOptions, TheNameCellOpensItemOptionsForKindsWithProductGroupsAndCorrections)
{
    EXPECT_TRUE(NameOpensItemOptions(M::Regular, 1));
    EXPECT_TRUE(NameOpensItemOptions(M::Order, 23));
    EXPECT_TRUE(NameOpensItemOptions(M::Correction, 4));
    EXPECT_FALSE(NameOpensItemOptions(M::Receipt, 7));
    EXPECT_FALSE(NameOpensItemOptions(M::FiscalReceipt, 22));
}

TEST(GridDocumentOptions, TheItemOptionsTranslateItemTextsOfKindsThatPrintThemAndCorrectionRows)
{
    using T = TItemTranslations;
    // For a regular document the kind decides: 1 prints item texts, 3 and 20 do not. A correction
    // gets its own answer, CorrectionRow.
    const struct
    {
        M mode;
        std::uint32_t kind;
        T translations;
    } cases[] = {
        {M::Regular, 1, T::ItemTexts},       {M::Regular, 2, T::ItemTexts},   {M::Regular, 6, T::ItemTexts},
        {M::Regular, 8, T::ItemTexts},       {M::Order, 23, T::ItemTexts},    {M::Regular, 18, T::ItemTexts},
        {M::Regular, 3, T::None},            {M::Regular, 20, T::None},       {M::Correction, 4, T::CorrectionRow},
        {M::Receipt, 7, T::None},            {M::FiscalReceipt, 22, T::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemOptionsTranslations(c.mode, c.kind), c.translations)
            << "mode " << static_cast<int>(c.mode) << ", kind " << c.kind;
}

TEST(GridDocumentOptions, TheNameCellOpensTranslationsWhereItOpensNoItemOptions)
{
    using T = TItemTranslations;
    // Kind 7 depends on the mode: receipt mode gives the receipt texts, regular mode the item
    // texts. Kind 1 gives None here although its item options translate item texts.
    const struct
    {
        M mode;
        std::uint32_t kind;
        T translations;
    } cases[] = {
        {M::Receipt, 7, T::ReceiptTexts}, {M::Regular, 7, T::ItemTexts}, {M::Regular, 1, T::None},
        {M::Margin, 9, T::None},          {M::Regular, 3, T::None},      {M::Correction, 4, T::None},
        {M::Correction, 7, T::None},      {M::FiscalReceipt, 22, T::None}, {M::Regular, 20, T::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameCellTranslations(c.mode, c.kind), c.translations)
            << "mode " << static_cast<int>(c.mode) << ", kind " << c.kind;
}

TEST(GridDocumentOptions, TheNameCellPicksAProductInEveryModeButACorrection)
{
    // The modes are written out by hand, so a mode added to the enum is not tested until it is
    // added here.
    for (const M mode : {M::Regular, M::Receipt, M::Margin, M::FiscalReceipt, M::Order, M::OrderSpecification})
        EXPECT_TRUE(NameCellPicksProduct(mode)) << static_cast<int>(mode);
    EXPECT_FALSE(NameCellPicksProduct(M::Correction));
}

} // namespace
