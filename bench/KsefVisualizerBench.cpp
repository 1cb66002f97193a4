// An FA(3) invoice of 10,000 rows (the schema's most) shown as a page, against libxml2 writing the
// same document out in the same run: the page should cost no more than three serialisations.
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"

#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include "bench/support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int VisualizerRowCount()
{
    return BenchSize::Pick(10000, 20);
}

// Puts the invoice together as plain text, without the binding, so the page and libxml2 both start
// from the same string.
std::string InvoiceXml(int rows)
{
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\">"
        "<Naglowek><KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>"
        "<WariantFormularza>3</WariantFormularza><DataWytworzeniaFa>2026-02-15T09:30:00Z</DataWytworzeniaFa>"
        "</Naglowek><Podmiot1><DaneIdentyfikacyjne><NIP>5265877635</NIP><Nazwa>Sklep Łąka sp. z o.o.</Nazwa>"
        "</DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju><AdresL1>ul. Żółkiewskiego 12</AdresL1></Adres>"
        "</Podmiot1><Podmiot2><DaneIdentyfikacyjne><NIP>7811767696</NIP><Nazwa>Hurtownia Żuraw</Nazwa>"
        "</DaneIdentyfikacyjne><JST>2</JST><GV>2</GV></Podmiot2><Fa><KodWaluty>PLN</KodWaluty>"
        "<P_1>2026-02-15</P_1><P_2>FA/1/02/2026</P_2><P_13_1>1000.00</P_13_1><P_14_1>230.00</P_14_1>"
        "<P_15>1230.00</P_15><Adnotacje><P_16>2</P_16><P_17>2</P_17><P_18>2</P_18><P_18A>2</P_18A><Zwolnienie>"
        "<P_19N>1</P_19N></Zwolnienie><NoweSrodkiTransportu><P_22N>1</P_22N></NoweSrodkiTransportu><P_23>2</P_23>"
        "<PMarzy><P_PMarzyN>1</P_PMarzyN></PMarzy></Adnotacje><RodzajFaktury>VAT</RodzajFaktury>";
    // Rows are numbered from 1 up to and including the count. Each name has Polish letters, a dash
    // and an escaped ampersand; parsing turns &amp; into a bare &, which libxml2 has to escape
    // again when it writes.
    for (int i = 1; i <= rows; ++i)
        xml += "<FaWiersz><NrWierszaFa>" + std::to_string(i) + "</NrWierszaFa><P_7>Towar nr " + std::to_string(i) +
               " – śruba &amp; nakrętka</P_7><P_8A>szt.</P_8A><P_8B>2</P_8B><P_9A>50.00</P_9A><P_11>100.00</P_11>"
               "<P_12>23</P_12></FaWiersz>";
    return xml + "</Fa></Faktura>";
}

void VisualizerPage(benchmark::State& state)
{
    // Parsing happens once, before the loop, so only the rendering is timed. The schema must
    // outlive the visualizers below, which are given just its address.
    KsefFa_v3_0::TKsefFa schema;
    schema.Initialize();
    // Stops here instead of timing a page made from a document that did not load.
    if (!schema.RootDocument->LoadFromXml(InvoiceXml(VisualizerRowCount())))
        throw std::runtime_error("the invoice is not well-formed");
    // Declared outside the loop so that the counter can still read the last page after it.
    std::vector<std::string> lines;
    for (auto _ : state) {
        // A new visualizer for each pass, so nothing held in the object carries over from one page
        // to the next.
        Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
        visualizer.Document = &schema;
        visualizer.Render(&lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(VisualizerPage)->Unit(benchmark::kMillisecond);

void Libxml2Serialise(benchmark::State& state)
{
    const std::string xml = InvoiceXml(VisualizerRowCount());
    // The pointer frees the document with xmlFreeDoc on every way out, the throw below included.
    // XML_PARSE_NONET keeps the parser off the network.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "utf-8", XML_PARSE_NONET), &xmlFreeDoc);
    // xmlReadMemory returns null when it cannot parse the text, so this is settled before the loop
    // uses the document.
    if (!document)
        throw std::runtime_error("libxml2 refused the invoice");
    for (auto _ : state) {
        xmlChar* text = nullptr;
        int size = 0;
        // libxml2 allocates a new buffer for the text on every call and leaves it to the caller.
        // It has to go back through xmlFree within the pass, or each pass would keep another whole
        // document in memory.
        xmlDocDumpMemory(document.get(), &text, &size);
        benchmark::DoNotOptimize(text);
        xmlFree(text);
    }
}
BENCHMARK(Libxml2Serialise)->Unit(benchmark::kMillisecond);

} // namespace
