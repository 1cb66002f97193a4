#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/ManagerSettings.h"
#include "manager/ServerConfiguration.h"

#include <QString>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace Remotestorageclient {
class TRemoteStorageClient;
} // namespace Remotestorageclient

namespace Velmocommons {
class TKsefFilePathFrame;
}

namespace Kvmanager {

class TAutobackupSchedulerFrame;
class TImportDataTab;
struct TOperationResult;
class TRemoteStorageMenu;

// The manager's main window: the service's state every half second with its start and stop, the
// server's settings (port, logs, look-ups, KSeF, backup schedule) edited and saved into kvserver.ini,
// the logs, the network interfaces, and backup and restore of the database. The warning strip under
// the tabs shows while edits are unsaved; closing with unsaved edits asks first. Long steps (restart,
// backup, restore, the REGON check) run under the progress window on a worker thread, with the
// service timer stopped. GUI thread only.
class TManagerMainWindow : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TManagerMainWindow(TManagerSettings settings, TServiceController& service, QWidget* parent = nullptr);

    bool ConfigChanged() const { return FConfigChanged; }

    QTabWidget* PageControl;
    QLabel* WarnImage;
    QLabel* LWarn;
    QPushButton* BLoadServerSettings;
    QPushButton* BSaveServerSettings;
    QPushButton* BApplyServerSettings;
    QPushButton* BAbout;
    QTimer* ServiceTimer;

    QLabel* LServiceStatus;
    QPushButton* BStartService;
    QPushButton* BStopService;

    QLineEdit* EServerPort;
    QCheckBox* CBEnableServiceLog;
    QCheckBox* CBEnableProtocolLog;
    QCheckBox* CBLogRequestsOnError;
    QCheckBox* CBLogQueriesOnError;

    QTreeWidget* NetworkInterfacesList;

    QCheckBox* CBKsefConfigure;
    QRadioButton* RBKsefDemo;
    QRadioButton* RBKsefDeployed;
    QPushButton* SBDemo;
    QPushButton* SBDeployed;
    QGroupBox* GBDemo;
    QGroupBox* GBDeployed;
    // In the order of TKsefPath.
    std::array<Velmocommons::TKsefFilePathFrame*, 8> KsefPathFrames;

    QLabel* LRegonSearchStatus;
    QPushButton* BCheckRegonSearch;
    QCheckBox* CBEnableRegonSearch;
    QCheckBox* CBEnableViesSearch;
    QCheckBox* CBEnableVatRegisterSearch;
    QCheckBox* CBEnableCurrencySearch;

    QPushButton* BCreateDatabaseArchive;
    QPushButton* BRestoreDatabaseFromArchive;
    TAutobackupSchedulerFrame* AutobackupSchedulerFrame;

    // The remote storage's settings (remote.ini), saved at closing; empty keeps none.
    std::filesystem::path RemoteStorageFile;
    TRemoteStorageMenu* BRemoteDataStorage;

    TImportDataTab* ImportDataTab;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QWidget* MakeServiceTab();
    QWidget* MakeServerTab();
    QWidget* MakeNetworkTab();
    QWidget* MakeKsefTab();
    QWidget* MakeRegonTab();
    QWidget* MakeBackupTab();
    QWidget* MakeImportTab();
    QGroupBox* MakeKsefGroup(const QString& title, int firstPath);

    // The identity fields of every request to the remote-storage service.
    static void OnRemoteStorageRequest(Remotestorageclient::TRemoteStorageClient& client);
    void UpdateServiceStatus();
    void UpdateKsefControls();
    void RefreshAll();
    void SettingsToControls();
    bool ControlsToSettings();
    void MarkChanged();
    bool LoadServerSettings(bool quiet);
    bool SaveServerSettings();
    void OpenLogPath(const QString& path, bool folder);

    void BStartServiceClick();
    void BStopServiceClick();
    void BFindNetworkInterfacesClick();
    void BLoadServerSettingsClick();
    void BSaveServerSettingsClick();
    void BApplyServerSettingsClick();
    void BAboutClick();
    void BCheckRegonSearchClick();
    void BCreateDatabaseArchiveClick();
    void BRestoreDatabaseFromArchiveClick();
    // Runs the operation under the progress window and shows what it ended with.
    void RunDatabaseOperation(const QString& caption, bool restore, const QString& archive);

    TManagerSettings FSettings;
    TServiceController& FService;
    TServerConfiguration FConfiguration;
    QButtonGroup* FKsefViewGroup;
    bool FConfigChanged = false;
    bool FLoading = false;
    bool FShown = false;
};

} // namespace Kvmanager
