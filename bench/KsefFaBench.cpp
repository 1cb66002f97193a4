// An FA(3) invoice of 1,000 rows through the binding and through libxml2 in the same run. Writing:
// the binding builds its tree, fills it and writes the text; libxml2 builds the same elements with
// its tree API and serialises them. Reading: the binding reads the text into a fresh typed tree;
// libxml2 parses it and visits every element.
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "bench/support/BenchSize.h"
#include "bench/support/LibxmlFloor.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace {

using namespace KsefFa_v3_0;

int FaRowCount()
{
    return BenchSize::Pick(1000, 20);
}

// Marks every element whose Required is 0 as omitted, at all depths. It also goes down below
// elements it has just omitted: when Set later brings one of those back, its other optional
// children must still be left out.
void OmitOptional(Xsd::TXsdAtom& node)
{
    for (const auto& child : node.Children) {
        // Children that are not elements are passed over, which is also what makes the cast below
        // valid.
        if (!child->IsElement())
            continue;
        auto& element = static_cast<Xsd::TXsdElement&>(*child);
        if (element.Required == 0)
            element.Omitted = true;
        OmitOptional(element);
    }
}

// Writes the text and brings the element back into the document. It clears Omitted only, so where
// the schema offers a choice the caller sets Chosen itself.
void Set(Xsd::TXsdElement& element, const std::string& text)
{
    element.Value->SetText(text);
    // Starts at the element and climbs to the root, whose Parent is null. Clearing the element
    // alone would leave it under a parent that is still omitted.
    for (Xsd::TXsdAtom* atom = &element; atom != nullptr; atom = atom->Parent)
        atom->Omitted = false;
}

void Fill(TKsefFa_Faktura& invoice)
{
    // Has to come before the first Set, since a later pass would omit the optional elements
    // already filled.
    OmitOptional(invoice);
    Set(invoice.Naglowek.KodFormularza, "FA");
    Set(invoice.Naglowek.WariantFormularza, "3");
    Set(invoice.Naglowek.DataWytworzeniaFa, "2026-02-15T09:30:00Z");
    Set(invoice.Podmiot1.DaneIdentyfikacyjne.NIP, "5265877635");
    Set(invoice.Podmiot1.DaneIdentyfikacyjne.Nazwa, "Sklep Łąka sp. z o.o.");
    Set(invoice.Podmiot1.Adres.KodKraju, "PL");
    // This does not go through Set; setting KodKraju just above has already cleared Omitted on
    // Adres and everything over it.
    invoice.Podmiot1.Adres.SetAddressText("ul. Żółkiewskiego 12\n00-950 Warszawa");
    invoice.Podmiot2.DaneIdentyfikacyjne.NIP.Chosen = true;
    Set(invoice.Podmiot2.DaneIdentyfikacyjne.NIP, "7811767696");
    Set(invoice.Podmiot2.DaneIdentyfikacyjne.Nazwa, "Hurtownia Żuraw");
    Set(invoice.Podmiot2.JST, "2");
    Set(invoice.Podmiot2.GV, "2");
    auto& fa = invoice.Fa;
    Set(fa.KodWaluty, "PLN");
    Set(fa.P_1, "2026-02-15");
    Set(fa.P_2, "FA/1/02/2026");
    // The totals follow from the rows, each 100 net with 23 of tax. With 1,000 rows they are
    // 100000, 23000 and 123000; with 20 rows, 2000, 460 and 2460.
    Set(fa.P_13_1, std::to_string(100 * FaRowCount()));
    Set(fa.P_14_1, std::to_string(23 * FaRowCount()));
    Set(fa.P_15, std::to_string(123 * FaRowCount()));
    for (Xsd::TXsdElement* flag : {&fa.Adnotacje.P_16, &fa.Adnotacje.P_17, &fa.Adnotacje.P_18,
                                   &fa.Adnotacje.P_18A, &fa.Adnotacje.P_23})
        Set(*flag, "2");
    fa.Adnotacje.Zwolnienie.P_19N.Chosen = true;
    Set(fa.Adnotacje.Zwolnienie.P_19N, "1");
    fa.Adnotacje.NoweSrodkiTransportu.P_22N.Chosen = true;
    Set(fa.Adnotacje.NoweSrodkiTransportu.P_22N, "1");
    fa.Adnotacje.PMarzy.P_PMarzyN.Chosen = true;
    Set(fa.Adnotacje.PMarzy.P_PMarzyN, "1");
    Set(fa.RodzajFaktury, "VAT");
    for (int i = 0; i < FaRowCount(); ++i) {
        auto& row = fa.FaWiersz.AddItem();
        // The row did not exist when the whole invoice was passed through OmitOptional, so it
        // needs a pass of its own before its fields are set.
        OmitOptional(row);
        Set(row.NrWierszaFa, std::to_string(i + 1));
        Set(row.P_7, "Krzesło dębowe nr " + std::to_string(i + 1));
        Set(row.P_8A, "szt.");
        Set(row.P_8B, "2");
        // Two pieces at 50 give the 100 in P_11, the amount the totals above count for each row.
        Set(row.P_9A, "50");
        Set(row.P_11, "100");
        Set(row.P_12, "23");
    }
}

