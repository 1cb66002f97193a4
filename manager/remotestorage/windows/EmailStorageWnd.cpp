#include "manager/remotestorage/windows/EmailStorageWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/ksef/windows/GuiThreadCall.h"
#include "manager/remotestorage/rules/EmailBrowserRules.h"
#include "manager/remotestorage/windows/EmailItemWnds.h"
#include "manager/remotestorage/windows/EmailSettingsWnd.h"
#include "manager/remotestorage/windows/RemoteFileStorageAccessAccountsFrame.h"
#include "manager/remotestorage/windows/StorageButtons.h"
#include "manager/remotestorage/windows/StorageList.h"
#include "manager/remotestorage/windows/StorageProgress.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

namespace {

using Ksefwindows::OnGuiThread;
using Velmocommons::TProgressTask;

// A question about the local mailbox file on the GUI thread; true ignores the error.
bool IgnoreMailboxFileError(const char* key, const std::string& message)
{
    return OnGuiThread([&] {
        return Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr("EMAILFILESTORAGEWND", key, message));
    });
}

} // namespace

// After a step, also one that failed: the step's own clean-up, then the list and the actions as the
// client now stands.
class TEmailStorageWnd::TShowAfter
{
public:
    explicit TShowAfter(TEmailStorageWnd& window, std::function<void()> cleanUp = {})
        : FWindow(window), FCleanUp(std::move(cleanUp))
    {
    }
    ~TShowAfter()
    {
        if (FCleanUp) {
            FCleanUp();
        }
        FWindow.ShowDirectory();
        FWindow.UpdateActionStates();
    }
    TShowAfter(const TShowAfter&) = delete;
    TShowAfter& operator=(const TShowAfter&) = delete;

private:
    TEmailStorageWnd& FWindow;
    std::function<void()> FCleanUp;
};

TEmailStorageWnd::TEmailStorageWnd(TEmailStorageClient& client, QWidget* parent)
    : TRemoteFileStorageBaseWnd("EmailFileStorageWnd", client, StoredSizeColumnKeys,
                                {"EMAILFILESTORAGEDIRECTORYFRAME", fcDate, "SendingToSmtpServer",
                                 "RetrievingFromPop3Server", false},
                                parent),
      FClient(client)
{
    AccountsFrame =
        new TRemoteFileStorageAccessAccountsFrame(*client.GetAccounts(), EmailChooserCaption, this);
    CBAccounts = AccountsFrame->CBAccounts;
    QHBoxLayout* buttons = NewStorageButtons(
        *this, "EMAILFILESTORAGEWND",
        {{&BConnect, "BConnect", "AConnect", [this] { ConnectStorage(); }},
         {&BDisconnect, "BDisconnect", "ADisconnect", [this] { DisconnectStorage(); }},
         {&BStoreData, "BStoreData", "AStoreDatabase", [this] { StoreDatabase(); }},
         {&BRestore, "BRestore", "ARestore", [this] { RetrieveSelectedItem(false); }},
         {&BRetrieve, "BRetrieve", "ASave", [this] { RetrieveSelectedItem(true); }},
         {&BDelete, "BDelete", "ADelete", [this] { DeleteSelectedItems(); }},
         {&BItemProperties, "BItemProperties", "AItemProperties", [this] { ShowItemProperties(); }},
         {&BRefresh, "BRefresh", "ARefresh", [this] { RefreshDirectory(); }},
         {&BSettings, "BSettings", "ASettings", [this] { EditSettings(); }}});
    Velmocommons::GTL_UpdateMe(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBShowOnlyRecognizedFiles);
    layout->addWidget(List, 1);
    layout->addWidget(AccountsFrame);
    layout->addLayout(buttons);
    resize(sizeHint().width(), 560);
    setMinimumSize(600, 400);
    AccountsFrame->OnAccountSelected = [this] { UpdateActionStates(); };
}

TEmailStorageWnd::~TEmailStorageWnd()
{
    FClient.OnMailboxReadError = nullptr;
    FClient.OnMailboxCreateError = nullptr;
    FClient.OnMailboxWriteError = nullptr;
}

void TEmailStorageWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    AccountsFrame->ReloadAccounts();
    ShowDirectory();
    UpdateActionStates();
}

