// Party blocks over real customers with the English texts of the document shell set in the active
// shell, and the farmer's identity lines of VAT RR invoices in Polish.

#include "client/printouts/parties/PartyBlocks.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceData.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "testsupport/datamodel/ShellValues.h"

#include <gtest/gtest.h>

using namespace Docoutput;
using Gxdataspace::TCustomer;

namespace {

// Values for TPartyBlockContext::DocumentKind; VatInvoice also serves as the kind that a custom
// field is restricted to.
constexpr int VatInvoice = 1;
constexpr int VatRr = 3;
constexpr int CorrectingNote = 4;
constexpr int Internal = 8;

// Gives each test a fresh party over one shared set of shell texts; the parameterized fixtures
// below derive from it to reuse both.
class PartyBlocksTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // GoogleTest runs this before it constructs the first fixture object, so the data model is
        // registered before a Party member exists.
        Gxdataspace::RegisterDataModel();
        Velmocommons::InitGUITransl();
        // The expected strings below are built from these texts. A plain "%s" prints the bare
        // value, which is why names and addresses appear without a caption.
        const std::pair<const char*, const char*> commons[] = {{"DrawerName", "%s"},
                                                               {"RecipientName", "%s"},
                                                               {"DrawerAddress", "%s"},
                                                               {"RecipientAddress", "%s"},
                                                               {"DrawerVatID", "VAT ID: %s"},
                                                               {"RecipientVatID", "VAT ID: %s"},
                                                               {"DrawerGLN", "GLN: %s"},
                                                               {"RecipientGLN", "GLN: %s"},
                                                               {"DrawerPhone", "Phone: %s"},
                                                               {"DrawerFax", "Fax: %s"},
                                                               {"DrawerPhoneFax", "Phone/fax: %s / %s"},
                                                               {"DrawerEmail", "E-mail: %s"},
                                                               {"DrawerWebsite", "%s"},
                                                               {"DrawerAccount", "Bank account: %s"}};
        for (const auto& [key, text] : commons) {
            TestSupport::SetShellValue("Commons", key, text);
        }
        TestSupport::SetShellValue("VATRR", "RecipientPESEL", "PESEL: %s");
        TestSupport::SetShellValue("VATRR", "RecipientIDSeqNo_1", "Dokument tożsamości: %s");
        TestSupport::SetShellValue("VATRR", "RecipientIDDate_1", "Data wystawienia dokumentu tożsamości: %s");
        TestSupport::SetShellValue("VATRR", "RecipientIDIssuer_1", "Wystawca dokumentu tożsamości: %s");
        // Makes 2 March 2015 print as 02.03.2015 in the identity document lines.
        TestSupport::SetShellValue("Numbers", "DateFormat", "dd.mm.yyyy");
    }

    void SetUp() override
    {
        // The address holds its own CR LF and so fills two lines of a block. Country 161 equals
        // the default country of Countries, so a test that keeps it expects no country line.
        Party.Prop<"name">().SetValue("Żółw i Syn sp. z o.o.");
        Party.Prop<"address">().SetValue("ul. Łąkowa 5\r\n00-950 Gdańsk");
        Party.Prop<"nip">().SetValue("5250001009");
        Party.Prop<"country">().SetValue(161);
    }

    // The defaults leave a field unrestricted: kind 0 fits any document kind and language 0xFFFF
    // any language. Category and position choose the place in the block where the field prints.
    void AddField(const char* name, const char* value, int category, int position, int kind = 0,
                  int language = 0xFFFF)
    {
        Gxdataspace::TCustomField* field = Party.GetCustomFields()->AddNew();
        field->Prop<"name">().SetValue(name);
        field->Prop<"value">().SetValue(value);
        field->Prop<"category">().SetValue(category);
        field->Prop<"position">().SetValue(position);
        field->Prop<"document_type">().SetValue(kind);
        field->Prop<"language">().SetValue(language);
    }

    // An account with render false stays in the party's list but is left out of the printed lines.
    void AddAccount(const char* number, const char* bank, bool render)
    {
        Gxdataspace::TBankAccount* account = Party.GetBankAccounts()->AddNew();
        account->Prop<"number">().SetValue(number);
        account->Prop<"bank_name">().SetValue(bank);
        account->Prop<"render">().SetValue(render);
    }

    // Mode 3 with default 161 prints a country line only for other countries, so 57 gives
    // "Germany" and 161 gives nothing. The issuer's code transactions keep their default of 0, so
    // VAT numbers print without a country code.
    TCountryLine Countries{3, 161,
                           [](std::uint32_t id) { return id == 57 ? std::string("Germany") : "Poland"; }};
    TCustomer Party;
};

