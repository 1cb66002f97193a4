/*
 * Measures how fast a tree of 10,000 objects with thirty properties each is written to and read
 * from XML and the objects' own stream format, with libxml2 handling the same XML text as a
 * baseline. MakeTree builds the tree and DocumentOf turns a filled one into text; the benchmarks
 * prepare these before the timed loop and afterwards report throughput through ReportBytes. The
 * in-place readers start from an unfilled tree of the same shape, so the objects they fill already
 * exist.
 */
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectOfType.h"
#include "shared/datacore/properties/TypedProperties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// libxml2's headers are not on this target's include path; these are its documented entry points,
// for the baselines that parse and serialise the same documents with libxml2 alone.
extern "C" {
// The types stay incomplete, as only pointers to them are passed around. With no header to check
// against, these declarations must be kept equal to libxml2's C signatures by hand; a wrong
// parameter type would still link, since C symbols carry no types.
struct _xmlDoc;
struct _xmlNode;
struct _xmlBuffer;
_xmlDoc* xmlReadMemory(const char* buffer, int size, const char* url, const char* encoding, int options);
void xmlFreeDoc(_xmlDoc* doc);
_xmlNode* xmlDocGetRootElement(const _xmlDoc* doc);
_xmlBuffer* xmlBufferCreate();
int xmlNodeDump(_xmlBuffer* buffer, _xmlDoc* doc, _xmlNode* node, int level, int format);
int xmlBufferLength(const _xmlBuffer* buffer);
void xmlBufferFree(_xmlBuffer* buffer);
}

using namespace Datacore;
using Velmocommons::Currency;

namespace {

constexpr int ObjectCount = 10000;

// Thirty columns of mixed kinds, as a business class declares them.
class TBenchObject : public TDataObjectOfType<4000>
{
public:
    using TDataObjectOfType::TDataObjectOfType;

