#include "testsupport/BenchKvServer.h"

#include "datacore/objects/DataObjectFactory.h"
#include "datacore/objects/SystemDataObjects.h"
#include "testsupport/TestFiles.h"

#include <memory>
#include <string_view>

namespace ServerBench {

namespace {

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

} // namespace

void InitializeBenchServer(Velmoserver::TVelmoServer& server, const std::filesystem::path& folder)
{
    static TBenchUserFactory factory;
    Datacore::RegisterDataObjectFactory(factory);
    std::filesystem::remove_all(folder);
    TestSupport::WriteFile(folder / "kvserver.ini", "[HTTPSERVER]\nPort=0\n");
    server.SetDataDirectory(folder);
    server.SetConfigurationPath(folder / "kvserver.ini");
    server.SetDatabasePath((folder / "kv.dat").string());
    server.SetListenAddress("127.0.0.1");
    server.Initialize(false);
}

} // namespace ServerBench
