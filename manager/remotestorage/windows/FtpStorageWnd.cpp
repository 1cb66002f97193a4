#include "manager/remotestorage/windows/FtpStorageWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/ProgressWnd.h"
#include "manager/remotestorage/rules/FtpBrowserRules.h"
#include "manager/remotestorage/windows/FtpItemPropertiesWnd.h"
#include "manager/remotestorage/windows/FtpSettingsWnd.h"
#include "manager/remotestorage/windows/NamedWidget.h"
#include "manager/remotestorage/windows/StorageButtons.h"
#include "manager/remotestorage/windows/StorageList.h"
#include "manager/remotestorage/windows/StorageProgress.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Remotefilestorage {

namespace {

using Velmocommons::TProgressTask;

std::string FtpText(const char* key)
{
    return Velmocommons::GTL_LngStr("FTPFILESTORAGEWND", key);
}

QString FtpCaption(const char* key)
{
    return QString::fromStdString(FtpText(key));
}

} // namespace

TFtpStorageWnd::TFtpStorageWnd(TFtpStorageClient& client, QWidget* parent)
    : TBaseForm("FtpFileStorageWnd", parent), FClient(client)
{
    setObjectName(QStringLiteral("FtpFileStorageWnd"));
    LPath = Named(new QLabel(QStringLiteral("\\"), this), "LPath");
    QFont bold = LPath->font();
    bold.setBold(true);
    LPath->setFont(bold);
    BReturnToRoot = Named(new QPushButton(QStringLiteral("/"), this), "BReturnToRoot");
    BGoToDefault = Named(new QPushButton(this), "BGoToDefault");
    CBShowOnlyRecognizedFiles = Named(new QCheckBox(this), "CBShowOnlyRecognizedFiles");
    CBShowOnlyRecognizedFiles->setChecked(true);
    List = NewStorageList(this, "FTPFILESTORAGEDIRECTORYFRAME", StoredSizeColumnKeys);
    List->installEventFilter(this);
    CBAccounts = Named(new QComboBox(this), "CBAccounts");
    CBAccounts->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CBAccounts->setMinimumContentsLength(30);
    KeepAliveTimer = Named(new QTimer(this), "KeepAliveTimer");

    auto* top = new QHBoxLayout;
    top->addWidget(LPath, 1);
    top->addWidget(BReturnToRoot);
    top->addWidget(BGoToDefault);
    auto* account = new QHBoxLayout;
    account->addWidget(Named(new QLabel(this), "LAccount"));
    account->addWidget(CBAccounts, 1);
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
    layout->addLayout(account);
    layout->addLayout(buttons);
    resize(sizeHint().width(), 560);
    setMinimumSize(700, 400);

    connect(BReturnToRoot, &QPushButton::clicked, this, Guarded(this, &TFtpStorageWnd::ReturnToRoot));
    connect(BGoToDefault, &QPushButton::clicked, this, Guarded(this, &TFtpStorageWnd::ShowDefaultDirectory));
    connect(CBShowOnlyRecognizedFiles, &QCheckBox::toggled, this, [this] { ShowDirectory(); });
    connect(List, &QTableWidget::itemSelectionChanged, this, &TFtpStorageWnd::UpdateActionStates);
    connect(List, &QTableWidget::cellDoubleClicked, this, Guarded(this, &TFtpStorageWnd::OpenSelectedItem));
    connect(List->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        FSortAscending = column == FSortColumn ? !FSortAscending : true;
        FSortColumn = column;
        ShowDirectory();
    });
    connect(CBAccounts, &QComboBox::activated, this, [this](int index) {
        FClient.GetAccounts()->SetActive(
            static_cast<TAccessAccount*>(CBAccounts->itemData(index).value<void*>()));
        UpdateActionStates();
    });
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
    LoadAccounts();
    if (FClient.IsConnected()) {
        ShowDirectory();
    }
    UpdateActionStates();
}

void TFtpStorageWnd::LoadAccounts()
{
    FillFtpAccountsCombo(*CBAccounts, *FClient.GetAccounts(), FClient.GetAccounts()->Active);
}

bool TFtpStorageWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != List || event->type() != QEvent::KeyPress) {
        return TBaseForm::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers().testFlag(Qt::ControlModifier);
    std::function<void()> action;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
        action = [this] { OpenSelectedItem(); };
    } else if (key->key() == Qt::Key_Backspace) {
        action = [this] { GoUp(); };
    } else if (key->key() == Qt::Key_Delete) {
        action = [this] { DeleteSelectedItems(); };
    } else if (control && key->key() == Qt::Key_R) {
        action = [this] { RefreshDirectory(); };
    } else if (control && (key->key() == Qt::Key_Slash || key->key() == Qt::Key_Backslash)) {
        action = [this] { ReturnToRoot(); };
    }
    if (!action) {
        return TBaseForm::eventFilter(watched, event);
    }
    Velmocommons::RunGuarded(action);
    return true;
}

void TFtpStorageWnd::RunOnWorker(const QString& caption, const std::function<void(TProgressTask&)>& work)
{
    FBusy = true;
    try {
        RunUnderProgress(this, caption, FProgress, work);
    } catch (...) {
        FBusy = false;
        UpdateActionStates();
        throw;
    }
    FBusy = false;
}

