// An invoice and its correction as a tax office reads them: each correction is filled from its
// invoice through the data model, its corrected state edited, and the FA(3) document, the JPK_V7
// record and the JPK_FA invoice made of it. Each FA(3) document validates against the official
// schema; its amounts per rate match a calculation of this test's own in whole grosze (the VAT of
// the state after less the VAT of the state before, each as an invoice of that state carries it);
// the rows alone explain them; the JPK files carry the same VAT per rate; and the invoice plus its
// correction carry the VAT of a new invoice of the corrected state.
#include "JpkFilesFixture.h"
#include "XmlAmounts.h"
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"

#include "testsupport/datamodel/CorrectionFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::RoundDiv;
using GxdataspaceTest::TRowSpec;
using GxdataspaceTest::TTestVatDocument;

// A row in grosze: the net price in modes 1 and 3, the gross price in mode 2.
struct TLine
{
    std::int64_t priceGrosze;
    int rate;
    int quantity;
};

struct TAmounts
{
    std::int64_t net = 0, vat = 0, gross = 0;
};

// The rate groups of FA(3): 23 %, 8 %, 5 %.
const int Rates[] = {23, 8, 5};

// An invoice of the lines, per rate: mode 1 the VAT of each rate's net sum, mode 2 the VAT held in
// each rate's gross sum, mode 3 each line's own VAT summed.
std::map<int, TAmounts> State(const std::vector<TLine>& lines, unsigned mode)
{
    std::map<int, TAmounts> sums;
    for (const TLine& line : lines) {
        const std::int64_t value = line.priceGrosze * line.quantity;
        TAmounts& sum = sums[line.rate];
        if (mode == 2) {
            sum.gross += value;
        } else {
            sum.net += value;
            if (mode == 3)
                sum.vat += RoundDiv(value * line.rate, 100);
        }
    }
    for (auto& [rate, sum] : sums) {
        if (mode == 1)
            sum.vat = RoundDiv(sum.net * rate, 100);
        if (mode == 2)
            sum.vat = RoundDiv(sum.gross * rate, 100 + rate);
        if (mode == 2)
            sum.net = sum.gross - sum.vat;
        else
            sum.gross = sum.net + sum.vat;
    }
    return sums;
}

// In złoty at 4.30 euro, each amount of a rate converted by itself.
std::int64_t InPln(std::int64_t euroGrosze)
{
    return RoundDiv(euroGrosze * 43, 10);
}

struct TCase
{
    const char* name;
    unsigned mode;
    std::vector<TLine> before, after;
    bool nullify = false;
    bool euro = false;
};

void PrintTo(const TCase& c, std::ostream* out)
{
    *out << c.name;
}

// The rows' values per rate code, the rows before the correction taken off.
std::map<std::string, std::int64_t> RowValues(const std::string& xml, const char* valueElement)
{
    std::map<std::string, std::int64_t> values;
    const std::regex row("<FaWiersz>([\\s\\S]*?)</FaWiersz>");
    for (auto m = std::sregex_iterator(xml.begin(), xml.end(), row); m != std::sregex_iterator(); ++m) {
        const std::string body = (*m)[1].str();
        std::smatch rate, value;
        if (!std::regex_search(body, rate, std::regex("<P_12>([^<]*)</P_12>")) ||
            !std::regex_search(body, value, std::regex(std::string("<") + valueElement + ">([^<]*)</")))
            continue;
        const bool before = body.find("<StanPrzed>1</StanPrzed>") != std::string::npos;
        values[rate[1].str()] += (before ? -1 : 1) * GroszeOf(value[1].str());
    }
    return values;
}

void Recalculate(TTestVatDocument& document)
{
    document.SetRecalculation(false, 4.3, 1);
}

void AddLines(TTestVatDocument& document, const std::vector<TLine>& lines, unsigned mode)
{
    document.SetMode(mode);
    for (const TLine& line : lines)
        GxdataspaceTest::AddRow(*document.records,
                                TRowSpec{line.priceGrosze, double(line.rate), double(line.quantity),
                                         mode == 2 ? Gxdataspace::CalcByGross : Gxdataspace::CalcByNet});
}

