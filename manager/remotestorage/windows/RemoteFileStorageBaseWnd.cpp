#include "manager/remotestorage/windows/RemoteFileStorageBaseWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/windows/ProgressWnd.h"
#include "manager/remotestorage/core/RemoteStorageClient.h"
#include "manager/remotestorage/windows/StorageList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTableWidget>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

using Velmocommons::TProgressTask;

TRemoteFileStorageBaseWnd::TRemoteFileStorageBaseWnd(const char* windowName, TRemoteFileStorageClient& client,
                                                     std::initializer_list<const char*> columnKeys,
                                                     const TBrowserLook& look, QWidget* parent)
    : TBaseForm(windowName, parent), FSortColumn(look.SortColumn), FStorage(client), FLook(look)
{
    setObjectName(QString::fromLatin1(windowName));
    CBShowOnlyRecognizedFiles = Named(new QCheckBox(this), "CBShowOnlyRecognizedFiles");
    CBShowOnlyRecognizedFiles->setChecked(true);
    List = NewStorageList(this, look.ListSection, columnKeys);
    List->installEventFilter(this);
    connect(CBShowOnlyRecognizedFiles, &QCheckBox::toggled, this, [this] { ShowDirectory(); });
    connect(List, &QTableWidget::itemSelectionChanged, this, [this] { UpdateActionStates(); });
    connect(List, &QTableWidget::cellDoubleClicked, this,
            [this] { Velmocommons::RunGuarded([this] { OpenSelectedItem(); }); });
    connect(List->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        FSortAscending = column == FSortColumn ? !FSortAscending : true;
        FSortColumn = column;
        ShowDirectory();
    });
}

bool TRemoteFileStorageBaseWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != List || event->type() != QEvent::KeyPress) {
        return TBaseForm::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers().testFlag(Qt::ControlModifier);
    const bool walks = FLook.WalksDirectories;
    std::function<void()> action;
    if (walks &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
        action = [this] { OpenSelectedItem(); };
    } else if (walks && key->key() == Qt::Key_Backspace) {
        action = [this] { GoUp(); };
    } else if (key->key() == Qt::Key_Delete) {
        action = [this] { DeleteSelectedItems(); };
    } else if (control && key->key() == Qt::Key_R) {
        action = [this] { RefreshDirectory(); };
    } else if (walks && control && (key->key() == Qt::Key_Slash || key->key() == Qt::Key_Backslash)) {
        action = [this] { ReturnToRoot(); };
    }
    if (!action) {
        return TBaseForm::eventFilter(watched, event);
    }
    Velmocommons::RunGuarded(action);
    return true;
}

void TRemoteFileStorageBaseWnd::RunUnder(const QString& caption,
                                         const std::function<void(TProgressTask&)>& work)
{
    FBusy = true;
    const auto idle = qScopeGuard([this] { FBusy = false; });
    RunUnderProgress(this, caption, FProgress, work);
}

void TRemoteFileStorageBaseWnd::RunOnWorker(const char* captionKey,
                                            const std::function<void(TProgressTask&)>& work)
{
    RunUnder(QString::fromStdString(Text(captionKey)), work);
}

void TRemoteFileStorageBaseWnd::TransferProgress(TProgressTask& task, bool& abort, std::int64_t position,
                                                 std::int64_t total, bool storing)
{
    if (TransferProgressStep(task, FProgress, position, total,
                             Text(storing ? "UploadAbortPrompt" : "DownloadAbortPrompt"))) {
        abort = true;
    }
}

TRemoteItem* TRemoteFileStorageBaseWnd::StoreArchive()
{
    if (!FStorage.IsConnected() || !OnGetDatabaseArchive) {
        return nullptr;
    }
    TRemoteItem* stored = nullptr;
    const auto show = qScopeGuard([this, &stored] {
        FStorage.OnGetDatabaseData = nullptr;
        FStorage.OnStoreProgress = nullptr;
        ShowDirectory(stored);
        UpdateActionStates();
    });
    RunOnWorker(FLook.StoringKey, [&](TProgressTask& task) {
        FStorage.OnGetDatabaseData = [&](TRemoteFileStorageClient&, std::ostream& archive) {
            OnGetDatabaseArchive(archive, task);
            return true;
        };
        FStorage.OnStoreProgress = [&](TRemoteFileStorageClient&, bool& abort, std::int64_t position,
                                       std::int64_t total) {
            TransferProgress(task, abort, position, total, true);
        };
        FStorage.StoreDatabaseFromHandler(stored);
    });
    return stored;
}

void TRemoteFileStorageBaseWnd::StoreDatabase()
{
    StoreArchive();
}

void TRemoteFileStorageBaseWnd::RetrieveSelectedItem(bool saveToFile)
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    auto* file = selected.empty() ? nullptr : dynamic_cast<TRemoteFile*>(selected.front());
    if (file == nullptr) {
        return;
    }
    if (file->Kind != akDatabase) {
        Velmocommons::ErrorMsg(Text("ErrorUnsupportedFileType"));
        return;
    }
    const auto update = qScopeGuard([this] { UpdateActionStates(); });
    RetrieveDatabaseArchive(
        this, FStorage, file, saveToFile, OnRestoreDatabaseArchive,
        QString::fromStdString(Text(FLook.RetrievingKey)),
        [this](const QString& caption, const std::function<void(TProgressTask&)>& work) {
            RunUnder(caption, work);
        },
        [this](TProgressTask& task, bool& abort, std::int64_t position, std::int64_t total) {
            TransferProgress(task, abort, position, total, false);
        });
}

std::vector<TRemoteItem*> TRemoteFileStorageBaseWnd::SelectedItems() const
{
    return SelectedStorageItems(*List, FShown);
}

void TRemoteFileStorageBaseWnd::DoSettingsChanged()
{
    if (OnSettingsChanged) {
        OnSettingsChanged();
    }
}

std::string TRemoteFileStorageBaseWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(QString::fromStdString(ShellSection()).toUpper().toStdString(), key);
}

} // namespace Remotefilestorage
