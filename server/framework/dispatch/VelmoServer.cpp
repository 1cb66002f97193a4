#include "server/framework/dispatch/VelmoServer.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/MyApplication.h"
#include "server/framework/backup/BackupStage.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/listener/ServerTlsContext.h"

namespace Velmoserver {

using Velmocommons::Exception;

TVelmoServer::~TVelmoServer()
{
    // The last access times are written (or a warning logged) while the log and the database are
    // still there.
    FAccessStamps.Stop();
    FSessionTouches.Stop();
    FSchedulerThread.reset();
    FListener.reset();
    FConnectionPool.Clear();
    FKeeper.reset();
    FLog.reset();
    FSettings.reset();
    if (FAsksExtensions) {
        Datacore::SetFallbackCreator(nullptr);
    }
}

bool TVelmoServer::IsActive() const
{
    return FListener && FListener->IsActive();
}

int TVelmoServer::ListeningPort() const
{
    return IsActive() ? FListener->Port() : 0;
}

void TVelmoServer::SetActive(bool active)
{
    if (IsActive() == active) {
        return;
    }
    if (active && !FInitialized) {
        RaiseNotInitialized();
    }
    const std::string port = std::to_string(FPort);
    FLog->Notice((active ? "Starting server on port " : "Shutting down server on port ") + port + ".");
    if (active) {
        try {
            FKeeper = OpenConnection();
            StartListener();
        } catch (const std::exception& error) {
            FKeeper.reset();
            FLog->Error("Unable to start server on port " + port, error.what());
            throw;
        }
        FLog->Notice("Server up on port " + std::to_string(ListeningPort()) + ".");
        // Only a start that succeeded writes to the configuration file.
        UpdateConfigurationFile();
        // Stages of backups and restores killed on their way.
        SweepStages(DataDirectory() / "Autobackup");
        SweepStages(FolderOf(DatabasePath()));
        SweepStages(std::filesystem::temp_directory_path());
        StartAutobackups();
        FAccessStamps.Start(
            [this](const std::vector<TAccessStamp>& stamps) { return WriteAccessStamps(stamps); });
        FSessionTouches.Start(
            [this](const std::vector<TSessionTouch>& touches) { return WriteSessionTouches(touches); });
    } else {
        StopAutobackups();
        FListener->Stop();
        // The requests that waited for a check slot end before the connections they use go.
        FPasswordChecks.Drain();
        if (!FAccessStamps.Stop()) {
            FLog->Warning("Access times of the object history are left unwritten at shutdown", {});
        }
        if (!FSessionTouches.Stop()) {
            FLog->Warning("Last accesses of the sessions are left unwritten at shutdown", {});
        }
        FConnectionPool.Clear();
        FKeeper.reset();
        FLog->Notice("Server on port " + port + " has been shut down.");
    }
}

void TVelmoServer::StartListener()
{
    if (!FListener) {
        FListener = std::make_unique<THttpListener>(
            [this](const THttpRequestInfo& request, THttpResponseInfo& response) {
                OnCommandGet(request, response);
            });
    }
    const TVelmoServerSettings* settings = Settings();
    THttpListener::TConnectionLimits limits;
    if (settings) {
        limits.MaxConnections = static_cast<std::size_t>(settings->MaxConnections);
        limits.MaxConnectionsPerAddress = static_cast<std::size_t>(settings->MaxConnectionsPerAddress);
    }
    if (!FUseTls) {
        FListener->Start(FListenAddress, FPort, nullptr, limits);
        return;
    }
    if (!settings || settings->SSLCertificateFile.empty() || settings->SSLPrivateKeyFile.empty()) {
        throw Exception("UseSSL is on, but SSLCertificateFile and SSLPrivateKeyFile of section HTTPSERVER do "
                        "not both name a file.");
    }
    const THttpListener::TTlsFiles files{TlsFile(settings->SSLCertificateFile),
                                         TlsFile(settings->SSLPrivateKeyFile)};
    // Served still, so that the office is not cut off, but clients will refuse it.
    if (CertificateHasExpired(files.CertificateFile)) {
        FLog->Warning("The TLS certificate " + files.CertificateFile.string() +
                          " has expired: clients that check it refuse the connection; renew it",
                      {});
    }
    FListener->Start(FListenAddress, FPort, &files, limits);
}

std::filesystem::path TVelmoServer::TlsFile(const std::string& path) const
{
    return FConfigurationPath.parent_path() / path;
}

void TVelmoServer::OnCommandGet(const THttpRequestInfo& request, THttpResponseInfo& response)
{
    try {
        std::unique_ptr<TVelmoServerThread> thread = CreateRequestObject();
        thread->Attach(*this, request, response);
        thread->ProcessRequest();
        if (thread->WaitsForCheckSlot()) {
            WaitForCheckSlot(std::move(thread), response);
        } else if (thread->ReplyHold().count() > 0 && response.Park) {
            FHeldReplies.Hold(response.Park(), std::move(response.Content), thread->ReplyHold());
        }
    } catch (...) {
        // The request objects reply their own failures; the listener goes on serving.
    }
}

void TVelmoServer::WaitForCheckSlot(std::unique_ptr<TVelmoServerThread> thread, THttpResponseInfo& response)
{
    TPasswordCheckSlots& slots = thread->SlotsWaitedFor();
    const TPasswordCheckSlots::TPlace place = thread->PlaceWaited();
    if (!response.Park) {
        // Called without a listener, which alone can park a request: it waits here, and its reply
        // is not held back.
        thread->ResumeWithSlot(slots.Take(place));
        return;
    }
    const std::shared_ptr<THttpParkedReply> parked = response.Park();
    thread->KeepRequest();
    const std::shared_ptr<TVelmoServerThread> waiting(std::move(thread));
    const auto answer = [this, waiting, parked] {
        const std::chrono::seconds hold = waiting->ReplyHold();
        if (hold.count() > 0) {
            FHeldReplies.Hold(parked, waiting->TakeReply(), hold);
        } else {
            parked->Answer(waiting->TakeReply());
        }
    };
    const std::optional<std::uint64_t> ticket = slots.Enqueue(
        [waiting, answer](TPasswordCheckSlots::TSlot slot) {
            waiting->ResumeWithSlot(std::move(slot));
            answer();
        },
        place, waiting->KeyWaited());
    if (!ticket) {
        // No place: the login is told at once that the server is busy, or that it must wait after
        // its failures.
        waiting->ResumeWithSlot(TPasswordCheckSlots::TSlot(nullptr));
        answer();
        return;
    }
    // A client that goes away leaves the line: its check is never made and counts neither way.
    parked->OnGone([&slots, ticket = *ticket] { slots.Cancel(ticket); });
}

void TVelmoServer::Initialize(bool logEnabled)
{
    if (FInitialized) {
        return;
    }
    CreateLog();
    if (!FLog) {
        throw Exception("Server log not initialized.");
    }
    FLog->SetEnabled(logEnabled);
    CreateSettings();
    FLog->Notice("Starting server initialization. Version number " + Velmocommons::MyApp().FileVersion());
    PrepareScheduler();
    LoadConfiguration();
    // The schedule is written back once the server is up (StartAutobackups): a start that fails
    // leaves the settings file as it was.
    LoadAutobackupSchedule();
    InitializeDatabase();
    if (FExtensions.Folder().empty() && !FDataDirectory.empty()) {
        FExtensions.SetFolder(FDataDirectory / "Ext");
    }
    FExtensions.LoadExtensions(FLog.get());
    FExtensions.InitializeDatabases(FLog.get());
    if (FExtensions.GetCount() > 0) {
        Datacore::SetFallbackCreator([this](Datacore::TDataObjectFactory&, unsigned typeId, bool flag) {
            return AskExtensions(typeId, flag);
        });
        FAsksExtensions = true;
    }
    FLog->Notice("Server initialized successfully.");
    FInitialized = true;
}

std::unique_ptr<Datacore::TBasicDataObject> TVelmoServer::AskExtensions(unsigned typeId, bool flag)
{
    for (int i = 0; i < FExtensions.GetCount(); ++i) {
        const auto type = static_cast<std::int32_t>(typeId);
        if (auto object = FExtensions.GetExtension(i).CreateCustomDataObject(type, flag)) {
            return object;
        }
    }
    return nullptr;
}

void TVelmoServer::CreateLog()
{
    FLog = std::make_unique<TVelmoServerLog>(*this, FDataDirectory / "Logs");
}

void TVelmoServer::LogNotice(std::string_view text)
{
    FLog->Notice(text);
}

void TVelmoServer::LogWarning(std::string_view text, std::string_view message)
{
    FLog->Warning(text, message);
}

void TVelmoServer::LogError(std::string_view text, std::string_view message)
{
    FLog->Error(text, message);
}

void TVelmoServer::RaiseNotInitialized()
{
    throw Exception("Server not initialized.");
}

} // namespace Velmoserver
