#pragma once

// kvserver's core server on a fresh data folder for the server benchmarks, with the one data object
// type a login needs: the user, whose record gives a session its rights.
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/host/KvServer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace ServerBench {

class TBenchUserFactory : public Datacore::TDataObjectFactory
{
public:
    std::unique_ptr<Datacore::TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        return typeId == Datacore::TSystemUserBase::TypeId
                   ? std::make_unique<Datacore::TSystemUserBase>(nullptr, 0, referential)
                   : nullptr;
    }
    bool IsDataVersionAtLeast(std::string_view required, std::string_view available) override
    {
        return required.empty() || available.empty() || required == available;
    }
    bool IsKnownDataVersion(std::string_view version) override { return version.empty(); }
};

// Registers the user factory, empties the folder and initializes the server on it, listening on a
// free port of 127.0.0.1 once activated.
inline void InitializeBenchServer(Velmoserver::TVelmoServer& server, const std::filesystem::path& folder)
{
    static TBenchUserFactory factory;
    Datacore::RegisterDataObjectFactory(factory);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "kvserver.ini") << "[HTTPSERVER]\nPort=0\n";
    server.SetDataDirectory(folder);
    server.SetConfigurationPath(folder / "kvserver.ini");
    server.SetDatabasePath((folder / "kv.dat").string());
    server.SetListenAddress("127.0.0.1");
    server.Initialize(false);
}

// kvserver's own server on a fresh temporary folder named after the benchmark, its log on, listening on
// a free port of 127.0.0.1; settings are further lines of kvserver.ini.
struct TKvBenchServer
{
    std::filesystem::path Folder;
    Velmoserver::TKvServer Server;
    int Port = 0;

    explicit TKvBenchServer(const std::string& name, const std::string& settings = {})
        : Folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::ofstream(Folder / "kvserver.ini") << "[HTTPSERVER]\nPort=0\n" << settings;
        Server.SetDataDirectory(Folder);
        Server.SetConfigurationPath(Folder / "kvserver.ini");
        Server.SetDatabasePath((Folder / "kv.dat").string());
        Server.SetListenAddress("127.0.0.1");
        Server.Initialize(true);
        Server.SetActive(true);
        Port = Server.ListeningPort();
    }
    ~TKvBenchServer()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }
};

} // namespace ServerBench