void TEmailStorageWnd::BindMailboxFileErrors()
{
    FClient.OnMailboxReadError = [](TEmailStorageClient&, const std::string& message) {
        return IgnoreMailboxFileError("ErrorReadMailbox", message);
    };
    FClient.OnMailboxCreateError = [](TEmailStorageClient&, const std::string& message) {
        return IgnoreMailboxFileError("ErrorCreateMailbox", message);
    };
    FClient.OnMailboxWriteError = [](TEmailStorageClient&, const std::string& message) {
        return IgnoreMailboxFileError("ErrorWriteMailbox", message);
    };
}

void TEmailStorageWnd::RunScan(const char* captionKey, const std::function<void(TProgressTask&)>& work)
{
    RunOnWorker(captionKey, [&](TProgressTask& task) {
        // Abort waits for the headers: the listing before them is one short reply.
        const auto enableAbort = [this](bool enabled) {
            OnGuiThread([&] {
                if (FProgress != nullptr) {
                    FProgress->SetAbortEnabled(enabled);
                }
            });
        };
        FClient.OnMailboxScanBegin = [enableAbort](TRemoteFileStorageClient&) { enableAbort(false); };
        FClient.OnMailboxScanCount = [this, enableAbort](TEmailStorageClient&, std::int64_t count) {
            const bool confirmed = !AsksBeforeScanning(count) || OnGuiThread([&] {
                return Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(
                    "EMAILFILESTORAGEWND", "LargeNewCountWarning", std::to_string(count)));
            });
            OnGuiThread([this] {
                if (FProgress != nullptr) {
                    FProgress->setWindowTitle(QString::fromStdString(Text("RetrievingMailboxContent")));
                }
            });
            enableAbort(true);
            return confirmed;
        };
        FClient.OnMailboxScanProgress = [&task](TRemoteFileStorageClient&, bool& abort, std::int64_t position,
                                                std::int64_t total) {
            const int percent = ProgressPercent(position, total);
            task.SetPosition(percent);
            task.SetStatus(std::to_string(percent) + "%");
            abort = task.Aborted();
        };
        const auto unbind = [this] {
            FClient.OnMailboxScanBegin = nullptr;
            FClient.OnMailboxScanCount = nullptr;
            FClient.OnMailboxScanProgress = nullptr;
        };
        try {
            work(task);
        } catch (...) {
            unbind();
            throw;
        }
        unbind();
    });
}

void TEmailStorageWnd::ConnectStorage()
{
    if (FClient.IsConnected()) {
        return;
    }
    if (AccountsFrame->ActivateSelected() == nullptr) {
        Velmocommons::ErrorMsg(Text("ErrorNoAccountConnect"));
        return;
    }
    BindMailboxFileErrors();
    FClient.OnGetPassword = [this](TEmailStorageClient&, std::string& value) {
        return AskStorageValue(this, "EmailFileStoragePasswordWnd", "Pop3Caption", value, true);
    };
    FClient.OnGetUserName = [this](TEmailStorageClient&, std::string& value) {
        return AskStorageValue(this, "EmailFileStorageUsernameWnd", "Pop3Caption", value, false);
    };
    const TShowAfter show(*this, [this] {
        FClient.OnGetPassword = nullptr;
        FClient.OnGetUserName = nullptr;
    });
    RunScan("RetrievingMailboxInfo", [this](TProgressTask&) { FClient.Connect(); });
}

void TEmailStorageWnd::DisconnectStorage()
{
    FClient.Disconnect();
    ShowDirectory();
    UpdateActionStates();
}

void TEmailStorageWnd::RefreshDirectory()
{
    if (!FClient.IsConnected()) {
        return;
    }
    const TShowAfter show(*this);
    RunScan("RetrievingMailboxInfo", [this](TProgressTask&) { FClient.Refresh(); });
}

void TEmailStorageWnd::StoreDatabase()
{
    FClient.OnGetSmtpPassword = [this](TEmailStorageClient&, std::string& value) {
        return AskStorageValue(this, "EmailFileStoragePasswordWnd", "SmtpCaption", value, true);
    };
    FClient.OnGetSmtpUserName = [this](TEmailStorageClient&, std::string& value) {
        return AskStorageValue(this, "EmailFileStorageUsernameWnd", "SmtpCaption", value, false);
    };
    const auto unbind = qScopeGuard([this] {
        FClient.OnGetSmtpPassword = nullptr;
        FClient.OnGetSmtpUserName = nullptr;
    });
    if (auto* file = dynamic_cast<TEmailFile*>(StoreArchive())) {
        file->StoredNow = true;
    }
}

