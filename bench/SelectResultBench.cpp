#include "bench/support/BenchSize.h"
#include "shared/datacore/requests/SelectResult.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// libxml2's headers are not on this target's include path; these are its documented entry points
// and the parser options that the foundation's XML reader passes (XML_PARSE_NONET, _NOCDATA,
// _HUGE, _NOERROR and _NOWARNING).
extern "C" {
struct _xmlDoc;
_xmlDoc* xmlReadMemory(const char* buffer, int size, const char* url, const char* encoding, int options);
void xmlFreeDoc(_xmlDoc* doc);
int xmlMemSetup(void (*freeFunc)(void*), void* (*mallocFunc)(std::size_t),
                void* (*reallocFunc)(void*, std::size_t), char* (*strdupFunc)(const char*));
}
constexpr int FoundationParseOptions = (1 << 11) | (1 << 14) | (1 << 19) | (1 << 5) | (1 << 6);

using namespace Datacore;

namespace {

// Peak heap use, counted while a measurement runs: every block that operator new or libxml2
// allocates, by its usable size plus the allocator's size word, so that the figure is the heap the
// work really holds at its highest, parser buffers included.
class THeapMeter
{
public:
    static void Allocated(void* block)
    {
        if (block != nullptr && s_counting.load(std::memory_order_relaxed))
            Add(static_cast<std::int64_t>(Footprint(block)));
    }
    static void Freeing(void* block)
    {
        if (block != nullptr && s_counting.load(std::memory_order_relaxed))
            Add(-static_cast<std::int64_t>(Footprint(block)));
    }

    // The peak above the heap use at the start of the work.
    template <typename Work> static std::int64_t PeakOf(Work work)
    {
        s_current = 0;
        s_peak = 0;
        s_counting = true;
        work();
        s_counting = false;
        return s_peak;
    }

private:
    static std::size_t Footprint(void* block) { return malloc_usable_size(block) + sizeof(std::size_t); }
    static void Add(std::int64_t bytes)
    {
        const std::int64_t now = s_current.fetch_add(bytes, std::memory_order_relaxed) + bytes;
        std::int64_t peak = s_peak.load(std::memory_order_relaxed);
        while (now > peak && !s_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
        }
    }

