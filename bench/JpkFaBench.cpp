// A JPK_FA(4) file of 1,000, 10,000 and 100,000 invoices of one row each, in the same run: the
// invoices and rows built from the data model's documents by the JPK_FA builder and written as text,
// beside libxml2 building the same elements with its tree API and serialising them. Target: linear in
// the invoices, within 1.5x of libxml2 in time and heap. Counters: invoices, text_MiB and peak_MiB
// (the highest heap in use while one file is made, from a separate run of the work).
#include "shared/statutory/jpk/builders/JpkFaInvoicesList.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v4_0.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "bench/support/BenchSize.h"
#include "bench/support/HeapPeak.h"
#include "bench/support/LibxmlFloor.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

using JpkFa_v4_0::TJpkFa;

// Each size's documents are made once and live in the static map until the program ends. BuiltFile
// reads them on every pass, so making them is not part of the timed work once FileText has run for
// that size.
const JpkBuilders::TJpkFaInvoicesList& JpkFaInvoices(int count)
{
    static std::map<int, std::unique_ptr<JpkBuilders::TJpkFaInvoicesList>> lists;
    // operator[] puts in an empty pointer the first time a size is asked for, and the reference is
    // to that slot, so the assignment below fills the cache itself.
    auto& list = lists[count];
    if (!list) {
        Gxdataspace::RegisterDataModel();
        list = std::make_unique<JpkBuilders::TJpkFaInvoicesList>();
        const double rates[] = {23, 8, 5, 0};
        for (int i = 0; i < count; ++i) {
            auto invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
            invoice->Header<"document_type">().SetValue(1u);
            invoice->Header<"serial_no">().SetValue("FV " + std::to_string(i + 1) + "/03/2026");
            // This date and the sale date below lie within the period BuiltFile writes to the
            // header, 2026-03-01 to 2026-03-31; move them together.
            invoice->Header<"date_of_issue">().SetValue(GxdataspaceTest::Date(2026, 3, 14));
            invoice->Header<"base_currency">().SetValue(1u);
            invoice->InvoiceData<"calculation_mode">().SetValue(1u);
            invoice->GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(GxdataspaceTest::Date(2026, 3, 13));
            GxdataspaceTest::SetParty(*invoice->GetSeller(), "Sklep Łąka", "ul. Żółkiewskiego 12, Warszawa",
                                      "526-104-08-28");
            // Buyer names come round after 97 invoices and the tax number with the PL prefix comes
            // at every third one. As 97 is not a multiple of 3, a pair of name and number repeats
            // only after 291 invoices.
            GxdataspaceTest::SetParty(*invoice->GetPurchaser(), "Hurtownia Żuraw nr " + std::to_string(i % 97),
                                      "ul. Długa 1", i % 3 == 0 ? "PL6570011469" : "7811767696");
            // The first figure runs from 1999 to 2498 and starts again, while the rate goes round
            // the four. For i = 501 that is 1999 + 1 = 2000 at rates[1], which is 8.
            GxdataspaceTest::TRowSpec row{1999 + i % 500, rates[i % 4], 2};
            row.name = "Krzesło dębowe nr " + std::to_string(i + 1);
            GxdataspaceTest::AddRow(*invoice->GetRecords(), row);
            // The list takes over the invoice here, so nothing may use the pointer after this
            // line.
            list->Add(std::move(invoice));
        }
    }
    return *list;
}