std::unique_ptr<Gxdataspace::TCrtInvoice> CorrectionOf(TTestVatDocument& invoice, const TCase& c)
{
    using GxdataspaceTest::Date;
    auto correction = std::make_unique<Gxdataspace::TCrtInvoice>();
    invoice.invoice.FillCorrectionDocument(*correction, c.nullify);
    correction->Header<"document_type">().SetValue(5u);
    correction->Header<"serial_no">().SetValue("KOR 3/03/2026");
    correction->Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
    correction->CrtData<"crt_reason">().SetValue("Zwrot części towaru");
    correction->CrtData<"crt_mode">().SetValue(1u);
    const auto* issuer = invoice.invoice.GetIssuer();
    const auto* recipient = invoice.invoice.GetRecipient();
    GxdataspaceTest::SetParty(*correction->GetIssuer(), issuer->Prop<"name">().GetValue(),
                              issuer->Prop<"address">().GetValue(), "5261040828");
    GxdataspaceTest::SetParty(*correction->GetRecipient(), recipient->Prop<"name">().GetValue(),
                              recipient->Prop<"address">().GetValue(), "6570011469");
    if (c.nullify)
        return correction;
    auto& items = *correction->GetRecords();
    for (std::size_t i = 0; i < c.after.size(); ++i) {
        Gxdataspace::TCrtSubrecord& after = *items.GetCrtRecord(static_cast<int>(i))->GetAfter();
        after.GetQuantityObject()->Prop<"value">().SetValue(double(c.after[i].quantity));
        after.GetProduct()->Prop<"tax_rate">().SetValue(double(c.after[i].rate));
        after.GetProduct()->RecalculateDependentPrice();
        after.Recalculate();
    }
    return correction;
}

const std::vector<TCase>& Cases()
{
    static const std::vector<TCase> cases = {
        // 10 x 12.35 = 123.50 holds 28.41 VAT, 7 x 12.35 = 86.45 holds 19.88: -8.53, where the VAT of
        // the -37.05 difference alone is -8.52.
        {"mode 1, a quantity lowered", 1, {{1235, 23, 10}, {2000, 8, 1}}, {{1235, 23, 7}, {2000, 8, 1}}},
        // 150.00 gross holds 28.05, 105.00 holds 19.63: -8.42, where -45.00 alone holds -8.41.
        {"mode 2, a quantity lowered", 2, {{1500, 23, 10}}, {{1500, 23, 7}}},
        {"mode 3, a quantity lowered", 3, {{1235, 23, 10}, {333, 5, 3}}, {{1235, 23, 7}, {333, 5, 3}}},
        {"mode 1, one row of three from 23 % to 8 %", 1,
         {{1235, 23, 10}, {4999, 23, 1}, {2000, 8, 3}}, {{1235, 23, 10}, {4999, 8, 1}, {2000, 8, 3}}},
        {"mode 3, one row of three from 23 % to 8 %", 3,
         {{1235, 23, 10}, {4999, 23, 1}, {2000, 8, 3}}, {{1235, 23, 10}, {4999, 8, 1}, {2000, 8, 3}}},
        {"mode 1, nullified", 1, {{1235, 23, 10}, {2000, 8, 1}, {333, 5, 3}},
         {{1235, 23, 0}, {2000, 8, 0}, {333, 5, 0}}, true},
        {"mode 1, in euro recalculated to PLN", 1, {{1235, 23, 10}, {2000, 8, 1}}, {{1235, 23, 7}, {2000, 8, 1}},
         false, true},
    };
    return cases;
}

