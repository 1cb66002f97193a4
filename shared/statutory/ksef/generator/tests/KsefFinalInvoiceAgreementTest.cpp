// A final invoice of several advances as a tax office reads it: an order, its advance invoices and
// the final invoice made by the data model as the grouped-invoice window makes them, in both forms
// of a final invoice. Art. 106f ust. 3 of the VAT Act takes the sum of the values and the tax down
// by those the advance invoices showed: so, rate by rate, the final invoice's FA(3) document, its
// JPK_V7 row, its JPK_FA invoice and its own totals (which its printout and the sales register
// show) carry the order's net and tax, worked out here from the order's rows, less the net and tax
// each advance invoice's own FA(3) document shows, and a correction taking it all back takes back
// that tax. Where the VAT held in the remaining amount would be another figure, the case says so.
// Every file validates against its official schema.
#include "JpkFilesFixture.h"
#include "XmlAmounts.h"
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/sales/OrderInvoices.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GroszeReference.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace KsefGeneratorTest::FinalInvoice {

using GxdataspaceTest::Date;
using GxdataspaceTest::Grosze;
using GxdataspaceTest::RoundDiv;

// An order row: the net price in mode 1, the gross price in mode 2, in grosze.
struct TItem
{
    std::int64_t priceGrosze;
    int rate;
    int quantity;
};

struct TCase
{
    const char* name;
    unsigned mode;
    std::vector<TItem> order;
    // Each advance's amount: net in mode 1, gross in mode 2.
    std::vector<std::int64_t> advances;
    // 2 the order by rate, 1 the order by its rows (rowsMode 2) or by rate (rowsMode 1).
    std::int32_t finalRowsMode;
    std::int32_t rowsMode;
    // The VAT held in the remaining amount of some rate differs from the Act's.
    bool remainderDiffers;
};

void PrintTo(const TCase& c, std::ostream* out)
{
    *out << c.name;
}

struct TAmounts
{
    std::int64_t net = 0, vat = 0, gross = 0;
};

// FA(3)'s rate groups and the JPK_V7 columns of each.
const struct
{
    int rate;
    const char* net;
    const char* vat;
} Groups[] = {{23, "K_19", "K_20"}, {8, "K_17", "K_18"}, {5, "K_15", "K_16"}};

// The order's amounts per rate as the Act computes a document's: the tax of each rate's net sum
// (mode 1) or the tax held in its gross sum (mode 2), rounded to the grosz.
std::map<int, TAmounts> OrderAmounts(const TCase& c)
{
    std::map<int, TAmounts> sums;
    for (const TItem& item : c.order)
        (c.mode == 1 ? sums[item.rate].net : sums[item.rate].gross) += item.priceGrosze * item.quantity;
    for (auto& [rate, sum] : sums) {
        if (c.mode == 1) {
            sum.vat = RoundDiv(sum.net * rate, 100);
            sum.gross = sum.net + sum.vat;
        } else {
            sum.vat = RoundDiv(sum.gross * rate, 100 + rate);
            sum.net = sum.gross - sum.vat;
        }
    }
    return sums;
}

std::int64_t RemainderVat(std::int64_t remainder, int rate, unsigned mode)
{
    return mode == 1 ? RoundDiv(remainder * rate, 100) : RoundDiv(remainder * rate, 100 + rate);
}

const std::vector<TCase>& Cases()
{
    static const std::vector<TCase> cases = {
        // 3000.00 holds 560.98, each advance of 1000.01 shows 186.99: 187.00 is due, where the
        // remaining 999.98 holds 186.99. The last case's figures happen to agree either way.
        {"gross, one rate, two advances, by rate", 2, {{300000, 23, 1}}, {100001, 100001}, 2, 1, true},
        {"gross, two rates, three advances, the order's rows", 2, {{12345, 23, 3}, {5432, 8, 2}, {999, 23, 7}},
         {10003, 7777, 3333}, 1, 2, true},
        {"net, two rates, three advances, by rate", 1, {{100003, 23, 1}, {33337, 8, 3}}, {25008, 30002, 12345}, 2, 1,
         true},
        {"net, three rates, two advances, the order's rows", 1, {{1235, 23, 10}, {4999, 8, 1}, {333, 5, 3}},
         {3333, 4444}, 1, 2, false},
    };
    return cases;
}

class KsefFinalInvoiceAgreement : public ::testing::TestWithParam<TCase>
{
protected:
    // The deduction rows are named by the document language's text.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        Velmocommons::InitGUITransl();
        const std::filesystem::path path = TestSupport::FreshTestFolder("finalinvoice") / "pl.lng";
        TestSupport::WriteFile(path, "\xEF\xBB\xBF[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n\r\n[INVOICE]\r\n"
                                     "PartialSettlementItem=Rozliczenie zaliczki %s z %s\r\n");
        ASSERT_TRUE(Velmocommons::GTL_LoadShell(path.string()));
    }

    void SetUp() override
    {
        const TCase& c = GetParam();
        order.SetId(31);
        order.Header<"serial_no">().SetValue("ZAM 31/2026");
        order.Header<"base_currency">().SetValue(1u);
        order.GetCalculationModeProperty()->SetValue(c.mode);
        GxdataspaceTest::SetParty(*order.GetIssuer(), "Przedsiębiorstwo Źdźbło Sp. z o.o.", "ul. Ślusarska 5, 90-001 Łódź",
                                  "5261040828");
        GxdataspaceTest::SetParty(*order.GetRecipient(), "Hurtownia Świętokrzyska S.A.",
                                  "ul. Żeromskiego 12, 25-001 Kielce", "6570011469");
        for (Gxdataspace::TCustomer* party : {order.GetIssuer(), order.GetRecipient()})
            party->Prop<"country">().SetValue(1u);
        for (const TItem& item : c.order) {
            auto& row = *dynamic_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
            row.SetInserted(true);
            Gxdataspace::TProduct& product = *row.GetProduct();
            product.Prop<"name">().SetValue("Regał sosnowy");
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(double(item.rate));
            product.Prop<"calc_by">().SetValue(c.mode == 1 ? Gxdataspace::CalcByNet : Gxdataspace::CalcByGross);
            if (c.mode == 1)
                product.Prop<"net_price">().SetValue(Grosze(item.priceGrosze));
            else
                product.Prop<"gross_price">().SetValue(Grosze(item.priceGrosze));
            product.RecalculateDependentPrice();
            row.GetQuantityObject()->Prop<"value">().SetValue(double(item.quantity));
            row.SetQuantity(0);
        }
        params.group = &group;
        params.order = &order;
        params.kind = 1;
        params.unit = "kpl.";
    }

    std::unique_ptr<Gxdataspace::TRegularInvoice> Invoice(std::int32_t scope, const char* number, int day)
    {
        auto invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
        invoice->Header<"document_type">().SetValue(1u);
        invoice->Header<"serial_no">().SetValue(number);
        invoice->Header<"date_of_issue">().SetValue(Date(2026, 3, day));
        invoice->GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, day));
        params.scope = scope;
        EXPECT_TRUE(Gxdataspace::FillFromInvoices(*invoice, params));
        return invoice;
    }

    Gxdataspace::TOrder order;
    Gxdataspace::TInvoiceGroup group{order};
    Gxdataspace::GroupedInvoiceParams params;
};