// The fields are added in an order that differs from the printed one, so the expected text shows
// that category and position decide the place, not the order of adding.
TEST_F(PartyBlocksTest, DrawerBlockInTheOrderOfItsGroups)
{
    // Category 1 surrounds the identity lines: position 2 prints this field below the VAT number,
    // while position 1 puts the BDO field above the name even though it is added later.
    AddField("REGON", "012345678", 1, 2);
    AddField("BDO:", "000123456", 1, 1);
    // With an empty value only the name prints, and the next field, with an empty name, prints
    // only its value; neither leaves a stray space.
    AddField("Kontakt", "", 2, 2);
    AddField("", "Konto dla dostaw", 3, 1);
    // Restricted to kind 1, so it closes the VAT invoice's block and is absent from the block of
    // kind 8.
    AddField("Tylko faktury VAT", "tak", 4, 2, VatInvoice);
    // Language 2 doesn't match the context's language 1, so this field must not appear in either
    // block.
    AddField("Tylko po niemiecku", "ja", 4, 2, 0, 2);
    Party.Prop<"phone">().SetValue("58 123 45 67");
    Party.Prop<"fax">().SetValue("58 765 43 21");
    Party.Prop<"email">().SetValue("biuro@zolw.pl");
    AddAccount("PL61 1090 1014 0000 0712 1981 2874", "Santander", true);
    AddAccount("PL27 1140 2004 0000 3002 0135 5387", "mBank", true);
    AddAccount("PL10 1050 0099 7603 1234 5678 9123", "ING", false);

    const TPartyBlockContext context{1, VatInvoice, 1, 0};
    // With two printable accounts the caption stands on a line of its own, its %s filled with
    // nothing, and each account follows on a separate line. The third account has render false and
    // is missing. Category 2 follows the contacts, category 3 comes just before the accounts and
    // category 4 ends the block.
    EXPECT_EQ(PartyBlocksText(Party, context, Countries), "BDO: 000123456\r\n"
                                                          "Żółw i Syn sp. z o.o.\r\n"
                                                          "ul. Łąkowa 5\r\n00-950 Gdańsk\r\n"
                                                          "VAT ID: 5250001009\r\n"
                                                          "REGON 012345678\r\n"
                                                          "Phone/fax: 58 123 45 67 / 58 765 43 21\r\n"
                                                          "E-mail: biuro@zolw.pl\r\n"
                                                          "Kontakt\r\n"
                                                          "Konto dla dostaw\r\n"
                                                          "Bank account: \r\n"
                                                          "PL61 1090 1014 0000 0712 1981 2874 Santander\r\n"
                                                          "PL27 1140 2004 0000 3002 0135 5387 mBank\r\n"
                                                          "Tylko faktury VAT tak");

    // For kind 8 the same party keeps its identity lines and category 1 fields; contacts, accounts
    // and the fields of categories 2 to 4 drop out, even those not restricted to a kind.
    const TPartyBlockContext internal{1, Internal, 1, 0};
    EXPECT_EQ(
        PartyBlocksText(Party, internal, Countries),
        "BDO: 000123456\r\nŻółw i Syn sp. z o.o.\r\nul. Łąkowa 5\r\n00-950 Gdańsk\r\nVAT ID: 5250001009\r\n"
        "REGON 012345678");
    EXPECT_EQ(PartyBlocksText(Party, TPartyBlockContext{0, VatInvoice, 1, 0}, Countries), "");
}

// An empty Expected means that no line is added at all, which differs from adding one empty line.
struct TContactCase
{
    const char* Phone;
    const char* Fax;
    const char* Expected;
};

