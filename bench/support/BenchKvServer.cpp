#include "bench/support/BenchKvServer.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/server/FirstAdministrator.h"
#include "testsupport/server/ServerTestSupport.h"

#include <unistd.h>

namespace ServerBench {

void InitializeBenchServer(Velmoserver::TVelmoServer& server, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    TestSupport::WriteFile(folder / "kvserver.ini", "[HTTPSERVER]\nPort=0\n");
    server.SetDataDirectory(folder);
    server.SetConfigurationPath(folder / "kvserver.ini");
    server.SetDatabasePath((folder / "kv.dat").string());
    server.SetListenAddress("127.0.0.1");
    server.Initialize(false);
    // The runs measure the work of a company past its first login.
    ServerTest::RunSql(folder / "kv.dat", TestSupport::PastFirstPasswordChangeSql);
}

TKvBenchServer::TKvBenchServer(const std::string& name, const std::string& settings)
    : Folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
{
    std::filesystem::remove_all(Folder);
    TestSupport::WriteFile(Folder / "kvserver.ini", "[HTTPSERVER]\nPort=0\n" + settings);
    Server.SetDataDirectory(Folder);
    Server.SetConfigurationPath(Folder / "kvserver.ini");
    Server.SetDatabasePath((Folder / "kv.dat").string());
    Server.SetListenAddress("127.0.0.1");
    Server.Initialize(true);
    ServerTest::RunSql(Folder / "kv.dat", TestSupport::PastFirstPasswordChangeSql);
    Server.SetActive(true);
    Port = Server.ListeningPort();
}

TKvBenchServer::~TKvBenchServer()
{
    Server.SetActive(false);
    std::filesystem::remove_all(Folder);
}

} // namespace ServerBench
