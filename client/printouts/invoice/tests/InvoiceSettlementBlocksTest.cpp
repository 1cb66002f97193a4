// The charges and deductions block and the earlier down-payment invoices of a chain against their
// stored markup in golden/ (KV_UPDATE_GOLDEN=1 rewrites them), and the conditions that print none.

#include "InvoiceFixture.h"

#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoiceparts/Settlement.h"

#include "shared/foundation/numbers/ExactDecimal.h"
#include "testsupport/files/TestFiles.h"

#include <functional>

using namespace InvoiceTest;

namespace {

using TDoc = GxdataspaceTest::TTestVatDocument;

// The script that keeps the lines of the two blocks on the first page.
class TSettlementBlocksScript : public Docoutput::TInvoiceScript
{
public:
    using TInvoiceScript::TInvoiceScript;

    void GenerateSettlements() override { Keep([this] { TInvoiceScript::GenerateSettlements(); }); }
    void GeneratePreviouslyIssued() override { Keep([this] { TInvoiceScript::GeneratePreviouslyIssued(); }); }

    std::vector<std::string> Blocks;

private:
    void Keep(const std::function<void()>& generate)
    {
        const std::size_t start = FOutput->size();
        generate();
        if (++FCalls <= 2)
            Blocks.insert(Blocks.end(), FOutput->begin() + std::ptrdiff_t(start), FOutput->end());
    }

    int FCalls = 0;
};

void AddSettlement(TDoc& d, std::int64_t hundredths, const char* reason)
{
    Gxdataspace::TSettlement& settlement = *d.invoice.GetSettlements()->AddNew();
    settlement.Prop<"amount">().SetValue(Velmocommons::Currency::FromScaled(hundredths * 100));
    settlement.Prop<"reason">().SetValue(reason);
}

void AddChainItem(TDoc& d, const char* number, const char* ksef, Velmocommons::TDateTime date)
{
    Gxdataspace::TInvoiceChainItem& item = *d.invoice.GetInvoiceChainItems()->AddNew();
    item.Prop<"seq_no">().SetValue(number);
    item.Prop<"ksef_no">().SetValue(ksef);
    item.Prop<"date_of_issue">().SetValue(date);
}

// A final invoice that prints its manual chain.
void PrintChain(TDoc& d, unsigned scope = 3, unsigned mode = 2)
{
    d.invoice.InvoiceData<"scope">().SetValue(scope);
    d.invoice.InvoiceData<"invoice_chain_mode">().SetValue(mode);
    d.invoice.InvoiceData<"render_invoice_chain">().SetValue(true);
}

void TwoSettlements(TDoc& d)
{
    AddSettlement(d, 10000, "Transport");
    AddSettlement(d, -3001, "Rabat <stały>");
}

void EveryChainKey(TDoc& d)
{
    PrintChain(d);
    AddChainItem(d, "FZ 1/2025", "", Date(2025, 3, 1));
    AddChainItem(d, "", "1234567890-20250305-ABCDEF-12", {});
    AddChainItem(d, "FZ 2/2025", "1234567890-20250310-ABCDEF-34", Date(2025, 3, 10));
    AddChainItem(d, "FZ 3/2025", "1234567890-20250311-ABCDEF-56", {});
    AddChainItem(d, "  ", "", Date(2025, 3, 12));
    AddChainItem(d, "FZ 4/2025", "", Date(2025, 3, 13));
    d.invoice.GetInvoiceChainItems()->GetItem(5)->SetDeleted(true);
}

struct TBlocksCase
{
    const char* Name;
    std::function<void(TDoc&)> Prepare;
};

class InvoiceSettlementBlocks : public InvoiceFixture, public testing::WithParamInterface<TBlocksCase>
{
protected:
    std::vector<std::string> Blocks()
    {
        TSettlementBlocksScript script(A4, Docoutput::TInvoicePrintOptions{});
        script.SetDocument(document.invoice);
        script.SetPrintMode(1);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return script.Blocks;
    }
};

TEST_P(InvoiceSettlementBlocks, MatchStoredMarkup)
{
    const TBlocksCase& c = GetParam();
    c.Prepare(document);
    const std::string markup = Joined(Blocks());
    TestSupport::ExpectMatchesGoldenFile(
        markup, TestSupport::SourceFolder() + "/golden/settlements-" + c.Name + ".markup");
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, InvoiceSettlementBlocks,
    testing::Values(TBlocksCase{"none", [](TDoc&) {}},
                    TBlocksCase{"two-rows", TwoSettlements},
                    TBlocksCase{"recalculated-beside",
                                [](TDoc& d) {
                                    d.SetRecalculation(false, 4.0, 1);
                                    d.invoice.Header<"render_currency_recalc">().SetValue(true);
                                    d.invoice.Header<"currency_recalc_visibility">().SetValue(1u);
                                    TwoSettlements(d);
                                }},
                    TBlocksCase{"recalculated-only",
                                [](TDoc& d) {
                                    d.SetRecalculation(false, 4.0, 1);
                                    d.invoice.Header<"render_currency_recalc">().SetValue(true);
                                    d.invoice.Header<"currency_recalc_visibility">().SetValue(2u);
                                    TwoSettlements(d);
                                }},
                    TBlocksCase{"chain-every-key", EveryChainKey},
                    TBlocksCase{"chain-all-skipped",
                                [](TDoc& d) {
                                    PrintChain(d);
                                    AddChainItem(d, "", " ", Date(2025, 3, 1));
                                }},
                    TBlocksCase{"chain-scope-1", [](TDoc& d) {
                                    EveryChainKey(d);
                                    PrintChain(d, 1);
                                }},
                    TBlocksCase{"chain-mode-off", [](TDoc& d) {
                                    EveryChainKey(d);
                                    PrintChain(d, 3, 3);
                                }},
                    TBlocksCase{"chain-not-printed",
                                [](TDoc& d) {
                                    EveryChainKey(d);
                                    d.invoice.InvoiceData<"render_invoice_chain">().SetValue(false);
                                }}),
    [](const auto& test) {
        std::string name = test.param.Name;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

// What the stored files would hide: the amount due after the settlements is the gross total plus
// their sum, in the sign form, and the rows are numbered from 1.
TEST_F(InvoiceFixture, SettlementsRaiseAndLowerTheAmountDue)
{
    TwoSettlements(document);
    const std::string markup = Joined(Make(1));
    const Velmocommons::Currency due = Velmocommons::MoneySum(
        document.invoice.GetGrossTotal(), Velmocommons::Currency::FromScaled(6999 * 100));
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    const std::string expected = "Do zapłaty po obciążeniach i odliczeniach: " +
                                 Gxdataspace::FormatCurrencyAmount(due, 1, true, 2) + "</p>";
    EXPECT_NE(markup.find(expected), std::string::npos) << expected << "\n" << markup;
    EXPECT_NE(markup.find("<tcell>1</tcell><tcell>Transport</tcell>"), std::string::npos);
    EXPECT_NE(markup.find("<tcell>2</tcell><tcell>Rabat &lt;stały&gt;</tcell>"), std::string::npos);
}

} // namespace