class DrawerContacts : public PartyBlocksTest, public testing::WithParamInterface<TContactCase>
{
};

TEST_P(DrawerContacts, PhoneAndFaxShareOneLine)
{
    Party.Prop<"phone">().SetValue(GetParam().Phone);
    Party.Prop<"fax">().SetValue(GetParam().Fax);
    std::vector<std::string> lines;
    DrawerContactLines(Party, lines);
    // The empty case is compared with an empty vector, so a blank line pushed by
    // DrawerContactLines would fail it.
    EXPECT_EQ(lines, (GetParam().Expected[0] ? std::vector<std::string>{GetParam().Expected}
                                             : std::vector<std::string>{}));
}

// A number of one space counts as missing: "111" with " " gives the phone text alone, not the
// combined one, and " " with "" gives no line.
INSTANTIATE_TEST_SUITE_P(Contacts, DrawerContacts,
                         testing::Values(TContactCase{"111", "222", "Phone/fax: 111 / 222"},
                                         TContactCase{"111", " ", "Phone: 111"},
                                         TContactCase{"", "222", "Fax: 222"}, TContactCase{" ", "", ""}));

TEST_F(PartyBlocksTest, AccountsLegacyOneOrNone)
{
    std::vector<std::string> lines;
    // With legacy_account set, the party's single account property prints and the account list is
    // ignored, although its entry is marked to render.
    Party.Prop<"legacy_account">().SetValue(true);
    Party.Prop<"account">().SetValue("11 2222 3333");
    AddAccount("PL61 1090", "Santander", true);
    DrawerAccountLines(Party, lines);
    EXPECT_EQ(lines, std::vector<std::string>{"Bank account: 11 2222 3333"});

    // DrawerAccountLines fills the caller's vector, so it is emptied before each call to compare
    // the lines of that call alone.
    lines.clear();
    Party.Prop<"legacy_account">().SetValue(false);
    DrawerAccountLines(Party, lines);
    // A single printable account shares the caption's line, unlike the two accounts of the drawer
    // block test, which go below it.
    EXPECT_EQ(lines, std::vector<std::string>{"Bank account: PL61 1090 Santander"});

    lines.clear();
    // With no printable account left even the caption is omitted. The account property still holds
    // its number, but it doesn't print while legacy_account is false.
    Party.GetBankAccounts()->GetItem(0)->Prop<"render">().SetValue(false);
    DrawerAccountLines(Party, lines);
    EXPECT_TRUE(lines.empty());
}

struct TCountryCase
{
    int Mode;
    std::uint32_t Country;
    const char* Expected;
};

class CountryLines : public testing::TestWithParam<TCountryCase>
{
};

// Checks the print modes through a lookup that has a name for every id, so an empty result comes
// from the rules and not from a missing name.
TEST_P(CountryLines, FollowThePrintMode)
{
    const TCountryCase& c = GetParam();
    const TCountryLine countries{
        c.Mode, 161, [](std::uint32_t id) { return id == 57 ? std::string("Niemcy") : "Polska"; }};
    // A text that isn't empty starts with its own CR LF, so it can be put straight after an
    // address without a separator.
    EXPECT_EQ(CountryLineText(c.Country, countries), c.Expected);
}

// Country 0 gives nothing even in mode 1, which otherwise prints always, and mode 7, which is none
// of the three defined modes, prints nothing either.
INSTANTIATE_TEST_SUITE_P(Modes, CountryLines,
                         testing::Values(TCountryCase{3, 161, ""}, TCountryCase{3, 57, "\r\nNiemcy"},
                                         TCountryCase{1, 161, "\r\nPolska"}, TCountryCase{2, 57, ""},
                                         TCountryCase{1, 0, ""}, TCountryCase{7, 57, ""}));

// Mode 1 would print country 57, but its name is empty; the leading CR LF must then go as well, or
// the address would end with a blank line.
TEST(CountryLine, ACountryWithoutANameInTheDocumentsLanguageGivesNoEmptyLine)
{
    const TCountryLine countries{1, 161, [](std::uint32_t) { return std::string(); }};
    EXPECT_EQ(CountryLineText(57, countries), "");
}

