// VAT RR invoices built as data-model objects and turned into FA_RR(1): every document validates
// against the official schema, and its values are those worked out here from the VAT Act (the
// flat-rate refund is 7 % of the value of the produce bought, art. 115 ust. 2; 6.5 % is the
// structure's other rate), the parties by their roles in the structure, the fund contribution and
// the charges and deductions in the settlement, the payment with both parties' accounts, the
// values the binding refuses as messages, and a correction of an RR invoice as KOR_VAT_RR.
#include "testsupport/statutory/KsefRrGeneratorFixture.h"

#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::Grosze;
using KsefGenerator::TKsefRrGenerator;

// The refund of a value in grosze at a rate in per cent, to the grosz, halves up.
std::int64_t Refund(std::int64_t netGrosze, double rate)
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(netGrosze) * rate / 100 + 0.5 + 1e-9));
}

class KsefRrGenerator : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    Gxdataspace::TRRInvoice invoice;
};

struct TProduceRow
{
    double Quantity;
    std::int64_t PriceGrosze;
    double Rate;
};

struct TRefundCase
{
    const char* Name;
    // 1 net, 2 gross: the refund is worked out on the total; 3 mixed: the total is the rows' sum.
    std::uint32_t CalculationMode;
    std::vector<TProduceRow> Rows;
    const char* Rate;
    const char* Words;
};

TEST_F(KsefRrGenerator, TheRowsAndTotalsCarryTheFlatRateRefund)
{
    const TRefundCase cases[] = {
        {"the sample's two lots",
         1,
         {{300, 250, 7}, {500, 250, 7}},
         "7",
         "dwa tysiące sto czterdzieści złotych 00/100"},
        {"a refund rounded on the total",
         1,
         {{1, 1007, 7}, {1, 1007, 7}},
         "7",
         "dwadzieścia jeden złotych 55/100"},
        {"a refund summed from the rows",
         3,
         {{1, 1007, 7}, {1, 1007, 7}},
         "7",
         "dwadzieścia jeden złotych 54/100"},
        {"the gross method", 2, {{10, 200, 7}}, "7", "dwadzieścia jeden złotych 40/100"},
        {"the lower rate", 1, {{100, 133, 6.5}}, "6.5", "sto czterdzieści jeden złotych 65/100"},
    };
    for (const TRefundCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Gxdataspace::TRRInvoice rr;
        FillRrInvoice(rr);
        rr.InvoiceData<"calculation_mode">().SetValue(c.CalculationMode);
        std::vector<std::string> rows;
        std::int64_t net = 0, rowsRefund = 0;
        int number = 0;
        for (const TProduceRow& row : c.Rows) {
            AddProduce(rr, "Jabłka deserowe", "kg", row.Quantity, row.PriceGrosze, row.Rate);
            const auto value =
                static_cast<std::int64_t>(std::llround(row.Quantity * static_cast<double>(row.PriceGrosze)));
            const std::int64_t refund = Refund(value, row.Rate);
            net += value;
            rowsRefund += refund;
            rows.push_back("NrWierszaFa=" + std::to_string(++number));
            rows.push_back("P_8=" + Amount(value));
            rows.push_back(std::string("P_9=") + c.Rate);
            rows.push_back("P_10=" + Amount(refund));
            rows.push_back("P_11=" + Amount(value + refund));
        }
        const std::int64_t refund = c.CalculationMode == 1 ? Refund(net, c.Rows.front().Rate) : rowsRefund;
        const TGeneratedRr generated = GenerateRr(rr);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        EXPECT_EQ(ElementsNamed(generated.Xml, "NrWierszaFa|P_8|P_9|P_10|P_11"), rows);
        EXPECT_EQ(
            ElementsNamed(generated.Xml, "P_11_1|P_11_2|P_12_1|P_12_2"),
            (std::vector<std::string>{"P_11_1=" + Amount(net), "P_11_2=" + Amount(refund),
                                      "P_12_1=" + Amount(net + refund), std::string("P_12_2=") + c.Words}));
    }
}

