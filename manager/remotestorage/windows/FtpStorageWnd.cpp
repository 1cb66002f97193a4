#include "manager/remotestorage/windows/FtpStorageWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "manager/remotestorage/rules/FtpBrowserRules.h"
#include "manager/remotestorage/windows/FtpItemPropertiesWnd.h"
#include "manager/remotestorage/windows/FtpSettingsWnd.h"
#include "manager/remotestorage/windows/RemoteFileStorageAccessAccountsFrame.h"
#include "manager/remotestorage/windows/StorageButtons.h"
#include "manager/remotestorage/windows/StorageList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

using Velmocommons::TProgressTask;

TFtpStorageWnd::TFtpStorageWnd(TFtpStorageClient& client, QWidget* parent)
    : TRemoteFileStorageBaseWnd(
          "FtpFileStorageWnd", client, StoredSizeColumnKeys,
          {"FTPFILESTORAGEDIRECTORYFRAME", fcName, "SendingToFtpServer", "RetrievingFromFtpServer", true},
          parent),
      FClient(client)
{
    LPath = Named(new QLabel(QStringLiteral("\\"), this), "LPath");
    QFont bold = LPath->font();
    bold.setBold(true);
    LPath->setFont(bold);
    BReturnToRoot = Named(new QPushButton(QStringLiteral("/"), this), "BReturnToRoot");
    BGoToDefault = Named(new QPushButton(this), "BGoToDefault");
    AccountsFrame = new TRemoteFileStorageAccessAccountsFrame(*client.GetAccounts(), FtpChooserCaption, this);
    CBAccounts = AccountsFrame->CBAccounts;
    KeepAliveTimer = Named(new QTimer(this), "KeepAliveTimer");

    auto* top = new QHBoxLayout;
    top->addWidget(LPath, 1);
    top->addWidget(BReturnToRoot);
    top->addWidget(BGoToDefault);
    BReturnToRoot->setAutoDefault(false);
    BGoToDefault->setAutoDefault(false);
    QHBoxLayout* buttons = NewStorageButtons(
        *this, "FTPFILESTORAGEWND",
        {{&BConnect, "BConnect", "AConnect", [this] { ConnectStorage(); }},
         {&BDisconnect, "BDisconnect", "ADisconnect", [this] { DisconnectStorage(); }},
         {&BStoreData, "BStoreData", "AStoreDatabase", [this] { StoreDatabase(); }},
         {&BRestore, "BRestore", "ARestore", [this] { RetrieveSelectedItem(false); }},
         {&BRetrieve, "BRetrieve", "ASave", [this] { RetrieveSelectedItem(true); }},
         {&BDelete, "BDelete", "ADelete", [this] { DeleteSelectedItems(); }},
         {&BCreateDirectory, "BCreateDirectory", "ACreateDirectory", [this] { CreateDirectory(); }},
         {&BItemProperties, "BItemProperties", "AItemProperties", [this] { ShowItemProperties(); }},
         {&BRefresh, "BRefresh", "ARefresh", [this] { RefreshDirectory(); }},
         {&BSettings, "BSettings", "ASettings", [this] { EditSettings(); }}});
    Velmocommons::GTL_UpdateMe(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(CBShowOnlyRecognizedFiles);
    layout->addWidget(List, 1);
    layout->addWidget(AccountsFrame);
    layout->addLayout(buttons);
    resize(sizeHint().width(), 560);
    setMinimumSize(700, 400);

    connect(BReturnToRoot, &QPushButton::clicked, this, Guarded(this, &TFtpStorageWnd::ReturnToRoot));
    connect(BGoToDefault, &QPushButton::clicked, this, Guarded(this, &TFtpStorageWnd::ShowDefaultDirectory));
    AccountsFrame->OnAccountSelected = [this] { UpdateActionStates(); };
    connect(KeepAliveTimer, &QTimer::timeout, this, &TFtpStorageWnd::KeepAliveTimerTick);
    FClient.OnKeepAliveChanged = [this](int interval) {
        QMetaObject::invokeMethod(
            KeepAliveTimer,
            [this, interval] { interval > 0 ? KeepAliveTimer->start(interval) : KeepAliveTimer->stop(); },
            Qt::QueuedConnection);
    };
}

TFtpStorageWnd::~TFtpStorageWnd()
{
    FClient.OnKeepAliveChanged = nullptr;
}

void TFtpStorageWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    AccountsFrame->ReloadAccounts();
    if (FClient.IsConnected()) {
        ShowDirectory();
    }
    UpdateActionStates();
}

