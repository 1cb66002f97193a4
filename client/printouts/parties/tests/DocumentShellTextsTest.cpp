// The words the party blocks print from the Polish and English document shells: the contact and
// date lines, the captions of third parties by role and of the authorized party, the third parties'
// lines and the farmer's identity lines, which every shell gives in Polish.
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"

#include <gtest/gtest.h>

namespace {

// One lookup and its expected result in both languages; the texts are compared as stored, so a %s
// stands in them unfilled.
struct TDocumentText
{
    const char* Section;
    const char* Key;
    const char* Polish;
    const char* English;
};

// Runs the same check for each row of Texts, over language shells loaded once for the whole suite.
class DocumentShellTexts : public testing::TestWithParam<TDocumentText>
{
protected:
    static void SetUpTestSuite()
    {
        // The first argument is the language number that ActivateDocLang takes in the test: 0 for
        // the Polish shell, 1 for the English one.
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }
};

TEST_P(DocumentShellTexts, AreTheSystemsOwnInBothLanguages)
{
    const TDocumentText& text = GetParam();
    // The active document language is shared state that GTL_LngStr reads, so each lookup follows
    // its own switch. The ASSERT ends the case when a switch fails; otherwise the second lookup
    // would be compared under the wrong language.
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.Polish);
    ASSERT_TRUE(Velmocommons::ActivateDocLang(1));
    EXPECT_EQ(Velmocommons::GTL_LngStr(text.Section, text.Key), text.English);
}

// Rows whose two columns are equal, such as the VATRR ones, prove that switching the language
// leaves the text as it is.
const TDocumentText Texts[] = {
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

INSTANTIATE_TEST_SUITE_P(Shells, DocumentShellTexts, testing::ValuesIn(Texts),
                         [](const testing::TestParamInfo<TDocumentText>& info) {
                             // Section and key form the case's name, for example
                             // VATRR_RecipientIDSeqNo_1. GoogleTest takes only letters, digits and
                             // underscores here and needs unique names, so a pair may stand in the
                             // table once.
                             return std::string(info.param.Section) + "_" + info.param.Key;
                         });

} // namespace
