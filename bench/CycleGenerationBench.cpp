// One generation of cyclic invoices over the business server on 127.0.0.1: documents made from a
// template of 20 items (deep copies, purchasers, follow-ups) and stored in one list insert, against
// the insert alone of the same documents built beforehand, in one list request too. The generation
// should stay within 1.5 times the bare insert: the copies must cost little beside storing.
// Counters: documents, kib_per_document of the insert request and, for the generation,
// ratio_to_insert (the insert runs first). 200 documents by default: 500 of 20 items each make a
// request above the server's 32 MiB cap; KV_CYCLE_DOCUMENTS=n runs n.
#include "bench/support/BenchSize.h"
#include "client/commons/documentfactories/CycleDocuments.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/client/RecordingEditor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace Gxdataspace;

// A value that std::atoi reads as zero or less, such as "abc", "0" or "-3", counts as unset and
// gives the default, while "500" gives 500.
int DocumentCount()
{
    const char* count = std::getenv("KV_CYCLE_DOCUMENTS");
    return count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : BenchSize::Pick(200, 5);
}

const int CycleDocuments = DocumentCount();
constexpr int TemplateItems = 20;

// The business server with the client's connection logged in, kept for the whole run.
class TCycleBenchServer : public ServerTest::GxClientFixture
{
public:
    // Does by hand what the test runner would do for a fixture: SetUp here, TearDown in the
    // destructor. The settings are filled before InitCycleInvoice, which works through the context
    // made from them, and the template is completed before a benchmark copies it.
    TCycleBenchServer()
    {
        RegisterDataModel();
        SetUp();
        Sql("UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\n'");
        settings.SeqNoMode = 2;
        settings.PlaceOfIssue = "Kraków";
        settings.PaymentReceiptAutoCreate = true;
        settings.PaymentReceiptAutoCreateOption = 2;
        Clientcommons::InitCycleInvoice(cycle, 1, context);
        auto& invoice = dynamic_cast<TRegularInvoice&>(*cycle.GetTemplate());
        for (int item = 0; item < TemplateItems; ++item) {
            // Item 0 fills the record the template already has after InitCycleInvoice and the
            // others are appended, which makes 20 records; appending every time would make 21.
            auto& record = dynamic_cast<TRegInvoiceRecordBase&>(
                item == 0 ? *invoice.GetRecords()->GetItem(0) : *invoice.GetRecords()->AddNew());
            record.SetInserted(true);
            TProduct& product = *record.GetProduct();
            product.Prop<"name">().SetValue("Usługa serwisowa nr " + std::to_string(item + 1));
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            product.Prop<"calc_by">().SetValue(1u);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled((100 + item) * 10000));
            // Takes no arguments and works from the product's own values, so rate, calculation
            // basis and net price must be set first. Item 0 has a net price of 1000000 scaled
            // units, which is 100.00, and item 19 has 119.00.
            product.RecalculateDependentPrice();
            record.SetQuantity(1 + item % 3);
        }
        // BuildCycleDocuments is given no count; one assignment per wanted document sets the
        // length of the list.
        for (int n = 0; n < CycleDocuments; ++n) {
            TCustomer& customer = *cycle.GetAssignments()->AddNew()->GetCustomer();
            customer.Prop<"name">().SetValue("Odbiorca " + std::to_string(n + 1));
            customer.Prop<"address">().SetValue("ul. Łąkowa " + std::to_string(n + 1) + ", 02-495 Warszawa");
        }
    }
    ~TCycleBenchServer() override { TearDown(); }
    // GoogleTest declares this pure virtual; the empty body lets the fixture be created as a plain
    // object.
    void TestBody() override {}
    Clientcommons::TServerConnection& Connection() { return connection; }

    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    // Members are initialised in declaration order, so settings and editor must stay above the
    // context that takes them.
    Clientcommons::TFactoryContext context{settings, editor, seed.Store(), {}, nullptr, 0};
    TInvoiceCycle cycle;
    // Mean time of the bare insert, handed from BM_CycleInsertPrebuilt to BM_CycleGeneration; 0
    // means not measured yet.
    double insertSeconds = 0;
};

TCycleBenchServer& CycleBench()
{
    // Built on the first call, which both benchmarks make before their loop, so starting the
    // server and filling the template stay out of the timings.
    static TCycleBenchServer bench;
    return bench;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CycleInsertPrebuilt(benchmark::State& state)
{
    TCycleBenchServer& bench = CycleBench();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<Datacore::TBasicObjectList> documents =
            Clientcommons::BuildCycleDocuments(bench.cycle, nullptr, bench.settings);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Clientcommons::TObjectStore(bench.Connection()).InsertList(*documents);
        // Kept beside the library's own timer because the other benchmark needs the mean. The list
        // is freed after this line, so its destruction is left out of the sum, as in
        // BM_CycleGeneration.
        seconds += SecondsSince(start);
    }
    bench.insertSeconds = seconds / static_cast<double>(state.iterations());
    state.counters["documents"] = CycleDocuments;
    const std::unique_ptr<Datacore::TBasicObjectList> sample =
        Clientcommons::BuildCycleDocuments(bench.cycle, nullptr, bench.settings);
    std::size_t bytes = 0;
    const Datacore::TRequest request = Datacore::ListInsertRequest(*sample);
    // Adds up field values only, without names or transport framing. For example, 200 documents in
    // 4194304 bytes give 4096 / 200 = 20.48 KiB each.
    for (const auto& field : request.Fields())
        bytes += field.second.size();
    state.counters["kib_per_document"] = static_cast<double>(bytes) / 1024.0 / CycleDocuments;
}
// Every iteration adds documents to the one shared database, so the count is fixed: with five
// iterations of 200, each benchmark stores 1000.
BENCHMARK(BM_CycleInsertPrebuilt)->Unit(benchmark::kMillisecond)->Iterations(BenchSize::Pick(5, 1));

void BM_CycleGeneration(benchmark::State& state)
{
    TCycleBenchServer& bench = CycleBench();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<Datacore::TBasicObjectList> documents =
            Clientcommons::BuildCycleDocuments(bench.cycle, nullptr, bench.settings);
        Clientcommons::TObjectStore(bench.Connection()).InsertList(*documents);
        seconds += SecondsSince(start);
        state.PauseTiming();
        benchmark::DoNotOptimize(documents.get());
        state.ResumeTiming();
    }
    state.counters["documents"] = CycleDocuments;
    // Run alone through a filter, this benchmark finds 0 here and leaves the ratio out instead of
    // dividing by zero. A mean of 0.6 s against 0.4 s gives 1.5.
    if (bench.insertSeconds > 0)
        state.counters["ratio_to_insert"] = seconds / static_cast<double>(state.iterations()) / bench.insertSeconds;
}
BENCHMARK(BM_CycleGeneration)->Unit(benchmark::kMillisecond)->Iterations(BenchSize::Pick(5, 1));

} // namespace