// The work that is timed and measured for heap: a fresh tree, its header and subject set by hand,
// the invoices filled in from the cached documents, and the text written. The tree is new on every
// call, so invoices do not pile up from pass to pass.
std::string BuiltFile(int count)
{
    TJpkFa schema;
    schema.Initialize();
    auto& root = schema.Document();
    // A fixed time instead of the clock keeps this field the same on every call, so the cached
    // text stands for what the timed passes write.
    root.Naglowek.DataWytworzeniaJPK.Value->SetText("2026-04-10T08:15:00");
    root.Naglowek.DataOd.Value->SetText("2026-03-01");
    root.Naglowek.DataDo.Value->SetText("2026-03-31");
    root.Naglowek.KodUrzedu.Value->SetText("1471");
    auto& subject = root.Podmiot1;
    subject.IdentyfikatorPodmiotu.NIP.Chosen = true;
    subject.IdentyfikatorPodmiotu.NIP.Value->SetText("5261040828");
    subject.IdentyfikatorPodmiotu.PelnaNazwa.Value->SetText("Sklep Łąka sp. z o.o.");
    subject.AdresPodmiotu2.Omitted = true;
    auto& address = subject.AdresPodmiotu;
    address.Chosen = true;
    for (auto* element : {&address.Wojewodztwo, &address.Powiat, &address.Gmina, &address.Miejscowosc})
        element->Value->SetText("Warszawa");
    address.NrDomu.Value->SetText("12");
    address.KodPocztowy.Value->SetText("00-950");
    address.Ulica.Omitted = true;
    address.NrLokalu.Omitted = true;
    // The builder works on the same root as the lines above and has to run before WriteXml, or the
    // text would lack the invoices.
    JpkFaInvoices(count).FillJpkFa_v4_0(root);
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.TakeText();
}

// Keeps one finished text for each size, an empty string meaning not made yet. It is the source of
// libxml2's nodes and of text_MiB, so both benchmarks report the same size.
const std::string& FileText(int count)
{
    static std::map<int, std::string> texts;
    std::string& text = texts[count];
    if (text.empty())
        text = BuiltFile(count);
    return text;
}

// The nodes are taken from the builder's own text, which is what gives libxml2 the same elements.
// The first call for a size therefore makes the documents and the text as well.
const std::vector<LibxmlFloor::TNode>& FileNodes(int count)
{
    static std::map<int, std::vector<LibxmlFloor::TNode>> nodes;
    std::vector<LibxmlFloor::TNode>& made = nodes[count];
    if (made.empty())
        made = LibxmlFloor::Nodes(FileText(count));
    return made;
}

// The same elements through libxml2's tree API, serialised; the length of the text.
std::size_t LibxmlFile(int count)
{
    return LibxmlFloor::BuildAndSerialise(
        FileNodes(count), "JPK", "http://jpk.mf.gov.pl/wzor/2022/02/17/02171/",
        {{"etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"}});
}

// Called after the timed loop. The peak arrives in bytes: 3,145,728 becomes 3 MiB.
void SetJpkFaCounters(benchmark::State& state, int count, std::int64_t peak)
{
    constexpr double MiB = 1024.0 * 1024.0;
    state.counters["invoices"] = count;
    state.counters["text_MiB"] = static_cast<double>(FileText(count).size()) / MiB;
    state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
}

void BM_JpkFaBuildAndWrite(benchmark::State& state)
{
    const int count = BenchSize::Rows(state.range(0));
    // Fills the document and text caches first. Without this the heap run below would also take in
    // the making of the source documents.
    FileText(count);
    // The heap is measured in a run of its own, ahead of the loop, so that the measuring does not
    // weigh on the times.
    const std::int64_t peak = BenchHeap::PeakHeapOf([count] { benchmark::DoNotOptimize(BuiltFile(count).size()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(BuiltFile(count).size());
    SetJpkFaCounters(state, count, peak);
}
// Each size is ten times the one before, so linear work shows as about ten times the time.
BENCHMARK(BM_JpkFaBuildAndWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LibxmlJpkFaBuildAndSerialise(benchmark::State& state)
{
    const int count = BenchSize::Rows(state.range(0));
    // Makes the node list before anything is measured; otherwise reading the text into nodes would
    // count as libxml2's building.
    FileNodes(count);
    const std::int64_t peak = BenchHeap::PeakHeapOf([count] { benchmark::DoNotOptimize(LibxmlFile(count)); });
    for (auto _ : state)
        benchmark::DoNotOptimize(LibxmlFile(count));
    SetJpkFaCounters(state, count, peak);
}
BENCHMARK(BM_LibxmlJpkFaBuildAndSerialise)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
