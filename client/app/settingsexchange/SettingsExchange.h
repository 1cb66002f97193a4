#pragma once

#include "client/app/settingsexchange/SettingsExchangePrompt.h"
#include "client/commons/connection/ServerConnection.h"
#include "client/connection/business/LocalSettings.h"
#include "client/connection/session/ConnectionSettings.h"
#include "shared/protocol/ExtendedActions.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Companysettings {
class TMySettings;
}

namespace Velmocommons {

// Moves the client's settings between the live settings object and their three homes: the
// company's template on the server, the user's own groups stored with him (which groups is his
// settings scope, from the login), and the machine's local INI file (the server's address and the
// fiscal device). The document languages 31 to 33 travel inside the server's packets; the
// templates' pictures and the PDF signing certificate are sent before a store and brought into
// the files folder after every load (the company's or the user's, as the scope of the store or
// load is). Requests go through the connection it is given; GUI thread only.
//
// Failures: the operations answering bool catch the system's exceptions (a failure reply, the
// network, a damaged reply or file) and leave the live settings as they were; a cancelled login
// (Network::ELoginCancelled) always passes, so that it unwinds to the program's end.
class TSettingsExchange
{
public:
    TSettingsExchange(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& live);

    // The prompt that failures are shown through; the caller keeps it alive while it is set.
    void SetPrompt(TSettingsExchangePrompt* prompt) { FPrompt = prompt; }
    // The local INI file; the program's own (kvclient.ini in its configuration folder) unless set.
    void SetLocalIniFile(std::filesystem::path path) { FLocalIniFile = std::move(path); }
    const std::filesystem::path& LocalIniFile() const { return FLocalIniFile; }
    // Where the copies of the templates' pictures and of the certificate live; the user's data
    // folder while none is set (empty).
    void SetFilesFolder(std::filesystem::path folder) { FFilesFolder = std::move(folder); }
    const std::filesystem::path& FilesFolder() const { return FFilesFolder; }
    // The local settings the file is read into and written from; the process's own unless set.
    // The caller keeps it alive while it is set.
    void SetLocalSettings(Network::TLocalSettings& local) { FLocal = &local; }
    // Called with the live settings after every load of them (the login's, the settings dialog's),
    // for what lives outside them, such as whether saved PDF files open.
    void SetLoadedHandler(std::function<void(const Companysettings::TMySettings&)> handler)
    {
        FLoaded = std::move(handler);
    }

    // The start-up's load after a login: the local file, then the user's settings, asking Retry or
    // Cancel after each failure. False when the user gave up: the program then ends with exit code 0.
    bool LoadSettingsOrCancel();
    // The user's effective settings (extended action 33) over the live ones, with the document
    // languages, the user's pictures and certificate, and the interface language of the settings
    // active again. False with the reason in error on any failure: a damaged packet leaves the
    // live settings unchanged; a failed picture request after the packet leaves its values in.
    bool LoadGlobalSettings(std::string& error);
    // The company's template (35) over settings, a working copy of the settings windows, with the
    // company's pictures and certificate. The failures pass to the caller, as does a damaged
    // packet (Velmocommons::EConvertError).
    void LoadGlobalSettingsInto(Companysettings::TMySettings& settings);
    // The whole settings with the document languages as the company's template (36), after the
    // company's new pictures and certificate went into them; the failures pass to the caller.
    void SaveGlobalSettings(Companysettings::TMySettings& settings);
    // The user's own groups of the live settings (34), as the scope of the session's user allows,
    // with his pictures when the scope keeps the documents and his certificate when it keeps the
    // PDF section. False with the reason in error.
    bool SaveCustomSettings(std::string& error);
    // The same, warning on failure unless quiet.
    bool SaveCustomSettings(bool quiet);

    // The local file's settings over the live ones; false, after a warning, when it is unreadable.
    bool LoadLocalSettings();
    // The local file's server address, port and TLS switch into the process's local settings and
    // the connection's settings, with the connection's security (the trusted certificates, the
    // plain-text password's permission, the certificates trusted on first use), for the start-up
    // before the first login. A file that cannot be read leaves both as they were; false then.
    bool LoadConnectionSettings(Network::TConnectionSettings& connection);
    // The address, port and TLS switch the connection used, and the live fiscal device settings,
    // into the local file; false, after a warning unless quiet, when it cannot be written.
    bool SaveLocalSettings(const Network::TConnectionSettings& connection, bool quiet);

private:
    // The settings packet text of the extended action.
    std::string ReadPacket(Protocol::TExtendedAction action);
    void StorePacket(Protocol::TExtendedAction action, const std::string& packet);
    void Warn(const std::string& message) const;
    // The files folder in use; EFileError when the user has no home folder.
    std::filesystem::path Files() const;

    Clientcommons::TServerConnection& FConnection;
    Companysettings::TMySettings& FLive;
    TSettingsExchangePrompt* FPrompt = nullptr;
    std::function<void(const Companysettings::TMySettings&)> FLoaded;
    std::filesystem::path FLocalIniFile;
    std::filesystem::path FFilesFolder;
    Network::TLocalSettings* FLocal;
};

} // namespace Velmocommons