TEST_P(KsefFinalInvoiceAgreement, EveryFileTakesOffTheTaxTheAdvancesShowed)
{
    const TCase& c = GetParam();
    // What each advance invoice showed, by FA(3) element.
    std::map<std::string, std::int64_t> shown;
    for (std::size_t i = 0; i < c.advances.size(); ++i) {
        const std::string number = "FZ " + std::to_string(i + 1) + "/03/2026";
        params.amount = Grosze(c.advances[i]);
        std::unique_ptr<Gxdataspace::TRegularInvoice> advance = Invoice(2, number.c_str(), 2 + int(i));
        const TGenerated fa = Generate(*advance);
        EXPECT_EQ(SchemaErrors(fa.Xml), std::vector<std::string>()) << fa.Xml;
        for (const auto& [element, amount] : AmountsNamed(fa.Xml, "P_13_[0-9]|P_14_[0-9]|P_15"))
            shown[element] += amount;
        ASSERT_TRUE(group.AddItem(advance.release()));
    }

    params.finalRowsMode = c.finalRowsMode;
    params.rowsMode = c.rowsMode;
    const auto finalInvoice = [this] { return Invoice(3, "FV 20/03/2026", 20); };
    const std::unique_ptr<Gxdataspace::TRegularInvoice> final = finalInvoice();
    const TGenerated fa = Generate(*final);
    EXPECT_EQ(fa.Messages, std::vector<std::string>());
    EXPECT_EQ(SchemaErrors(fa.Xml), std::vector<std::string>()) << fa.Xml;
    EXPECT_EQ(ElementsNamed(fa.Xml, "RodzajFaktury"), std::vector<std::string>{"RodzajFaktury=ROZ"});

    Gxdataspace::TCrtInvoice nullified;
    final->FillCorrectionDocument(nullified, true);

    // The Act's figures: the order's, less what the advances showed.
    const std::map<int, TAmounts> ordered = OrderAmounts(c);
    std::map<std::string, std::int64_t> expected, expectedV7;
    std::int64_t gross = 0;
    bool differs = false;
    for (std::size_t g = 0; g < std::size(Groups); ++g) {
        const auto found = ordered.find(Groups[g].rate);
        if (found == ordered.end())
            continue;
        const std::string groupNumber = std::to_string(g + 1);
        const std::int64_t net = found->second.net - shown["P_13_" + groupNumber];
        const std::int64_t vat = found->second.vat - shown["P_14_" + groupNumber];
        expected["P_13_" + groupNumber] = net;
        expected["P_14_" + groupNumber] = vat;
        expectedV7[Groups[g].net] = net;
        expectedV7[Groups[g].vat] = vat;
        gross += net + vat;
        const std::int64_t remainder = c.mode == 1 ? net : net + vat;
        differs = differs || RemainderVat(remainder, Groups[g].rate, c.mode) != vat;
        // The invoice's own per-rate totals, which its printout and the sales register show.
        EXPECT_EQ(final->GetNetTotalForRate(Groups[g].rate), Grosze(net)) << Groups[g].rate;
        EXPECT_EQ(final->GetVatTotalForRate(Groups[g].rate), Grosze(vat)) << Groups[g].rate;
        EXPECT_EQ(final->GetGrossTotalForRate(Groups[g].rate), Grosze(net + vat)) << Groups[g].rate;
        // A correction taking the whole final invoice back takes back that very tax.
        EXPECT_EQ(nullified.GetVatTotalForRate(Groups[g].rate), Grosze(-vat)) << Groups[g].rate;
    }
    EXPECT_EQ(differs, c.remainderDiffers);
    expected["P_15"] = gross;
    EXPECT_EQ(AmountsNamed(fa.Xml, "P_13_[0-9]|P_14_[0-9]|P_15"), expected) << fa.Xml;
    EXPECT_EQ(final->GetGrossTotal(), Grosze(gross));

    JpkBuilders::TJpkV7InvoicesList jpkV7;
    jpkV7.DomesticVatQualification = JpkBuilders::VatQualificationDomestic;
    jpkV7.Add(finalInvoice());
    const TJpkFile fileV7 = JpkV7File(jpkV7);
    EXPECT_EQ(fileV7.SchemaErrors, std::vector<std::string>()) << fileV7.Xml;
    std::map<std::string, std::int64_t> v7 = AmountsNamed(fileV7.Xml, "K_1[5-9]|K_20");
    std::erase_if(v7, [&](const auto& amount) { return amount.second == 0 && !expectedV7.contains(amount.first); });
    EXPECT_EQ(v7, expectedV7) << fileV7.Xml;

    JpkBuilders::TJpkFaInvoicesList jpkFa;
    jpkFa.Add(finalInvoice());
    const TJpkFile fileFa = JpkFaFile(jpkFa);
    EXPECT_EQ(fileFa.SchemaErrors, std::vector<std::string>()) << fileFa.Xml;
    std::map<std::string, std::int64_t> faAmounts = AmountsNamed(fileFa.Xml, "P_13_[1-3]|P_14_[1-3]|P_15");
    std::erase_if(faAmounts, [&](const auto& amount) { return amount.second == 0 && !expected.contains(amount.first); });
    EXPECT_EQ(faAmounts, expected) << fileFa.Xml;
}

INSTANTIATE_TEST_SUITE_P(Cases, KsefFinalInvoiceAgreement, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& test) {
                             return std::regex_replace(test.param.name, std::regex("[^A-Za-z0-9]+"), "_");
                         });

} // namespace KsefGeneratorTest::FinalInvoice