TEST(CountryLine, TheCompanysSettingsGiveModeDefaultCountryAndIssuerCodeTransactions)
{
    Companysettings::TMySettings settings;
    settings.CountryPrintMode = 1;
    settings.DefaultCountry = 57;
    // Read as the bits of IssuerCodeTransactions, 5 is 1 + 4: domestic and export transactions,
    // without intra-Community ones.
    settings.SellerAddStateStr = 5;
    const TCountryLine countries = CompanyCountryLine(settings);
    EXPECT_EQ(countries.PrintMode, 1);
    EXPECT_EQ(countries.DefaultCountry, 57u);
    EXPECT_EQ(countries.IssuerCodeTransactions, 5u);
    // The two lookups are only checked for being set and are not called, so the test needs no
    // country dictionary.
    EXPECT_TRUE(countries.NameOf && countries.CodeOf);
}

// Sets a country outside the default, so that the VAT invoice's identity lines show "Germany" and
// its absence from the correcting note comes from the document kind alone.
TEST_F(PartyBlocksTest, ACorrectingNoteHasNoCountryLineNorSingleAccount)
{
    Party.Prop<"country">().SetValue(57);
    // Filled so that a single account line could appear; the text expected for the correcting note
    // has none.
    Party.Prop<"account">().SetValue("11 2222 3333");
    EXPECT_EQ(PartyBlocksTextEx(Party, TPartyBlockContext{2, VatInvoice, 1, 0}, Countries),
              "Żółw i Syn sp. z o.o.\r\nul. Łąkowa 5\r\n00-950 Gdańsk\r\nGermany\r\nVAT ID: 5250001009");
    EXPECT_EQ(DrawerContactsText(Party, TPartyBlockContext{2, CorrectingNote, 1, 0}, Countries),
              "Żółw i Syn sp. z o.o.\r\nul. Łąkowa 5\r\n00-950 Gdańsk\r\nVAT ID: 5250001009");
}

// A date of issue, and whether the farmer's identity document lines are expected on that date.
struct TFarmerCase
{
    int Year, Month, Day;
    bool IdentityLines;
};

class FarmerIdentity : public PartyBlocksTest, public testing::WithParamInterface<TFarmerCase>
{
};

TEST_P(FarmerIdentity, IdentityDocumentLinesEndWithAugust2019)
{
    const TFarmerCase& c = GetParam();
    Party.Prop<"category">().SetValue(1);
    Party.Prop<"nip">().SetValue("");
    // The GLN, like the phone set below, is filled although the expected text contains neither, so
    // the test also checks that they stay out of this block.
    Party.Prop<"gln">().SetValue("5901234123457");
    Party.Prop<"pesel">().SetValue("44051401359");
    Party.Prop<"id_no">().SetValue("ABC 123456");
    Party.Prop<"id_date">().SetValue(*Velmocommons::TryEncodeDate(2015, 3, 2));
    Party.Prop<"id_issuer">().SetValue("Prezydent Miasta Gdańska");
    Party.Prop<"phone">().SetValue("111");
    // DateOfIssue is what varies between the cases. The result of TryEncodeDate is dereferenced
    // unchecked, so each case needs a valid calendar date.
    const TPartyBlockContext context{2, VatRr, 0, *Velmocommons::TryEncodeDate(c.Year, c.Month, c.Day)};
    std::string expected =
        "Żółw i Syn sp. z o.o.\r\nul. Łąkowa 5\r\n00-950 Gdańsk\r\n"
        "PESEL: 44051401359"; // once: the identity block owns it
    // The three lines follow the PESEL line in a fixed order: number, date, issuer.
    if (c.IdentityLines) {
        expected += "\r\nDokument tożsamości: ABC 123456\r\n"
                    "Data wystawienia dokumentu tożsamości: 02.03.2015\r\n"
                    "Wystawca dokumentu tożsamości: Prezydent Miasta Gdańska";
    }
    // Gives section "Commons" the same PESEL text as "VATRR", so a second PESEL line taken from
    // there would show up as a duplicate and fail the comparison.
    TestSupport::SetShellValue("Commons", "RecipientPESEL", "PESEL: %s");
    EXPECT_EQ(DrawerContactsText(Party, context, Countries), expected);
}

