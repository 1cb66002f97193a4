// The blocks of third and authorized parties over a real document with the kind's texts set in
// the active shell, and the company's actual issuers before them as the settings give them.

#include "client/printouts/designed/DesignedDocumentScript.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/datamodel/ShellValues.h"

#include <gtest/gtest.h>

using namespace Docoutput;

namespace {

// Plain int codes, because the tests store them directly in the document_type header field.
constexpr int VatInvoiceType = Protocol::Code(Protocol::TDocumentKind::Vat);
constexpr int InternalType = Protocol::Code(Protocol::TDocumentKind::Internal);

// The smallest concrete script: the overrides only fill in the pure parts with empty or constant
// results, so the block texts under test come from the base class.
class TPartiesScript final : public TDesignedDocumentScript
{
public:
    using TDesignedDocumentScript::TDesignedDocumentScript;
    // Keeps a pointer only, so the document must outlive its use by the script.
    void Use(const Gxdataspace::TBasicDocument& document) { FDocument = &document; }
    std::string GetTitle(int) const override { return "VAT"; }
    std::string GenerateDocHeader() override { return {}; }
    std::string GenerateIssuer() override { return {}; }
    std::string GenerateDateAndPlace() override { return {}; }
    std::string GenerateRecipient() override { return {}; }
    std::string GenerateForeText() override { return {}; }
    std::string GenerateAfterText() override { return {}; }
    std::string GenerateIssuerSignature() override { return {}; }
    std::string GenerateRecipientSignature() override { return {}; }
    bool IsCellPrintable(int, int) const override { return true; }
    bool IsItemPrintable(TDocItemType) const override { return true; }
    void Make(std::vector<std::string>&) override {}
};

// Sets the values a block is built from. Empty strings and country 0 stand for missing values,
// which should leave no line in the text.
void Fill(Gxdataspace::TCustomer& party, const char* name, const char* address, const char* nip,
          std::uint32_t country)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
    party.Prop<"country">().SetValue(country);
}

// The list keeps the new entry and the caller gets a reference to it. Both flags must be true for
// the party to be printed, so they are set separately.
Gxdataspace::TThirdParty& AddThird(Gxdataspace::TThirdPartiesList& list, int role, bool use, bool print)
{
    Gxdataspace::TThirdParty& third = *list.AddNew();
    third.Prop<"role">().SetValue(role);
    third.Prop<"use">().SetValue(use);
    third.Prop<"print">().SetValue(print);
    return third;
}

// Shared setting for the block tests. The shell texts are set once per suite, while GoogleTest
// builds a new fixture for each test, so documents and party lists never carry over from one test
// to the next.
class ThirdPartyBlocks : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        // These keys get a bare placeholder, so the printed value equals the stored one. The VATID
        // keys below get a prefix, which shows that the shell format is really applied.
        for (const char* key :
             {"ThirdPartyName", "ThirdPartyAddress", "AuthorizedPartyName", "AuthorizedPartyAddress"}) {
            TestSupport::SetShellValue("VAT", key, "%s");
        }
        TestSupport::SetShellValue("VAT", "ThirdPartyVATID", "NIP: %s");
        TestSupport::SetShellValue("VAT", "AuthorizedPartyVATID", "NIP: %s");
        TestSupport::SetShellValue("VAT", "AuthorizedParty", "Podmiot upoważniony");
        TestSupport::SetShellValue("COMMONS", "Factor", "Faktor");
        TestSupport::SetShellValue("COMMONS", "Payer", "Płatnik");
        TestSupport::SetShellValue("COMMONS", "Issuer", "WYSTAWCA");
    }

    void SetUp() override
    {
        Document.Header<"document_type">().SetValue(VatInvoiceType);
        Script.Use(Document);
        // Country 161 is the one whose name is left out of a block: parties with it show no
        // country line, while 57 is looked up through the callback and printed as "Niemcy". The
        // empty second part means that no actual issuers come before the document's parties.
        Script.SetPartyPrintSettings(
            {{3, 161, [](std::uint32_t id) { return id == 57 ? std::string("Niemcy") : "Polska"; }}, {}});
    }

    // The order matters: Script is constructed from A4, and it points at Document, so both are
    // declared first and destroyed after it.
    TFixedSheetSizeSource A4;
    Gxdataspace::TBasicDocument Document;
    TPartiesScript Script{A4};
};

TEST_F(ThirdPartyBlocks, RecipientsOwnThirdPartiesThatAreUsedAndPrinted)
{
    Gxdataspace::TThirdPartiesList& list = *Document.GetRecipient()->GetThirdParties();
    // The one complete party. Its address already holds a line break, so the expected text has
    // five lines: name, two address lines, country and tax number.
    Fill(*AddThird(list, 1, true, true).GetParty(), "Faktor S.A.", "ul. Długa 1\r\nBerlin", "DE123", 57);
    // The next two entries each miss one flag, print and then use, so neither may appear. Together
    // with the entry of role 12 that leaves two blocks out of four.
    Fill(*AddThird(list, 6, true, false).GetParty(), "Nie drukowany", "", "", 0);
    Fill(*AddThird(list, 6, false, true).GetParty(), "Nie używany", "", "", 0);
    Fill(*AddThird(list, 12, true, true).GetParty(), "", "", "", 0);
    std::vector<TDesignedDocumentScript::TThirdPartyScriptParams> parties;
    Script.GenerateThirdParties(parties);
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(parties[0].Role, "Faktor");
    EXPECT_EQ(parties[0].Text, "Faktor S.A.\r\nul. Długa 1\r\nBerlin\r\nNiemcy\r\nNIP: DE123");
    EXPECT_EQ(parties[1].Role, "") << "an unknown role has no caption";
    EXPECT_EQ(parties[1].Text, "") << "a party without values still gives a block";

    // The same parties stay in place and only the document type changes, so an empty result can
    // come from nothing but the type. The vector is cleared first, so that blocks of the first
    // call are not counted again.
    parties.clear();
    Document.Header<"document_type">().SetValue(InternalType);
    Script.GenerateThirdParties(parties);
    EXPECT_TRUE(parties.empty()) << "only sale and dispatch documents";
}