TEST_F(KsefRrGenerator, TheHeaderDatesAndRowDescriptionFollowTheInvoice)
{
    FillRrInvoice(invoice);
    auto* row = AddProduce(invoice, " Ziemniaki jadalne ", "kg", 300.5, 80, 7, " klasa I, odmiana Irga ");
    row->GetProduct()->Prop<"pkwiu">().SetValue("01.13.51.0");
    row->GetProduct()->Prop<"ean">().SetValue("5901234123457");
    const TGeneratedRr generated = GenerateRr(invoice);
    EXPECT_EQ(generated.Messages, std::vector<std::string>());
    EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
    EXPECT_NE(generated.Xml.find(
                  "<KodFormularza kodSystemowy=\"FA_RR (1)\" wersjaSchemy=\"1-1E\">FA_RR</KodFormularza>"),
              std::string::npos);
    EXPECT_EQ(ElementsNamed(generated.Xml,
                            "WariantFormularza|SystemInfo|KodWaluty|P_1M|P_4A|P_4B|P_4C|RodzajFaktury"),
              (std::vector<std::string>{"WariantFormularza=1", "SystemInfo=kvclient 2.4.0.17",
                                        "KodWaluty=PLN", "P_1M=Grójec", "P_4A=2026-03-13", "P_4B=2026-03-14",
                                        "P_4C=RR 7/03/2026", "RodzajFaktury=VAT_RR"}));
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_5|GTIN|PKWiU|P_6A|P_6B|P_6C|P_7"),
              (std::vector<std::string>{"P_5=Ziemniaki jadalne", "GTIN=5901234123457", "PKWiU=01.13.51.0",
                                        "P_6A=kg", "P_6B=300.5", "P_6C=klasa I, odmiana Irga", "P_7=0.80"}));
    EXPECT_NE(generated.Xml.find("<DataWytworzeniaFa>2026-03-14T"), std::string::npos);
}

// The structure names the farmer the supplier (Podmiot1) and the buyer the purchaser (Podmiot2),
// whichever of them prints the invoice and so stands as the document's issuer.
TEST_F(KsefRrGenerator, TheFarmerIsTheSupplierWhoeverPrintsTheInvoice)
{
    for (const std::uint32_t printedBy : {0u, 1u}) {
        SCOPED_TRACE(printedBy);
        Gxdataspace::TRRInvoice rr;
        FillRrInvoice(rr);
        rr.Header<"printed_by">().SetValue(printedBy);
        Gxdataspace::TCustomer& farmer = printedBy == 0 ? *rr.GetRecipient() : *rr.GetIssuer();
        Gxdataspace::TCustomer& buyer = printedBy == 0 ? *rr.GetIssuer() : *rr.GetRecipient();
        GxdataspaceTest::SetParty(farmer, "Gospodarstwo Rolne Józef Żurek", "Łęczeszyce 14\r\n05-652 Pniewy",
                                  FarmerNip);
        GxdataspaceTest::SetParty(buyer, "Przetwórnia „Sadownik”", "ul. Jabłoniowa 3\r\n05-600 Grójec",
                                  BuyerNip);
        farmer.Prop<"phone">().SetValue("600 100 200");
        buyer.Prop<"taxpayer_status">().SetValue(2u);
        AddProduce(rr, "Gruszki", "kg", 10, 300);
        const TGeneratedRr generated = GenerateRr(rr);
        EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        const auto& root = generated.Document->Document();
        EXPECT_EQ(root.Podmiot1.DaneIdentyfikacyjne.NIP.Value->GetText(), FarmerNip);
        EXPECT_EQ(root.Podmiot1.DaneIdentyfikacyjne.Nazwa.Value->GetText(), "Gospodarstwo Rolne Józef Żurek");
        EXPECT_EQ(root.Podmiot1.Adres.AdresL2.Value->GetText(), "05-652 Pniewy");
        EXPECT_EQ(root.Podmiot1.DaneKontaktowe.Item(0)->Telefon.Value->GetText(), "600 100 200");
        EXPECT_EQ(root.Podmiot2.DaneIdentyfikacyjne.NIP.Value->GetText(), BuyerNip);
        EXPECT_EQ(root.Podmiot2.StatusInfoPodatnika.Value->GetText(), "2");
        EXPECT_EQ(ElementsNamed(generated.Xml, "KodKraju"),
                  (std::vector<std::string>{"KodKraju=PL", "KodKraju=PL"}));
    }
}

