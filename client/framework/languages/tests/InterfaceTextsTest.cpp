// Texts of the shells as the system words them in both languages: of the interface shells the copy
// headers of printouts, the stock availability messages and the data checks' warnings; of the
// document shells what the party blocks print (the contact and date lines, the third and authorized
// parties' captions and lines, the farmer's identity lines, which every shell gives in Polish).
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One shell text, addressed by section and key, with the exact wording expected in each language.
// Placeholders such as %s are part of the wording.
struct TShellText
{
    const char* Section;
    const char* Key;
    const char* Polish;
    const char* English;
};

// The tests leave another language loaded or active, so TearDown returns to interface language 0
// for whatever runs next in the process.
class InterfaceTexts : public testing::TestWithParam<TShellText>
{
protected:
    void TearDown() override { GuiTest::UseClientLanguages(0); }
};

// Reads the same key twice, with the interface language changed in between. EXPECT is used and not
// ASSERT, so a wrong Polish text does not hide the result for English.
TEST_P(InterfaceTexts, AreTheSystemsOwnInBothLanguages)
{
    const TShellText& text = GetParam();
    GuiTest::UseClientLanguages(0);
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.Polish);
    GuiTest::UseClientLanguages(1);
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.English);
}

// Lists such as CBCopies are one string with semicolons between and after the items, compared
// whole: a lost final semicolon or quote fails. Some keys appear under two sections with the same
// wording, because each section holds its own copy and could drift from the other. BPDF is equal
// in both languages, so its row checks the wording but cannot show that the language changed.
const TShellText InterfaceShellTexts[] = {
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

// Builds the test's name from section and key, for example GDNCOMMANDS_AvailabilityCheckOk. The
// section is needed because GOODSDISPATCHEDNOTEWND has the same key, and GoogleTest refuses two
// equal names in one suite. A new row therefore needs a pair of its own, made of letters, digits
// and underscores.
std::string TextName(const testing::TestParamInfo<TShellText>& info)
{
    return std::string(info.param.Section) + "_" + info.param.Key;
}

INSTANTIATE_TEST_SUITE_P(Shells, InterfaceTexts, testing::ValuesIn(InterfaceShellTexts), TextName);

// A class of its own keeps the two tables apart: GoogleTest runs every TEST_P of a fixture with
// every value given to that fixture, so sharing InterfaceTexts would look up document keys in the
// interface shells too. The TearDown is inherited.
class DocumentTexts : public InterfaceTexts
{
};

// Here the interface language stays 0 throughout and only the active document language changes, so
// the texts must come from the document shells.
TEST_P(DocumentTexts, AreTheSystemsOwnInBothLanguages)
{
    const TShellText& text = GetParam();
    GuiTest::UseClientLanguages(0);
    // ASSERT, because after a failed activation the lookup would read some other shell and its
    // result would mean nothing.
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.Polish);
    ASSERT_TRUE(Velmocommons::ActivateDocLang(1));
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.English);
}

// The placeholders are compared unfilled. DrawerPhoneFax takes the phone first and the fax second
// in both languages, so the same arguments fit both. The three VATRR rows expect Polish even from
// the English shell, and ThirdPartyName is a bare %s in both; such rows would pass with the wrong
// shell active. The COUNTRIES row, PL against EN, does tell the shells apart.
const TShellText DocumentShellTexts[] = {
    {"COMMONS", "DrawerPhone", "tel. %s", "Phone: %s"},
    {"COMMONS", "DrawerFax", "faks %s", "Fax: %s"},
    {"COMMONS", "DrawerPhoneFax", "tel. %s, faks %s", "Phone/fax: %s / %s"},
    {"COMMONS", "DrawerEmail", "e-mail: %s", "E-mail: %s"},
    {"COMMONS", "DrawerWebsite", "www: %s", "%s"},
    {"COMMONS", "DrawerAccount", "Nr konta: %s", "Bank account: %s"},
    {"COMMONS", "IssueDate", "Data wystawienia: %s", "Date of making out: %s"},
    {"COMMONS", "IssuePlace", "Miejsce wystawienia: %s", "Place of making out: %s"},
    {"COMMONS", "Factor", "FAKTOR", "FACTOR"},
    {"COMMONS", "Receiver", "ODBIORCA", "RECEIVER"},
    {"COMMONS", "OriginalEntity", "PODMIOT PIERWOTNY", "ORIGINAL ENTITY"},
    {"COMMONS", "AdditionalPurchaser", "DODATKOWY NABYWCA", "ADDITIONAL PURCHASER"},
    {"COMMONS", "Issuer", "WYSTAWCA", "ISSUER"},
    {"COMMONS", "Payer", "PŁATNIK", "PAYER"},
    {"COMMONS", "LguIssuer", "JST WYSTAWCA", "LGU ISSUER"},
    {"COMMONS", "LguReceiver", "JST ODBIORCA", "LGU RECEIVER"},
    {"COMMONS", "VgmIssuer", "GRUPA VAT WYSTAWCA", "VAT GROUP ISSUER"},
    {"COMMONS", "VgmReceiver", "GRUPA VAT ODBIORCA", "VAT GROUP RECEIVER"},
    {"COMMONS", "Employee", "PRACOWNIK", "EMPLOYEE"},
    {"VAT", "AuthorizedParty", "PODMIOT UPOWAŻNIONY", "AUTHORIZED PARTY"},
    {"ORDER", "ThirdPartyVATID", "NIP: %s", "VAT ID: %s"},
    {"ACCOUNTINGNOTE", "AuthorizedPartyVATID", "NIP: %s", "VAT ID: %s"},
    {"GOODSDISPATCHEDNOTE", "ThirdPartyName", "%s", "%s"},
    {"VATRR", "RecipientIDSeqNo_1", "Dokument tożsamości: %s", "Dokument tożsamości: %s"},
    {"VATRR", "RecipientIDDate_1", "Data wystawienia dokumentu tożsamości: %s",
     "Data wystawienia dokumentu tożsamości: %s"},
    {"VATRR", "RecipientIDIssuer_1", "Wystawca dokumentu tożsamości: %s",
     "Wystawca dokumentu tożsamości: %s"},
    {"COUNTRIES", "Dictionary", "PL", "EN"},
};

INSTANTIATE_TEST_SUITE_P(Shells, DocumentTexts, testing::ValuesIn(DocumentShellTexts), TextName);

} // namespace
