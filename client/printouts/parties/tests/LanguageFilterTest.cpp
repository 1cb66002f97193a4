#include "client/printouts/parties/LanguageFilter.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <gtest/gtest.h>

using namespace Docoutput;

namespace {

constexpr int Polish = 0;
constexpr int English = 1;
constexpr int VatInvoiceKind = Protocol::Code(Protocol::TDocumentKind::Vat);

struct TFilterCase
{
    const char* Text;
    int Active;
    const char* Expected;
};

class LanguageFilter : public testing::TestWithParam<TFilterCase>
{
};

TEST_P(LanguageFilter, KeepsTheActiveLanguageAndDropsTheOthersWithOneLineBreak)
{
    const TFilterCase& c = GetParam();
    EXPECT_EQ(FilterTextForDocumentLanguage(VatInvoiceKind, c.Text, c.Active), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LanguageFilter,
    testing::Values(
        // A whole Polish middle line goes with one of its line breaks.
        TFilterCase{"First\r\n[PL]Druga linia[/PL]\r\nThird", English, "First\r\nThird"},
        TFilterCase{"First\r\n[PL]Druga linia[/PL]\r\nThird", Polish, "First\r\nDruga linia\r\nThird"},
        TFilterCase{"[EN]Thanks[/EN]\r\n[PL]Dziękujemy[/PL]", Polish, "Dziękujemy"},
        TFilterCase{"[EN]Thanks[/EN]\r\n[PL]Dziękujemy[/PL]", English, "Thanks"},
        TFilterCase{"Zapłata [PL]gotówką[/PL][EN]in cash[/EN].", English, "Zapłata in cash."},
        TFilterCase{"[DE]a[/DE]x[DE]b[/DE]", Polish, "x"},
        // An opening marker without its closing one stays as it is.
        TFilterCase{"[PL]bez końca", English, "[PL]bez końca"},
        // A closing marker before the opening one ends that language's filtering, removing nothing.
        TFilterCase{"a[/PL]b[PL]c[/PL]", English, "a[/PL]b[PL]c[/PL]"},
        TFilterCase{"[pl]small tags[/pl]", English, "[pl]small tags[/pl]"},
        TFilterCase{"[U1]own[/U1] text", 31, "own text"}));

TEST(LanguageFilterKinds, KindsWithoutDocumentLanguagesGetTheTextUnchanged)
{
    EXPECT_EQ(FilterLanguageBlocks("[PL]a[/PL]b", English), "b");
    // Document kind 0 names no document.
    EXPECT_EQ(FilterTextForDocumentLanguage(0, "[PL]a[/PL]b", English), "[PL]a[/PL]b");
}

} // namespace