TEST_F(ThirdPartyBlocks, DocumentsThirdPartiesThenItsFirstAuthorizedParty)
{
    // The tax number is empty and the country is 161, so only the name and the address remain,
    // without blank lines in the text.
    Fill(*AddThird(*Document.GetThirdParties(), 6, true, true).GetParty(), "Płatnik sp. j.", "Gdynia", "",
         161);
    Gxdataspace::TAuthorizedPartiesList& authorized = *Document.GetAuthorizedParties();
    Gxdataspace::TAuthorizedParty& first = *authorized.AddNew();
    first.Prop<"print">().SetValue(true);
    Fill(*first.GetParty(), "Komornik Sądowy", "Sopot", "5860000000", 161);
    // A second authorized party that is also marked for printing. The expected count of two shows
    // that it is ignored while the first one is printed.
    Gxdataspace::TAuthorizedParty& second = *authorized.AddNew();
    second.Prop<"print">().SetValue(true);
    Fill(*second.GetParty(), "Drugi", "", "", 0);
    std::vector<TDesignedDocumentScript::TThirdPartyScriptParams> parties;
    Script.GenerateThirdAndAuthorizedParties(parties);
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(parties[0].Role, "Płatnik");
    EXPECT_EQ(parties[0].Text, "Płatnik sp. j.\r\nGdynia");
    EXPECT_EQ(parties[1].Role, "Podmiot upoważniony");
    EXPECT_EQ(parties[1].Text, "Komornik Sądowy\r\nSopot\r\nNIP: 5860000000");

    parties.clear();
    // The second party is still marked, yet it does not take the place of the first. What remains
    // is the document's third party. The reference first is still used here after another AddNew,
    // so the list must keep its entries in place.
    first.Prop<"print">().SetValue(false);
    Script.GenerateThirdAndAuthorizedParties(parties);
    EXPECT_EQ(parties.size(), 1u) << "the first authorized party alone decides";
}

// One state of the company settings with the blocks it should give. The fields cover only part of
// each issuer: the first has a name and a tax number, the second a name and an address.
struct TActualIssuersCase
{
    const char* Name;
    bool Use;
    const char* Name1;
    const char* Nip1;
    const char* Name2;
    const char* Address2;
    std::vector<std::string> Texts; // of the blocks before the document's payer
};

// Takes the parameter through WithParamInterface because ThirdPartyBlocks already derives from
// testing::Test, and TestWithParam would bring in that base a second time. The shell texts and
// SetUp of the base fixture apply here as well.
class ActualIssuerBlocks : public ThirdPartyBlocks, public testing::WithParamInterface<TActualIssuersCase>
{
};

TEST_P(ActualIssuerBlocks, ComeFirstUnderTheIssuersCaptionWhenTheSettingsUseThem)
{
    const TActualIssuersCase& c = GetParam();
    Companysettings::TMySettings settings;
    settings.UseActualIssuers = c.Use;
    settings.ActualIssuerName1 = c.Name1;
    settings.ActualIssuerNIP1 = c.Nip1;
    settings.ActualIssuerName2 = c.Name2;
    settings.ActualIssuerAddress2 = c.Address2;
    // A payer that is present in every case, so that the position of the issuers can be checked
    // against something that must come after them.
    Fill(*AddThird(*Document.GetThirdParties(), 6, true, true).GetParty(), "Płatnik sp. j.", "Gdynia", "",
         161);
    // Replaces the settings given in SetUp, so the blocks now depend on what PartyPrintSettings
    // makes of the company settings.
    Script.SetPartyPrintSettings(PartyPrintSettings(settings));
    std::vector<TDesignedDocumentScript::TThirdPartyScriptParams> parties;
    Script.GenerateThirdAndAuthorizedParties(parties);
    // One more than the issuer texts, for the payer. The assertion also protects the indexing in
    // the loop below.
    ASSERT_EQ(parties.size(), c.Texts.size() + 1) << c.Name;
    for (std::size_t i = 0; i < c.Texts.size(); ++i) {
        EXPECT_EQ(parties[i].Role, "WYSTAWCA") << c.Name;
        EXPECT_EQ(parties[i].Text, c.Texts[i]) << c.Name;
    }
    EXPECT_EQ(parties.back().Role, "Płatnik") << c.Name;
}

// With the switch off, filled-in values give nothing. Values made only of spaces or line breaks
// count as empty, so BlankOnes gives no block either. TheFirst shows that the spaces around a name
// are trimmed, and Both that an address alone is enough for a block. The names become part of the
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, ActualIssuerBlocks,
    testing::Values(TActualIssuersCase{"NotUsed", false, "Biuro Rachunkowe", "5260250274", "", "", {}},
                    TActualIssuersCase{"BlankOnes", true, "  ", "", "", "\r\n", {}},
                    TActualIssuersCase{"TheFirst",
                                       true,
                                       " Biuro Rachunkowe ",
                                       "5260250274",
                                       "",
                                       "",
                                       {"Biuro Rachunkowe\r\nNIP: 5260250274"}},
                    TActualIssuersCase{"Both",
                                       true,
                                       "Biuro Rachunkowe",
                                       "",
                                       "",
                                       "ul. Krótka 2\r\nSopot",
                                       {"Biuro Rachunkowe", "ul. Krótka 2\r\nSopot"}}),
    [](const auto& test) { return std::string(test.param.Name); });

} // namespace
