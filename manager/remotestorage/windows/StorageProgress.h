#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

class QWidget;

namespace Velmocommons {
class TProgressTask;
class TProgressWnd;
} // namespace Velmocommons

// What the storage browsers share around their server calls: every call runs on the progress
// window's worker with Abort, the client's prompts and questions reach the GUI thread by blocking
// queued calls, and a retrieved archive is saved whole or not at all.
namespace Remotefilestorage {

class TRemoteFile;
class TRemoteFileStorageClient;

// The database archive written for a store, and a retrieved one restored; both run on the progress
// window's worker and raise Velmocommons::Exception on failure. The restorer answers the text to show.
using TArchiveWriter = std::function<void(std::ostream& archive, Velmocommons::TProgressTask& task)>;
using TArchiveRestorer = std::function<std::string(std::istream& archive, Velmocommons::TProgressTask& task)>;
using TWorkerRun = std::function<void(const QString& caption,
                                      const std::function<void(Velmocommons::TProgressTask&)>& work)>;
// A transfer's progress: the position of the total; setting abort stops it.
using TTransferStep = std::function<void(Velmocommons::TProgressTask& task, bool& abort,
                                         std::int64_t position, std::int64_t total)>;

// A one-value prompt on the GUI thread, its texts from the shell section of windowName, its caption
// from captionKey of that section when given; false when it was cancelled.
bool AskStorageValue(QWidget* parent, const char* windowName, const char* captionKey, std::string& value,
                     bool password);

// The work under a progress window titled caption, current pointing at that window meanwhile; an
// abort the user asked for ends it without a message, any other error goes on to the caller.
void RunUnderProgress(QWidget* parent, const QString& caption, Velmocommons::TProgressWnd*& current,
                      const std::function<void(Velmocommons::TProgressTask&)>& work);

// The percentage of a transfer into the progress window; after the user pressed Abort, the question
// on the GUI thread decides: true aborts, false goes on with the flag cleared.
bool TransferProgressStep(Velmocommons::TProgressTask& task, Velmocommons::TProgressWnd* current,
                          std::int64_t position, std::int64_t total, const std::string& abortQuestion);

// A database archive retrieved into a file the user chooses (which appears only once it is whole)
// or, after the question, into the restorer, whose notice is shown; run through the browser's
// worker with its progress. Nothing when the user declines.
void RetrieveDatabaseArchive(QWidget* parent, TRemoteFileStorageClient& client, TRemoteFile* file,
                             bool saveToFile, const TArchiveRestorer& restorer, const QString& caption,
                             const TWorkerRun& run, const TTransferStep& progress);

} // namespace Remotefilestorage
