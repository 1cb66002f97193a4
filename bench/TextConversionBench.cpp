/*
 * Measures the throughput of Base64, CSV decoding and code page conversion on inputs made in
 * memory. Each benchmark builds its input before the timed loop, so only the conversion counts.
 * Base64 and the code page go there and back within one iteration, while the CSV is only decoded.
 */
#include "shared/foundation/text/StrConv.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Velmocommons;

namespace {

std::string BinaryData(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        // The fixed seed gives the same bytes on every run. The top byte of the wrapping 32-bit
        // state is taken because the low byte would repeat every 256 steps.
        state = state * 1103515245 + 12345;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Records as an export writes them: plain values, quoted ones and one value spanning two lines.
std::vector<std::string> CsvLines(int records)
{
    std::vector<std::string> lines;
    for (int i = 0; i < records; ++i) {
        const std::string id = std::to_string(i);
        // The quote opened before uwagi closes on the next line, so one record takes two lines and
        // holds eight values.
        lines.push_back(id + ",\"Kowalski, Jan\",\"ul. \"\"Zielona\"\" 5\",2025-03-01,1234.50,\"uwagi:");
        lines.push_back("druga linia\",Zażółć gęślą jaźń," + id);
    }
    return lines;
}

void BM_Base64EncodeDecode64KiB(benchmark::State& state)
{
    const std::string data = BinaryData(64 * 1024);
    for (auto _ : state) {
        std::string text = StrConv_Base64Encode(data);
        std::string back = StrConv_Base64Decode(text);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_Base64EncodeDecode64KiB);

void BM_CsvDecodeRecords(benchmark::State& state)
{
    const std::vector<std::string> lines = CsvLines(static_cast<int>(state.range(0)));
    std::vector<std::string> values;
    for (auto _ : state) {
        for (std::size_t pos = 0; pos < lines.size();) {
            // The loop has no step of its own: it ends because the decoder moves pos past the
            // record it read.
            CSVDecodeValues(lines, pos, values, ',');
            benchmark::DoNotOptimize(values.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CsvDecodeRecords)->Arg(5000);

void BM_ConvertToCp1250AndBack(benchmark::State& state)
{
    std::string text;
    while (text.size() < 64 * 1024) {
        text += "Faktura VAT nr 12/2025 dla Zażółć Gęślą Jaźń sp. z o.o., ";
    }
    for (auto _ : state) {
        std::string back = ConvertToUnicode(ConvertFromUnicode(text, 11), 11);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ConvertToCp1250AndBack);

} // namespace
