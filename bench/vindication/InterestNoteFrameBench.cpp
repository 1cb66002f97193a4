// The interest note's records frame as its window refreshes it: every row of a 1,000-record note
// in the statutory mode shown again (its delay and interest computed over the statutory rates),
// beside the data model computing the same note's total interest alone, in the same run. Target:
// the frame's refresh within 2x the data model's total.
#include "bench/support/BenchSize.h"
#include "bench/support/WindowBenchMain.h"
#include "client/accountingdocs/interestnotes/InterestNoteRecordsFrame.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/StatutoryRates.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const int Records = BenchSize::Pick(1000, 50);

// Late payments spread over 2022 to 2024, across the statutory rates' changes.
struct TNoteFixture
{
    TNoteFixture()
    {
        GxdataspaceTest::InstallStatutoryRates();
        note.Header<"base_currency">().SetValue(1u);
        note.GetVindicationData()->Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeStatutory);
        Gxdataspace::TInterestNoteRecordsList& records = *note.GetRecords();
        const Velmocommons::TDateTime first = GxdataspaceTest::Day(2022, 1, 10);
        for (int index = 0; index < Records; ++index) {
            Gxdataspace::TInterestNoteRecord& record = *records.AddNew();
            record.Prop<"document_seq_no">().SetValue("FV/" + std::to_string(index + 1) + "/2022");
            record.Prop<"amount">().SetValue(Velmocommons::Currency::FromScaled((1000 + index) * 10000));
            record.Prop<"payment_maturity">().SetValue(first + index % 700);
            record.Prop<"payment_date">().SetValue(first + index % 700 + 20 + index % 150);
        }
        frame.SetObjectList(&records);
        frame.RefreshItems();
        frame.resize(1000, 600);
    }

    ClientTest::TRecordingServerConnection connection;
    Clientaccountingdocs::TOverdueInvoicesPickWnd pick{connection};
    Gxdataspace::TInterestNote note;
    Clientaccountingdocs::TInterestNoteRecordsFrame frame{pick};
};

// Made in main, after the application and before the benchmarks; gone before the application.
std::unique_ptr<TNoteFixture> TheFixture;

void BM_FrameRefreshesEveryRow(benchmark::State& state)
{
    TNoteFixture& fixture = *TheFixture;
    for (auto _ : state)
        fixture.frame.UpdateAllItems();
    state.counters["rows"] = Records;
}

void BM_DataModelTotalInterest(benchmark::State& state)
{
    const Gxdataspace::TInterestNoteRecordsList& records = *TheFixture->note.GetRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(records.GetInterestTotal());
    state.counters["rows"] = Records;
}

BENCHMARK(BM_DataModelTotalInterest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRefreshesEveryRow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, TheFixture);
}