void TFtpStorageWnd::TransferProgress(TProgressTask& task, bool& abort, std::int64_t position,
                                      std::int64_t total, bool storing)
{
    if (TransferProgressStep(task, FProgress, position, total,
                             FtpText(storing ? "UploadAbortPrompt" : "DownloadAbortPrompt"))) {
        abort = true;
    }
}

void TFtpStorageWnd::ConnectStorage()
{
    if (FClient.IsConnected()) {
        return;
    }
    auto* selected = static_cast<TAccessAccount*>(CBAccounts->currentData().value<void*>());
    FClient.GetAccounts()->SetActive(selected);
    if (selected == nullptr) {
        Velmocommons::ErrorMsg(FtpText("ErrorNoAccountConnect"));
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
        RunOnWorker(FtpCaption("ConnectingToFtpServer"), [&](TProgressTask&) {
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
    RunOnWorker(FtpCaption("RefreshingList"), [&](TProgressTask&) { FClient.Refresh(); });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::StoreDatabase()
{
    if (!FClient.IsConnected() || !OnGetDatabaseArchive) {
        return;
    }
    TRemoteItem* stored = nullptr;
    RunOnWorker(FtpCaption("SendingToFtpServer"), [&](TProgressTask& task) {
        FClient.OnGetDatabaseData = [&](TRemoteFileStorageClient&, std::ostream& archive) {
            OnGetDatabaseArchive(archive, task);
            return true;
        };
        FClient.OnStoreProgress = [&](TRemoteFileStorageClient&, bool& abort, std::int64_t position,
                                      std::int64_t total) {
            TransferProgress(task, abort, position, total, true);
        };
        try {
            FClient.StoreDatabaseFromHandler(stored);
        } catch (...) {
            FClient.OnGetDatabaseData = nullptr;
            FClient.OnStoreProgress = nullptr;
            throw;
        }
        FClient.OnGetDatabaseData = nullptr;
        FClient.OnStoreProgress = nullptr;
    });
    ShowDirectory(stored);
    UpdateActionStates();
}

void TFtpStorageWnd::RetrieveSelectedItem(bool saveToFile)
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    auto* file = selected.empty() ? nullptr : dynamic_cast<TFtpFile*>(selected.front());
    if (file == nullptr) {
        return;
    }
    if (file->Kind != akDatabase) {
        Velmocommons::ErrorMsg(FtpText("ErrorUnsupportedFileType"));
        return;
    }
    RetrieveDatabaseArchive(
        this, FClient, file, saveToFile, OnRestoreDatabaseArchive, FtpCaption("RetrievingFromFtpServer"),
        [this](const QString& caption, const std::function<void(TProgressTask&)>& work) {
            RunOnWorker(caption, work);
        },
        [this](TProgressTask& task, bool& abort, std::int64_t position, std::int64_t total) {
            TransferProgress(task, abort, position, total, false);
        });
    UpdateActionStates();
}

void TFtpStorageWnd::DeleteSelectedItems()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    if (selected.empty() || !Velmocommons::ConfirmMsg(FtpText("DeleteItemPrompt"))) {
        return;
    }
    RunOnWorker(FtpCaption("Deleting"), [&](TProgressTask&) {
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
        RunOnWorker(FtpCaption("CreatingDirectory"),
                    [&](TProgressTask&) { FClient.CreateDirectory(created); });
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
        Velmocommons::ErrorMsg(FtpText("ErrorNoItemPropertiesAvailable"));
        return;
    }
    TFtpItemPropertiesWnd(*selected.front(), this).exec();
}

void TFtpStorageWnd::EditSettings()
{
    if (FClient.IsConnected()) {
        Velmocommons::ErrorMsg(FtpText("ErrorConfigurationConnected"));
        return;
    }
    TFtpSettingsWnd settings(*FClient.GetAccounts(), this);
    settings.exec();
    LoadAccounts();
    UpdateActionStates();
    if (OnSettingsChanged) {
        OnSettingsChanged();
    }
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
    RunOnWorker(FtpCaption("RefreshingList"), [&](TProgressTask&) {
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
    RunOnWorker(FtpCaption("RefreshingList"), [&](TProgressTask&) {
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
    RunOnWorker(FtpCaption("RefreshingList"), [&](TProgressTask&) {
        if (FClient.ChangeDirectory(FClient.GetRoot())) {
            FClient.Refresh();
        }
    });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::ShowDefaultDirectory()
{
    RunOnWorker(FtpCaption("RefreshingList"), [&](TProgressTask&) { FClient.GoToDefaultDirectory(); });
    ShowDirectory();
    UpdateActionStates();
}

void TFtpStorageWnd::KeepAliveTimerTick()
{
    if (FBusy) {
        return;
    }
    if (!FClient.KeepAliveTick()) {
        ShowDirectory();
        UpdateActionStates();
    }
}

std::vector<TRemoteItem*> TFtpStorageWnd::SelectedItems() const
{
    return SelectedStorageItems(*List, FShown);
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