struct TSettlementCase
{
    const char* Name;
    bool Deducted;
    std::uint32_t Fund;
    std::uint32_t Method;
    std::vector<std::int64_t> Settlements;
    // The settlement as worked out here: each charge and deduction, the sums and the amount due.
    std::vector<std::string> Expected;
};

// The fund's contribution is kept back from what the farmer is paid (1001 litres at 0.001 PLN is
// 1.00; 0.1 % of 1234.00 is 1.23, rounded to whole złoty 1.00), a positive settlement is added to
// P_12_1 and a negative one taken off it; P_12_1 = 1234.00 + 7 % = 1320.38.
TEST_F(KsefRrGenerator, TheFundContributionAndTheSettlementsGoIntoTheSettlement)
{
    const TSettlementCase cases[] = {
        {"nothing to settle", false, 0, 1, {}, {}},
        {"milk by the litre",
         true,
         0,
         1,
         {},
         {"Kwota=1.00", "Powod=Potrącenie na Fundusz Promocji Mleczarstwa", "SumaOdliczen=1.00",
          "DoZaplaty=1319.38"}},
        {"fruit by the net value",
         true,
         6,
         2,
         {},
         {"Kwota=1.00", "Powod=Potrącenie na Fundusz Promocji Owoców i Warzyw", "SumaOdliczen=1.00",
          "DoZaplaty=1319.38"}},
        {"a charge and a deduction besides",
         true,
         0,
         1,
         {5000, -2000},
         {"Kwota=50.00", "Powod=Transport", "SumaObciazen=50.00", "Kwota=20.00", "Powod=Skrzynki",
          "Kwota=1.00", "Powod=Potrącenie na Fundusz Promocji Mleczarstwa", "SumaOdliczen=21.00",
          "DoZaplaty=1349.38"}},
        {"more kept back than due",
         false,
         0,
         1,
         {-140000},
         {"Kwota=1400.00", "Powod=Skrzynki", "SumaOdliczen=1400.00", "DoRozliczenia=79.62"}},
    };
    for (const TSettlementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Gxdataspace::TRRInvoice rr;
        FillRrInvoice(rr);
        AddProduce(rr, "Mleko surowe", "l", 1000, 123);
        AddProduce(rr, "Mleko surowe", "l", 1, 400);
        rr.GetCompensateFundProperty()->SetValue(c.Deducted);
        rr.GetFundProperty()->SetValue(c.Fund);
        rr.GetFundCompensationMethodProperty()->SetValue(c.Method);
        for (const std::int64_t amount : c.Settlements) {
            auto& settlement = *rr.GetSettlements()->AddNew();
            settlement.Prop<"amount">().SetValue(Grosze(amount));
            settlement.Prop<"reason">().SetValue(amount > 0 ? "Transport" : "Skrzynki");
        }
        const TGeneratedRr generated = GenerateRr(rr);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        EXPECT_EQ(ElementsNamed(generated.Xml, "P_11_1|P_12_1"),
                  (std::vector<std::string>{"P_11_1=1234.00", "P_12_1=1320.38"}));
        EXPECT_EQ(
            ElementsNamed(generated.Xml, "Kwota|Powod|SumaObciazen|SumaOdliczen|DoZaplaty|DoRozliczenia"),
            c.Expected);
        EXPECT_EQ(generated.Xml.find("<Rozliczenie>") != std::string::npos, !c.Expected.empty());
    }
}

void AddAccount(Gxdataspace::TCustomer& party, const std::string& number, bool ksef = true)
{
    auto& account = *party.GetBankAccounts()->AddNew();
    account.Prop<"number">().SetValue(number);
    account.Prop<"ksef">().SetValue(ksef);
    account.Prop<"bank_name">().SetValue("Bank Spółdzielczy w Grójcu");
}

