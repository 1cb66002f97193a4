// The JPK_V7(3) register built from sets of documents: the rows and control sums expected of each
// set were worked out by hand from the register rules, and every built file is valid against the
// official schemas of both variants and reads back to the same bytes.
#include "testsupport/datamodel/SummaryDocument.h"

#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace GxdataspaceTest;
using JpkBuilders::TJpkV7InvoicesList;
using JpkV7_v3_0::TJpkV7;

// The written children of a row with their texts, amounts of 0.00 left out.
std::string Described(const Xsd::TXsdElement& row)
{
    // Children are joined in list order as "Name=value" pairs with single spaces, so comparing two
    // such strings checks the order of the elements as well as their values.
    std::string text;
    for (const auto& node : row.Children) {
        const auto& child = static_cast<const Xsd::TXsdElement&>(*node);
        // An optional element marked as omitted is skipped, and so is the branch of a choice that
        // is not in use. An omitted element that the schema requires stays in the text, so it
        // would show up as a difference.
        if ((child.Omitted && child.Required == 0) || child.IsInactiveChoice())
            continue;
        const std::string value = child.Value->GetText();
        // The comparison is on text, so an expected row cannot tell a written K_19=0.00 from one
        // that is missing. Only amounts other than zero need to be listed in the cases below.
        if (value == "0.00")
            continue;
        text += (text.empty() ? "" : " ") + child.Name + "=" + value;
    }
    return text;
}

std::vector<std::string> Rows(const Xsd::TXsdElementsList& list)
{
    // One string per row, in register order. An empty list gives an empty vector, which is what a
    // case without sales or purchases expects.
    std::vector<std::string> rows;
    for (int i = 0; i < list.ChildCount(); ++i)
        rows.push_back(Described(static_cast<const Xsd::TXsdElement&>(*list.Child(i))));
    return rows;
}

