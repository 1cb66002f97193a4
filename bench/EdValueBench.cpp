// Making the value of a country-code or tax-office field, as a JPK file of many rows does once per
// field: from the version's shared table, against a value that builds its own items.
#include "shared/statutory/edeclaration/generated/EdKodyKraj.h"
#include "shared/statutory/edeclaration/generated/EdUs.h"

#include <benchmark/benchmark.h>

namespace {

template <class Factory, int Code> void BM_SharedTable(benchmark::State& state)
{
    Factory factory;
    for (auto _ : state) {
        auto value = factory.CreateValue(Code, nullptr);
        value->SetText(Code == 240 ? "PL" : "1473");
        benchmark::DoNotOptimize(value);
    }
}

template <class Value> void BM_OwnItems(benchmark::State& state)
{
    const Value table(nullptr);
    for (auto _ : state) {
        auto value = std::make_unique<Xsd::TXsdString>(nullptr);
        for (int i = 0; i < table.EnumCount(); ++i)
            value->AddEnumItem(table.EnumItem(i)->Value, table.EnumItem(i)->Label, table.EnumItem(i)->Description);
        value->SetText(Value::TypeCode == 240 ? "PL" : "1473");
        benchmark::DoNotOptimize(value);
    }
}

BENCHMARK(BM_SharedTable<eDKodyKraj_v8_0E::TeDKodyKrajValueFactory, 240>)->Name("EdCountryCodeSharedTable");
BENCHMARK(BM_OwnItems<eDKodyKraj_v8_0E::TeDKodKraju>)->Name("EdCountryCodeOwnItems");
BENCHMARK(BM_SharedTable<eDUs_v8_0E::TeDUsValueFactory, 192>)->Name("EdTaxOfficeSharedTable");
BENCHMARK(BM_OwnItems<eDUs_v8_0E::TeDKodUS>)->Name("EdTaxOfficeOwnItems");

} // namespace