// The farmer's accounts are the structure's first accounts, the buyer's its second; a party's
// fourth account for KSeF is left out with a message.
TEST_F(KsefRrGenerator, ThePaymentNamesTheFormAndBothPartiesAccounts)
{
    const struct
    {
        std::uint32_t Mode;
        std::vector<std::string> Form;
    } forms[] = {
        {1, {"FormaPlatnosci=1"}},
        {3, {"FormaPlatnosci=1"}},
        {0, {"PlatnoscInna=1", "OpisPlatnosci=Gotówka"}},
        {7, {}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.Mode);
        Gxdataspace::TRRInvoice rr;
        FillRrInvoice(rr);
        AddProduce(rr, "Gruszki", "kg", 10, 300);
        rr.GetPaymentTerms()->Prop<"mode">().SetValue(form.Mode);
        const TGeneratedRr generated = GenerateRr(rr);
        EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        EXPECT_EQ(ElementsNamed(generated.Xml, "FormaPlatnosci|PlatnoscInna|OpisPlatnosci"), form.Form);
        EXPECT_EQ(generated.Xml.find("<Platnosc>") != std::string::npos, !form.Form.empty());
    }

    FillRrInvoice(invoice);
    AddProduce(invoice, "Gruszki", "kg", 10, 300);
    Gxdataspace::TCustomer& farmer = *invoice.GetSeller();
    AddAccount(farmer, "81109010140000071219812874");
    AddAccount(farmer, "27114020040000300201355387", false);
    Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
    for (const char* number : {"61109010140000071219812874", "83101010230000261395100000",
                               "12114033330000123456789012", "45102055581111123456789012"})
        AddAccount(buyer, number);
    const TGeneratedRr generated = GenerateRr(invoice);
    EXPECT_EQ(generated.Messages, std::vector<std::string>{KsefGenerator::KsefLimitMessage(
                                      "Faktura::FakturaRR::Platnosc::RachunekBankowy2", 3)});
    EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
    const auto& payment = generated.Document->Document().FakturaRR.Platnosc;
    ASSERT_EQ(payment.RachunekBankowy1.ChildCount(), 1);
    EXPECT_EQ(payment.RachunekBankowy1.Item(0)->NrRB.Value->GetText(), "81109010140000071219812874");
    EXPECT_EQ(payment.RachunekBankowy1.Item(0)->NazwaBanku.Value->GetText(), "Bank Spółdzielczy w Grójcu");
    ASSERT_EQ(payment.RachunekBankowy2.ChildCount(), 3);
    EXPECT_EQ(payment.RachunekBankowy2.Item(2)->NrRB.Value->GetText(), "12114033330000123456789012");
}

// A farmer typed into the invoice's supplier frame holds his account as one text.
TEST_F(KsefRrGenerator, AFarmersTypedAccountIsHisAccount)
{
    FillRrInvoice(invoice);
    AddProduce(invoice, "Gruszki", "kg", 10, 300);
    invoice.GetSeller()->Prop<"account">().SetValue(" 81 1090 1014 0000 0712 1981 2874 ");
    AddAccount(*invoice.GetPurchaser(), "61109010140000071219812874");
    const TGeneratedRr generated = GenerateRr(invoice);
    EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
    const auto& payment = generated.Document->Document().FakturaRR.Platnosc;
    ASSERT_EQ(payment.RachunekBankowy1.ChildCount(), 1);
    EXPECT_EQ(payment.RachunekBankowy1.Item(0)->NrRB.Value->GetText(), "81 1090 1014 0000 0712 1981 2874");
    ASSERT_EQ(payment.RachunekBankowy2.ChildCount(), 1);
    EXPECT_EQ(payment.RachunekBankowy2.Item(0)->NrRB.Value->GetText(), "61109010140000071219812874");
}