void TFtpStorageWnd::ConnectStorage()
{
    if (FClient.IsConnected()) {
        return;
    }
    if (AccountsFrame->ActivateSelected() == nullptr) {
        Velmocommons::ErrorMsg(Text("ErrorNoAccountConnect"));
        return;
    }
    FClient.OnGetPassword = [this](TFtpStorageClient&, std::string& password) {
        return AskStorageValue(this, "FtpFileStoragePasswordWnd", nullptr, password, true);
    };
    FClient.OnGetUserName = [this](TFtpStorageClient&, std::string& userName) {
        return AskStorageValue(this, "FtpFileStorageUsernameWnd", nullptr, userName, false);
    };
    const auto unbind = [this] {
        FClient.OnGetPassword = nullptr;
        FClient.OnGetUserName = nullptr;
    };
    bool connected = false;
    try {
        RunOnWorker("ConnectingToFtpServer", [&](TProgressTask&) {
            connected = FClient.Connect();
            if (connected) {
                FClient.Refresh();
            }
        });
    } catch (...) {
        unbind();
        throw;
    }
    unbind();
    ShowDirectory();
    UpdateActionStates();
    const TFtpAccount* account = FClient.GetAccounts()->GetActiveFtpAccount();
    if (connected && account->AutoUseDefaultDir && !account->DefaultDir.empty()) {
        ShowDefaultDirectory();
    }
}

