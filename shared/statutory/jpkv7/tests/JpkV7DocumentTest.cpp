// A JPK_V7(3) file built by hand in both variants: valid against the official schema of its variant,
// read back into a fresh tree with the same values and written to the same bytes.
#include "JpkV7Fill.h"

#include "shared/xmlschema/tree/XsdAttribute.h"

#include <gtest/gtest.h>

namespace {

using namespace JpkV7_v3_0;
using JpkV7Test::Choose;
using JpkV7Test::Set;

// Fills one sale and one purchase, from which the totals follow: P_37 is 1000, P_38 is 230, P_48
// is 92 and P_51 is 230 less 92, so 138. P_42 enters none of them.
void FillDeclaration(TJpkV7_DeklaracjaPozycjeSzczegolowe& positions)
{
    Set(positions.P_19, "1000");
    Set(positions.P_20, "230");
    Set(positions.P_42, "400");
    Set(positions.P_43, "92");
    positions.CalculateTotals();
    // CalculateTotals stores values and does not touch the omitted marks, so these four are handed
    // to Bring. P_38 and P_51 appear in the file without it.
    for (Xsd::TXsdElement* total : {&positions.P_37, &positions.P_48, &positions.P_53, &positions.P_62})
        JpkV7Test::Bring(*total);
}

void FillRegister(TJpkV7_Ewidencja& records)
{
    auto& sale = records.SprzedazWiersz.AddItem();
    JpkV7Test::OmitOptional(sale);
    Set(sale.LpSprzedazy, "1");
    Set(sale.NrKontrahenta, "7811767696");
    // Holds brackets, an ampersand and quotation marks, all of which the writer has to escape.
    Set(sale.NazwaKontrahenta, "Hurtownia <Kraków> & \"Syn\"");
    Set(sale.DowodSprzedazy, "FV/1/03/2026");
    Set(sale.DataWystawienia, "2026-03-05");
    // Each row takes one of several alternatives, which Choose marks before its value is set:
    // NrKSeF for this sale, DI for the receipt and OFF for the purchase.
    Choose(sale.NrKSeF);
    Set(sale.NrKSeF, "5265877635-20260305-0123456789AB-CD");
    Set(sale.GTU_06, "1");
    Set(sale.K_19, "1000.00");
    Set(sale.K_20, "230.00");
    auto& receipt = records.SprzedazWiersz.AddItem();
    JpkV7Test::OmitOptional(receipt);
    Set(receipt.LpSprzedazy, "2");
    Set(receipt.NrKontrahenta, "brak");
    Set(receipt.NazwaKontrahenta, "brak");
    Set(receipt.DowodSprzedazy, "RO 03/2026");
    Set(receipt.DataWystawienia, "2026-03-31");
    Choose(receipt.DI);
    Set(receipt.DI, "1");
    Set(receipt.TypDokumentu, "RO");
    Set(receipt.K_19, "0.50");
    Set(receipt.K_20, "0.12");
    Set(records.SprzedazCtrl.LiczbaWierszySprzedazy, "2");
    Set(records.SprzedazCtrl.PodatekNalezny, "230.12");

    auto& purchase = records.ZakupWiersz.AddItem();
    JpkV7Test::OmitOptional(purchase);
    Set(purchase.LpZakupu, "1");
    Set(purchase.KodKrajuNadaniaTIN, "EL");
    Set(purchase.NrDostawcy, "EL123456789");
    // Greek letters check that text outside the Polish alphabet survives writing and reading.
    Set(purchase.NazwaDostawcy, "Ελληνική Εταιρεία");
    Set(purchase.DowodZakupu, "INV-77");
    Set(purchase.DataZakupu, "2026-03-02");
    Choose(purchase.OFF);
    Set(purchase.OFF, "1");
    Set(purchase.K_42, "400.00");
    Set(purchase.K_43, "92.00");
    Set(records.ZakupCtrl.LiczbaWierszyZakupow, "1");
    Set(records.ZakupCtrl.PodatekNaliczony, "92.00");
}

// FillHeader has to come first: Document is null until the tree is initialized, and this function
// does not call Initialize itself.
std::string Built(bool quarterly)
{
    TJpkV7 schema;
    JpkV7Test::FillHeader(schema, quarterly);
    FillDeclaration(schema.Document()->Deklaracja.PozycjeSzczegolowe);
    FillRegister(schema.Document()->Ewidencja);
    return JpkV7Test::Written(schema);
}

TEST(JpkV7Document, TheDocumentIsThereOnlyAfterInitialize)
{
    TJpkV7 schema;
    EXPECT_EQ(schema.Document(), nullptr);
    schema.Initialize();
    ASSERT_NE(schema.Document(), nullptr);
    // Fixes the place of the register among the children of the root, counted from zero.
    EXPECT_EQ(&schema.Document()->Ewidencja, schema.Document()->Child(3));
    // The attribute is not set here; its value comes with the initialized tree.
    const auto* rola = schema.Document()->Podmiot1.FindAttribute("rola");
    ASSERT_NE(rola, nullptr);
    EXPECT_EQ(rola->Value->GetText(), "Podatnik");
}

// Each variant is built, validated, searched for its own form codes and for traces of the other
// variant, then read into a second tree and written again.
TEST(JpkV7Document, EachVariantIsValidAndReadsBackToTheSameBytes)
{
    const struct
    {
        bool Quarterly;
        std::vector<std::string> Written;
        // For the quarterly file the monthly form is sought as VAT-7 (23), because plain VAT-7 is
        // also the beginning of VAT-7K.
        std::vector<std::string> Absent;
    } cases[] = {
        {false,
         {"<JPK xmlns=\"http://crd.gov.pl/wzor/2025/12/19/14090/\" "
          "xmlns:kk=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/\" "
          "xmlns:kus=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/01/05/eD/KodyUrzedowSkarbowych/\" "
          "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\" "
          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n",
          "<KodFormularza kodSystemowy=\"JPK_V7M (3)\" wersjaSchemy=\"1-0E\">JPK_VAT</KodFormularza>",
          "<KodFormularzaDekl kodSystemowy=\"VAT-7 (23)\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\" "
          "wersjaSchemy=\"1-0E\">VAT-7</KodFormularzaDekl>",
          "<WariantFormularzaDekl>23</WariantFormularzaDekl>"},
         {"<Kwartal>", "JPK_V7K", "VAT-7K"}},
        {true,
         {"<JPK xmlns=\"http://crd.gov.pl/wzor/2025/12/19/14089/\" xmlns:kk=",
          "<KodFormularza kodSystemowy=\"JPK_V7K (3)\" wersjaSchemy=\"1-0E\">JPK_VAT</KodFormularza>",
          "<KodFormularzaDekl kodSystemowy=\"VAT-7K (17)\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\" "
          "wersjaSchemy=\"1-0E\">VAT-7K</KodFormularzaDekl>",
          "<WariantFormularzaDekl>17</WariantFormularzaDekl>\r\n<Kwartal>1</Kwartal>"},
         {"JPK_V7M", "VAT-7 (23)"}},
    };
    for (const auto& c : cases) {
        const std::string text = Built(c.Quarterly);
        EXPECT_EQ(JpkV7Test::SchemaErrors(text, c.Quarterly), std::vector<std::string>()) << text;
        for (const std::string& part : c.Written)
            EXPECT_NE(text.find(part), std::string::npos) << part;
        for (const std::string& part : c.Absent)
            EXPECT_EQ(text.find(part), std::string::npos) << part;
        for (const char* part :
             {"<Podmiot1 rola=\"Podatnik\">", "<CelZlozenia poz=\"P_7\">1</CelZlozenia>", "<P_37>1000</P_37>",
              "<P_38>230</P_38>", "<P_48>92</P_48>", "<P_51>138</P_51>",
              "<NazwaKontrahenta>Hurtownia &lt;Kraków&gt; &amp; &quot;Syn&quot;</NazwaKontrahenta>",
              "<PodatekNalezny>230.12</PodatekNalezny>"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
        // The search starts at the second sales row, since the first one does carry a NrKSeF.
        EXPECT_EQ(text.find("<NrKSeF>", text.find("<LpSprzedazy>2<")), std::string::npos);
        // The text must not begin with a UTF-8 byte order mark.
        EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));

        TJpkV7 again;
        again.Initialize();
        // The variant is selected once, after Initialize and before loading. Selecting it needs
        // the document and appends the namespaces, so a second call would declare them twice.
        if (c.Quarterly)
            again.SelectVariantK();
        else
            again.SelectVariantM();
        ASSERT_TRUE(again.RootDocument->LoadFromXml(text));
        EXPECT_EQ(JpkV7Test::Written(again), text);
        auto& records = again.Document()->Ewidencja;
        // The rows are accessed by index below, so a wrong count ends the test here.
        ASSERT_EQ(records.SprzedazWiersz.ChildCount(), 2);
        EXPECT_TRUE(records.SprzedazWiersz.Item(0).NrKSeF.Chosen);
        EXPECT_EQ(records.SprzedazWiersz.Item(0).NrKSeF.Value->GetText(),
                  "5265877635-20260305-0123456789AB-CD");
        EXPECT_TRUE(records.SprzedazWiersz.Item(1).DI.Chosen);
        EXPECT_EQ(records.ZakupWiersz.Item(0).NazwaDostawcy.Value->GetText(), "Ελληνική Εταιρεία");
        EXPECT_EQ(again.Document()->Podmiot1.OsobaNiefizyczna.PelnaNazwa.Value->GetText(),
                  "Sklep „Łąka” & Syn sp. z o.o.");
    }
}

// A declaration of the older versions with its totals, both variants, valid and read back.
template <class TSchema> void ExpectDeclarationOfVersion(int version, const char* code, const char* variant)
{
    // The output tax is 30 and the input tax 100, so nothing is payable and the excess is 70.
    // Version 2 adds the 10 of P_49 and reaches 80; P_54 is 0, so P_62 equals P_53.
    for (const bool quarterly : {false, true}) {
        TSchema schema;
        JpkV7Test::FillHeader(schema, quarterly);
        auto& positions = schema.Document()->Deklaracja.PozycjeSzczegolowe;
        Set(positions.P_15, "600");
        Set(positions.P_16, "30");
        Set(positions.P_39, "100");
        Set(positions.P_49, "10");
        Set(positions.P_54, "0");
        Choose(positions.P_57);
        positions.CalculateTotals();
        for (Xsd::TXsdElement* total : {&positions.P_37, &positions.P_48, &positions.P_53, &positions.P_62})
            JpkV7Test::Bring(*total);
        // Leaves the register out, so only the declaration is put to the test.
        schema.Document()->Ewidencja.Omitted = true;
        const std::string text = JpkV7Test::Written(schema);
        EXPECT_EQ(JpkV7Test::SchemaErrors(text, quarterly, version), std::vector<std::string>()) << text;
        // The monthly file is checked against code and the quarterly one against variant: for
        // version 1 these are VAT-7 (21) and VAT-7K (15).
        EXPECT_NE(text.find(quarterly ? std::string("VAT-7K (") + variant : std::string("VAT-7 (") + code),
                  std::string::npos);
        // The excess counts the relief P_49 from version 2 on.
        EXPECT_NE(text.find(version == 1 ? "<P_53>70</P_53>" : "<P_53>80</P_53>"), std::string::npos) << text;
        // P_57 was only chosen and never given a text, so the 1 is supplied by the tree.
        EXPECT_NE(text.find("<P_57>1</P_57>"), std::string::npos);

        TSchema again;
        again.Initialize();
        if (quarterly)
            again.SelectVariantK();
        else
            again.SelectVariantM();
        ASSERT_TRUE(again.RootDocument->LoadFromXml(text));
        EXPECT_EQ(JpkV7Test::Written(again), text);
    }
}

// Version 3 is not repeated here, since the test of both variants above already covers its
// declaration.
TEST(JpkV7Document, TheOlderVersionsDeclarationsAreValid)
{
    ExpectDeclarationOfVersion<JpkV7_v1_0::TJpkV7>(1, "21", "15");
    ExpectDeclarationOfVersion<JpkV7_v2_0::TJpkV7>(2, "22", "16");
}

// Marking a section as omitted drops its whole subtree from the file, whatever the marks of the
// elements inside it. The header and the taxpayer alone must still satisfy the schema in both
// variants.
TEST(JpkV7Document, AFileWithoutDeclarationOrRegisterIsValid)
{
    for (const bool quarterly : {false, true}) {
        TJpkV7 schema;
        JpkV7Test::FillHeader(schema, quarterly);
        schema.Document()->Deklaracja.Omitted = true;
        schema.Document()->Ewidencja.Omitted = true;
        const std::string text = JpkV7Test::Written(schema);
        EXPECT_EQ(text.find("<Deklaracja>"), std::string::npos);
        EXPECT_EQ(text.find("<Ewidencja>"), std::string::npos);
        EXPECT_EQ(JpkV7Test::SchemaErrors(text, quarterly), std::vector<std::string>()) << text;
    }
}

} // namespace
