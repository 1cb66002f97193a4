#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/windows/StorageProgress.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QCheckBox;
class QTableWidget;

namespace Velmocommons {
class TProgressTask;
class TProgressWnd;
} // namespace Velmocommons

namespace Remotefilestorage {

class TRemoteFileStorageClient;
class TRemoteItem;

// What the storage browsers (FTP, mailbox, Google Drive) share: the list of the shown entries with
// its sorting by header clicks and its keys, the "only recognised" switch, every server call under
// the progress window with Abort, storing a fresh database archive and retrieving one into a file
// or a restore. A browser adds its own controls and actions and decides what shows and is enabled.
// GUI thread only.
class TRemoteFileStorageBaseWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TArchiveWriter OnGetDatabaseArchive;
    TArchiveRestorer OnRestoreDatabaseArchive;
    std::function<void()> OnSettingsChanged;

    // The entries in the rows' order.
    const std::vector<TRemoteItem*>& ShownItems() const { return FShown; }

    QCheckBox* CBShowOnlyRecognizedFiles;
    QTableWidget* List;

protected:
    // How one browser looks: its list's shell section and columns, the column sorted first, the keys
    // of its progress captions for a store and a retrieve (in the window's section), and whether
    // its list walks into directories (Enter, Backspace, Ctrl+/).
    struct TBrowserLook
    {
        const char* ListSection;
        int SortColumn;
        const char* StoringKey;
        const char* RetrievingKey;
        bool WalksDirectories;
    };

    // windowName: the object name and the key of the window's shell section.
    TRemoteFileStorageBaseWnd(const char* windowName, TRemoteFileStorageClient& client,
                              std::initializer_list<const char*> columnKeys, const TBrowserLook& look,
                              QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void ConnectStorage() = 0;
    virtual void DisconnectStorage() = 0;
    virtual void RefreshDirectory() = 0;
    virtual void DeleteSelectedItems() = 0;
    virtual void EditSettings() = 0;
    virtual void ShowDirectory(const TRemoteItem* select = nullptr) = 0;
    virtual void UpdateActionStates() = 0;
    // Stores a fresh database archive and shows it selected.
    virtual void StoreDatabase();
    // The selected database archive into a file or, after the question, into the restorer.
    virtual void RetrieveSelectedItem(bool saveToFile);
    // The directory walk of browsers that have directories.
    virtual void OpenSelectedItem() {}
    virtual void GoUp() {}
    virtual void ReturnToRoot() {}

    // The store under its progress window; the entry stored, null when nothing was.
    TRemoteItem* StoreArchive();
    // The call under the progress window titled by captionKey; an abort the user asked for ends it
    // without a message, any other error goes on to the caller.
    void RunOnWorker(const char* captionKey, const std::function<void(Velmocommons::TProgressTask&)>& work);
    // True while a call runs under the progress window.
    bool IsBusy() const { return FBusy; }
    // Progress of a transfer; asks before an abort the user pressed.
    void TransferProgress(Velmocommons::TProgressTask& task, bool& abort, std::int64_t position,
                          std::int64_t total, bool storing);
    std::vector<TRemoteItem*> SelectedItems() const;
    void DoSettingsChanged();
    // A text of the window's shell section.
    std::string Text(const char* key) const;

    Velmocommons::TProgressWnd* FProgress = nullptr;
    std::vector<TRemoteItem*> FShown;
    int FSortColumn;
    bool FSortAscending = true;

private:
    void RunUnder(const QString& caption, const std::function<void(Velmocommons::TProgressTask&)>& work);

    TRemoteFileStorageClient& FStorage;
    TBrowserLook FLook;
    bool FBusy = false;
};

} // namespace Remotefilestorage
