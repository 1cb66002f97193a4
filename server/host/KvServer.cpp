#include "server/host/KvServer.h"

#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/TablesArray.h"
#include "server/host/GxServerSettings.h"

namespace Velmoserver {

namespace {

// The catalogs of the framework's own tables, fields and object types.
class TCoreTablesArray : public TTablesArray
{
protected:
    void FillCustom() override {}
};

class TCoreFieldsArray : public TFieldsArray
{
protected:
    void FillCustom(const TTablesArray&) override {}
};

class TCoreObjectsArray : public TObjectsArray
{
protected:
    void FillCustom() override {}
};

} // namespace

void TKvServer::CreateSettings()
{
    FSettings = std::make_unique<TGxServerSettings>();
}

void TKvServer::LoadConfiguration()
{
    try {
        FSettings->LoadFromFile(ConfigurationPath());
    } catch (const std::exception& error) {
        Log()->Warning("Unable to read configuraion file. Default settings may apply", error.what());
    }
    FPort = FSettings->Port;
    FUseTls = FSettings->UseSSL;
    if (!FSettings->ListenAddress.empty()) {
        SetListenAddress(FSettings->ListenAddress);
    }
}

void TKvServer::UpdateConfigurationFile()
{
    try {
        FSettings->SaveToFile(ConfigurationPath());
    } catch (const std::exception& error) {
        Log()->Warning("Unable to update configuraion file. Some settings may be lost", error.what());
    }
}

std::unique_ptr<TVelmoServerThread> TKvServer::CreateRequestObject()
{
    return std::make_unique<TKvServerThread>();
}

std::unique_ptr<TTablesArray> TKvServer::CreateTablesArray()
{
    return std::make_unique<TCoreTablesArray>();
}

std::unique_ptr<TFieldsArray> TKvServer::CreateFieldsArray()
{
    return std::make_unique<TCoreFieldsArray>();
}

std::unique_ptr<TObjectsArray> TKvServer::CreateObjectsArray()
{
    return std::make_unique<TCoreObjectsArray>();
}

bool TKvServer::AcceptsCustomVersion(std::string_view version)
{
    return version.empty();
}

void TKvServer::UpgradeCustomSchema(TSqliteConnection&, std::string_view, std::string_view) {}

bool TKvServer::CustomMaintenance()
{
    return true;
}

void TKvServer::UpdateCustomAuxiliaryData(TSqliteConnection&) {}

std::string TKvServerThread::GetCustomErrorText(int, int)
{
    return {};
}

void TKvServerThread::ExtendedAction()
{
    ReplyError(ERROR_OPERATION_NOT_SUPPORTED);
}

void TKvServerThread::RegisterBusinessSqlFunctions(sqlite3*) {}

} // namespace Velmoserver