void TEmailStorageWnd::RetrieveSelectedItem(bool saveToFile)
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    if (selected.empty()) {
        return;
    }
    if (const std::string refusal = StoredNowRefusalKey(*selected.front(), TEmailAction::Retrieve);
        !refusal.empty()) {
        Velmocommons::ErrorMsg(Text(refusal.c_str()));
        return;
    }
    TRemoteFileStorageBaseWnd::RetrieveSelectedItem(saveToFile);
}

void TEmailStorageWnd::DeleteSelectedItems()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    if (selected.empty() || !FClient.IsConnected()) {
        return;
    }
    if (const std::string refusal = StoredNowRefusalKey(*selected.front(), TEmailAction::Delete);
        !refusal.empty()) {
        Velmocommons::ErrorMsg(Text(refusal.c_str()));
        return;
    }
    if (!Velmocommons::ConfirmMsg(Text("DeleteItemPrompt"))) {
        return;
    }
    for (const TRemoteItem* item : selected) {
        const auto* file = dynamic_cast<const TRemoteFile*>(item);
        if (file != nullptr && file->Kind != akDatabase && file->Kind != akSettings) {
            Velmocommons::ErrorMsg(Text("ErrorUnrecognizedDelete"));
            return;
        }
    }
    const TShowAfter show(*this);
    RunScan("Deleting", [&](TProgressTask&) {
        FClient.DeleteItems(selected);
        FClient.Refresh();
    });
}

void TEmailStorageWnd::ShowItemProperties()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    auto* file = selected.empty() ? nullptr : dynamic_cast<TEmailFile*>(selected.front());
    if (file == nullptr) {
        return;
    }
    if (const std::string refusal = StoredNowRefusalKey(*file, TEmailAction::Properties); !refusal.empty()) {
        Velmocommons::ErrorMsg(Text(refusal.c_str()));
        return;
    }
    if (file->StoredSize == 0) {
        RunOnWorker("RetrievingMailboxInfo", [&](TProgressTask&) { FClient.UpdateItemSize(file); });
    }
    TEmailItemPropertiesWnd properties(
        *file,
        [this, file](QWidget* over) {
            Velmocommons::RunGuarded([&] {
                std::vector<std::string> lines;
                RunOnWorker("RetrievingMailboxInfo",
                            [&](TProgressTask&) { lines = FClient.GetItemHeaders(file); });
                TEmailItemHeadersWnd(lines, over).exec();
            });
        },
        this);
    properties.exec();
}

void TEmailStorageWnd::EditSettings()
{
    if (FClient.IsConnected()) {
        Velmocommons::ErrorMsg(Text("ErrorConfigurationConnected"));
        return;
    }
    TEmailSettingsWnd settings(*FClient.GetAccounts(), this);
    settings.exec();
    AccountsFrame->ReloadAccounts();
    UpdateActionStates();
    DoSettingsChanged();
}

void TEmailStorageWnd::ShowDirectory(const TRemoteItem* select)
{
    FShown = ShowStorageItems(
        *List, "EMAILFILESTORAGEDIRECTORYFRAME", FClient.IsConnected() ? FClient.Current : nullptr,
        CBShowOnlyRecognizedFiles->isChecked(), FSortColumn, FSortAscending, EmailRowTexts, select);
}

void TEmailStorageWnd::UpdateActionStates()
{
    const TEmailActionStates states =
        EmailActionStates(FClient.IsConnected(), static_cast<int>(SelectedItems().size()));
    if (!FClient.IsConnected() && List->rowCount() > 0) {
        ShowDirectory();
    }
    BConnect->setVisible(states.ConnectVisible);
    BDisconnect->setVisible(states.DisconnectVisible);
    BStoreData->setEnabled(states.StoreDatabase && OnGetDatabaseArchive != nullptr);
    BRetrieve->setEnabled(states.Retrieve);
    BRestore->setEnabled(states.Retrieve && OnRestoreDatabaseArchive != nullptr);
    BDelete->setEnabled(states.Delete);
    BItemProperties->setEnabled(states.Properties);
    BRefresh->setEnabled(states.Refresh);
    CBAccounts->setEnabled(states.AccountChoice);
    CBShowOnlyRecognizedFiles->setVisible(states.ShowOnlyRecognized);
}

} // namespace Remotefilestorage
