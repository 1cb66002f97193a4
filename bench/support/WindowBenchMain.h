#pragma once

// The main of the benchmarks over client windows: the application, the data model and the
// interface languages, then one fixture made before the benchmarks and gone before the
// application. Header only, for the Qt benchmark programs; GUI thread.
#include "client/framework/languages/InterfaceLanguage.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace BenchSupport {

template <typename TFixture>
int RunWindowBenchmarks(int argc, char** argv, std::unique_ptr<TFixture>& fixture)
{
    QApplication application(argc, argv);
    Gxdataspace::RegisterDataModel();
    if (!Velmocommons::RegisterInterfaceLanguages())
        return 1;
    fixture = std::make_unique<TFixture>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture.reset();
    return 0;
}

} // namespace BenchSupport