std::string Written(const Xsd::TXsdStructure& schema)
{
    // The whole document is written, not just the register. The same text serves both the schema
    // check and the comparison after reading back.
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// A file of the version's variant with its header and taxpayer, no declaration, and the register
// built by the version's builder.
template <class TSchema>
std::string BuiltFile(const TJpkV7InvoicesList& list, bool quarterly, TSchema& schema,
                      void (TJpkV7InvoicesList::*fill)(decltype(*schema.Document())) const)
{
    // The structure is initialized and its variant chosen before any value is set. The two
    // variants are checked against different schema files, so this choice must agree with the flag
    // given to SchemaErrors.
    schema.Initialize();
    if (quarterly)
        schema.SelectVariantK();
    else
        schema.SelectVariantM();
    auto& root = *schema.Document();
    auto& header = root.Naglowek;
    // The creation time is a constant, so the same list gives the same text on each run. Year and
    // month match the March 2026 dates of the test documents.
    header.DataWytworzeniaJPK.Value->SetText("2026-04-10T08:15:00");
    header.NazwaSystemu.Value->SetText("kv");
    header.CelZlozenia.Value->SetText("1");
    header.KodUrzedu.Value->SetText("1471");
    header.Rok.Value->SetText("2026");
    header.Miesiac.Value->SetText("3");
    auto& taxpayer = root.Podmiot1.OsobaNiefizyczna;
    taxpayer.Chosen = true;
    taxpayer.NIP.Value->SetText("5265877635");
    // The name holds Polish letters and typographic quotes, which takes characters outside ASCII
    // through writing, validation and reading back.
    taxpayer.PelnaNazwa.Value->SetText("Sklep „Łąka” sp. z o.o.");
    taxpayer.Email.Value->SetText("biuro@laka.pl");
    taxpayer.Telefon.Omitted = true;
    // Without a declaration the file carries the register alone, so no totals have to be kept in
    // step with it.
    root.Deklaracja.Omitted = true;
    (list.*fill)(root);
    return Written(schema);
}

std::string BuiltFile(const TJpkV7InvoicesList& list, bool quarterly, TJpkV7& schema)
{
    // Shorthand for version 3, for tests that need the filled schema itself afterwards or that
    // install a handler on it before the build.
    return BuiltFile(list, quarterly, schema, &TJpkV7InvoicesList::FillJpkV7_v3_0);
}

std::vector<std::string> SchemaErrors(const std::string& text, int version, bool quarterly)
{
    // The first index is the version less one, the second is the flag used as 0 or 1: version 2
    // quarterly reads files[1][1], the V7K(2) schema. The version must be 1 to 3, as nothing
    // checks it here.
    static const char* const files[3][2] = {
        {"jpk-v7m/Schemat_JPK_V7M(1)_v1-2E.xsd", "jpk-v7k/Schemat_JPK_V7K(1)_v1-2E.xsd"},
        {"jpk-v7m/Schemat_JPK_V7M(2)_v1-0E.xsd", "jpk-v7k/Schemat_JPK_V7K(2)_v1-0E.xsd"},
        {"jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd", "jpk-v7k/Schemat_JPK_V7K(3)_v1-0E.xsd"},
    };
    // An empty result means the text is valid. The caller compares with an empty vector so that a
    // failure prints the errors themselves.
    return TestSupport::OfficialXsdErrors(text,
                                          TestSupport::OfficialSchemaFile(files[version - 1][quarterly]));
}

// The version's file of the list, valid against its schema and read back to the same bytes; the
// written sales and purchase rows.
template <class TSchema>
std::pair<std::vector<std::string>, std::vector<std::string>>
BuiltRows(const TJpkV7InvoicesList& list, int version, bool quarterly,
          void (TJpkV7InvoicesList::*fill)(decltype(*std::declval<TSchema&>().Document())) const,
          const std::string& what)
{
    // TSchema appears in the parameters only inside a decltype, from which it cannot be deduced,
    // so callers have to name it, as in BuiltRows<TJpkV7>(...). The version number must be given
    // to match that type, since it alone picks the schema file.
    TSchema schema;
    const std::string text = BuiltFile(list, quarterly, schema, fill);
    EXPECT_EQ(SchemaErrors(text, version, quarterly), std::vector<std::string>()) << what << "\n" << text;
    // The text is read into a second, fresh structure set to the same variant. Loading into the
    // one just built could hide a value that the reader drops, because the old value would still
    // be there.
    TSchema again;
    again.Initialize();
    if (quarterly)
        again.SelectVariantK();
    else
        again.SelectVariantM();
    EXPECT_TRUE(again.RootDocument->LoadFromXml(text)) << what;
    // Comparing the rewritten text with the first catches values that were lost, changed or moved
    // on reading, even where the load reported success.
    EXPECT_EQ(Written(again), text) << what << ", version " << version;
    const auto& records = schema.Document()->Ewidencja;
    return {Rows(records.SprzedazWiersz), Rows(records.ZakupWiersz)};
}

// One set of documents with the version 3 register expected of it. The rows are in the form given
// by Described, and the two tax sums are the exact texts of the control elements, with two
// decimals.
struct TBuildCase
{
    const char* What;
    // Sets the qualifications and markers of the run and adds the documents. It is called once per
    // case on a new list.
    std::function<void(TJpkV7InvoicesList&)> Fill;
    std::vector<std::string> Sales;
    std::vector<std::string> Purchases;
    const char* OutputTax;
    const char* InputTax;
};

// The counterparty of a document from Sale when the case passes none. The number has no letters in
// front, so the row has no KodKrajuNadaniaTIN.
const std::string Head = "NrKontrahenta=5265877635 NazwaKontrahenta=Kontrahent";

TEST(JpkV7Builder, EachDocumentSetGivesItsRowsAndControlSums)
{
    using JpkBuilders::TVatQualification;
    // The first case shows that an empty register still has its control elements, with a count of
    // 0 and sums of 0.00.
    const TBuildCase cases[] = {
        {"no documents", [](TJpkV7InvoicesList&) {}, {}, {}, "0.00", "0.00"},
        {"domestic sales at each rate",
         [](TJpkV7InvoicesList& list) {
             list.DomesticVatQualification = 1;
             // Rates share columns: 23 and 22 give K_19 = 100 + 10 = 110.00 and K_20 = 23 + 2.20 =
             // 25.20, while 8 and 7 give K_17 = 70.00 and K_18 = 5.40. Rate 0 goes to K_13 and
             // rate -1 to K_10. The lines at rates 3 and -2 reach no column, so the 0.27 is also
             // absent from the output tax: 25.20 + 5.40 + 0.50 = 31.10.
             list.Add(Sale(1, "FV 1/2026",
                           {{23, Pln("100"), Pln("23")},
                            {22, Pln("10"), Pln("2.2")},
                            {8, Pln("50"), Pln("4")},
                            {7, Pln("20"), Pln("1.4")},
                            {5, Pln("10"), Pln("0.5")},
                            {0, Pln("7"), Pln("0")},
                            {-1, Pln("3"), Pln("0")},
                            {3, Pln("9"), Pln("0.27")},
                            {-2, Pln("4"), Pln("0")}}));
         },
         {"LpSprzedazy=1 " + Head +
          " DowodSprzedazy=FV 1/2026 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1 K_10=3.00 "
          "K_13=7.00 "
          "K_15=10.00 K_16=0.50 K_17=70.00 K_18=5.40 K_19=110.00 K_20=25.20"},
         {},
         "31.10",
         "0.00"},
        {"intra-Community and export, qualified from each invoice",
         [](TJpkV7InvoicesList& list) {
             list.AutoICVatQualification = true;
             list.AutoExportVatQualification = true;
             list.ICVatQualification = 16; // not used: the invoices decide
             // The tax number is split for the row: "DE 123456789" becomes the country DE and the
             // number 123456789, without the space. Goods at rate 0 land in K_21.
             auto goods = Sale(1, "WDT 1", {{0, Pln("500"), Pln("0")}}, "DE 123456789", "GmbH");
             goods->InvoiceData<"territoriality">().SetValue(1u);
             goods->InvoiceData<"isg">().SetValue(true);
             list.Add(std::move(goods));
             auto service = Sale(1, "U 2", {{-2, Pln("300"), Pln("0")}}, "FR12345678901", "SARL");
             service->InvoiceData<"territoriality">().SetValue(1u);
             service->InvoiceData<"taxated_by_customer">().SetValue(true);
             list.Add(std::move(service));
             // The same kind of sale as the one before but not taxed by the buyer, so the amount
             // is in K_11 and K_12 stays empty. The empty number and name are both written as
             // BRAK.
             auto plain = Sale(1, "U 3", {{-2, Pln("40"), Pln("0")}}, "", "");
             plain->InvoiceData<"territoriality">().SetValue(1u);
             list.Add(std::move(plain));
             auto exported = Sale(1, "EX 4", {{0, Pln("800"), Pln("0")}}, "", "Buyer Inc.");
             exported->InvoiceData<"territoriality">().SetValue(2u);
             list.Add(std::move(exported));
             auto abroad = Sale(1, "EX 5", {{0, Pln("60"), Pln("0")}}, "", "Buyer Inc.");
             abroad->InvoiceData<"territoriality">().SetValue(2u);
             // This rate is what separates the invoice from the previous one: both are exports at
             // rate 0, but this amount goes to K_11 instead of K_22.
             abroad->InvoiceData<"export_transaction_rate">().SetValue(23.0);
             list.Add(std::move(abroad));
         },
         {"LpSprzedazy=1 KodKrajuNadaniaTIN=DE NrKontrahenta=123456789 NazwaKontrahenta=GmbH "
          "DowodSprzedazy=WDT 1 "
          "DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1 K_21=500.00",
          // Taxed by the buyer: in K_11 and in its "of which" part K_12.
          "LpSprzedazy=2 KodKrajuNadaniaTIN=FR NrKontrahenta=12345678901 NazwaKontrahenta=SARL "
          "DowodSprzedazy=U 2 "
          "DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1 K_11=300.00 K_12=300.00",
          "LpSprzedazy=3 NrKontrahenta=BRAK NazwaKontrahenta=BRAK DowodSprzedazy=U 3 "
          "DataWystawienia=2026-03-05 "
          "DataSprzedazy=2026-03-04 BFK=1 K_11=40.00",
          "LpSprzedazy=4 NrKontrahenta=BRAK NazwaKontrahenta=Buyer Inc. DowodSprzedazy=EX 4 "
          "DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1 K_22=800.00",
          "LpSprzedazy=5 NrKontrahenta=BRAK NazwaKontrahenta=Buyer Inc. DowodSprzedazy=EX 5 "
          "DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1 K_11=60.00"},
         {},
         "0.00",
         "0.00"},
        {"WNT tied to a fiscal receipt, marked FP",
         [](TJpkV7InvoicesList& list) {
             // An acquisition appears on both sides, as K_23 and K_24 among the sales and as K_42
             // and K_43 among the purchases. The sales row marked FP shows its 46.00 of tax but
             // does not add it to the output control sum, which stays 0.00, while the input sum
             // counts the 46.00.
             list.ICVatQualification = 16;
             list.MarkFp = true;
             auto wnt = Sale(1, "FV 7", {{23, Pln("200"), Pln("46")}});
             wnt->InvoiceData<"territoriality">().SetValue(1u);
             // The spaces around the number are deliberate: the expected rows hold it trimmed, in
             // the sales and in the purchases.
             wnt->InvoiceData<"ksef_no">().SetValue(" 5265877635-20260305-0123456789AB-CD ");
             // The second argument ties the invoice to a fiscal receipt. Together with MarkFp it
             // gives the FP marker.
             list.Add(std::move(wnt), true);
         },
         {"LpSprzedazy=1 " + Head +
          " DowodSprzedazy=FV 7 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 "
          "NrKSeF=5265877635-20260305-0123456789AB-CD TypDokumentu=FP K_23=200.00 K_24=46.00"},
         {"LpZakupu=1 NrDostawcy=5265877635 NazwaDostawcy=Kontrahent DowodZakupu=FV 7 DataZakupu=2026-03-05 "
          "NrKSeF=5265877635-20260305-0123456789AB-CD K_42=200.00 K_43=46.00"},
         "0.00",
         "46.00"},
        {"internal invoice of a reverse charge, marked WEW",
         [](TJpkV7InvoicesList& list) {
             list.InternalVatQualification = 512;
             list.MarkInternalWew = true;
             // The number is written with a prefix, a space and dashes, and the rows expect PL and
             // 5265877635. The 230.00 of tax is counted once as output and once as input.
             auto internal =
                 Sale(8, "WEW 1", {{23, Pln("1000"), Pln("230")}}, "PL 526-587-76-35", "Dostawca");
             // The split payment leaves no trace in a version 3 row. Version 1 writes it as MPP=1,
             // which the test of the older versions covers.
             internal->InvoiceData<"split_payment">().SetValue(true);
             internal->InvoiceData<"product_groups">().SetValue((1u << 0) | (1u << 8) | (1u << 13));
             internal->InvoiceData<"procedures">().SetValue((1u << 2) | (1u << 14) | (1u << 0));
             list.Add(std::move(internal));
         },
         {"LpSprzedazy=1 KodKrajuNadaniaTIN=PL NrKontrahenta=5265877635 NazwaKontrahenta=Dostawca "
          "DowodSprzedazy=WEW 1 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 DI=1 TypDokumentu=WEW "
          "GTU_01=1 GTU_13=1 WSTO_EE=1 TP=1 K_31=1000.00 K_32=230.00"},
         {"LpZakupu=1 KodKrajuNadaniaTIN=PL NrDostawcy=5265877635 NazwaDostawcy=Dostawca DowodZakupu=WEW 1 "
          "DataZakupu=2026-03-05 DI=1 DokumentZakupu=WEW K_42=1000.00 K_43=230.00"},
         "230.00",
         "230.00"},
        {"margin invoice and daily summary",
         [](TJpkV7InvoicesList& list) {
             list.DomesticVatQualification = 1;
             list.MarkDailyWew = true;
             // A margin invoice has no lines by rate, so its gross of 1230 is written as
             // SprzedazVAT_Marza and no tax is added to the control sum.
             auto margin = Sale(9, "FM 1", {});
             margin->Gross = Pln("1230");
             list.Add(std::move(margin));
             // With neither rates nor a gross amount the invoice still takes a row and a number,
             // so it counts among the three rows of the control element.
             auto nothing = Sale(9, "FM 2", {});
             list.Add(std::move(nothing));
             auto daily = std::make_unique<TDaily>();
             daily->Header<"document_type">().SetValue(10u);
             daily->Header<"serial_no">().SetValue("ZD 31/03");
             daily->Header<"date_of_issue">().SetValue(Day(2026, 3, 31));
             daily->Header<"base_currency">().SetValue(1u);
             // The day of sale differs from the day of issue, so the row has both dates. In the
             // next case they are the same day and DataSprzedazy is left out.
             daily->GetDateOfSaleProperty()->SetValue(Day(2026, 3, 30));
             daily->Rates = {{23, Pln("81.30"), Pln("18.70")}};
             list.Add(std::move(daily));
         },
         {"LpSprzedazy=1 " + Head +
              " DowodSprzedazy=FM 1 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1 "
              "SprzedazVAT_Marza=1230.00",
          "LpSprzedazy=2 " + Head +
              " DowodSprzedazy=FM 2 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1",
          "LpSprzedazy=3 NrKontrahenta=BRAK NazwaKontrahenta=BRAK DowodSprzedazy=ZD 31/03 "
          "DataWystawienia=2026-03-31 DataSprzedazy=2026-03-30 DI=1 TypDokumentu=WEW K_19=81.30 K_20=18.70"},
         {},
         "18.70",
         "0.00"},
        // The regulation's markers: RO for the summary of a day's register sales unless the run
        // asks WEW for it.
        {"daily report of the registers, not marked WEW",
         [](TJpkV7InvoicesList& list) {
             list.DomesticVatQualification = 1;
             auto daily = std::make_unique<TDaily>();
             daily->Header<"document_type">().SetValue(10u);
             daily->Header<"serial_no">().SetValue("ZD 30/03");
             daily->Header<"date_of_issue">().SetValue(Day(2026, 3, 30));
             daily->Header<"base_currency">().SetValue(1u);
             daily->GetDateOfSaleProperty()->SetValue(Day(2026, 3, 30));
             daily->Rates = {{8, Pln("50"), Pln("4")}};
             list.Add(std::move(daily));
         },
         {"LpSprzedazy=1 NrKontrahenta=BRAK NazwaKontrahenta=BRAK DowodSprzedazy=ZD 30/03 "
          "DataWystawienia=2026-03-30 DI=1 TypDokumentu=RO K_17=50.00 K_18=4.00"},
         {},
         "4.00",
         "0.00"},
        // Imports of services, one qualification for all: bought from a VAT payer of another member
        // state (art. 28b) in K_29/K_30, from anyone else (outside the Union, Great Britain, a
        // number without a member state's prefix) in K_27/K_28; the input VAT in K_42/K_43 alike.
        {"imports of services from a member state's VAT payer and from others",
         [](TJpkV7InvoicesList& list) {
             list.InternalVatQualification = 64;
             list.Add(Sale(8, "WEW 2", {{23, Pln("1000"), Pln("230")}}, "DE 123456789", "GmbH"));
             list.Add(Sale(8, "WEW 3", {{23, Pln("400"), Pln("92")}}, "EL 094259216", "AE"));
             // GB has a prefix but is not a member state, so the row keeps KodKrajuNadaniaTIN=GB
             // and the amounts go to K_27 and K_28 rather than K_29 and K_30.
             list.Add(Sale(8, "WEW 4", {{23, Pln("300"), Pln("69")}}, "GB 123456789", "Ltd"));
             // No letters in front means no country code, and the dash is dropped: 98-7654321
             // becomes 987654321.
             list.Add(Sale(8, "WEW 5", {{23, Pln("200"), Pln("46")}}, "98-7654321", "Inc."));
         },
         {"LpSprzedazy=1 KodKrajuNadaniaTIN=DE NrKontrahenta=123456789 NazwaKontrahenta=GmbH "
          "DowodSprzedazy=WEW 2 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 DI=1 K_29=1000.00 "
          "K_30=230.00",
          "LpSprzedazy=2 KodKrajuNadaniaTIN=EL NrKontrahenta=094259216 NazwaKontrahenta=AE "
          "DowodSprzedazy=WEW 3 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 DI=1 K_29=400.00 "
          "K_30=92.00",
          "LpSprzedazy=3 KodKrajuNadaniaTIN=GB NrKontrahenta=123456789 NazwaKontrahenta=Ltd "
          "DowodSprzedazy=WEW 4 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 DI=1 K_27=300.00 "
          "K_28=69.00",
          "LpSprzedazy=4 NrKontrahenta=987654321 NazwaKontrahenta=Inc. DowodSprzedazy=WEW 5 "
          "DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 DI=1 K_27=200.00 K_28=46.00"},
         {"LpZakupu=1 KodKrajuNadaniaTIN=DE NrDostawcy=123456789 NazwaDostawcy=GmbH DowodZakupu=WEW 2 "
          "DataZakupu=2026-03-05 DI=1 K_42=1000.00 K_43=230.00",
          "LpZakupu=2 KodKrajuNadaniaTIN=EL NrDostawcy=094259216 NazwaDostawcy=AE DowodZakupu=WEW 3 "
          "DataZakupu=2026-03-05 DI=1 K_42=400.00 K_43=92.00",
          "LpZakupu=3 KodKrajuNadaniaTIN=GB NrDostawcy=123456789 NazwaDostawcy=Ltd DowodZakupu=WEW 4 "
          "DataZakupu=2026-03-05 DI=1 K_42=300.00 K_43=69.00",
          "LpZakupu=4 NrDostawcy=987654321 NazwaDostawcy=Inc. DowodZakupu=WEW 5 DataZakupu=2026-03-05 DI=1 "
          "K_42=200.00 K_43=46.00"},
         // 230 + 92 + 69 + 46 each way.
         "437.00",
         "437.00"},
        {"correction, offline invoice, RR invoice and other purchases",
         [](TJpkV7InvoicesList& list) {
             // Three qualifications act side by side: the domestic one on the correction and the
             // offline invoice, the RR one on the farmer's invoice, and the internal one on the
             // last document.
             list.DomesticVatQualification = 1;
             list.RRVatQualification = 1024;
             list.InternalVatQualification = 256;
             // A correction keeps its negative amounts and lowers the output tax: -11.50 + 8.00 =
             // -3.50. Its row has no DataSprzedazy.
             list.Add(Sale(5, "KOR 1", {{23, Pln("-50"), Pln("-11.5")}}));
             auto offline = Sale(2, "FV 9", {{8, Pln("100"), Pln("8")}});
             // The offline status puts OFF=1 where an invoice without a KSeF number otherwise has
             // BFK=1.
             offline->SetKsefStatus(Protocol::TKsefStatus::Offline);
             list.Add(std::move(offline));
             list.Add(Sale(3, "RR 1", {{7, Pln("700"), Pln("49")}}, "84010112345", "Rolnik"));
             // Under this qualification an internal document gives a purchase row only, in K_40
             // and K_41, unlike the reverse charge above that fills both registers. The input tax
             // is 49 + 460 = 509.00.
             list.Add(Sale(8, "ST 1", {{23, Pln("2000"), Pln("460")}}));
         },
         {"LpSprzedazy=1 " + Head +
              " DowodSprzedazy=KOR 1 DataWystawienia=2026-03-05 BFK=1 K_19=-50.00 K_20=-11.50",
          "LpSprzedazy=2 " + Head +
              " DowodSprzedazy=FV 9 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 OFF=1 K_17=100.00 "
              "K_18=8.00"},
         {"LpZakupu=1 NrDostawcy=84010112345 NazwaDostawcy=Rolnik DowodZakupu=RR 1 DataZakupu=2026-03-05 "
          "BFK=1 "
          "DokumentZakupu=VAT_RR K_42=700.00 K_43=49.00",
          "LpZakupu=2 NrDostawcy=5265877635 NazwaDostawcy=Kontrahent DowodZakupu=ST 1 DataZakupu=2026-03-05 "
          "DI=1 "
          "K_40=2000.00 K_41=460.00"},
         "-3.50",
         "509.00"},
        {"documents that yield no row",
         [](TJpkV7InvoicesList& list) {
             // Here the qualifications themselves keep documents out: the first invoice has
             // ordinary amounts at 23 and would give a row under the value 1 used in the other
             // cases.
             list.DomesticVatQualification = 128;
             list.ExportVatQualification = 2048;
             list.Add(Sale(1, "FV 1", {{23, Pln("100"), Pln("23")}}));
             auto exported = Sale(1, "EX 1", {{0, Pln("100"), Pln("0")}});
             exported->InvoiceData<"territoriality">().SetValue(2u);
             list.Add(std::move(exported));
             auto elsewhere = Sale(1, "X 1", {{23, Pln("100"), Pln("23")}});
             elsewhere->InvoiceData<"territoriality">().SetValue(3u);
             list.Add(std::move(elsewhere));
             list.Add(Sale(7, "PAR 1", {{23, Pln("100"), Pln("23")}}));
             // The list accepts objects that are not invoices, and the builder must pass over them
             // without a row or a gap in the numbering.
             list.Add(std::make_unique<Gxdataspace::TCustomer>());
         },
         {},
         {},
         "0.00",
         "0.00"},
        {"currencies",
         [](TJpkV7InvoicesList& list) {
             list.DomesticVatQualification = 1;
             // Amounts of a recalculated invoice are written in the recalculation currency. The
             // expected figures are four times the document's: 100 becomes 400.00 and 23 becomes
             // 92.00.
             auto euro = Sale(1, "FV EUR 1", {{23, Pln("100"), Pln("23")}});
             euro->Header<"base_currency">().SetValue(2u);
             euro->Header<"recalc_currency">().SetValue(1u);
             euro->Header<"recalc_between_currencies">().SetValue(true);
             list.Add(std::move(euro));
             // This invoice is in another currency and has no recalculation, so it yields no row.
             // Writing its 100 unconverted would mix currencies in the sums.
             auto dollar = Sale(1, "FV USD 1", {{23, Pln("100"), Pln("23")}});
             dollar->Header<"base_currency">().SetValue(3u);
             list.Add(std::move(dollar));
         },
         {"LpSprzedazy=1 " + Head +
          " DowodSprzedazy=FV EUR 1 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04 BFK=1 K_19=400.00 "
          "K_20=92.00"},
         {},
         "92.00",
         "0.00"},
    };
    for (const TBuildCase& c : cases) {
        TJpkV7InvoicesList list;
        c.Fill(list);
        // The list is filled once and then built for both variants and all three versions, so a
        // builder that changed the list's documents would spoil the later passes.
        for (const bool quarterly : {false, true}) {
            // A new schema for each pass keeps rows of an earlier build out of the counts.
            TJpkV7 schema;
            BuiltFile(list, quarterly, schema);
            const auto& records = schema.Document()->Ewidencja;
            EXPECT_EQ(Rows(records.SprzedazWiersz), c.Sales) << c.What;
            EXPECT_EQ(Rows(records.ZakupWiersz), c.Purchases) << c.What;
            EXPECT_EQ(records.SprzedazCtrl.LiczbaWierszySprzedazy.Value->GetText(),
                      std::to_string(c.Sales.size()));
            EXPECT_EQ(records.SprzedazCtrl.PodatekNalezny.Value->GetText(), c.OutputTax) << c.What;
            EXPECT_EQ(records.ZakupCtrl.LiczbaWierszyZakupow.Value->GetText(),
                      std::to_string(c.Purchases.size()));
            EXPECT_EQ(records.ZakupCtrl.PodatekNaliczony.Value->GetText(), c.InputTax) << c.What;
            // Every version's file of the set is valid and reads back to the same bytes.
            BuiltRows<JpkV7_v1_0::TJpkV7>(list, 1, quarterly, &TJpkV7InvoicesList::FillJpkV7_v1_0, c.What);
            // The rows returned for the older versions are not compared here, as they follow other
            // rules. TheOlderVersionsDifferOnlyByTheirRules checks them.
            BuiltRows<JpkV7_v2_0::TJpkV7>(list, 2, quarterly, &TJpkV7InvoicesList::FillJpkV7_v2_0, c.What);
            BuiltRows<TJpkV7>(list, 3, quarterly, &TJpkV7InvoicesList::FillJpkV7_v3_0, c.What);
        }
    }
}

// One set of documents with a separate expectation for each version, for rules that changed
// between them. Index 0 is version 1, and each entry is a full list of sales rows.
struct TVersionCase
{
    const char* What;
    std::function<void(TJpkV7InvoicesList&)> Fill;
    // The sales rows of versions 1, 2 and 3.
    std::array<std::vector<std::string>, 3> Sales;
};

TEST(JpkV7Builder, TheOlderVersionsDifferOnlyByTheirRules)
{
    // The part of the row that all three versions share. What a case adds after it is the
    // difference under test, including BFK and NrKSeF, which appear only in version 3.
    const std::string row =
        "LpSprzedazy=1 KodKrajuNadaniaTIN=FR NrKontrahenta=12345678901 NazwaKontrahenta=SARL "
        "DowodSprzedazy=U 1 DataWystawienia=2026-03-05 DataSprzedazy=2026-03-04";
    const TVersionCase cases[] = {
        {"automatic qualification of an intra-Community service taxed by the buyer",
         [](TJpkV7InvoicesList& list) {
             // With the automatic choice on, versions 1 and 2 put the 300.00 in K_21, whereas
             // version 3 puts a service taxed by the buyer in K_11 and K_12.
             list.ICVatQualification = 4;
             list.AutoICVatQualification = true;
             auto service = Sale(1, "U 1", {{-2, Pln("300"), Pln("0")}}, "FR12345678901", "SARL");
             service->InvoiceData<"territoriality">().SetValue(1u);
             service->InvoiceData<"taxated_by_customer">().SetValue(true);
             list.Add(std::move(service));
         },
         {{{row + " K_21=300.00"}, {row + " K_21=300.00"}, {row + " BFK=1 K_11=300.00 K_12=300.00"}}}},
        {"abroad sales taxed by the buyer",
         [](TJpkV7InvoicesList& list) {
             // Without the automatic choice the three versions agree on K_11. Only version 3 adds
             // the same amount to K_12.
             list.ICVatQualification = 2;
             auto service = Sale(1, "U 1", {{-2, Pln("300"), Pln("0")}}, "FR12345678901", "SARL");
             service->InvoiceData<"territoriality">().SetValue(1u);
             service->InvoiceData<"taxated_by_customer">().SetValue(true);
             // The number is written in version 3 alone, where it takes the place of BFK=1.
             service->InvoiceData<"ksef_no">().SetValue("5265877635-20260305-0123456789AB-CD");
             list.Add(std::move(service));
         },
         {{{row + " K_11=300.00"},
           {row + " K_11=300.00"},
           {row + " NrKSeF=5265877635-20260305-0123456789AB-CD K_11=300.00 K_12=300.00"}}}},
        {"procedure markers and the split payment",
         [](TJpkV7InvoicesList& list) {
             list.ICVatQualification = 2;
             auto service = Sale(1, "U 1", {{-2, Pln("300"), Pln("0")}}, "FR12345678901", "SARL");
             service->InvoiceData<"territoriality">().SetValue(1u);
             // Four bits give two markers in each version: SW and EE in version 1, WSTO_EE and IED
             // in versions 2 and 3. Setting them together shows that each version leaves out the
             // markers it does not have.
             service->InvoiceData<"procedures">().SetValue((1u << 0) | (1u << 1) | (1u << 14) | (1u << 15));
             service->InvoiceData<"split_payment">().SetValue(true);
             list.Add(std::move(service));
         },
         {{{row + " SW=1 EE=1 MPP=1 K_11=300.00"},
           {row + " WSTO_EE=1 IED=1 K_11=300.00"},
           {row + " BFK=1 WSTO_EE=1 IED=1 K_11=300.00"}}}},
    };
    for (const TVersionCase& c : cases) {
        TJpkV7InvoicesList list;
        c.Fill(list);
        EXPECT_EQ((BuiltRows<JpkV7_v1_0::TJpkV7>(list, 1, false, &TJpkV7InvoicesList::FillJpkV7_v1_0, c.What)
                       .first),
                  c.Sales[0])
            << c.What;
        // Version 2 is built as the quarterly variant and the other two as monthly ones. The
        // expected rows do not depend on the variant.
        EXPECT_EQ(
            (BuiltRows<JpkV7_v2_0::TJpkV7>(list, 2, true, &TJpkV7InvoicesList::FillJpkV7_v2_0, c.What).first),
            c.Sales[1])
            << c.What;
        EXPECT_EQ((BuiltRows<TJpkV7>(list, 3, false, &TJpkV7InvoicesList::FillJpkV7_v3_0, c.What).first),
                  c.Sales[2])
            << c.What;
    }
}

TEST(JpkV7Builder, AValueTheRowRefusesBecomesAReportLine)
{
    TJpkV7InvoicesList list;
    list.DomesticVatQualification = 1;
    // The lower-case prefix is split off as it stands, so the country element receives "pl" and
    // refuses it. The digits after it are accepted.
    list.Add(Sale(1, "FV 1", {{23, Pln("100"), Pln("23")}}, "pl5265877635"));
    auto malformed = Sale(1, "FV 2", {{23, Pln("100"), Pln("23")}});
    // The date inside the number reads 20261305, with a month of 13, which the NrKSeF element
    // refuses.
    malformed->InvoiceData<"ksef_no">().SetValue("5265877635-20261305-0123456789AB-CD");
    list.Add(std::move(malformed));

    TJpkV7 schema;
    std::vector<std::string> reports;
    // The handler has to be in place before the build, since values are checked as they are set.
    // Clearing raise lets the build go on after a refused value, which is how the second document
    // gets its turn.
    schema.OnInvalidValue = [&](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        reports.push_back(value.Owner->Name + ": " + text);
        raise = false;
    };
    BuiltFile(list, false, schema);
    // The exact list also shows that nothing else was refused, the header and taxpayer values
    // included, and that the reports follow the order of the documents.
    EXPECT_EQ(reports, (std::vector<std::string>{"KodKrajuNadaniaTIN: pl",
                                                 "NrKSeF: 5265877635-20261305-0123456789AB-CD"}));
    // A refused value does not cost the document its row: both invoices stay in the register.
    EXPECT_EQ(schema.Document()->Ewidencja.SprzedazWiersz.ChildCount(), 2);
}

} // namespace
