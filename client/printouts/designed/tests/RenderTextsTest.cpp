/*
 * Checks the texts handed to document rendering: the alignment words, and amounts written out in
 * Polish with currency names taken from a dictionary. Each amount case builds its own dictionary
 * holding a single currency, so only the currency id of the case decides whether names appear.
 */
#include "client/printouts/designed/RenderTexts.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

using namespace Docoutput;
using Gxdataspace::TCurrenciesList;
using Gxdataspace::TCurrency;

namespace {

TEST(RenderTexts, AlignmentWords)
{
    EXPECT_EQ(AlignmentToRenderStr(TAlignment::taLeftJustify), "left");
    EXPECT_EQ(AlignmentToRenderStr(TAlignment::taRightJustify), "right");
    EXPECT_EQ(AlignmentToRenderStr(TAlignment::taCenter), "center");
    // 3 lies outside the named alignments and gives an empty word.
    EXPECT_EQ(AlignmentToRenderStr(TAlignment(3)), "");
}

// Polish needs three forms: one for 1, one for numbers ending in 2 to 4, and one for the rest.
// 1234 ends in 4, so the case with this currency expects "złote".
void AddZloty(TCurrenciesList& list)
{
    TCurrency* zloty = list.AddNew();
    zloty->SetId(1);
    zloty->Prop<"name_pl">().SetValue("złoty");
    zloty->Prop<"name_pl_plural_24">().SetValue("złote");
    zloty->Prop<"name_pl_plural_59">().SetValue("złotych");
    zloty->Prop<"name_en">().SetValue("zloty");
    zloty->Prop<"iso">().SetValue("PLN");
    zloty->Prop<"sign">().SetValue("zł");
}

struct TWordsCase
{
    double Amount;
    std::uint32_t CurrencyId;
    int Language;
    const char* Expected;
};

class AmountInWordsStrCases : public testing::TestWithParam<TWordsCase>
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_P(AmountInWordsStrCases, TakesTheCurrencyNamesFromTheDictionary)
{
    const TWordsCase& c = GetParam();
    TCurrenciesList currencies;
    AddZloty(currencies);
    EXPECT_EQ(AmountInWordsStr(c.Amount, 2, c.CurrencyId, c.Language, currencies), c.Expected);
}

// The fraction is written as hundredths and not in words: 1234.56 ends in 56/100 and 2.5 is filled
// up to 50/100. Id 0 stands for no currency and gives the same form as an id that is not found.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountInWordsStrCases,
    testing::Values(TWordsCase{1234.56, 1, 0, "tysiąc dwieście trzydzieści cztery złote 56/100"},
                    TWordsCase{1234.56, 0, 0, "tysiąc dwieście trzydzieści cztery 56/100"},
                    // An id the dictionary does not hold: the words without currency names.
                    TWordsCase{1234.56, 77, 0, "tysiąc dwieście trzydzieści cztery 56/100"},
                    TWordsCase{2.5, 0, 0, "dwa 50/100"}));

} // namespace
