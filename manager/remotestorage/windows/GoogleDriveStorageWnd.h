#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "manager/remotestorage/windows/GoogleDriveDialogs.h"
#include "manager/remotestorage/windows/StorageProgress.h"

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace Velmocommons {
class TProgressTask;
class TProgressWnd;
} // namespace Velmocommons

namespace Remotefilestorage {

// Google Drive as remote backup storage: sign in through the system's browser (a splash waits with
// Cancel while a timer polls the client each second), walk the folders the program made, store a
// fresh database archive, retrieve one into a file or a restore, delete, create and rename folders,
// edit descriptions, star, show properties and metadata, remember the sign-in, sign out. Every Drive
// call runs on the progress window's worker; the client's prompts reach this thread by blocking
// queued calls. What is enabled, shown and how rows sort is decided by GoogleDriveBrowserRules.
// GUI thread only.
class TGoogleDriveStorageWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TGoogleDriveStorageWnd(TGoogleDriveStorageClient& client, QWidget* parent = nullptr);
    ~TGoogleDriveStorageWnd() override;

    // Opens the sign-in page in the user's browser (QDesktopServices unless a test puts another).
    static std::function<void(const std::string& url)>& BrowserOpener();

    TArchiveWriter OnGetDatabaseData;
    TArchiveRestorer OnDatabaseRetrieved;
    std::function<void()> OnSettingsChanged;
    // Named by the message that says the OAuth client is missing.
    std::string SettingsFileName = "kvmanager.ini";

    // The entries in the rows' order.
    const std::vector<TRemoteItem*>& ShownItems() const { return FShown; }

    QWidget* TopPanel;
    QLabel* LPath;
    QPushButton* BReturnToRoot;
    QCheckBox* CBShowOnlyRecognizedFiles;
    QTableWidget* List;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectStorage();
    void ConnectingTimerTimer();
    void HandleLoginCancel();
    void CloseLoginSplash();
    void RecoverSession();
    void DisconnectStorage();
    void RefreshDirectory();
    void StoreDatabase();
    void RetrieveSelectedItem(bool saveToFile);
    void DeleteSelectedItems();
    void CreateDirectory();
    void RenameDirectory();
    void EditDescription();
    void SwitchStarred();
    void ShowItemProperties();
    void ShowItemMetadata(TGoogleDriveItemPropertiesWnd& sender);
    void EditSettings();
    void OpenSelectedItem();
    void GoUp();
    void ReturnToRoot();
    void PresentScopeInformation();
    // The folder listed after a change into it, the way out selected.
    void ListAfterChange(const std::string& left);

    // The call under the progress window; an abort the user asked for ends it without a message.
    void RunOnWorker(const std::string& captionKey,
                     const std::function<void(Velmocommons::TProgressTask&)>& work);
    void TransferProgress(Velmocommons::TProgressTask& task, bool& abort, std::int64_t position,
                          std::int64_t total, bool storing);
    bool AskDirectoryName(std::string& name);
    void ShowDirectory(const TRemoteItem* select = nullptr);
    // Before a call that may free the listed entries, so that no row points at one.
    void ClearRows();
    void UpdateActionStates();
    std::vector<TRemoteItem*> SelectedItems() const;
    TRemoteItem* SingleSelected() const;
    std::string Text(const char* key) const;

    TGoogleDriveStorageClient& FClient;
    Velmocommons::TProgressWnd* FProgress = nullptr;
    std::vector<TRemoteItem*> FShown;
    int FSortColumn = 0;
    bool FSortAscending = true;
    bool FFirstActivation = true;
};

} // namespace Remotefilestorage