    static inline std::atomic<bool> s_counting{false};
    static inline std::atomic<std::int64_t> s_current{0};
    static inline std::atomic<std::int64_t> s_peak{0};
};

// Kept out of line: inlined into operator delete, free() would look mismatched with new.
[[gnu::noinline]] void* CountedMalloc(std::size_t size)
{
    void* block = std::malloc(size);
    THeapMeter::Allocated(block);
    return block;
}

[[gnu::noinline]] void CountedFree(void* block)
{
    THeapMeter::Freeing(block);
    std::free(block);
}

void* CountedRealloc(void* block, std::size_t size)
{
    THeapMeter::Freeing(block);
    void* moved = std::realloc(block, size);
    THeapMeter::Allocated(moved != nullptr ? moved : block);
    return moved;
}

char* CountedStrdup(const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(CountedMalloc(size));
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

// Before any parser runs, so that libxml2 allocates every block through the meter.
[[maybe_unused]] const int libxmlMetered =
    xmlMemSetup(CountedFree, CountedMalloc, CountedRealloc, CountedStrdup);

const int SelectResultRows = BenchSize::Pick(50000, 500);

// Twelve columns of an invoice list, with the values' usual lengths and escapes.
const std::string& SelectResultText()
{
    static const std::string text = [] {
        static constexpr std::array<std::uint32_t, 12> Types = {3, 6, 6, 6, 8, 7, 5, 5, 5, 1, 9, 10};
        static constexpr std::array<const char*, 6> Names = {"Przedsiębiorstwo Handlowe \"Łąka\" sp. z o.o.",
                                                             "Kowalski & Syn",
                                                             "Zakład Usługowy Żuraw",
                                                             "Hurtownia <Północ>",
                                                             "Jan Nowak",
                                                             "Biuro Rachunkowe Ćma s.c."};
        TSelectResult result;
        for (std::size_t column = 0; column < Types.size(); ++column)
            result.InsertColumn(static_cast<int>(column), static_cast<std::uint32_t>(2700 + column),
                                Types[column], "Kolumna " + std::to_string(column));
        char buffer[64];
        for (int i = 0; i < SelectResultRows; ++i) {
            TSelectRecord& record = *result.NewRecord();
            const int day = 1 + i % 28;
            const int month = 1 + i / 28 % 12;
            const long long net = 1000LL + i * 7919LL % 10000000;
            record.AddField(std::to_string(100000 + i));
            std::snprintf(buffer, sizeof buffer, "FV/2024/%05d", i);
            record.AddField(buffer);
            record.AddField(Names[static_cast<std::size_t>(i) % Names.size()]);
            std::snprintf(buffer, sizeof buffer, "%010d", 527000000 + i * 37);
            record.AddField(buffer);
            std::snprintf(buffer, sizeof buffer, "2024-%02d-%02d", month, day);
            record.AddField(buffer);
            std::snprintf(buffer, sizeof buffer, "2024-%02d-%02d %02d:%02d:%02d", month, day, i % 24, i % 60,
                          i % 59);
            record.AddField(buffer);
            for (const long long amount : {net, net * 23 / 100, net * 123 / 100}) {
                std::snprintf(buffer, sizeof buffer, "%lld.%02lld0000", amount / 100, amount % 100);
                record.AddField(buffer);
            }
            record.AddField(i % 3 == 0 ? "1" : "0");
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:00", i % 24, i % 60);
            record.AddField(buffer);
            record.AddField(i % 5 == 0 ? "Dostawa w dwóch częściach.\r\nTermin płatności 14 dni." : "");
        }
        std::vector<std::string> lines;
        result.WriteXml(lines);
        std::string joined;
        for (const std::string& line : lines)
            joined.append(line).append("\r\n");
        return joined;
    }();
    return text;
}

void SetMemoryCounters(benchmark::State& state, const std::string& text, std::int64_t peak)
{
    constexpr double MiB = 1024.0 * 1024.0;
    state.counters["text_MiB"] = static_cast<double>(text.size()) / MiB;
    state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
    state.counters["peak_per_text"] = static_cast<double>(peak) / static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void BM_SelectResultReadXml(benchmark::State& state)
{
    const std::string& text = SelectResultText();
    std::int64_t peak = 0;
    {
        TSelectResult result;
        peak = THeapMeter::PeakOf([&] { result.ReadXml(text); });
        if (result.GetRecordCount() != SelectResultRows || result.GetColumnCount() != 12)
            state.SkipWithError("The document was not read whole.");
    }
    for (auto _ : state) {
        TSelectResult result;
        result.ReadXml(text);
        benchmark::DoNotOptimize(result.GetRecord(SelectResultRows - 1));
    }
    SetMemoryCounters(state, text, peak);
}
BENCHMARK(BM_SelectResultReadXml)->Unit(benchmark::kMillisecond);

// The baseline: libxml2's own parse of the same text into its tree.
void BM_SelectResultLibxml2Parse(benchmark::State& state)
{
    const std::string& text = SelectResultText();
    const auto parse = [&text] {
        return xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                             FoundationParseOptions);
    };
    std::int64_t peak = THeapMeter::PeakOf([&] { xmlFreeDoc(parse()); });
    for (auto _ : state) {
        _xmlDoc* document = parse();
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
    SetMemoryCounters(state, text, peak);
}
BENCHMARK(BM_SelectResultLibxml2Parse)->Unit(benchmark::kMillisecond);

} // namespace

// Every C++ allocation of the program passes the meter, which counts only while it measures.
void* operator new(std::size_t size)
{
    void* block = CountedMalloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept
{
    CountedFree(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    CountedFree(block);
}
