#include "server/host/KvServer.h"

#include "server/framework/VelmoServerConst.h"
#include "server/host/GxServerSettings.h"

namespace Velmoserver {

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