// An invoice in a foreign currency recalculated into złoty gives the values in PLN too and each row
// its rate, the price of one unit of the currency: 100 kg at 2.00 EUR, refund 14.00 EUR, at 4.3000
// PLN per euro 860.00, 60.20 and 920.20 PLN; 100 kg at 200.00 HUF, refund 1,400.00 HUF, at 1.2345
// PLN per 100 forints 246.90, 17.28 (17.283) and 264.18 (264.183) PLN, the row at 0.012345.
TEST_F(KsefRrGenerator, AForeignCurrencyInvoiceGivesItsValuesInPln)
{
    const struct
    {
        std::uint32_t Currency;
        double Rate;
        int Units;
        std::int64_t PriceGrosze;
        std::vector<std::string> Expected;
    } cases[] = {
        {2,
         4.3,
         1,
         200,
         {"KodWaluty=EUR", "P_11_1=200.00", "P_11_1W=860.00", "P_11_2=14.00", "P_11_2W=60.20",
          "P_12_1=214.00", "P_12_1W=920.20", "P_12_2=dwieście czternaście euro 00/100",
          "KursWaluty=4.300000"}},
        {3,
         1.2345,
         100,
         20000,
         {"KodWaluty=HUF", "P_11_1=20000.00", "P_11_1W=246.90", "P_11_2=1400.00", "P_11_2W=17.28",
          "P_12_1=21400.00", "P_12_1W=264.18", "P_12_2=dwadzieścia jeden tysięcy czterysta forintów 00/100",
          "KursWaluty=0.012345"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected.front());
        Gxdataspace::TRRInvoice rr;
        FillRrInvoice(rr);
        rr.Header<"base_currency">().SetValue(c.Currency);
        rr.Header<"recalc_currency">().SetValue(1u);
        rr.Header<"recalc_between_currencies">().SetValue(true);
        rr.Header<"exchange_rate">().SetValue(c.Rate);
        rr.Header<"denominator">().SetValue(c.Units);
        AddProduce(rr, "Truskawki", "kg", 100, c.PriceGrosze);
        const TGeneratedRr generated = GenerateRr(rr);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        EXPECT_EQ(ElementsNamed(generated.Xml, "KodWaluty|P_11_1W?|P_11_2W?|P_12_1W?|P_12_2|KursWaluty"),
                  c.Expected);
    }
}

// What the binding or the Act refuses is reported by its path and left out; the rest is written.
TEST_F(KsefRrGenerator, RefusedValuesAreReportedByTheirPaths)
{
    FillRrInvoice(invoice);
    invoice.GetSeller()->Prop<"nip">().SetValue("");
    AddProduce(invoice, "Jabłka", "kg", 10, 300, 7, " ");
    AddProduce(invoice, "Nawóz", "kg", 1, 10000, 23);
    const TGeneratedRr generated = GenerateRr(invoice);
    EXPECT_EQ(generated.Messages,
              (std::vector<std::string>{
                  "Nieprawidłowa lub niedopuszczalna wartość (\"\") pola "
                  "\"Faktura::Podmiot1::DaneIdentyfikacyjne::NIP\" "
                  "struktury KSeF.",
                  TKsefRrGenerator::MissingQualityMessage(
                      "Jabłka", "Faktura::FakturaRR::FakturaRRWiersz::FakturaRRWiersz::P_6C"),
                  "Nieprawidłowa lub niedopuszczalna wartość (\"23\") pola "
                  "\"Faktura::FakturaRR::FakturaRRWiersz::FakturaRRWiersz::P_9\" struktury KSeF."}));
    EXPECT_FALSE(RrSchemaErrors(generated.Xml).empty());
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_9"), (std::vector<std::string>{"P_9=7", "P_9=0.00"}));
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_5"), (std::vector<std::string>{"P_5=Jabłka", "P_5=Nawóz"}));
}

// What the generator counts as breaking the official schema is what the schema refuses: a row with
// no class or quality, a farmer with no NIP, a refund rate the structure has no place for; an
// invoice without them is taken whole.
TEST_F(KsefRrGenerator, TheBreachesAreWhatTheOfficialSchemaRefuses)
{
    struct TBreachCase
    {
        const char* What;
        std::function<void(Gxdataspace::TRRInvoice&)> Change;
        std::size_t Breaches;
    };
    const TBreachCase cases[] = {
        {"a whole invoice", [](Gxdataspace::TRRInvoice&) {}, 0},
        {"a row without its class",
         [](Gxdataspace::TRRInvoice& rr) { AddProduce(rr, "Jabłka", "kg", 10, 300, 7, " "); }, 1},
        {"a farmer without his NIP",
         [](Gxdataspace::TRRInvoice& rr) { rr.GetSeller()->Prop<"nip">().SetValue(""); }, 1},
        {"a rate of 23 %", [](Gxdataspace::TRRInvoice& rr) { AddProduce(rr, "Nawóz", "kg", 1, 10000, 23); },
         1},
        // Only the first three accounts go: a message, and a document the schema takes.
        {"four accounts of the buyer",
         [](Gxdataspace::TRRInvoice& rr) {
             for (const char* number : {"61109010140000071219812874", "83101010230000261395100000",
                                        "12114033330000123456789012", "45102055581111123456789012"})
                 AddAccount(*rr.GetPurchaser(), number);
         },
         0},
    };
    for (const TBreachCase& c : cases) {
        SCOPED_TRACE(c.What);
        Gxdataspace::TRRInvoice rr;
        FillRrInvoice(rr);
        AddProduce(rr, "Truskawki", "kg", 100, 700);
        c.Change(rr);
        const TGeneratedRr generated = GenerateRr(rr);
        EXPECT_EQ(generated.Breaches.size(), c.Breaches);
        for (const std::string& breach : generated.Breaches)
            EXPECT_NE(std::find(generated.Messages.begin(), generated.Messages.end(), breach),
                      generated.Messages.end())
                << "a breach is a message too: " << breach;
        EXPECT_EQ(RrSchemaErrors(generated.Xml).empty(), generated.Breaches.empty()) << generated.Xml;
    }
}

TEST_F(KsefRrGenerator, ASecondGenerateStartsWithNoMessages)
{
    FillRrInvoice(invoice);
    Gxdataspace::TRegInvoiceRecordBase& row = *AddProduce(invoice, "Jabłka", "kg", 10, 300, 23);
    const TFixedCodes codes;
    TKsefRrGenerator generator(codes, TestSettings(), FixedMoment);
    generator.Invoice = &invoice;
    std::unique_ptr<KsefFaRr_v1_1::TKsefFaRr> document;
    generator.Generate(document);
    EXPECT_EQ(generator.Messages.size(), 1u);
    row.GetProduct()->Prop<"tax_rate">().SetValue(7.0);
    generator.Generate(document);
    EXPECT_EQ(generator.Messages, std::vector<std::string>());
}

// A correction of an RR invoice: 300 kg of apples at 2.50 lowered to 200 kg, the 500 kg of pears
// kept. Its values are the differences (art. 116 ust. 5e pkt 5): the refund of 7 % worked out on the
// totals before (2,000.00 -> 140.00) and after (1,750.00 -> 122.50), so -250.00 of value, -17.50 of
// refund and -267.50 in all; the changed row before (StanPrzed) and after, the kept one with values
// of 0; the corrected invoice named, the farmer still the supplier.
TEST_F(KsefRrGenerator, ACorrectionGoesAsKorVatRrWithItsDifferences)
{
    FillRrInvoice(invoice);
    AddProduce(invoice, "Jabłka deserowe", "kg", 300, 250);
    AddProduce(invoice, "Gruszki", "kg", 500, 250);
    const std::unique_ptr<Gxdataspace::TCrtInvoice> correction = RrCorrectionOf(invoice, {200, 500});
    ASSERT_TRUE(correction->IsRrCorrection());

    const TGeneratedRr generated = GenerateRr(*correction);
    EXPECT_EQ(generated.Messages, std::vector<std::string>());
    EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
    const std::int64_t netBefore = 300 * 250 + 500 * 250, netAfter = 200 * 250 + 500 * 250;
    const std::int64_t net = netAfter - netBefore;
    const std::int64_t refund = Refund(netAfter, 7) - Refund(netBefore, 7);
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_11_1|P_11_2|P_12_1|RodzajFaktury"),
              (std::vector<std::string>{"P_11_1=" + Amount(net), "P_11_2=" + Amount(refund),
                                        "P_12_1=" + Amount(net + refund), "RodzajFaktury=KOR_VAT_RR"}));
    EXPECT_EQ(ElementsNamed(generated.Xml,
                            "PrzyczynaKorekty|TypKorekty|DataWystFaKorygowanej|NrFaKorygowanej|NrKSeFN"),
              (std::vector<std::string>{"PrzyczynaKorekty=Zwrot części jabłek", "TypKorekty=2",
                                        "DataWystFaKorygowanej=2026-03-14", "NrFaKorygowanej=RR 7/03/2026",
                                        "NrKSeFN=1"}));
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_4B|P_4C"),
              (std::vector<std::string>{"P_4B=2026-03-20", "P_4C=KOR RR 1/03/2026"}));
    EXPECT_EQ(ElementsNamed(generated.Xml, "NIP"),
              (std::vector<std::string>{"NIP=" + std::string(FarmerNip), "NIP=" + std::string(BuyerNip)}));
    const std::int64_t applesBefore = 300 * 250, applesAfter = 200 * 250;
    EXPECT_EQ(
        ElementsNamed(generated.Xml, "NrWierszaFa|P_5|P_6B|P_8|P_10|P_11|StanPrzed"),
        (std::vector<std::string>{"NrWierszaFa=1", "P_5=Jabłka deserowe", "P_6B=300",
                                  "P_8=" + Amount(applesBefore), "P_10=" + Amount(Refund(applesBefore, 7)),
                                  "P_11=" + Amount(applesBefore + Refund(applesBefore, 7)), "StanPrzed=1",
                                  "NrWierszaFa=2", "P_5=Jabłka deserowe", "P_6B=200",
                                  "P_8=" + Amount(applesAfter), "P_10=" + Amount(Refund(applesAfter, 7)),
                                  "P_11=" + Amount(applesAfter + Refund(applesAfter, 7)), "NrWierszaFa=3",
                                  "P_5=Gruszki", "P_6B=500", "P_8=0.00", "P_10=0.00", "P_11=0.00"}))
        << generated.Xml;
    // The Korekta group stands only in a correction.
    EXPECT_EQ(GenerateRr(invoice).Xml.find("DaneFaKorygowanej"), std::string::npos);
}

