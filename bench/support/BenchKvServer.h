#pragma once

// kvserver's server on a fresh data folder for the server benchmarks; the business data model's
// factory, which the server sets as it is made, creates its objects.
#include "server/framework/dispatch/VelmoServer.h"
#include "server/host/KvServer.h"

#include <filesystem>
#include <string>

namespace ServerBench {

// Empties the folder and initializes the server on it, listening on a free port of 127.0.0.1 once
// activated.
void InitializeBenchServer(Velmoserver::TVelmoServer& server, const std::filesystem::path& folder);

// kvserver's own server on a fresh temporary folder named after the benchmark, its log on, listening on
// a free port of 127.0.0.1; settings are further lines of kvserver.ini. Removes the folder at the end.
struct TKvBenchServer
{
    std::filesystem::path Folder;
    Velmoserver::TKvServer Server;
    int Port = 0;

    explicit TKvBenchServer(const std::string& name, const std::string& settings = {});
    ~TKvBenchServer();
};

} // namespace ServerBench
