#pragma once

#include "manager/remotestorage/mailbox/EmailStorageClient.h"
#include "manager/remotestorage/windows/RemoteFileStorageBaseWnd.h"

#include <functional>

class QComboBox;
class QPushButton;

namespace Remotefilestorage {

class TRemoteFileStorageAccessAccountsFrame;

// A mailbox as remote backup storage: pick an account, connect (the password is asked for and kept
// in memory only), see the archives kept as messages, store a fresh database archive, retrieve one
// into a file or into a restore, delete, look at a message's properties and headers. Every server
// call runs on the progress window's worker with Abort; prompts and questions reach this thread by
// blocking queued calls. What is enabled and refused is decided by EmailBrowserRules. Closing the
// window does not disconnect. GUI thread only.
class TEmailStorageWnd : public TRemoteFileStorageBaseWnd
{
    Q_OBJECT

public:
    explicit TEmailStorageWnd(TEmailStorageClient& client, QWidget* parent = nullptr);
    ~TEmailStorageWnd() override;

    TRemoteFileStorageAccessAccountsFrame* AccountsFrame;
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

private:
    class TShowAfter;

    void ConnectStorage() override;
    void DisconnectStorage() override;
    void RefreshDirectory() override;
    // The store marks the message stored now: it has no number on the server until a refresh.
    void StoreDatabase() override;
    void RetrieveSelectedItem(bool saveToFile) override;
    void DeleteSelectedItems() override;
    void EditSettings() override;
    void ShowDirectory(const TRemoteItem* select = nullptr) override;
    void UpdateActionStates() override;
    void ShowItemProperties();

    // The scan's events while work runs: its count asks before a large scan, its progress shows.
    void RunScan(const char* captionKey, const std::function<void(Velmocommons::TProgressTask&)>& work);
    void BindMailboxFileErrors();

    TEmailStorageClient& FClient;
};

} // namespace Remotefilestorage
