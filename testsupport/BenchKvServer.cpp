/*
 * Prepares a server for benchmarks: registers the object factory, writes a minimal configuration
 * into the emptied folder and initializes the server without activating it.
 */
#include "testsupport/BenchKvServer.h"

#include "testsupport/CoreObjectFactory.h"
#include "testsupport/TestFiles.h"

namespace ServerBench {

void InitializeBenchServer(Velmoserver::TVelmoServer& server, const std::filesystem::path& folder)
{
    TestSupport::RegisterCoreObjectFactory();
    std::filesystem::remove_all(folder);
    TestSupport::WriteFile(folder / "kvserver.ini", "[HTTPSERVER]\nPort=0\n");
    // The paths and the address are set before Initialize runs.
    server.SetDataDirectory(folder);
    server.SetConfigurationPath(folder / "kvserver.ini");
    server.SetDatabasePath((folder / "kv.dat").string());
    server.SetListenAddress("127.0.0.1");
    server.Initialize(false);
}

} // namespace ServerBench
