#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/ftp/FtpStorageClient.h"
#include "manager/remotestorage/windows/StorageProgress.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace Velmocommons {
class TProgressTask;
class TProgressWnd;
} // namespace Velmocommons

namespace Remotefilestorage {

// The FTP server as remote backup storage: pick an account, connect (the password is asked for and
// kept nowhere), walk the directories, store a fresh database archive, retrieve one into a file or
// into a restore, delete, create directories. Every server call runs on the progress window's worker
// with Abort; the client's prompts and questions reach this thread by blocking queued calls. The
// keep-alive timer ticks only between calls. What is enabled, shown and how rows sort is decided by
// FtpBrowserRules. Closing the window does not disconnect. GUI thread only.
class TFtpStorageWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TFtpStorageWnd(TFtpStorageClient& client, QWidget* parent = nullptr);
    ~TFtpStorageWnd() override;

    TArchiveWriter OnGetDatabaseArchive;
    TArchiveRestorer OnRestoreDatabaseArchive;
    std::function<void()> OnSettingsChanged;

    // The entries in the rows' order.
    const std::vector<TRemoteItem*>& ShownItems() const { return FShown; }

    QLabel* LPath;
    QPushButton* BReturnToRoot;
    QPushButton* BGoToDefault;
    QCheckBox* CBShowOnlyRecognizedFiles;
    QTableWidget* List;
    QComboBox* CBAccounts;
    QPushButton* BConnect;
    QPushButton* BDisconnect;
    QPushButton* BStoreData;
    QPushButton* BRestore;
    QPushButton* BRetrieve;
    QPushButton* BDelete;
    QPushButton* BCreateDirectory;
    QPushButton* BItemProperties;
    QPushButton* BRefresh;
    QPushButton* BSettings;
    QTimer* KeepAliveTimer;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectStorage();
    void DisconnectStorage();
    void RefreshDirectory();
    void StoreDatabase();
    void RetrieveSelectedItem(bool saveToFile);
    void DeleteSelectedItems();
    void CreateDirectory();
    void ShowItemProperties();
    void EditSettings();
    void OpenSelectedItem();
    void GoUp();
    void ReturnToRoot();
    void ShowDefaultDirectory();
    void KeepAliveTimerTick();

    // The call under the progress window; an abort the user asked for ends it without a message.
    void RunOnWorker(const QString& caption, const std::function<void(Velmocommons::TProgressTask&)>& work);
    // Progress of a transfer; asks before an abort the user pressed.
    void TransferProgress(Velmocommons::TProgressTask& task, bool& abort, std::int64_t position,
                          std::int64_t total, bool storing);
    void ShowDirectory(const TRemoteItem* select = nullptr);
    void UpdateActionStates();
    std::vector<TRemoteItem*> SelectedItems() const;
    void LoadAccounts();

    TFtpStorageClient& FClient;
    Velmocommons::TProgressWnd* FProgress = nullptr;
    std::vector<TRemoteItem*> FShown;
    int FSortColumn = 0;
    bool FSortAscending = true;
    bool FBusy = false;
};

} // namespace Remotefilestorage
