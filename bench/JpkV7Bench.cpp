// A JPK_V7M(3) register of 10,000 sales rows, in the same run: built from the data model's documents
// by the register builder and written as text, beside libxml2 building the same elements with its
// tree API and serialising them. Counters: rows, text_MiB and peak_MiB (the highest heap in use while
// one file is made, from a separate run of the work).
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "bench/support/BenchSize.h"
#include "bench/support/HeapPeak.h"
#include "testsupport/datamodel/SummaryDocument.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace {

using GxdataspaceTest::Pln;
using JpkV7_v3_0::TJpkV7;

int RowCount()
{
    return BenchSize::Pick(10000, 20);
}

const Gxdataspace::TJpkV7InvoicesList& Documents()
{
    static const auto list = [] {
        auto made = std::make_unique<Gxdataspace::TJpkV7InvoicesList>();
        made->DomesticVatQualification = Gxdataspace::VatQualificationDomestic;
        for (int i = 0; i < RowCount(); ++i)
            made->Add(GxdataspaceTest::Sale(
                1, "FV " + std::to_string(i + 1) + "/03/2026",
                {{23, Pln("100.10"), Pln("23.02")}, {8, Pln("50"), Pln("4")}, {-1, Pln("12.5"), Pln("0")}},
                i % 3 == 0 ? "PL5265877635" : "7811767696", "Hurtownia Żuraw nr " + std::to_string(i % 97)));
        return made;
    }();
    return *list;
}

std::string BuiltRegister()
{
    TJpkV7 schema;
    schema.Initialize();
    schema.SelectVariantM();
    auto& root = *schema.Document();
    root.Naglowek.DataWytworzeniaJPK.Value->SetText("2026-04-10T08:15:00");
    root.Naglowek.NazwaSystemu.Value->SetText("kv");
    root.Naglowek.CelZlozenia.Value->SetText("1");
    root.Naglowek.KodUrzedu.Value->SetText("1471");
    root.Naglowek.Rok.Value->SetText("2026");
    root.Naglowek.Miesiac.Value->SetText("3");
    root.Podmiot1.OsobaNiefizyczna.Chosen = true;
    root.Podmiot1.OsobaNiefizyczna.NIP.Value->SetText("5265877635");
    root.Podmiot1.OsobaNiefizyczna.PelnaNazwa.Value->SetText("Sklep Łąka sp. z o.o.");
    root.Podmiot1.OsobaNiefizyczna.Email.Value->SetText("biuro@laka.pl");
    root.Podmiot1.OsobaNiefizyczna.Telefon.Omitted = true;
    root.Deklaracja.Omitted = true;
    Documents().FillJpkV7_v3_0(root);
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

const std::string& RegisterText()
{
    static const std::string text = BuiltRegister();
    return text;
}

// The register's elements in document order: depth, name, the text of a leaf and the attributes.
struct TNode
{
    int Depth;
    std::string Name;
    std::string Text;
    std::vector<std::pair<std::string, std::string>> Attributes;
};

void Collect(xmlNodePtr node, int depth, std::vector<TNode>& nodes)
{
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        TNode made{depth, reinterpret_cast<const char*>(child->name), {}, {}};
        if (child->ns != nullptr && child->ns->prefix != nullptr)
            made.Name = reinterpret_cast<const char*>(child->ns->prefix) + (":" + made.Name);
        bool leaf = true;
        for (xmlNodePtr inner = child->children; inner != nullptr; inner = inner->next)
            leaf = leaf && inner->type != XML_ELEMENT_NODE;
        if (leaf) {
            xmlChar* text = xmlNodeGetContent(child);
            made.Text = reinterpret_cast<const char*>(text);
            xmlFree(text);
        }
        for (xmlAttrPtr attribute = child->properties; attribute != nullptr; attribute = attribute->next) {
            xmlChar* value = xmlNodeListGetString(child->doc, attribute->children, 1);
            made.Attributes.emplace_back(reinterpret_cast<const char*>(attribute->name),
                                         reinterpret_cast<const char*>(value));
            xmlFree(value);
        }
        nodes.push_back(std::move(made));
        if (!leaf)
            Collect(child, depth + 1, nodes);
    }
}

const std::vector<TNode>& RegisterNodes()
{
    static const std::vector<TNode> nodes = [] {
        const std::string& text = RegisterText();
        xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_HUGE);
        std::vector<TNode> collected;
        Collect(xmlDocGetRootElement(doc), 0, collected);
        xmlFreeDoc(doc);
        return collected;
    }();
    return nodes;
}

const xmlChar* X(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// The same elements through libxml2's tree API, serialised; the length of the text.
std::size_t LibxmlRegister()
{
    const std::vector<TNode>& nodes = RegisterNodes();
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "JPK", nullptr);
    xmlDocSetRootElement(doc, root);
    xmlSetNs(root, xmlNewNs(root, BAD_CAST "http://crd.gov.pl/wzor/2025/12/19/14090/", nullptr));
    xmlNewNs(root, BAD_CAST "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/",
             BAD_CAST "etd");
    std::vector<xmlNodePtr> parents{root};
    for (const TNode& node : nodes) {
        parents.resize(static_cast<std::size_t>(node.Depth) + 1);
        xmlNodePtr made = xmlNewTextChild(parents.back(), nullptr, X(node.Name),
                                          node.Text.empty() ? nullptr : X(node.Text));
        for (const auto& [name, value] : node.Attributes)
            xmlNewProp(made, X(name), X(value));
        parents.push_back(made);
    }
    xmlChar* out = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &out, &size, "UTF-8");
    xmlFree(out);
    xmlFreeDoc(doc);
    return static_cast<std::size_t>(size);
}

void SetCounters(benchmark::State& state, std::int64_t peak)
{
    constexpr double MiB = 1024.0 * 1024.0;
    state.counters["rows"] = RowCount();
    state.counters["text_MiB"] = static_cast<double>(RegisterText().size()) / MiB;
    state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
}

void BM_JpkV7RegisterBuildAndWrite(benchmark::State& state)
{
    Documents();
    const std::int64_t peak = BenchHeap::PeakHeapOf([] { benchmark::DoNotOptimize(BuiltRegister().size()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(BuiltRegister().size());
    SetCounters(state, peak);
}
BENCHMARK(BM_JpkV7RegisterBuildAndWrite)->Unit(benchmark::kMillisecond);

void BM_LibxmlJpkV7RegisterBuildAndSerialise(benchmark::State& state)
{
    RegisterNodes();
    const std::int64_t peak = BenchHeap::PeakHeapOf([] { benchmark::DoNotOptimize(LibxmlRegister()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(LibxmlRegister());
    SetCounters(state, peak);
}
BENCHMARK(BM_LibxmlJpkV7RegisterBuildAndSerialise)->Unit(benchmark::kMillisecond);

} // namespace
