/*
 * Times looking up interface texts: a direct one, one reached through included sections, and one
 * with arguments filled in. The benchmarks share one global set of sections, which each of them
 * has prepared before its timed loop starts. The direct look-up and the one with arguments also
 * run on 2 and 4 threads at once, reading that shared set.
 */
#include "shared/foundation/translation/GuiTransl.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Velmocommons;

namespace {

// The Polish interface shell plus a window whose texts sit two includes deep, as a frame's do.
void PrepareTranslationShell()
{
    // A local static is initialised once, and other threads wait for it, so repeated runs and
    // parallel threads never add the sections twice.
    static const bool ready = [] {
        InitGUITransl();
        GTL_LoadShellRes(20102);
        const int frame = GTL_AddSection("DOCLANGUAGEFRAME");
        const int translation = GTL_AddSection("TRANSLATIONFRAME");
        const int window = GTL_AddSection("TRANSLATORWND");
        GTL_AddValue(translation, "$include", "DOCLANGUAGEFRAME;");
        GTL_AddValue(window, "$include", "TRANSLATIONFRAME;");
        for (int i = 0; i < 40; ++i) {
            const std::string number = std::to_string(i);
            GTL_AddValue(frame, "LFrame" + number, "Tekst ramki " + number);
            GTL_AddValue(translation, "LTranslation" + number, "Tekst tłumaczenia " + number);
            GTL_AddValue(window, "LWindow" + number, "Tekst okna " + number);
        }
        GTL_AddValue(window, "Saved", "Zapisano dokument %s w magazynie %s.");
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void BM_TranslationLookUp(benchmark::State& state)
{
    PrepareTranslationShell();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GTL_LngStr("Numbers", "DecimalSeparator"));
    }
}
BENCHMARK(BM_TranslationLookUp)->ThreadRange(1, 4);

void BM_TranslationLookUpThroughIncludes(benchmark::State& state)
{
    PrepareTranslationShell();
    for (auto _ : state) {
        // LFrame20 is added only to DOCLANGUAGEFRAME, so the search goes from the window through
        // TRANSLATIONFRAME to reach it.
        benchmark::DoNotOptimize(GTL_LngStr("TranslatorWnd", "LFrame20"));
    }
}
BENCHMARK(BM_TranslationLookUpThroughIncludes);

void BM_TranslationLookUpWithArguments(benchmark::State& state)
{
    PrepareTranslationShell();
    for (auto _ : state) {
        // Two arguments, one for each %s in Saved, in the order of the placeholders.
        benchmark::DoNotOptimize(
            GTL_LngStr("TranslatorWnd", "Saved", GTL_StrArgsA("FV 1/2024", "Główny"), 2));
    }
}
BENCHMARK(BM_TranslationLookUpWithArguments)->ThreadRange(1, 4);

} // namespace