// The two days on either side of the limit: 31 August 2019 still prints the lines, 1 September
// 2019 no longer does.
INSTANTIATE_TEST_SUITE_P(Dates, FarmerIdentity,
                         testing::Values(TFarmerCase{2019, 8, 31, true}, TFarmerCase{2019, 9, 1, false}));

} // namespace

namespace {

// The switches of one correction and the kind of the invoice it corrects, with the names that the
// two blocks must then show.
struct TCorrectionPartiesCase
{
    bool Legacy, AdjustIssuer, AdjustRecipient;
    std::uint32_t CorrectedKind;
    std::string Drawer, Recipient; // the names shown
};

class CorrectionParties : public PartyBlocksTest, public testing::WithParamInterface<TCorrectionPartiesCase>
{
};

// The identity of the party the correction adjusts, contacts always from the correction's issuer.
TEST_P(CorrectionParties, ShowTheCorrectedPartiesWhenAdjusted)
{
    const TCorrectionPartiesCase& c = GetParam();
    Gxdataspace::TCrtInvoice correction;
    correction.Header<"document_type">().SetValue(5u);
    correction.CrtData<"adjust_issuer">().SetValue(c.AdjustIssuer);
    correction.CrtData<"adjust_recipient">().SetValue(c.AdjustRecipient);
    correction.Corrected<"ci_type">().SetValue(c.CorrectedKind);
    // Each party's name states its part in the correction and its address repeats it, so the
    // printed block shows which party was chosen and that both lines come from the same one.
    const std::pair<TCustomer*, const char*> parties[] = {{correction.GetIssuer(), "Issuer"},
                                                          {correction.GetRecipient(), "Recipient"},
                                                          {correction.GetCorrectedSeller(), "Seller"},
                                                          {correction.GetCorrectedPurchaser(), "Purchaser"}};
    for (const auto& [party, name] : parties) {
        ASSERT_NE(party, nullptr) << name;
        party->Prop<"name">().SetValue(name);
        party->Prop<"address">().SetValue(std::string("Street of ") + name);
    }
    // Two different phones tell the source of the contacts: the block must show 22 123 of the
    // correction's issuer even where its name is "Seller", and never 99 999.
    correction.GetIssuer()->Prop<"phone">().SetValue("22 123");
    correction.GetCorrectedSeller()->Prop<"phone">().SetValue("99 999");
    // Last: in the legacy layout the corrected parties are the correction's own.
    correction.CrtData<"legacy_layout">().SetValue(c.Legacy);
    EXPECT_EQ(DrawerBlockText(correction, Countries),
              c.Drawer + "\r\nStreet of " + c.Drawer + "\r\nPhone: 22 123");
    // The recipient's side consists of identity lines only, so nothing may follow the address.
    EXPECT_EQ(RecipientBlockText(correction, Countries), c.Recipient + "\r\nStreet of " + c.Recipient);
}

// The sides are chosen independently: adjusting only the issuer of a kind 1 invoice gives "Seller"
// beside the unchanged "Recipient". For kind 3 the corrected parties change sides, so adjusting
// both gives "Purchaser" and then "Seller".
INSTANTIATE_TEST_SUITE_P(LayoutsAndSides, CorrectionParties,
                         testing::Values(TCorrectionPartiesCase{false, false, false, 1, "Issuer",
                                                                "Recipient"},
                                         TCorrectionPartiesCase{false, true, true, 1, "Seller", "Purchaser"},
                                         TCorrectionPartiesCase{false, true, false, 1, "Seller", "Recipient"},
                                         // A farmer's invoice has its buyer on the drawer's side.
                                         TCorrectionPartiesCase{false, true, true, 3, "Purchaser", "Seller"},
                                         // The legacy layout shows the correction's own parties.
                                         TCorrectionPartiesCase{true, true, true, 1, "Issuer", "Recipient"}));

} // namespace
