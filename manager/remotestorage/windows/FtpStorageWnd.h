#pragma once

#include "manager/remotestorage/ftp/FtpStorageClient.h"
#include "manager/remotestorage/windows/RemoteFileStorageBaseWnd.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace Remotefilestorage {

class TRemoteFileStorageAccessAccountsFrame;

// The FTP server as remote backup storage: pick an account, connect (the password is asked for and
// kept nowhere), walk the directories, store a fresh database archive, retrieve one into a file or
// into a restore, delete, create directories. Every server call runs on the progress window's worker
// with Abort; the client's prompts and questions reach this thread by blocking queued calls. The
// keep-alive timer ticks only between calls. What is enabled, shown and how rows sort is decided by
// FtpBrowserRules. Closing the window does not disconnect. GUI thread only.
class TFtpStorageWnd : public TRemoteFileStorageBaseWnd
{
    Q_OBJECT

public:
    explicit TFtpStorageWnd(TFtpStorageClient& client, QWidget* parent = nullptr);
    ~TFtpStorageWnd() override;

    QLabel* LPath;
    QPushButton* BReturnToRoot;
    QPushButton* BGoToDefault;
    TRemoteFileStorageAccessAccountsFrame* AccountsFrame;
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

private:
    void ConnectStorage() override;
    void DisconnectStorage() override;
    void RefreshDirectory() override;
    void DeleteSelectedItems() override;
    void EditSettings() override;
    void OpenSelectedItem() override;
    void GoUp() override;
    void ReturnToRoot() override;
    void ShowDirectory(const TRemoteItem* select = nullptr) override;
    void UpdateActionStates() override;
    void CreateDirectory();
    void ShowItemProperties();
    void ShowDefaultDirectory();
    void KeepAliveTimerTick();

    TFtpStorageClient& FClient;
};

} // namespace Remotefilestorage