class KsefCorrectionAgreement : public ::testing::TestWithParam<TCase>
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_P(KsefCorrectionAgreement, EveryFileCarriesTheVatOfTheCorrectedState)
{
    const TCase& c = GetParam();
    TTestVatDocument invoice, corrected;
    for (TTestVatDocument* document : {&invoice, &corrected}) {
        FillPlainInvoice(*document);
        if (c.euro)
            Recalculate(*document);
    }
    AddLines(invoice, c.before, c.mode);
    AddLines(corrected, c.after, c.mode);
    std::unique_ptr<Gxdataspace::TCrtInvoice> owned = CorrectionOf(invoice, c);
    const Gxdataspace::TCrtInvoice& correction = *owned;

    const TGenerated fa = Generate(correction);
    EXPECT_EQ(fa.Messages, std::vector<std::string>());
    EXPECT_EQ(SchemaErrors(fa.Xml), std::vector<std::string>()) << fa.Xml;
    // The corrected invoice's rate, which the correction took over, on every row, before and after
    // (art. 31a of the VAT Act keeps it for the tax in złoty).
    std::size_t faRows = 0;
    for (std::size_t at = fa.Xml.find("<FaWiersz>"); at != std::string::npos; at = fa.Xml.find("<FaWiersz>", at + 1))
        ++faRows;
    EXPECT_EQ(ElementsNamed(fa.Xml, "KursWaluty"),
              std::vector<std::string>(c.euro ? faRows : 0, "KursWaluty=4.300000"))
        << fa.Xml;

    // The correction's own amounts: the state after less the state before.
    const std::map<int, TAmounts> before = State(c.before, c.mode), after = State(c.after, c.mode);
    std::map<std::string, std::int64_t> expected;
    std::int64_t gross = 0;
    std::map<int, std::int64_t> vatPln;
    for (std::size_t g = 0; g < std::size(Rates); ++g) {
        const int rate = Rates[g];
        const TAmounts a = after.count(rate) ? after.at(rate) : TAmounts{};
        const TAmounts b = before.count(rate) ? before.at(rate) : TAmounts{};
        gross += a.gross - b.gross;
        vatPln[rate] = InPln(a.vat) - InPln(b.vat);
        if (a.net == b.net && a.vat == b.vat && vatPln[rate] == 0)
            continue;
        const std::string group = std::to_string(g + 1);
        expected["P_13_" + group] = a.net - b.net;
        expected["P_14_" + group] = a.vat - b.vat;
        if (c.euro)
            expected["P_14_" + group + "W"] = vatPln[rate];
    }
    expected["P_15"] = gross;
    EXPECT_EQ(AmountsNamed(fa.Xml, "P_13_[0-9]|P_14_[0-9]W?|P_15"), expected) << fa.Xml;

    // The rows alone: after rows less before rows, per rate, give the net (gross in mode 2) of each rate.
    std::map<std::string, std::int64_t> rowSums;
    for (const auto& [rate, a] : after)
        rowSums[std::to_string(rate)] += c.mode == 2 ? a.gross : a.net;
    for (const auto& [rate, b] : before)
        rowSums[std::to_string(rate)] -= c.mode == 2 ? b.gross : b.net;
    std::map<std::string, std::int64_t> rows = RowValues(fa.Xml, c.mode == 2 ? "P_11A" : "P_11");
    std::erase_if(rowSums, [](const auto& sum) { return sum.second == 0; });
    std::erase_if(rows, [](const auto& sum) { return sum.second == 0; });
    EXPECT_EQ(rows, rowSums) << fa.Xml;

    // Invoice plus correction: the VAT of a new invoice of the corrected state, rate by rate.
    const auto vatOf = [](const std::string& xml) { return AmountsNamed(xml, "P_14_[0-9]W?"); };
    std::map<std::string, std::int64_t> sum = vatOf(Generate(invoice.invoice).Xml);
    for (const auto& [element, amount] : vatOf(fa.Xml))
        sum[element] += amount;
    std::erase_if(sum, [](const auto& amount) { return amount.second == 0; });
    EXPECT_EQ(sum, vatOf(Generate(corrected.invoice).Xml));

    // The JPK files, valid against their schemas, carry the same VAT per rate (JPK_V7 in złoty, and
    // JPK_FA for an invoice recalculated into złoty too).
    const std::map<std::string, std::int64_t> faVat = AmountsNamed(fa.Xml, "P_14_[0-9]W?");
    std::map<std::string, std::int64_t> inPln, v7Vat;
    for (const auto& [element, amount] : faVat)
        if (element.ends_with("W") == c.euro)
            inPln[c.euro ? element.substr(0, element.size() - 1) : element] = amount;
    const char* const v7Elements[] = {"K_20", "K_18", "K_16"};
    for (std::size_t g = 0; g < std::size(Rates); ++g)
        if (const auto found = inPln.find("P_14_" + std::to_string(g + 1)); found != inPln.end())
            v7Vat[v7Elements[g]] = found->second;

    // JPK_FA in the invoice's own currency, the VAT in złoty beside it, as FA(3) has them.
    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::LoadTwoCurrencies(connection);
    JpkBuilders::TJpkFaInvoicesList jpkFa;
    jpkFa.Add(CorrectionOf(invoice, c));
    const TJpkFile fileFa = JpkFaFile(jpkFa);
    EXPECT_EQ(fileFa.SchemaErrors, std::vector<std::string>()) << fileFa.Xml;
    std::map<std::string, std::int64_t> jpkFaVat = AmountsNamed(fileFa.Xml, "P_14_[0-9]W?");
    std::erase_if(jpkFaVat, [](const auto& amount) { return amount.second == 0; });
    std::map<std::string, std::int64_t> faVatShown = faVat;
    std::erase_if(faVatShown, [](const auto& amount) { return amount.second == 0; });
    EXPECT_EQ(jpkFaVat, faVatShown) << fileFa.Xml;

    JpkBuilders::TJpkV7InvoicesList jpkV7;
    jpkV7.DomesticVatQualification = JpkBuilders::VatQualificationDomestic;
    jpkV7.Add(CorrectionOf(invoice, c));
    const TJpkFile fileV7 = JpkV7File(jpkV7);
    EXPECT_EQ(fileV7.SchemaErrors, std::vector<std::string>()) << fileV7.Xml;
    std::map<std::string, std::int64_t> jpkV7Vat = AmountsNamed(fileV7.Xml, "K_20|K_18|K_16");
    std::erase_if(jpkV7Vat, [](const auto& amount) { return amount.second == 0; });
    EXPECT_EQ(jpkV7Vat, v7Vat) << fileV7.Xml;

    // And that VAT is the test's own: the state after less the state before, in złoty at 4.30 for
    // the euro invoice.
    for (std::size_t g = 0; g < std::size(Rates); ++g) {
        const std::string element = "P_14_" + std::to_string(g + 1);
        const std::int64_t own = c.euro ? vatPln[Rates[g]] : expected.count(element) ? expected.at(element) : 0;
        EXPECT_EQ(inPln.count(element) ? inPln.at(element) : 0, own) << element;
    }
}

