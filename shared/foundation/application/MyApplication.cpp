/*
 * Holds the constant values of each program kind and the single process-wide identity built from
 * them. SetMyAppProgramKind stores the kind, and the first call of MyApp reads it, marks the
 * identity as built and constructs it. From then on the kind is fixed, and a call that asks for a
 * different one throws.
 */
#include "shared/foundation/application/MyApplication.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/VersionSign.h"

#include <atomic>

namespace Velmocommons {

namespace {

struct TProgramValues
{
    // Empty where the constructor is to take the product name from the version texts.
    std::string_view Title; // empty: the product name
    std::string_view VersionSign;
    std::uint32_t AppId;
    std::string_view IniFile;
    std::string_view HelpFile;
    std::string_view ServerIniFile;
    std::string_view RemoteFileStorageIniFile;
    std::string_view DataFolder;
};

TProgramValues ValuesOf(TProgramKind kind)
{
    // There is no default label, so a compiler can warn when a new kind lacks its case.
    switch (kind) {
    case TProgramKind::Client:
        return {"", CurrentVersionSign, 19, "kvclient.ini", "../kv.chm", "", "", "kvclient"};
    case TProgramKind::Server:
        return {"", CurrentVersionSign, 19, "kvclient.ini", "../kv.chm", "", "", "kvserver"};
    case TProgramKind::Manager:
        return {"Orvanta - Menedżer Serwera",
                CurrentVersionSign,
                19,
                "kvmanager.ini",
                "../kv.chm",
                "kvserver.ini",
                "remote.ini",
                "kvmanager"};
    case TProgramKind::FirewallSetup:
        return {"Orvanta Server Service Firewall Setup", "", 0, "", "", "", "", "kvsrvnetfw"};
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    throw Exception("Unknown program kind.");
}

std::atomic<TProgramKind> g_kind{TProgramKind::Client};
std::atomic<bool> g_built{false};

} // namespace

TMyApplication::TMyApplication(TProgramKind kind, const TVersionInfo& version)
    : TMyApplicationBase(version), FKind(kind)
{
    const TProgramValues values = ValuesOf(kind);
    // The base constructor has already run and set FProductName, so the fallback can read it here.
    FTitle = values.Title.empty() ? FProductName : std::string(values.Title);
    FVersionSign = values.VersionSign;
    FAppId = values.AppId;
    FIniFile = values.IniFile;
    FHelpFile = values.HelpFile;
    FServerIniFile = values.ServerIniFile;
    FRemoteFileStorageIniFile = values.RemoteFileStorageIniFile;
    FDataFolder = values.DataFolder;
}

void SetMyAppProgramKind(TProgramKind kind)
{
    // Asking again for the kind already in use is allowed. MyApp is called only once g_built is
    // set; calling it earlier would itself build the identity.
    if (g_built && MyApp().Kind() != kind) {
        throw Exception("The application identity is already in use.");
    }
    g_kind = kind;
}

const TMyApplication& MyApp()
{
    // A local static is initialised once, even when several threads make the first call together.
    static const TMyApplication application = [] {
        g_built = true;
        return TMyApplication(g_kind);
    }();
    return application;
}

} // namespace Velmocommons
