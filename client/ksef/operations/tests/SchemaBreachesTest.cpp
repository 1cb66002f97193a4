// A KSeF document that breaks its official schema goes nowhere, whether the generator names the
// breach or not: each kind of breach, in bytes such as a generator's unnoticed fault would write,
// is shown in the refusal (no way on) and the invoice is neither sent nor issued offline.
#include "KsefOperationsFixture.h"

#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefSchemaFaults.h"

#include <gtest/gtest.h>

#include <functional>

namespace KsefOperationsTest {
namespace {

// The generator's document with its bytes changed by the test's breach.
class TBreakingSource : public Ksef2operations::TKsefDocumentSource
{
public:
    explicit TBreakingSource(Ksef2operations::TKsefDocumentSource& generator) : FGenerator(generator) {}

    Ksef2operations::TKsefGeneratedInvoice Generate(const Gxdataspace::TBasicInvoice& invoice) override
    {
        Ksef2operations::TKsefGeneratedInvoice generated = FGenerator.Generate(invoice);
        if (breach) {
            breach(generated.Xml);
        }
        return generated;
    }

    std::function<void(std::string&)> breach;

private:
    Ksef2operations::TKsefDocumentSource& FGenerator;
};

// The first from with to in place; the test fails when the bytes hold no from.
std::function<void(std::string&)> Replacing(std::string from, std::string to)
{
    return [from, to](std::string& xml) {
        const std::size_t at = xml.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in " << xml;
        xml.replace(at, from.size(), to);
    };
}

// The whole line holding text taken out.
std::function<void(std::string&)> WithoutLineOf(std::string text)
{
    return [text](std::string& xml) {
        const std::size_t at = xml.find(text);
        ASSERT_NE(at, std::string::npos) << text << " in " << xml;
        const std::size_t begin = xml.rfind('\n', at) + 1;
        xml.erase(begin, xml.find('\n', at) + 1 - begin);
    };
}

struct TBreachCase
{
    const char* kind;
    // Sets the invoice up so that the generator refuses it; none: the generator names nothing.
    std::function<void(Gxdataspace::TRegularInvoice&)> invoice;
    std::function<void(std::string&)> breach;
    // What the refusal's first message holds.
    const char* named;
};

const std::vector<TBreachCase>& BreachCases()
{
    static const std::vector<TBreachCase> cases = {
        {"an exempt sale with no legal basis, which the generator names",
         [](Gxdataspace::TRegularInvoice& invoice) {
             GxdataspaceTest::AddRow(*invoice.GetRecords(), {10000, -1.0, 1.0});
             invoice.InvoiceData<"exempted">().SetValue(true);
             invoice.InvoiceData<"exemption_title">().SetValue(2u);
             invoice.InvoiceData<"exemption_title_description">().SetValue(" ");
         },
         {}, "\"Zaawansowane...\""},
        {"a required element missing", {}, WithoutLineOf("<P_2>"), "Faktura::Fa::P_2"},
        {"a required attribute missing", {}, Replacing(" kodSystemowy=\"FA (3)\"", ""), "\"kodSystemowy\""},
        {"a text against its pattern", {}, Replacing("<NIP>5265877635</NIP>", "<NIP>52658776</NIP>"),
         "\"52658776\""},
        {"a code outside its enumeration", {}, Replacing("<KodWaluty>PLN</KodWaluty>", "<KodWaluty>PLZ</KodWaluty>"),
         "\"PLZ\""},
        {"a text over its length", {}, Replacing("<P_2>FV ", "<P_2>" + std::string(300, 'F') + " "),
         "Faktura::Fa::P_2"},
        {"a date outside its range", {}, Replacing("<P_1>2026-03-14</P_1>", "<P_1>2005-12-31</P_1>"),
         "Faktura::Fa::P_1"},
        {"two alternatives of one choice", {}, Replacing("<NIP>6570011469</NIP>", "<NIP>6570011469</NIP><BrakID>1</BrakID>"),
         "BrakID"},
    };
    return cases;
}

class SchemaBreaches : public KsefOperationsFixture
{
protected:
    void SetUp() override
    {
        KsefOperationsFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Authenticate();
    }

    // Every answer waiting is Yes or goes on, so that only the refusal can stop the operation.
    void AnswerEverythingYes()
    {
        prompts.shown.clear();
        prompts.continueAnswers = {true};
        prompts.previewAnswers = {true};
        prompts.sendAnswers = {true};
        prompts.confirmAnswers = {true, true};
        prompts.offlines = {{1, 0, SellerNip}};
        prompts.offlineAnswers = {true};
        prompts.passwords = {KeyPassword};
    }

    TBreakingSource breaking{documents};
    Ksef2operations::TKsefOperationContext breakingContext{
        nullptr,           context.ResetClient, prompts,  runner, store, breaking, serverConfig,
        settings,          context.SaveSettings, {},      {}};
};

} // namespace

TEST_F(SchemaBreaches, NoKindOfBreachIsSentOrIssuedOffline)
{
    breakingContext.Client = context.Client;
    for (const TBreachCase& c : BreachCases()) {
        for (const bool online : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (online ? ", sent" : ", issued offline"));
            const std::unique_ptr<Gxdataspace::TRegularInvoice> invoice = SavedInvoice();
            if (c.invoice) {
                c.invoice(*invoice);
            }
            breaking.breach = c.breach;
            AnswerEverythingYes();

            const bool done = online ? Ksef2operations::SendKsef2InvoiceOnline(breakingContext, *invoice, false)
                                     : Ksef2operations::MakeKsef2OfflineInvoice(breakingContext, *invoice);

            EXPECT_FALSE(done);
            ASSERT_EQ(prompts.Kinds(), std::vector<std::string>{"Refused"})
                << ::testing::PrintToString(prompts.shown);
            EXPECT_NE(prompts.shown[0].find(c.named), std::string::npos) << prompts.shown[0];
            EXPECT_TRUE(fake.Invoices().empty());
            EXPECT_TRUE(store.updates.empty());
            EXPECT_EQ(Stored(invoice->GetId())->InvoiceData<"ksef_status">().GetValue(), 0u);
        }
    }
}

// The generator's own documents pass the schema's reading untouched: an invoice, a VAT RR invoice
// and its correction, each read in its own structure.
TEST_F(SchemaBreaches, TheGeneratorsDocumentsHaveNoBreach)
{
    const std::unique_ptr<Gxdataspace::TRegularInvoice> invoice = SavedInvoice();
    const std::unique_ptr<Gxdataspace::TRRInvoice> rr = SavedRrInvoice();
    const std::unique_ptr<Gxdataspace::TCrtInvoice> correction = SavedRrCorrection(*rr);
    const Gxdataspace::TBasicInvoice* const generatedOnes[] = {invoice.get(), rr.get(), correction.get()};
    for (const Gxdataspace::TBasicInvoice* document : generatedOnes) {
        const Ksef2operations::TKsefGeneratedInvoice generated = documents.Generate(*document);
        ASSERT_TRUE(generated.Breaches.empty()) << ::testing::PrintToString(generated.Breaches);
        EXPECT_EQ(Ksef2operations::KsefSchemaBreaches(Ksef2operations::KsefFormCodeOf(*document), generated.Xml),
                  std::vector<std::string>{});
    }
}

} // namespace KsefOperationsTest
