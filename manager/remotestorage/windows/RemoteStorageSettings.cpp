#include "manager/remotestorage/windows/RemoteStorageSettings.h"

#include "client/framework/forms/MessageBoxes.h"
#include "manager/remotestorage/core/RemoteFileStorage.h"
#include "manager/remotestorage/ftp/FtpStorageClient.h"
#include "manager/remotestorage/mailbox/EmailStorageClient.h"
#include "shared/foundation/application/MyApplication.h"

#include <memory>

#include <string>

namespace Remotefilestorage {

namespace {

std::string FillIn(std::string text, const std::filesystem::path& file, const std::string& error)
{
    const std::string name = file.filename().string();
    const std::size_t first = text.find("%s");
    text.replace(first, 2, name);
    text.replace(text.find("%s", first + name.size()), 2, error);
    return text;
}

} // namespace

void InitializeRemoteStorage(const std::filesystem::path& mailboxFolder, const TGoogleDriveSetup& drive)
{
    ResetRemoteFileStorage();
    ResetFtpStorageClient();
    ResetEmailStorageClient();
    ResetGoogleDriveStorageClient();
    GetRemoteFileStorage().Register(&GetFtpStorageClient());
    GetRemoteFileStorage().Register(&GetEmailStorageClient());
    GetRemoteFileStorage().Register(&GetGoogleDriveStorageClient());
    GetEmailStorageClient().MailboxFolder = mailboxFolder.string();

    static std::unique_ptr<TCredentialStore> credentials;
    credentials = drive.SettingsKey.empty()
                      ? nullptr
                      : std::make_unique<TCredentialStore>(drive.CredentialsFolder, drive.SettingsKey);
    TGoogleDriveStorageClient& client = GetGoogleDriveStorageClient();
    client.ConfiguredClientId = drive.ClientId;
    client.ConfiguredClientSecret = drive.ClientSecret;
    client.Endpoints = drive.Endpoints;
    client.ErrorReportFolder = drive.ErrorReportFolder;
    client.Credentials = credentials.get();
    client.ServiceClient = &Remotestorageclient::GetRemoteStorageClient();
    client.ServiceClient->ServiceUrl = drive.ServiceUrl;
}

void PrepareRemoteStorageRequest(Remotestorageclient::TRemoteStorageClient& client)
{
    const Velmocommons::TMyApplication& application = Velmocommons::MyApp();
    client.ClientVersion = application.VersionSign();
    client.ClientLanguage = 0;
    client.UserAgent =
        application.ProductName() + "/" + application.FileVersion() + "/" + application.VersionSign();
}

bool LoadRemoteStorageSettings(const std::filesystem::path& file)
{
    try {
        GetRemoteFileStorage().LoadFromFile(file);
        return true;
    } catch (const std::exception& failure) {
        Velmocommons::WarnMsg(
            FillIn("Nie można odczytać ustawień modułu Zdalny magazyn danych z pliku %s; komunikat "
                   "błędu: %s. Przynajmniej część danych konfiguracyjnych modułu Zdalny magazyn "
                   "danych mogła zostać utracona.",
                   file, failure.what()));
        return false;
    }
}

bool SaveRemoteStorageSettings(const std::filesystem::path& file, bool quiet)
{
    try {
        GetRemoteFileStorage().SaveToFile(file);
        return true;
    } catch (const std::exception& failure) {
        return quiet || Velmocommons::MsgBox(
                            FillIn("Nie można zapisać ustawień modułu Zdalny magazyn danych w pliku %s; "
                                   "komunikat błędu: %s. "
                                   "Jeśli wprowadziłeś jakieś zmiany w ustawieniach modułu Zdalny magazyn "
                                   "danych, mogą one "
                                   "zostać utracone z chwilą zamknięcia programu. Czy mimo to zakończyć jego "
                                   "pracę (naciśnij "
                                   "TAK), czy też spróbujesz najpierw naprawić problem (naciśnij NIE)?",
                                   file, failure.what()),
                            Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) == Velmocommons::IDYES;
    }
}

} // namespace Remotefilestorage