// Art. 31a: the correction's tax in złoty is converted at the corrected invoice's rate. Ten items of
// 100.00 euro at 23 % lowered to five take 115.00 euro of VAT off; at the invoice's 4.2166 that is
// 969.82 - 484.91 = -484.91 zł, where the 4.2588 of the correction's own day would give -489.76.
TEST_F(KsefCorrectionAgreement, AForeignCurrencyCorrectionKeepsTheCorrectedInvoicesRate)
{
    constexpr double InvoiceRate = 4.2166;
    TTestVatDocument invoice;
    FillPlainInvoice(invoice);
    invoice.SetRecalculation(false, InvoiceRate, 1);
    AddLines(invoice, {{10000, 23, 10}}, 1);
    const TCase c{"euro", 1, {{10000, 23, 10}}, {{10000, 23, 5}}, false, true};
    const std::unique_ptr<Gxdataspace::TCrtInvoice> correction = CorrectionOf(invoice, c);

    const TGenerated fa = Generate(*correction);
    EXPECT_EQ(SchemaErrors(fa.Xml), std::vector<std::string>()) << fa.Xml;
    const std::int64_t rate = 42166;
    const auto pln = [&](std::int64_t euroGrosze) { return RoundDiv(euroGrosze * rate, 10000); };
    const std::int64_t due = pln(11500) - pln(23000);
    EXPECT_EQ(AmountsNamed(fa.Xml, "P_14_1W"), (std::map<std::string, std::int64_t>{{"P_14_1W", due}})) << fa.Xml;
    EXPECT_EQ(ElementsNamed(fa.Xml, "KursWaluty"), std::vector<std::string>(2, "KursWaluty=4.216600")) << fa.Xml;

    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::LoadTwoCurrencies(connection);
    JpkBuilders::TJpkFaInvoicesList jpkFa;
    jpkFa.Add(CorrectionOf(invoice, c));
    const TJpkFile fileFa = JpkFaFile(jpkFa);
    EXPECT_EQ(fileFa.SchemaErrors, std::vector<std::string>()) << fileFa.Xml;
    EXPECT_EQ(AmountsNamed(fileFa.Xml, "P_14_1W"), (std::map<std::string, std::int64_t>{{"P_14_1W", due}}))
        << fileFa.Xml;
}

INSTANTIATE_TEST_SUITE_P(Cases, KsefCorrectionAgreement, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& test) {
                             return std::regex_replace(test.param.name, std::regex("[^A-Za-z0-9]+"), "_");
                         });

} // namespace
} // namespace KsefGeneratorTest
