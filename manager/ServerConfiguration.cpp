#include "manager/ServerConfiguration.h"

#include "server/framework/http/SettingsFileUpdate.h"
#include "shared/foundation/application/Exceptions.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Kvmanager {

using Velmocommons::TDBSafeMemIniFile;

namespace {

constexpr const char* AutobackupSection = "AUTOBACKUP";

// The keys the window edits, with the values of the settings.
TDBSafeMemIniFile EditedKeys(const Velmoserver::TGxServerSettings& settings)
{
    TDBSafeMemIniFile ini;
    ini.WriteInteger("HTTPSERVER", "Port", settings.Port);
    ini.WriteBool("LOGS", "EnableProtocolLog", settings.EnableProtocolLog);
    ini.WriteBool("LOGS", "LogRequestsOnError", settings.LogRequestsOnError);
    ini.WriteBool("LOGS", "LogQueriesOnError", settings.LogQueriesOnError);
    ini.WriteBool("REGON", "EnableRegonSearch", settings.EnableRegonSearch);
    ini.WriteBool("VIES", "EnableViesSearch", settings.EnableViesSearch);
    ini.WriteBool("VATREGISTER", "EnableVatRegisterSearch", settings.EnableVatRegisterSearch);
    ini.WriteBool("NBP", "EnableCurrencySearch", settings.EnableCurrencySearch);
    ini.WriteBool("KSEF", "KsefConfigure", settings.KsefConfigure);
    ini.WriteInteger("KSEF", "KsefMode", settings.KsefMode);
    ini.WriteString("KSEF", "KsefDemoAccessCerFilePath", settings.KsefDemoAccessCerFilePath);
    ini.WriteString("KSEF", "KsefDemoAccessKeyFilePath", settings.KsefDemoAccessKeyFilePath);
    ini.WriteString("KSEF", "KsefDemoOfflineCerFilePath", settings.KsefDemoOfflineCerFilePath);
    ini.WriteString("KSEF", "KsefDemoOfflineKeyFilePath", settings.KsefDemoOfflineKeyFilePath);
    ini.WriteString("KSEF", "KsefAccessCerFilePath", settings.KsefAccessCerFilePath);
    ini.WriteString("KSEF", "KsefAccessKeyFilePath", settings.KsefAccessKeyFilePath);
    ini.WriteString("KSEF", "KsefOfflineCerFilePath", settings.KsefOfflineCerFilePath);
    ini.WriteString("KSEF", "KsefOfflineKeyFilePath", settings.KsefOfflineKeyFilePath);
    return ini;
}

} // namespace

TServerConfiguration::TServerConfiguration()
{
    Scheduler.SetHeaderSection(AutobackupSection);
    Scheduler.SetEventsSection(AutobackupSection);
    Scheduler.CreateDefaultEvents();
}

void TServerConfiguration::Load(const std::filesystem::path& file)
{
    Settings.LoadFromFile(file);
    Scheduler.LoadFromFile(file);
}

void TServerConfiguration::Save(const std::filesystem::path& file)
{
    struct stat old
    {
    };
    const bool existed = ::stat(file.c_str(), &old) == 0;
    Velmoserver::WriteSettingsKeys(EditedKeys(Settings), file);
    Scheduler.SaveToFile(file);
    // Both writers replace the file through a symbolic link, and keep another user's file that user's;
    // a file of this process's user they make owner-only, whose mode goes back here.
    if (existed && (::chown(file.c_str(), old.st_uid, old.st_gid) != 0 ||
                    ::chmod(file.c_str(), old.st_mode & 07777) != 0)) {
        throw Velmocommons::EFileError("Nie można przywrócić właściciela i uprawnień pliku " + file.string() +
                                       ".");
    }
}

std::optional<std::int32_t> PortFromText(std::string_view text)
{
    std::int64_t port = 0;
    bool digits = false;
    for (const char c : text) {
        if (c == '-' && !digits) {
            return std::nullopt; // a negative number
        }
        if (c >= '0' && c <= '9') {
            digits = true;
            port = port * 10 + (c - '0');
            if (port > 65535) {
                return std::nullopt;
            }
        }
    }
    if (!digits || port < 1) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(port);
}

std::string PortRefusedMessage(std::string_view text)
{
    return "Nieprawidłowy port serwera: \"" + std::string(text) +
           "\". Podaj liczbę od 1 do 65535. Konfiguracji nie zapisano.";
}

} // namespace Kvmanager
