#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/mailbox/EmailStorageClient.h"
#include "manager/remotestorage/rules/FtpBrowserRules.h"
#include "manager/remotestorage/windows/StorageProgress.h"

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace Velmocommons {
class TProgressTask;
class TProgressWnd;
} // namespace Velmocommons

namespace Remotefilestorage {

// A mailbox as remote backup storage: pick an account, connect (the password is asked for and kept
// in memory only), see the archives kept as messages, store a fresh database archive, retrieve one
// into a file or into a restore, delete, look at a message's properties and headers. Every server
// call runs on the progress window's worker with Abort; prompts and questions reach this thread by
// blocking queued calls. What is enabled and refused is decided by EmailBrowserRules. Closing the
// window does not disconnect. GUI thread only.
class TEmailStorageWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TEmailStorageWnd(TEmailStorageClient& client, QWidget* parent = nullptr);
    ~TEmailStorageWnd() override;

    TArchiveWriter OnGetDatabaseArchive;
    TArchiveRestorer OnRestoreDatabaseArchive;
    std::function<void()> OnSettingsChanged;

    // The entries in the rows' order.
    const std::vector<TRemoteItem*>& ShownItems() const { return FShown; }

    QCheckBox* CBShowOnlyRecognizedFiles;
    QTableWidget* List;
    QComboBox* CBAccounts;
    QPushButton* BConnect;
    QPushButton* BDisconnect;
    QPushButton* BStoreData;
    QPushButton* BRestore;
    QPushButton* BRetrieve;
    QPushButton* BDelete;
    QPushButton* BItemProperties;
    QPushButton* BRefresh;
    QPushButton* BSettings;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TShowAfter;

    void ConnectStorage();
    void DisconnectStorage();
    void RefreshDirectory();
    void StoreDatabase();
    void RetrieveSelectedItem(bool saveToFile);
    void DeleteSelectedItems();
    void ShowItemProperties();
    void EditSettings();

    // The scan's events while work runs: its count asks before a large scan, its progress shows.
    void RunScan(const QString& caption, const std::function<void(Velmocommons::TProgressTask&)>& work);
    void BindMailboxFileErrors();
    void ShowDirectory(const TRemoteItem* select = nullptr);
    void UpdateActionStates();
    std::vector<TRemoteItem*> SelectedItems() const;
    void LoadAccounts();

    TEmailStorageClient& FClient;
    Velmocommons::TProgressWnd* FProgress = nullptr;
    std::vector<TRemoteItem*> FShown;
    int FSortColumn = fcDate;
    bool FSortAscending = true;
};

} // namespace Remotefilestorage
