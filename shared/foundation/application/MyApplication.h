#pragma once

#include "shared/foundation/application/MyApplicationBase.h"

namespace Velmocommons {

enum class TProgramKind {
    Client,
    Server,
    Manager,
    FirewallSetup,
};

// The identity of one program of the system. The server carries the client's identity, only its data
// folder is its own.
class TMyApplication : public TMyApplicationBase
{
public:
    explicit TMyApplication(TProgramKind kind, const TVersionInfo& version = BuildVersionInfo());

    TProgramKind Kind() const { return FKind; }
    // Empty in every program; the manager has none.
    const std::string& LegacyDataFile() const { return FLegacyDataFile; }
    // The manager's only; empty in the other programs.
    const std::string& ServerIniFile() const { return FServerIniFile; }
    const std::string& RemoteFileStorageIniFile() const { return FRemoteFileStorageIniFile; }

private:
    TProgramKind FKind;
    std::string FLegacyDataFile;
    std::string FServerIniFile;
    std::string FRemoteFileStorageIniFile;
};

// Chooses the program whose identity MyApp builds; main() calls it before anything asks for MyApp.
// Without it MyApp is the client's identity. Exception when MyApp already holds another program's.
void SetMyAppProgramKind(TProgramKind kind);
// The process-wide identity, built on the first call.
const TMyApplication& MyApp();

} // namespace Velmocommons