    // Each initialiser names the owning object, a start value and an id; the blob takes no start
    // value. The ids run from 4001 to 4030 without a gap or a repeat.
    TUnsignedIntegerProperty customerId{*this, 0, 4001};
    TUnsignedIntegerProperty warehouseId{*this, 0, 4002};
    TUnsignedIntegerProperty userId{*this, 0, 4003};
    TUnsignedIntegerProperty flags{*this, 0, 4004};
    TIntegerProperty number{*this, 0, 4005};
    TIntegerProperty year{*this, 0, 4006};
    TIntegerProperty paymentDays{*this, 0, 4007};
    TIntegerProperty printCount{*this, 0, 4008};
    TBooleanProperty paid{*this, false, 4009};
    TBooleanProperty cancelled{*this, false, 4010};
    TBooleanProperty exported{*this, false, 4011};
    TBooleanProperty reverseCharge{*this, false, 4012};
    TDoubleProperty rate{*this, 0, 4013};
    TDoubleProperty weight{*this, 0, 4014};
    TDoubleProperty discount{*this, 0, 4015};
    TCurrencyProperty net{*this, {}, 4016};
    TCurrencyProperty vat{*this, {}, 4017};
    TCurrencyProperty gross{*this, {}, 4018};
    TCurrencyProperty paidAmount{*this, {}, 4019};
    TVarcharProperty documentNumber{*this, "", 4020};
    TVarcharProperty customerName{*this, "", 4021};
    TVarcharProperty city{*this, "", 4022};
    TVarcharProperty currency{*this, "", 4023};
    TDateTimeProperty created{*this, 0, 4024};
    TDateTimeProperty modified{*this, 0, 4025};
    TDateProperty issued{*this, 0, 4026};
    TDateProperty due{*this, 0, 4027};
    TTimeProperty issuedAt{*this, 0, 4028};
    TTextProperty remarks{*this, "", 4029};
    TBlobProperty signature{*this, 4030};
};

// The values depend only on i, so every filled tree holds the same data. Two flags, cancelled and
// reverseCharge, are not set and keep their start value false.
void Fill(TBenchObject& object, int i)
{
    object.SetId(static_cast<std::uint32_t>(i + 1));
    object.customerId.SetValue(static_cast<std::uint32_t>(1000 + i % 977));
    object.warehouseId.SetValue(3);
    object.userId.SetValue(static_cast<std::uint32_t>(i % 12));
    // The multiplication is unsigned and wraps modulo 2^32, which spreads the values over the
    // whole range: i = 1 gives 2654435761, i = 2 gives 1013904226.
    object.flags.SetValue(static_cast<std::uint32_t>(i * 2654435761u));
    object.number.SetValue(i);
    object.year.SetValue(2025);
    object.paymentDays.SetValue(14);
    object.printCount.SetValue(i % 3);
    object.paid.SetValue(i % 2 == 0);
    object.exported.SetValue(i % 5 == 0);
    object.rate.SetValue(4.3215 + i * 0.001);
    object.weight.SetValue(i * 0.25);
    object.discount.SetValue(5);
    // Net and VAT add up to gross for every i, as 1234500 + 283935 = 1518435 and 101 + 23 = 124.
    // For i = 2 that is 1234702 + 283981 = 1518683.
    object.net.SetValue(Currency::FromScaled(1234500 + i * 101));
    object.vat.SetValue(Currency::FromScaled(283935 + i * 23));
    object.gross.SetValue(Currency::FromScaled(1518435 + i * 124));
    object.paidAmount.SetValue(Currency::FromScaled(i % 2 == 0 ? 1518435 + i * 124 : 0));
    object.documentNumber.SetValue("FV/" + std::to_string(i + 1) + "/03/2025");
    // The quotes, ampersand and angle brackets bring XML escaping into the timings, and the Polish
    // letters take more than one byte each in UTF-8.
    object.customerName.SetValue("Przedsiębiorstwo \"Żółw & Syn\" <sp. z o.o.> nr " + std::to_string(i));
    object.city.SetValue("Łódź");
    object.currency.SetValue("PLN");
    // Days with a fraction: the double divisor moves each object on by one minute, so i = 720 adds
    // 0.5. An integer 1440 would add 0 to the first 1440 objects.
    object.created.SetValue(45716.5 + i / 1440.0);
    object.modified.SetValue(45717.25 + i / 1440.0);
    object.issued.SetValue(45716 + i % 30);
    // Stays 14 days after the issue date for every i, in step with paymentDays.
    object.due.SetValue(45730 + i % 30);
    object.issuedAt.SetValue(0.375);
    // An XML parser turns a literal CR LF into a bare LF, so the carriage returns survive a round
    // trip only as character references.
    object.remarks.SetValue("Dostawa w dwóch częściach.\r\nTermin płatności: 14 dni.\r\nUwagi: brak.");
    object.signature.SetAsString("0123456789ABCDEF");
}

// One top object holding the ten thousand objects, as one document carries them.
std::unique_ptr<TBasicDataObject> MakeTree(bool filled)
{
    auto root = std::make_unique<TBasicDataObject>(3999);
    for (int i = 0; i < ObjectCount; ++i) {
        // Not deleted here: the object is handed to its parent, through which the stream
        // benchmarks later reach it.
        auto* object = new TBenchObject(root.get(), 4001);
        if (filled)
            Fill(*object, i);
    }
    return root;
}

std::string DocumentOf(bool fullForm)
{
    std::string text;
    // The tree is a temporary that is gone after this statement, so the caller is left with the
    // text alone.
    MakeTree(true)->WriteXml(text, true, fullForm);
    return text;
}

// A document tree of this size would take its memory fresh from the system after every run with
// glibc's default trimming; kv_bench runs with kvserver's allocator settings (ServerAllocator.cpp),
// which keep it. Every benchmark that builds a tree still runs once untimed.
template <typename Run> void WarmUp(Run run)
{
    run();
}

void ReportBytes(benchmark::State& state, std::size_t bytes)
{
    // Called after the loop, when the iteration count is final. The argument is the size of one
    // run: 100 runs over 5000000 bytes report 500000000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_DataObjectXmlWrite(benchmark::State& state)
{
    const std::unique_ptr<TBasicDataObject> tree = MakeTree(true);
    std::size_t size = 0;
    for (auto _ : state) {
        // The string is new in each iteration, so its growth is part of the time, as with the
        // fresh buffer in the libxml2 baseline.
        std::string text;
        tree->WriteXml(text, true, false);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    ReportBytes(state, size);
}
BENCHMARK(BM_DataObjectXmlWrite)->Unit(benchmark::kMillisecond);

void BM_DataObjectXmlLibxml2Serialise(benchmark::State& state)
{
    const std::string text = DocumentOf(false);
    _xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0);
    std::size_t size = 0;
    for (auto _ : state) {
        _xmlBuffer* buffer = xmlBufferCreate();
        // Dumps from the root element down without indentation, so an XML declaration would not
        // count in the size. Parsing happened before the loop and is not timed.
        xmlNodeDump(buffer, document, xmlDocGetRootElement(document), 0, 0);
        size = static_cast<std::size_t>(xmlBufferLength(buffer));
        xmlBufferFree(buffer);
    }
    xmlFreeDoc(document);
    ReportBytes(state, size);
}
BENCHMARK(BM_DataObjectXmlLibxml2Serialise)->Unit(benchmark::kMillisecond);

// A typed tree updated in place from the plain form, as a client applies a reply.
void BM_DataObjectXmlUpdate(benchmark::State& state)
{
    const std::string text = DocumentOf(false);
    const std::unique_ptr<TBasicDataObject> tree = MakeTree(false);
    // This untimed run also replaces the start values, so the timed runs overwrite a tree that
    // already holds the document's values.
    WarmUp([&] { tree->UpdateFromXmlText(text, false); });
    for (auto _ : state) {
        if (!tree->UpdateFromXmlText(text, false))
            state.SkipWithError("the document was not read");
    }
    ReportBytes(state, text.size());
}
BENCHMARK(BM_DataObjectXmlUpdate)->Unit(benchmark::kMillisecond);

// A generic tree built from the full form.
void BM_DataObjectXmlReadGeneric(benchmark::State& state)
{
    const std::string text = DocumentOf(true);
    WarmUp([&] { TBasicDataObject(0).ReadFromXmlText(text); });
    for (auto _ : state) {
        // Built and destroyed within the iteration, so freeing the tree is timed, as xmlFreeDoc is
        // in BM_DataObjectXmlLibxml2Parse.
        TBasicDataObject tree(0);
        if (!tree.ReadFromXmlText(text))
            state.SkipWithError("the document was not read");
    }
    ReportBytes(state, text.size());
}
BENCHMARK(BM_DataObjectXmlReadGeneric)->Unit(benchmark::kMillisecond);

// Argument: 0 the plain form, 1 the full form.
void BM_DataObjectXmlLibxml2Parse(benchmark::State& state)
{
    // The plain form is the text BM_DataObjectXmlUpdate reads, the full form the one
    // BM_DataObjectXmlReadGeneric reads; compare each with its own reader.
    const std::string text = DocumentOf(state.range(0) != 0);
    // The same objects live as in the readers' benchmarks, so that memory is laid out alike.
    const std::unique_ptr<TBasicDataObject> tree = MakeTree(false);
    WarmUp(
        [&] { xmlFreeDoc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0)); });
    for (auto _ : state) {
        _xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0);
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
    ReportBytes(state, text.size());
}
BENCHMARK(BM_DataObjectXmlLibxml2Parse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DataObjectStreamWrite(benchmark::State& state)
{
    const std::unique_ptr<TBasicDataObject> tree = MakeTree(true);
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes;
        TStreamWriter writer(bytes);
        // The root itself is not written, just its objects in order. BM_DataObjectStreamRead must
        // walk as many objects in the same order, because the bytes are consumed in sequence.
        for (int i = 0; i < tree->GetSubObjectCount(); ++i)
            tree->GetSubObject(i)->SaveToStream(writer);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    ReportBytes(state, size);
}
BENCHMARK(BM_DataObjectStreamWrite)->Unit(benchmark::kMillisecond);

void BM_DataObjectStreamRead(benchmark::State& state)
{
    const std::unique_ptr<TBasicDataObject> source = MakeTree(true);
    std::string bytes;
    TStreamWriter writer(bytes);
    for (int i = 0; i < source->GetSubObjectCount(); ++i)
        source->GetSubObject(i)->SaveToStream(writer);
    // Has the same number of objects as the source, since MakeTree adds ObjectCount of them
    // whether filled or not.
    const std::unique_ptr<TBasicDataObject> tree = MakeTree(false);
    for (auto _ : state) {
        // A new reader starts again at the first byte; one kept across iterations would have used
        // up the bytes after the first.
        TStreamReader reader(bytes);
        for (int i = 0; i < tree->GetSubObjectCount(); ++i)
            tree->GetSubObject(i)->LoadFromStream(reader, "");
    }
    ReportBytes(state, bytes.size());
}
BENCHMARK(BM_DataObjectStreamRead)->Unit(benchmark::kMillisecond);

} // namespace
