// Texts of the interface shells that the windows show, as the system words them in both languages:
// the copy headers of printouts, the stock availability messages and the data checks' warnings.
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct TInterfaceText
{
    const char* Section;
    const char* Key;
    const char* Polish;
    const char* English;
};

class InterfaceTexts : public testing::TestWithParam<TInterfaceText>
{
protected:
    void TearDown() override { GuiTest::UseClientLanguages(0); }
};

TEST_P(InterfaceTexts, AreTheSystemsOwnInBothLanguages)
{
    const TInterfaceText& text = GetParam();
    GuiTest::UseClientLanguages(0);
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.Polish);
    GuiTest::UseClientLanguages(1);
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.English);
}

const TInterfaceText Texts[] = {
    {"COPYHEADERSFRAME", "CBCopies",
     "oryginał + kopia;tylko oryginał;tylko kopia;'oryginał / kopia';'oryginał / kopia' x2;bez oznaczenia;"
     "bez oznaczenia x2;",
     "original + copy;original only;copy only;'original / copy';'original / copy' x2;no header;no header "
     "x2;"},
    {"GDNCOMMANDS", "AvailabilityCheckOk",
     "Wszystkie towary z listy są dostępne w magazynie w odpowiedniej ilości.",
     "All the listed goods are available in sufficient quantities."},
    {"GDNCOMMANDS", "AvailabilityCheckFailed",
     "Przeznaczona do wydania ilość niektórych towarów była większa aniżeli dostępna w magazynie. Wartości "
     "zostały automatycznie poprawione tak, aby nie przekraczały stanów magazynowych.",
     "Quantities of some goods intended to be dispatched were bigger than their quantities available in the "
     "inventory. Values were automatically corrected not to overrun available quantities."},
    {"GOODSDISPATCHEDNOTEWND", "AvailabilityCheckOk",
     "Wszystkie towary z listy są dostępne w magazynie w odpowiedniej ilości.",
     "All the listed goods are available in sufficient quantities."},
    {"GOODSDISPATCHEDNOTEWND", "AvailabilityCheckFailed",
     "Przeznaczona do wydania ilość niektórych towarów była większa aniżeli dostępna w magazynie. Wartości "
     "zostały automatycznie poprawione tak, aby nie przekraczały stanów magazynowych.",
     "Quantities of some goods intended to be dispatched were bigger than their quantities available in the "
     "inventory. Values were automatically corrected not to overrun available quantities."},
    {"INVENTORYDOCUMENTHEADERSFRAME", "CBInventoryDocumentHeaders", "oryginał;kopia;oryginał+kopia;",
     "original;copy;original+copy;"},
    {"GDNCOMMANDS", "NoStockManagedProducts", "Lista produktów nie zawiera towarów z magazynu.",
     "Products list does not contain stock managed items."},
    {"GOODSDISPATCHEDNOTEWND", "IssuerBlanksWarn", "Nie podano wszystkich wymaganych danych wystawcy.",
     "Issuer's data lack some obligatory content."},
    {"DAILYREPORTWND", "SellerBlanksWarn", "W danych sprzedawcy brakuje niektórych obowiązkowych informacji.",
     "Seller's data lack some obligatory content."},
    {"DAILYREPORTWND", "ProductsBlanksWarn",
     "W liście sprzedanych towarów brakuje niektórych obowiązkowych danych.",
     "List of sold products lacks some obligatory data."},
    {"ACCOUNTINGNOTEWND", "BPDF", "PDF/Email", "PDF/Email"},
};

INSTANTIATE_TEST_SUITE_P(Shells, InterfaceTexts, testing::ValuesIn(Texts),
                         [](const testing::TestParamInfo<TInterfaceText>& info) {
                             return std::string(info.param.Section) + "_" + info.param.Key;
                         });

} // namespace
