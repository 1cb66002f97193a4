// Storing a database archive on the fake Google Drive through the resumable upload in 256 KiB
// chunks, beside one PUT of the same bytes into an upload session of the same fake in the same run:
// the chunking must cost little against moving the bytes.
#include "bench/support/BenchSize.h"
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "shared/restclient/RestRequest.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/remotestorage/FakeGoogleDrive.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace DriveStoreBench {
namespace {

using namespace Remotefilestorage;

const std::string& Archive()
{
    static const std::string bytes = [] {
        std::string data(BenchSize::Pick<std::size_t>(20u << 20, 600000), '\0');
        for (std::size_t i = 0; i < data.size(); ++i) {
            data[i] = static_cast<char>((i * 2654435761u) >> 13);
        }
        return data;
    }();
    return bytes;
}

DriveTest::TFakeGoogleDrive& Drive()
{
    static DriveTest::TFakeGoogleDrive drive;
    return drive;
}

const std::string& TrustedCertificates()
{
    static const std::string file = [] {
        const auto path = TestSupport::FreshTestFolder("gdbench") / "ca.pem";
        KsefTest::SharedTestCa().WriteRootPem(path);
        return path.string();
    }();
    return file;
}

void DriveResumableUploadOf20MB(benchmark::State& state)
{
    TGoogleDriveStorageClient client;
    client.Endpoints.TrustedCertificatesFile = TrustedCertificates();
    client.Endpoints.DriveApiBase = Drive().DriveApiBase();
    client.Endpoints.UploadApiBase = Drive().UploadApiBase();
    client.Tokens.AccessToken = Drive().AccessToken();
    client.Tokens.RefreshToken = "refresh";
    client.Current = client.GetRoot();
    for (auto _ : state) {
        state.PauseTiming();
        std::istringstream data(Archive());
        state.ResumeTiming();
        TRemoteItem* stored = nullptr;
        client.StoreDatabase(data, stored);
        benchmark::DoNotOptimize(stored);
        state.PauseTiming();
        client.Current->Clear();
        Drive().Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Archive().size()));
}

void DriveOnePutOf20MB(benchmark::State& state)
{
    Restclient::TRestClient client;
    client.TrustedCertificatesFile = TrustedCertificates();
    client.BearerToken = Drive().AccessToken();
    for (auto _ : state) {
        Restclient::TRestRequest start;
        start.Client = &client;
        start.Method = Restclient::TRestMethod::Post;
        start.Resource = Drive().UploadApiBase() + "/files";
        start.QueryParams.Add("uploadType", "resumable");
        start.Headers.Add("X-Upload-Content-Length", std::to_string(Archive().size()));
        start.Bodies.AddText(R"({"name":"bench.zip"})");
        start.ContentType = "application/json";
        start.Execute();
        Restclient::TRestRequest put;
        put.Client = &client;
        put.Method = Restclient::TRestMethod::Put;
        put.Resource = start.Response.HeaderValue("Location");
        put.Bodies.AddStream(Archive());
        put.ContentType = "application/octet-stream";
        put.ContentRangeStart = 0;
        put.ContentRangeEnd = static_cast<std::int64_t>(Archive().size()) - 1;
        put.ContentRangeInstanceLength = static_cast<std::int64_t>(Archive().size());
        put.Execute();
        if (put.Response.StatusCode != 200) {
            state.SkipWithError("the fake did not take the PUT");
        }
        state.PauseTiming();
        Drive().Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Archive().size()));
}

BENCHMARK(DriveResumableUploadOf20MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DriveOnePutOf20MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace DriveStoreBench
