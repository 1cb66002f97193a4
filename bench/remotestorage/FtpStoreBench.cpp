// Storing a database archive on the FTP fake through the FTP storage client, beside a bare libcurl
// upload of the same bytes to the same server in the same run: the client's naming, listing entry
// and progress must cost next to nothing against the transfer itself.
#include "bench/support/BenchSize.h"
#include "manager/remotestorage/ftp/FtpStorageClient.h"
#include "testsupport/ftp/FakeFtpServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace Remotefilestorage;

std::size_t ArchiveSize()
{
    return BenchSize::Pick<std::size_t>(50u << 20, 64u << 10);
}

const std::string& Archive()
{
    static const std::string bytes = [] {
        std::string data(ArchiveSize(), '\0');
        for (std::size_t i = 0; i < data.size(); ++i) {
            data[i] = static_cast<char>((i * 2654435761u) >> 13);
        }
        return data;
    }();
    return bytes;
}

FtpTest::TFakeFtpServer& Server()
{
    static FtpTest::TFakeFtpServer server(FtpTest::TFtpSecurity::Plain, "kopie", "tajne");
    return server;
}

void RemoveStored()
{
    for (const auto& entry : std::filesystem::directory_iterator(Server().Root())) {
        std::filesystem::remove(entry.path());
    }
}

void StoreThroughClient(benchmark::State& state)
{
    TFtpStorageClient client;
    auto* account = static_cast<TFtpAccount*>(client.GetAccounts()->AddNewAccount());
    client.GetAccounts()->SetActive(account);
    account->Host = "127.0.0.1";
    account->Port = Server().Port();
    account->Username = "kopie";
    client.OnGetUserName = [](TFtpStorageClient&, std::string&) { return false; };
    client.OnGetPassword = [](TFtpStorageClient&, std::string& password) {
        password = "tajne";
        return true;
    };
    client.OnStoreProgress = [](TRemoteFileStorageClient&, bool&, std::int64_t, std::int64_t) {};
    client.Connect();
    std::optional<std::istringstream> data;
    for (auto _ : state) {
        // The archive stands in a stream already when a store starts (the backup wrote it there),
        // and the backup frees it after the store.
        state.PauseTiming();
        data.emplace(Archive());
        state.ResumeTiming();
        TRemoteItem* stored = nullptr;
        client.StoreDatabase(*data, stored);
        benchmark::DoNotOptimize(stored);
        state.PauseTiming();
        data.reset();
        client.Current->Clear();
        RemoveStored();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Archive().size()));
}

struct TSource
{
    const std::string* Bytes;
    std::size_t At = 0;
};

std::size_t ReadSource(char* buffer, std::size_t size, std::size_t count, void* user)
{
    auto* source = static_cast<TSource*>(user);
    const std::size_t bytes = std::min(size * count, source->Bytes->size() - source->At);
    std::copy_n(source->Bytes->data() + source->At, bytes, buffer);
    source->At += bytes;
    return bytes;
}

void BareCurlUpload(benchmark::State& state)
{
    CURL* curl = curl_easy_init();
    const std::string url = "ftp://127.0.0.1:" + std::to_string(Server().Port()) + "/%2F/bare.dat";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERPWD, "kopie:tajne");
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadSource);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(Archive().size()));
    for (auto _ : state) {
        TSource source{&Archive()};
        curl_easy_setopt(curl, CURLOPT_READDATA, &source);
        if (curl_easy_perform(curl) != CURLE_OK) {
            state.SkipWithError("the bare upload failed");
            break;
        }
        state.PauseTiming();
        RemoveStored();
        state.ResumeTiming();
    }
    curl_easy_cleanup(curl);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Archive().size()));
}

BENCHMARK(StoreThroughClient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareCurlUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