std::string WrittenInvoice()
{
    TKsefFa schema;
    schema.Initialize();
    Fill(schema.Document());
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// Written once by the binding and then shared: both reading benchmarks parse it, libxml2's nodes
// come from it, and its length gives the bytes processed.
const std::string& InvoiceText()
{
    static const std::string text = WrittenInvoice();
    return text;
}

const std::vector<LibxmlFloor::TNode>& InvoiceNodes()
{
    static const std::vector<LibxmlFloor::TNode> nodes = LibxmlFloor::Nodes(InvoiceText());
    return nodes;
}

void BM_KsefFaWrite(benchmark::State& state)
{
    // The tree is made, filled, written and destroyed within each pass, so all four are in the
    // time; BM_KsefFaWriteFilled leaves only the writing.
    for (auto _ : state) {
        TKsefFa schema;
        schema.Initialize();
        Fill(schema.Document());
        Xsd::TXmlLineList lines;
        schema.RootDocument->WriteXml(lines);
        benchmark::DoNotOptimize(lines.Text().data());
    }
    // The loop is over by now, so making the shared text here, if nothing has yet, does not count
    // in the time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InvoiceText().size()));
}
BENCHMARK(BM_KsefFaWrite)->Unit(benchmark::kMillisecond);

void BM_LibxmlBuildAndSerialiseFa(benchmark::State& state)
{
    // Fetched ahead of the loop so that taking the text apart into nodes is not timed.
    const std::vector<LibxmlFloor::TNode>& nodes = InvoiceNodes();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LibxmlFloor::BuildAndSerialise(nodes, "Faktura", "http://crd.gov.pl/wzor/2025/06/25/13775/"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InvoiceText().size()));
}
BENCHMARK(BM_LibxmlBuildAndSerialiseFa)->Unit(benchmark::kMillisecond);

void BM_KsefFaRead(benchmark::State& state)
{
    const std::string& text = InvoiceText();
    for (auto _ : state) {
        TKsefFa schema;
        schema.Initialize();
        // A reader that lost rows would look fast, so the row count is checked as well as the
        // load. The count is looked at only if the load succeeded.
        if (!schema.RootDocument->LoadFromXml(text) ||
            schema.Document().Fa.FaWiersz.ChildCount() != FaRowCount())
            state.SkipWithError("the invoice did not read whole");
        benchmark::DoNotOptimize(schema.RootDocument.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_KsefFaRead)->Unit(benchmark::kMillisecond);

// Counts the elements below the node, not the node itself: a root with two children, one of which
// has a child of its own, gives 3. Text content is handed to DoNotOptimize so that the compiler
// cannot drop the visit.
std::size_t Visit(xmlNodePtr node)
{
    std::size_t count = 0;
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            count += 1 + Visit(child);
        else if (child->type == XML_TEXT_NODE)
            benchmark::DoNotOptimize(child->content);
    return count;
}

void BM_LibxmlParseAndVisitFa(benchmark::State& state)
{
    const std::string& text = InvoiceText();
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, LibxmlFloor::ParseOptions);
        benchmark::DoNotOptimize(Visit(xmlDocGetRootElement(doc)));
        // Freeing is inside the timed loop, as the typed tree's destruction is in BM_KsefFaRead;
        // it also keeps memory from growing with each pass.
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibxmlParseAndVisitFa)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The binding's writing alone, of a tree built and filled before.
void BM_KsefFaWriteFilled(benchmark::State& state)
{
    // One tree serves all passes, so WriteXml is called again and again on the same filled
    // document.
    KsefFa_v3_0::TKsefFa schema;
    schema.Initialize();
    Fill(schema.Document());
    for (auto _ : state) {
        Xsd::TXmlLineList lines;
        schema.RootDocument->WriteXml(lines);
        benchmark::DoNotOptimize(lines.Text().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * InvoiceText().size()));
}
BENCHMARK(BM_KsefFaWriteFilled)->Unit(benchmark::kMillisecond);

// A fresh tree: what every reader and writer starts from.
void BM_KsefFaInitialize(benchmark::State& state)
{
    for (auto _ : state) {
        KsefFa_v3_0::TKsefFa schema;
        // The tree goes out of scope at the end of each pass, so its destruction is timed along
        // with its making.
        benchmark::DoNotOptimize(&schema.Initialize());
    }
}
BENCHMARK(BM_KsefFaInitialize)->Unit(benchmark::kMillisecond);

} // namespace
