// The schema-bound tree against libxml2 on the same document: an order of 10,000 lines. Reading
// builds the typed tree from the text (schema object, parse, typed values); writing puts a filled
// tree out as text. libxml2 parses the text into its DOM and serialises that DOM.
#include "testsupport/xmlschema/XsdTestBinding.h"

#include "shared/xmlschema/tree/XmlLineList.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// Their line type stays qualified: the arithmetic benchmark has a TLine of its own.
using Xsd::TXmlLineList;
using XsdTest::TOrder;
using XsdTest::TOrderSchema;

constexpr int LineCount = 10000;

// Both the text that is parsed and the tree that is written come from here, so reading and writing
// handle the same order. An element gets either a value or its Omitted mark.
void FillLines(TOrder& order)
{
    order.Header.Kind.Value->SetText("invoice");
    order.Header.Currency.Omitted = true;
    order.Header.Number.Value->SetText("FV/1/2026");
    order.Header.IssueDate.Value->SetText("2026-03-22");
    order.Header.Created.Value->SetText("2026-03-22T10:20:30");
    order.Header.SellerNip.Value->SetText("5260250274");
    order.Buyer.Company.Chosen = true;
    order.Buyer.Company.Name.Value->SetText("Hurtownia Żółw sp. z o.o.");
    order.Buyer.Company.Nip.Value->SetText("7740001454");
    for (int i = 0; i < LineCount; ++i) {
        // Nothing adds lines beforehand: asking for the index after the last one is what extends
        // the list, so i rises from 0 without gaps.
        XsdTest::TLine& line = *order.Lines.Item(i);
        line.Number.Value->SetValue(i + 1);
        line.Name.Value->SetText("Krzesło dębowe nr " + std::to_string(i));
        line.Quantity.Value->SetValue(1.5 + i % 7);
        line.Price.Value->SetValue(12.34 + i);
        line.Vat.Value->SetText(i % 3 == 0 ? "8" : "23");
        if (i % 2 == 0)
            line.Discount.Value->SetValue(i % 50);
        else
            line.Discount.Omitted = true;
    }
    order.Year.Value->SetText("2026");
    order.Approved.Omitted = true;
}

const std::string& OrderText()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The reading benchmarks ask for it before their loops, which keeps this work out of
    // their times.
    static const std::string text = [] {
        TOrderSchema schema;
        schema.Initialize();
        FillLines(schema.Document());
        TXmlLineList lines;
        schema.RootDocument->WriteXml(lines);
        return lines.Text();
    }();
    return text;
}

// XML_PARSE_HUGE lifts the parser's built-in size limits, and XML_PARSE_NOCDATA turns CDATA
// sections into plain text nodes.
constexpr int LibxmlOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_HUGE;

void BM_XsdReadOrder(benchmark::State& state)
{
    const std::string& text = OrderText();
    for (auto _ : state) {
        TOrderSchema schema;
        schema.Initialize();
        // The last index must be 9,999: a read that stopped early would otherwise pass for a fast
        // one.
        if (!schema.RootDocument->LoadFromXml(text) || schema.Document().Lines.LastIndex() != LineCount - 1)
            state.SkipWithError("the order did not read whole");
        benchmark::DoNotOptimize(schema.RootDocument.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_XsdReadOrder)->Unit(benchmark::kMillisecond);

void BM_LibxmlParseOrder(benchmark::State& state)
{
    const std::string& text = OrderText();
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, LibxmlOptions);
        benchmark::DoNotOptimize(doc);
        // Freed within the iteration, so the time covers tearing the DOM down, just as the
        // schema's destructor falls inside the loop of the typed read.
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibxmlParseOrder)->Unit(benchmark::kMillisecond);

void BM_XsdWriteOrder(benchmark::State& state)
{
    TOrderSchema schema;
    schema.Initialize();
    FillLines(schema.Document());
    for (auto _ : state) {
        // A new list for each pass, so the text holds one order and does not grow from pass to
        // pass.
        TXmlLineList lines;
        schema.RootDocument->WriteXml(lines);
        benchmark::DoNotOptimize(lines.Text().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * OrderText().size()));
}
BENCHMARK(BM_XsdWriteOrder)->Unit(benchmark::kMillisecond);

void BM_LibxmlSerialiseOrder(benchmark::State& state)
{
    const std::string& text = OrderText();
    xmlDocPtr doc =
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, LibxmlOptions);
    for (auto _ : state) {
        // libxml2 allocates this buffer anew on each dump and leaves it to the caller, hence the
        // xmlFree in every iteration. The document itself is reused and freed after the loop.
        xmlChar* out = nullptr;
        int size = 0;
        xmlDocDumpMemoryEnc(doc, &out, &size, "UTF-8");
        benchmark::DoNotOptimize(out);
        xmlFree(out);
    }
    xmlFreeDoc(doc);
    // Counts the source text, not the size of the dump, so the rate has the same base as that of
    // the typed write.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibxmlSerialiseOrder)->Unit(benchmark::kMillisecond);

} // namespace