// A correction that names the parties as they stood: the farmer's (the recipient's flag) as
// Podmiot1K, the buyer's (the issuer's flag) as Podmiot2K.
TEST_F(KsefRrGenerator, ACorrectionOfThePartiesNamesThemAsTheyStood)
{
    FillRrInvoice(invoice);
    AddProduce(invoice, "Jabłka deserowe", "kg", 300, 250);
    const std::unique_ptr<Gxdataspace::TCrtInvoice> correction = RrCorrectionOf(invoice, {300});
    correction->CrtData<"adjust_recipient">().SetValue(true);
    correction->CrtData<"adjust_issuer">().SetValue(true);
    correction->GetRecipient()->Prop<"name">().SetValue("Gospodarstwo Rolne Józef i Zofia Żurek");
    const TGeneratedRr generated = GenerateRr(*correction);
    EXPECT_EQ(RrSchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
    EXPECT_EQ(ElementsNamed(generated.Xml, "Nazwa"),
              (std::vector<std::string>{"Nazwa=Gospodarstwo Rolne Józef i Zofia Żurek",
                                        "Nazwa=Przetwórnia Owoców „Sadownik” Sp. z o.o.",
                                        "Nazwa=Gospodarstwo Rolne Józef Żurek",
                                        "Nazwa=Przetwórnia Owoców „Sadownik” Sp. z o.o."}))
        << generated.Xml;
}

// Any other document is refused with a message and no document filled.
TEST_F(KsefRrGenerator, ACorrectionOfAnotherKindIsRefused)
{
    Gxdataspace::TCrtInvoice correction;
    correction.Header<"document_type">().SetValue(5u);
    correction.Corrected<"ci_type">().SetValue(1u);
    const TGeneratedRr generated = GenerateRr(correction);
    EXPECT_EQ(generated.Messages, std::vector<std::string>{TKsefRrGenerator::NotRrMessage()});
    EXPECT_EQ(generated.Xml.find("VAT_RR"), std::string::npos);
}

} // namespace
} // namespace KsefGeneratorTest
