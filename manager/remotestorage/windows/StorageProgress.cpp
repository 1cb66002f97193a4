/*
 * Drives the storage browsers' server work from a progress window and brings a retrieved archive
 * to a file or to the restorer. RunUnderProgress publishes its window through the caller's
 * pointer, and TransferProgressStep takes that window to clear an abort the user declined.
 * RetrieveDatabaseArchive settles its questions first, passes the transfer to the caller's run
 * function and shows the restorer's notice once that returns. Prompts raised by the worker go
 * through OnGuiThread, whose result comes back as the answer.
 */
#include "manager/remotestorage/windows/StorageProgress.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/ValueWnd.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/ksef/windows/GuiThreadCall.h"
#include "manager/remotestorage/core/RemoteStorageClient.h"
#include "manager/remotestorage/rules/EmailBrowserRules.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/files/FileUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QDir>
#include <QFileDialog>

#include <fstream>

namespace Remotefilestorage {

namespace {

// The one-value window under a section of its own, which includes the value window's texts.
class TStoragePromptWnd : public Velmocommons::TValueWnd
{
public:
    TStoragePromptWnd(const char* windowName, QWidget* parent) : TValueWnd(windowName, parent)
    {
        Velmocommons::GTL_UpdateMe(*this);
    }
};

} // namespace

bool AskStorageValue(QWidget* parent, const char* windowName, const char* captionKey, std::string& value,
                     bool password)
{
    // The lambda's result is the function's result, so the caller waits here until the prompt
    // closes; the captures by reference rely on that.
    return Ksefwindows::OnGuiThread([&] {
        TStoragePromptWnd prompt(windowName, parent);
        // The section is windowName in capitals, so a name such as AskPwd would be looked up under
        // ASKPWD. Without a key the title set by the constructor stays.
        if (captionKey != nullptr) {
            prompt.setWindowTitle(QString::fromStdString(Velmocommons::GTL_LngStr(
                QString::fromLatin1(windowName).toUpper().toStdString(), captionKey)));
        }
        if (password) {
            prompt.SetPasswordChar('*');
        }
        prompt.SetValue(QString());
        if (prompt.exec() != QDialog::Accepted) {
            return false;
        }
        // Reached after OK, so a cancelled prompt leaves the caller's string as it was.
        value = prompt.GetValue().toStdString();
        return true;
    });
}

void RunUnderProgress(QWidget* parent, const QString& caption, Velmocommons::TProgressWnd*& current,
                      const std::function<void(Velmocommons::TProgressTask&)>& work)
{
    Velmocommons::TProgressWnd progress(parent);
    progress.setWindowTitle(caption);
    // Set before Run, because the work may look for the window from its first progress step.
    current = &progress;
    try {
        // An EAbort is swallowed and ends like a finished run, so a caller that must tell the two
        // apart needs a sign set by the work itself.
        progress.Run(work);
    } catch (const EAbort&) {
    } catch (...) {
        // The window is destroyed when this scope is left, so the pointer is cleared before the
        // error travels on.
        current = nullptr;
        throw;
    }
    current = nullptr;
}

bool TransferProgressStep(Velmocommons::TProgressTask& task, Velmocommons::TProgressWnd* current,
                          std::int64_t position, std::int64_t total, const std::string& abortQuestion)
{
    const int percent = ProgressPercent(position, total);
    task.SetPosition(percent);
    task.SetStatus(std::to_string(percent) + "%");
    if (!task.Aborted()) {
        return false;
    }
    return Ksefwindows::OnGuiThread([&] {
        const bool confirmed = Velmocommons::ConfirmMsg(abortQuestion);
        // Declining resets the window, as a flag left set would bring the question back at the
        // next step; the position is then put back to the percentage just reached.
        if (!confirmed && current != nullptr) {
            current->Reset();
            current->SetPosition(percent);
        }
        return confirmed;
    });
}

namespace {

std::filesystem::path ChooseArchiveFile(QWidget* parent, const TRemoteFile& file)
{
    const QString proposed = QString::fromStdString(
        Velmocommons::SanitizedFileName("Orvanta - baza danych - " +
                                        Velmocommons::FormatDateTime("yyyymmdd hhnn", file.TimeStamp)) +
        ".bck");
    const QString chosen = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Zapisz archiwum bazy danych"), QDir::home().filePath(proposed),
        QStringLiteral("Archiwa bazy danych (*.bck)"), nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty string, passed on as an empty path, which the caller takes
    // as a refusal.
    return chosen.isEmpty() ? std::filesystem::path() : std::filesystem::path(chosen.toStdString());
}

void RetrieveIntoFile(TRemoteFileStorageClient& client, TRemoteFile* file,
                      const std::filesystem::path& target)
{
    const std::filesystem::path partial = target.string() + ".part";
    try {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        client.Retrieve(file, out);
        // Closing flushes the buffer, so a write that fails at the very end, as on a full disk,
        // shows in the state tested next and stops the rename.
        out.close();
        if (!out) {
            throw Velmocommons::EFileError("Nie można zapisać pliku " + target.string() + ".");
        }
        std::filesystem::rename(partial, target);
    } catch (...) {
        // The stream was local to the try block and is closed by now. The removal's own error is
        // dropped so that the original one reaches the caller.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

} // namespace

void RetrieveDatabaseArchive(QWidget* parent, TRemoteFileStorageClient& client, TRemoteFile* file,
                             bool saveToFile, const TArchiveRestorer& restorer, const QString& caption,
                             const TWorkerRun& run, const TTransferStep& progress)
{
    std::filesystem::path target;
    if (saveToFile) {
        target = ChooseArchiveFile(parent, *file);
        if (target.empty()) {
            return;
        }
    } else if (!restorer ||
               !Velmocommons::ConfirmMsg("Czy na pewno chcesz przywrócić bazę danych do stanu zapisanego "
                                         "w wybranym archiwum? Dotychczasowe dane zostaną całkowicie "
                                         "zastąpione danymi z archiwum. Tego nie można cofnąć!")) {
        // Without a restorer this is reached with no question asked, since the condition stops at
        // its first half.
        return;
    }
    // Written on the worker and read after run returns, so run has to wait for the work to end.
    std::string notice;
    run(caption, [&](Velmocommons::TProgressTask& task) {
        client.OnRetrieveProgress = [&](TRemoteFileStorageClient&, bool& abort, std::int64_t position,
                                        std::int64_t total) { progress(task, abort, position, total); };
        client.OnDatabaseRetrieved = [&](TRemoteFileStorageClient&, TRemoteFile*, std::istream& archive) {
            notice = restorer(archive, task);
            return true;
        };
        // The handlers capture locals of this call while the client outlives it, so they are taken
        // off after success and failure alike.
        const auto unbind = [&] {
            client.OnRetrieveProgress = nullptr;
            client.OnDatabaseRetrieved = nullptr;
        };
        try {
            if (saveToFile) {
                RetrieveIntoFile(client, file, target);
            } else {
                client.RetrieveDatabaseToHandler(file);
            }
        } catch (...) {
            unbind();
            throw;
        }
        unbind();
    });
    if (!notice.empty()) {
        Velmocommons::NotifyMsg(notice);
    }
}

} // namespace Remotefilestorage
