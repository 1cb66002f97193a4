#pragma once

#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "manager/remotestorage/windows/GoogleDriveDialogs.h"
#include "manager/remotestorage/windows/RemoteFileStorageBaseWnd.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace Remotefilestorage {

// Google Drive as remote backup storage: sign in through the system's browser (a splash waits with
// Cancel while a timer polls the client each second), walk the folders the program made, store a
// fresh database archive, retrieve one into a file or a restore, delete, create and rename folders,
// edit descriptions, star, show properties and metadata, remember the sign-in, sign out. Every Drive
// call runs on the progress window's worker; the client's prompts reach this thread by blocking
// queued calls. What is enabled, shown and how rows sort is decided by GoogleDriveBrowserRules.
// GUI thread only.
class TGoogleDriveStorageWnd : public TRemoteFileStorageBaseWnd
{
    Q_OBJECT

public:
    explicit TGoogleDriveStorageWnd(TGoogleDriveStorageClient& client, QWidget* parent = nullptr);
    ~TGoogleDriveStorageWnd() override;

    // Opens the sign-in page in the user's browser (QDesktopServices unless a test puts another).
    static std::function<void(const std::string& url)>& BrowserOpener();

    // Named by the message that says the OAuth client is missing.
    std::string SettingsFileName = "kvmanager.ini";

    QWidget* TopPanel;
    QLabel* LPath;
    QPushButton* BReturnToRoot;
    QPushButton* SBConnect;
    QPushButton* SBDisconnect;
    QPushButton* SBStoreData;
    QPushButton* SBRestore;
    QPushButton* SBRetrieve;
    QPushButton* SBDelete;
    QPushButton* SBItemDescription;
    QPushButton* SBSwitchStarred;
    QPushButton* SBItemProperties;
    QPushButton* SBCreateDirectory;
    QPushButton* SBRenameDirectory;
    QPushButton* SBRefresh;
    QPushButton* SBSettings;
    QTimer* ConnectingTimer;

    TGoogleDriveLoginSplashWnd* LoginSplash;
    TGoogleDriveScopeInformationWnd* ScopeInformation;
    TGoogleDriveDirNameWnd* DirName;
    TGoogleDriveDescriptionWnd* Description;
    TGoogleDriveItemPropertiesWnd* ItemProperties;
    TGoogleDriveItemInformationWnd* ItemInformation;
    TGoogleDriveSettingsWnd* Settings;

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
    void ConnectingTimerTimer();
    void HandleLoginCancel();
    void CloseLoginSplash();
    void RecoverSession();
    void CreateDirectory();
    void RenameDirectory();
    void EditDescription();
    void SwitchStarred();
    void ShowItemProperties();
    void ShowItemMetadata(TGoogleDriveItemPropertiesWnd& sender);
    void PresentScopeInformation();
    // The folder listed after a change into it, the way out selected.
    void ListAfterChange(const std::string& left);

    bool AskDirectoryName(std::string& name);
    // Before a call that may free the listed entries, so that no row points at one.
    void ClearRows();
    TRemoteItem* SingleSelected() const;

    TGoogleDriveStorageClient& FClient;
    bool FFirstActivation = true;
};

} // namespace Remotefilestorage