void TFtpStorageWnd::DisconnectStorage()
{
    FClient.Disconnect();
    KeepAliveTimer->stop();
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::RefreshDirectory()
{
    if (!FClient.IsConnected()) {
        return;
    }
    RunOnWorker("RefreshingList", [&](TProgressTask&) { FClient.Refresh(); });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::DeleteSelectedItems()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    if (selected.empty() || !Velmocommons::ConfirmMsg(Text("DeleteItemPrompt"))) {
        return;
    }
    RunOnWorker("Deleting", [&](TProgressTask&) {
        for (TRemoteItem* item : selected) {
            FClient.DeleteItem(item);
        }
        FClient.Refresh();
    });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::CreateDirectory()
{
    std::string name;
    if (!FClient.IsConnected() || !AskStorageValue(this, "FtpFileStorageDirNameWnd", nullptr, name, false) ||
        name.empty()) {
        return;
    }
    FClient.OnGetDirectoryName = [&](TFtpStorageClient&, std::string& value) {
        value = name;
        return true;
    };
    TRemoteDirectory* created = nullptr;
    try {
        RunOnWorker("CreatingDirectory", [&](TProgressTask&) { FClient.CreateDirectory(created); });
    } catch (...) {
        FClient.OnGetDirectoryName = nullptr;
        throw;
    }
    FClient.OnGetDirectoryName = nullptr;
    ShowDirectory(created);
    UpdateActionStates();
}

void TFtpStorageWnd::ShowItemProperties()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    if (selected.empty()) {
        return;
    }
    if (!HasFtpProperties(*selected.front())) {
        Velmocommons::ErrorMsg(Text("ErrorNoItemPropertiesAvailable"));
        return;
    }
    TFtpItemPropertiesWnd(*selected.front(), this).exec();
}

void TFtpStorageWnd::EditSettings()
{
    if (FClient.IsConnected()) {
        Velmocommons::ErrorMsg(Text("ErrorConfigurationConnected"));
        return;
    }
    TFtpSettingsWnd settings(*FClient.GetAccounts(), this);
    settings.exec();
    AccountsFrame->ReloadAccounts();
    UpdateActionStates();
    DoSettingsChanged();
}

void TFtpStorageWnd::OpenSelectedItem()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    if (selected.size() != 1 || !selected.front()->IsDirectory()) {
        return;
    }
    if (dynamic_cast<TFtpUpDirectory*>(selected.front()) != nullptr) {
        GoUp();
        return;
    }
    auto* directory = static_cast<TRemoteDirectory*>(selected.front());
    bool changed = false;
    RunOnWorker("RefreshingList", [&](TProgressTask&) {
        changed = FClient.ChangeDirectory(directory);
        if (changed) {
            FClient.Refresh();
        }
    });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::GoUp()
{
    if (!FClient.IsConnected() || FClient.Current == nullptr || FClient.Current->Parent == nullptr) {
        return;
    }
    const std::string left = FClient.Current->Name;
    RunOnWorker("RefreshingList", [&](TProgressTask&) {
        if (FClient.ChangeDirectoryUp()) {
            FClient.Refresh();
        }
    });
    ShowDirectory(FClient.Current->FindByName(left));
    UpdateActionStates();
}

void TFtpStorageWnd::ReturnToRoot()
{
    if (!FClient.IsConnected() || FClient.Current == FClient.GetRoot()) {
        return;
    }
    RunOnWorker("RefreshingList", [&](TProgressTask&) {
        if (FClient.ChangeDirectory(FClient.GetRoot())) {
            FClient.Refresh();
        }
    });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::ShowDefaultDirectory()
{
    RunOnWorker("RefreshingList", [&](TProgressTask&) { FClient.GoToDefaultDirectory(); });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::KeepAliveTimerTick()
{
    if (IsBusy()) {
        return;
    }
    if (!FClient.KeepAliveTick()) {
        ShowDirectory();
        UpdateActionStates();
    }
}

void TFtpStorageWnd::ShowDirectory(const TRemoteItem* select)
{
    FShown = ShowStorageItems(
        *List, "FTPFILESTORAGEDIRECTORYFRAME", FClient.IsConnected() ? FClient.Current : nullptr,
        CBShowOnlyRecognizedFiles->isChecked(), FSortColumn, FSortAscending, FtpRowTexts, select);
}

void TFtpStorageWnd::UpdateActionStates()
{
    TFtpSelection selection;
    for (TRemoteItem* item : SelectedItems()) {
        ++selection.Count;
        selection.Directories += item->IsDirectory() ? 1 : 0;
        selection.UpEntry = selection.UpEntry || dynamic_cast<TFtpUpDirectory*>(item) != nullptr;
    }
    const TFtpAccount* active = FClient.GetAccounts()->GetActiveFtpAccount();
    const TFtpActionStates states = FtpActionStates(FClient.IsConnected(), selection, active);
    if (!FClient.IsConnected() && List->rowCount() > 0) {
        ShowDirectory();
    }
    BConnect->setVisible(states.ConnectVisible);
    BDisconnect->setVisible(states.DisconnectVisible);
    BDelete->setEnabled(states.Delete);
    BRetrieve->setEnabled(states.Retrieve);
    BRestore->setEnabled(states.Retrieve && OnRestoreDatabaseArchive != nullptr);
    BStoreData->setEnabled(states.StoreDatabase && OnGetDatabaseArchive != nullptr);
    BRefresh->setEnabled(states.Refresh);
    BCreateDirectory->setEnabled(states.CreateDirectory);
    BItemProperties->setEnabled(states.Properties);
    CBAccounts->setEnabled(states.AccountChoice);
    BReturnToRoot->setVisible(states.PathPanel);
    BGoToDefault->setVisible(states.PathPanel);
    BGoToDefault->setEnabled(states.GoToDefault);
    if (FClient.IsConnected() && active != nullptr) {
        LPath->setText(QString::fromStdString(FtpPathLabel(*active, FClient.Current)));
    }
}

} // namespace Remotefilestorage
