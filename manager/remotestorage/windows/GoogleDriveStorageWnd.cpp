/*
 * Runs the Drive browser window: a button handler checks connection and selection, hands the
 * client call to a worker, waits for it and rebuilds the list from the client's current folder.
 * Questions the client raises meanwhile come back through callbacks that switch to the GUI thread
 * before opening a dialog. Signing in is longer: ConnectStorage starts it, a timer polls the
 * client's Operation, and the first listing is read once that has ended. FShown holds borrowed
 * item pointers in row order, so rows are cleared before work that may replace the items.
 * ShowDirectory ends in UpdateActionStates, which brings buttons, caption and path in line.
 */
#include "manager/remotestorage/windows/GoogleDriveStorageWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/AgreementWnd.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/ksef/windows/GuiThreadCall.h"
#include "manager/remotestorage/rules/GoogleDriveBrowserRules.h"
#include "manager/remotestorage/windows/StorageButtons.h"
#include "manager/remotestorage/windows/StorageList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

namespace {

using Velmocommons::TProgressTask;

// Two translation sections: the first serves this window's messages, the second the type names in
// the list and the settings handed to the base class.
constexpr const char* Section = "GOOGLEDRIVEFILESTORAGEWND";
constexpr const char* FrameSection = "GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME";

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// The dialog's result is all; exec restores the popup parent on every way out.
int ShowOver(QWidget* parent, Velmocommons::TBaseForm& dialog)
{
    // The parent is set for each showing because the dialogs are reused and not always shown over
    // the same window: the metadata window goes above the properties window, the others above the
    // browser.
    dialog.InitializeDynamicPopup(parent);
    const auto reset = qScopeGuard([&dialog] { dialog.UninitializeDynamicPopup(); });
    return dialog.exec();
}

} // namespace

// Returns a reference to one process-wide function, so assigning to the result replaces how
// addresses are opened for every window. The OpenBrowser callback looks it up at the moment of the
// call, so a replacement also counts for a sign-in already started.
std::function<void(const std::string& url)>& TGoogleDriveStorageWnd::BrowserOpener()
{
    static std::function<void(const std::string&)> opener = [](const std::string& url) {
        QDesktopServices::openUrl(QUrl(FromStd(url)));
    };
    return opener;
}

// The column names handed to the base stand in the same order as the texts ShowDirectory returns
// for a row: name, date, archive size, type, remarks. Changing one list means changing the other.
// The client is kept by reference and is used again in the destructor, so it has to outlive the
// window.
TGoogleDriveStorageWnd::TGoogleDriveStorageWnd(TGoogleDriveStorageClient& client, QWidget* parent)
    : TRemoteFileStorageBaseWnd(
          "GoogleDriveFileStorageWnd", client,
          {"NameCol", "DateCol", "ArchSizeCol", "TypeCol", "DescriptionCol"},
          {FrameSection, dcName, "SendingToGoogleDrive", "RetrievingFromGoogleDrive", true}, parent),
      FClient(client)
{
    TopPanel = Named(new QWidget(this), "TopPanel");
    LPath = Named(new QLabel(QStringLiteral("\\"), TopPanel), "LPath");
    QFont bold = LPath->font();
    bold.setBold(true);
    LPath->setFont(bold);
    BReturnToRoot = Named(new QPushButton(QStringLiteral("/"), TopPanel), "BReturnToRoot");
    BReturnToRoot->setAutoDefault(false);
    ConnectingTimer = Named(new QTimer(this), "ConnectingTimer");
    // The sign-in is polled once a second, so the splash can stay up to about that long after the
    // sign-in has ended.
    ConnectingTimer->setInterval(1000);

    // The dialogs are created once as children of this window, which deletes them, and are reused
    // for each showing. Whatever they display must therefore be set again every time.
    LoginSplash = new TGoogleDriveLoginSplashWnd(this);
    ScopeInformation = new TGoogleDriveScopeInformationWnd(this);
    DirName = new TGoogleDriveDirNameWnd(this);
    Description = new TGoogleDriveDescriptionWnd(this);
    ItemProperties = new TGoogleDriveItemPropertiesWnd(this);
    ItemInformation = new TGoogleDriveItemInformationWnd(this);
    Settings = new TGoogleDriveSettingsWnd(this);

    auto* path = new QHBoxLayout;
    path->addWidget(LPath, 1);
    path->addWidget(BReturnToRoot);
    auto* top = new QVBoxLayout(TopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(path);
    top->addWidget(CBShowOnlyRecognizedFiles);
    // Each entry ties a button member to its name, its action key and its handler. Restore and
    // Retrieve share one method and differ in the flag they pass.
    QHBoxLayout* buttons = NewStorageButtons(
        *this, "GOOGLEDRIVEFILESTORAGEWND",
        {{&SBConnect, "SBConnect", "AConnect", [this] { ConnectStorage(); }},
         {&SBDisconnect, "SBDisconnect", "ADisconnect", [this] { DisconnectStorage(); }},
         {&SBStoreData, "SBStoreData", "AStoreDatabase", [this] { StoreDatabase(); }},
         {&SBRestore, "SBRestore", "ARestore", [this] { RetrieveSelectedItem(false); }},
         {&SBRetrieve, "SBRetrieve", "ASave", [this] { RetrieveSelectedItem(true); }},
         {&SBDelete, "SBDelete", "ADelete", [this] { DeleteSelectedItems(); }},
         {&SBItemDescription, "SBItemDescription", "AItemDescription", [this] { EditDescription(); }},
         {&SBSwitchStarred, "SBSwitchStarred", "ASwitchStarred", [this] { SwitchStarred(); }},
         {&SBItemProperties, "SBItemProperties", "AItemProperties", [this] { ShowItemProperties(); }},
         {&SBCreateDirectory, "SBCreateDirectory", "ACreateDirectory", [this] { CreateDirectory(); }},
         {&SBRenameDirectory, "SBRenameDirectory", "ARenameDirectory", [this] { RenameDirectory(); }},
         {&SBRefresh, "SBRefresh", "ARefresh", [this] { RefreshDirectory(); }},
         {&SBSettings, "SBSettings", "ASettings", [this] { EditSettings(); }}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TopPanel);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
    setMinimumSize(780, 400);

    connect(BReturnToRoot, &QPushButton::clicked, this, Guarded(this, &TGoogleDriveStorageWnd::ReturnToRoot));
    connect(ConnectingTimer, &QTimer::timeout, this,
            Guarded(this, &TGoogleDriveStorageWnd::ConnectingTimerTimer));
    // Set once for the window's life. The guard keeps an exception from HandleLoginCancel out of
    // the splash's event handling.
    LoginSplash->OnCancel = [this] { Velmocommons::RunGuarded([this] { HandleLoginCancel(); }); };
    Velmocommons::GTL_UpdateMe(*this);
    resize(qMax(sizeHint().width(), 834), 561);
}

// The client lives on after the window. ConnectStorage leaves its callbacks set when it returns,
// and two of them hold this, so they are emptied here; a sign-in still waiting is cancelled first.
// The callbacks set by the other handlers are removed by those handlers' own guards.
TGoogleDriveStorageWnd::~TGoogleDriveStorageWnd()
{
    if (FClient.Operation.load(std::memory_order_acquire) == gdoAuthorization) {
        FClient.CancelAuthorization();
    }
    FClient.OnShowTerms = nullptr;
    FClient.OnConfirmSessionStorage = nullptr;
    FClient.OpenBrowser = nullptr;
}

void TGoogleDriveStorageWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    ShowDirectory();
    UpdateActionStates();
    // The flag is cleared only when the recovery is really scheduled: a window first shown while
    // connected still tries it on a later showing without a connection. The zero timer defers the
    // question until the event loop runs again, after this show event is done.
    if (FFirstActivation && !FClient.IsConnected()) {
        FFirstActivation = false;
        QTimer::singleShot(0, this, Guarded(this, &TGoogleDriveStorageWnd::RecoverSession));
    }
}

// Starts the sign-in and returns while it is still under way. Connect reports only whether it was
// started; the result is picked up by ConnectingTimerTimer.
void TGoogleDriveStorageWnd::ConnectStorage()
{
    if (FClient.IsConnected() || FClient.IsBusy()) {
        return;
    }
    if (!FClient.HasClientIdentitySource()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Section, "ErrorNoClientIdentity", SettingsFileName));
        return;
    }
    // The callbacks are called from outside the GUI thread, and widgets may be used only there, so
    // OnGuiThread runs the dialog and hands its result back. They stay set after this method
    // returns because the sign-in goes on without it.
    FClient.OnShowTerms = [this](TGoogleDriveStorageClient&,
                                 const Remotestorageclient::TGoogleDriveTerms& terms) {
        return Ksefwindows::OnGuiThread([&] {
            Velmocommons::TAgreementWnd agreement(this);
            agreement.setWindowTitle(FromStd(terms.Title));
            agreement.SetNotice(FromStd(terms.Notice));
            agreement.SetAcceptCaption(FromStd(terms.Acceptance));
            std::string html;
            // The lines are joined with nothing between them, "ab" and "cd" giving "abcd", so any
            // break has to come from the markup itself.
            for (const std::string& line : terms.Content) {
                html += line;
            }
            agreement.LoadContent(FromStd(html));
            return agreement.exec() == QDialog::Accepted;
        });
    };
    FClient.OnConfirmSessionStorage = [this](TGoogleDriveStorageClient&, bool& store) {
        store = Ksefwindows::OnGuiThread(
            [this] { return Velmocommons::ConfirmMsg(Text("ConfirmSessionStorage")); });
    };
    FClient.OpenBrowser = [](const std::string& url) {
        Ksefwindows::OnGuiThread([&url] { BrowserOpener()(url); });
    };
    bool started = false;
    // Declared before the worker call, so the buttons are brought up to date on success, on a
    // sign-in that did not start and on an exception alike.
    const auto update = qScopeGuard([this] { UpdateActionStates(); });
    RunOnWorker("CommunicatingWithGoogleDrive", [&](TProgressTask&) { started = FClient.Connect(); });
    if (!started) {
        return;
    }
    // The splash blocks this window, but show returns at once, unlike exec. The event loop keeps
    // running, which the timer below needs in order to fire.
    LoginSplash->setWindowModality(Qt::WindowModal);
    LoginSplash->show();
    ConnectingTimer->start();
}

// Waits out the authorization and then finishes the sign-in. If the client is not connected by
// then, the splash just closes and nothing is loaded.
void TGoogleDriveStorageWnd::ConnectingTimerTimer()
{
    if (FClient.Operation.load(std::memory_order_acquire) == gdoAuthorization) {
        return;
    }
    // Stopped before anything else, so that a further tick cannot enter the closing steps a second
    // time while the worker call below is in progress.
    ConnectingTimer->stop();
    CloseLoginSplash();
    if (FClient.IsConnected()) {
        // The user data is read in the same run, before ShowDirectory, because the caption takes
        // the name and address from the client. If either call throws, the steps after it are
        // skipped: the session is not updated and the scope notice does not appear.
        RunOnWorker("CommunicatingWithGoogleDrive", [this](TProgressTask&) {
            FClient.Refresh();
            FClient.FetchUserInfo();
        });
        ShowDirectory();
        FClient.UpdateStoredSession();
        PresentScopeInformation();
    }
}

// The timer stops first, so no tick finds the operation ended by the cancellation and treats it as
// a finished sign-in. The splash does not hide itself on Cancel, so it is closed here.
void TGoogleDriveStorageWnd::HandleLoginCancel()
{
    ConnectingTimer->stop();
    FClient.CancelAuthorization();
    CloseLoginSplash();
}

void TGoogleDriveStorageWnd::CloseLoginSplash()
{
    LoginSplash->hide();
    UpdateActionStates();
}

// Tries to take up a remembered session after the window was first shown. RestoreSession runs on
// the worker and asks its question through OnSessionRecoverPrompt, whose answer is also noted in
// accepted to choose the message at the end.
void TGoogleDriveStorageWnd::RecoverSession()
{
    if (!FClient.AutoStoreSessions || !FClient.HasStoredSession()) {
        // Forgets a remembered sign-in that is no longer wanted.
        FClient.RestoreSession();
        return;
    }
    bool accepted = false;
    FClient.OnSessionRecoverPrompt = [this, &accepted](TGoogleDriveStorageClient&) {
        accepted = Ksefwindows::OnGuiThread(
            [this] { return Velmocommons::ConfirmMsg(Text("SessionRecoverPrompt")); });
        return accepted;
    };
    // The callback holds a reference to the local variable accepted, so it must be removed before
    // this method is left, whichever way that happens.
    const auto unbind = qScopeGuard([this] { FClient.OnSessionRecoverPrompt = nullptr; });
    bool restored = false;
    try {
        RunOnWorker("CommunicatingWithGoogleDrive", [&](TProgressTask&) {
            restored = FClient.RestoreSession();
            if (restored) {
                FClient.Refresh();
                FClient.FetchUserInfo();
            }
        });
    } catch (const std::exception&) {
        // A failure in any of the three calls counts as not restored. If the user agreed and
        // Refresh then throws, restored goes back to false while accepted is true, so the error is
        // shown below. If the user declined, the method ends without a message.
        restored = false;
    }
    ShowDirectory();
    if (restored) {
        PresentScopeInformation();
    } else if (accepted) {
        Velmocommons::ErrorMsg(Text("ErrorSessionRecover"));
    }
}

void TGoogleDriveStorageWnd::DisconnectStorage()
{
    // The question comes up only when sessions are remembered; otherwise the button disconnects
    // straight away.
    if (!FClient.IsConnected() ||
        (FClient.AutoStoreSessions && !Velmocommons::ConfirmMsg(Text("DisconnectPrompt")))) {
        return;
    }
    // Runs after the worker call even if that throws. Once the client is disconnected,
    // ShowDirectory finds no current folder and leaves the list empty.
    const auto show = qScopeGuard([this] { ShowDirectory(); });
    RunOnWorker("CommunicatingWithGoogleDrive", [this](TProgressTask&) { FClient.Disconnect(); });
}

void TGoogleDriveStorageWnd::RefreshDirectory()
{
    if (!FClient.IsConnected() || FClient.IsBusy()) {
        return;
    }
    // Rows go before the worker starts, so none of them points to an item that the refresh may be
    // replacing. The guard fills the list again afterwards, also after an exception.
    ClearRows();
    const auto show = qScopeGuard([this] { ShowDirectory(); });
    RunOnWorker("CommunicatingWithGoogleDrive", [this](TProgressTask&) { FClient.Refresh(); });
}

void TGoogleDriveStorageWnd::DeleteSelectedItems()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    // The confirmation stands last in the condition, so the user is not asked when nothing is
    // selected or there is no connection.
    if (selected.empty() || !FClient.IsConnected() || !Velmocommons::ConfirmMsg(Text("DeleteItemPrompt"))) {
        return;
    }
    // The selection was copied above: clearing the rows drops FShown but leaves the items
    // themselves with their folder, so the pointers in selected still serve the deletion.
    ClearRows();
    const auto show = qScopeGuard([this] { ShowDirectory(); });
    RunOnWorker("CommunicatingWithGoogleDrive", [&](TProgressTask&) { FClient.DeleteItems(selected); });
}

// Shared by creating and renaming. The name goes in as the proposal and comes out as the answer;
// on Cancel the result is false and the name is left as it was, so "Old" stays "Old". It is called
// from the worker, which waits here for the dialog.
bool TGoogleDriveStorageWnd::AskDirectoryName(std::string& name)
{
    return Ksefwindows::OnGuiThread([&] {
        DirName->SetValue(FromStd(name));
        if (ShowOver(this, *DirName) != QDialog::Accepted) {
            return false;
        }
        name = DirName->GetValue().toStdString();
        return true;
    });
}

void TGoogleDriveStorageWnd::CreateDirectory()
{
    if (!FClient.IsConnected()) {
        return;
    }
    FClient.OnGetDirectoryName = [this](TGoogleDriveStorageClient&, std::string& name) {
        return AskDirectoryName(name);
    };
    const auto unbind = qScopeGuard([this] { FClient.OnGetDirectoryName = nullptr; });
    TRemoteDirectory* created = nullptr;
    RunOnWorker("CommunicatingWithGoogleDrive", [&](TProgressTask&) {
        // The metadata is fetched only for a folder that was really created, and the mark for
        // incomplete metadata is removed only after that fetch succeeded.
        if (FClient.CreateDirectory(created) && FClient.FetchItemMetadata(created)) {
            DriveMetadataOf(created)->MetadataIncomplete = false;
        }
    });
    // If no folder came about, created is still null and the list is rebuilt without a row to
    // select.
    ShowDirectory(created);
}

void TGoogleDriveStorageWnd::RenameDirectory()
{
    TRemoteItem* item = SingleSelected();
    // Besides files, this turns away a directory entry that carries no Drive metadata.
    if (item == nullptr || !item->IsDirectory() || DriveMetadataOf(item) == nullptr) {
        return;
    }
    FClient.OnGetItemNewName = [this](TGoogleDriveStorageClient&, std::string& name) {
        return AskDirectoryName(name);
    };
    // One guard does both clean-up steps: it detaches the callback and rebuilds the list with the
    // same item selected, since a new name can move the row to another place in the sort order.
    const auto unbind = qScopeGuard([this, item] {
        FClient.OnGetItemNewName = nullptr;
        ShowDirectory(item);
    });
    RunOnWorker("CommunicatingWithGoogleDrive", [&](TProgressTask&) { FClient.RenameItem(item); });
}

void TGoogleDriveStorageWnd::EditDescription()
{
    TRemoteItem* item = SingleSelected();
    if (item == nullptr || DriveMetadataOf(item) == nullptr) {
        return;
    }
    // The client supplies the current description in text and takes the edited one back through
    // the same reference. Returning false tells it that the user cancelled, with text untouched.
    FClient.OnGetDescription = [this](TGoogleDriveStorageClient&, std::string& text) {
        return Ksefwindows::OnGuiThread([&] {
            Description->SetDescriptionText(text);
            if (ShowOver(this, *Description) != QDialog::Accepted) {
                return false;
            }
            text = Description->GetDescriptionText();
            return true;
        });
    };
    const auto unbind = qScopeGuard([this, item] {
        FClient.OnGetDescription = nullptr;
        ShowDirectory(item);
    });
    RunOnWorker("CommunicatingWithGoogleDrive", [&](TProgressTask&) { FClient.EditDescription(item); });
}

void TGoogleDriveStorageWnd::SwitchStarred()
{
    TRemoteItem* item = SingleSelected();
    if (item == nullptr || DriveMetadataOf(item) == nullptr) {
        return;
    }
    const auto show = qScopeGuard([this, item] { ShowDirectory(item); });
    RunOnWorker("CommunicatingWithGoogleDrive", [&](TProgressTask&) { FClient.ToggleStarred(item); });
}

// Works on the first item of the selection, so unlike the editing actions it also accepts several
// selected rows.
void TGoogleDriveStorageWnd::ShowItemProperties()
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    if (selected.empty() || DriveMetadataOf(selected.front()) == nullptr) {
        return;
    }
    TRemoteItem* item = selected.front();
    // Missing metadata is read at the moment it is needed. If the client is busy or the read
    // fails, the window does not open at all rather than showing gaps.
    if (NeedsDriveMetadata(*item)) {
        if (!FClient.IsConnected() || FClient.IsBusy()) {
            return;
        }
        bool read = false;
        RunOnWorker("CommunicatingWithGoogleDrive",
                    [&](TProgressTask&) { read = FClient.FetchItemMetadata(item); });
        if (!read) {
            return;
        }
        DriveMetadataOf(item)->MetadataIncomplete = false;
    }
    // Item has to be set before ShowItem, which does nothing without one.
    ItemProperties->Item = item;
    ItemProperties->OnShowFullInformation = [this](TGoogleDriveItemPropertiesWnd& sender) {
        Velmocommons::RunGuarded([&] { ShowItemMetadata(sender); });
    };
    // The properties window outlives this call, but the item may not: a later refresh can replace
    // it. Both the pointer and the callback are therefore taken back as soon as the window closes.
    const auto reset = qScopeGuard([this] {
        ItemProperties->OnShowFullInformation = nullptr;
        ItemProperties->Item = nullptr;
    });
    ItemProperties->ShowItem();
    ShowOver(this, *ItemProperties);
}

// Runs while the properties window is still open, which is why sender.Item is still set.
void TGoogleDriveStorageWnd::ShowItemMetadata(TGoogleDriveItemPropertiesWnd& sender)
{
    if (!FClient.IsConnected() || sender.Item == nullptr) {
        return;
    }
    std::string text;
    bool read = false;
    RunOnWorker("CommunicatingWithGoogleDrive",
                [&](TProgressTask&) { read = FClient.GetItemMetadataText(sender.Item, text); });
    if (!read) {
        return;
    }
    ItemInformation->SetContent(text);
    // The suffix is added to the whole name: "report.pdf" is proposed as "report.pdf.json", which
    // SaveContent then leaves alone because it already has an extension.
    ItemInformation->FileName = sender.Item->Name + ".json";
    ShowOver(&sender, *ItemInformation);
}

void TGoogleDriveStorageWnd::EditSettings()
{
    Settings->Client = &FClient;
    // Loaded before each showing, so ticks from an earlier cancelled visit do not come back. The
    // client is changed, and the change announced, only after OK.
    Settings->LoadFromClient();
    if (ShowOver(this, *Settings) != QDialog::Accepted) {
        return;
    }
    Settings->SaveToClient();
    DoSettingsChanged();
}

void TGoogleDriveStorageWnd::PresentScopeInformation()
{
    if (!FClient.ShowScopeInformation) {
        return;
    }
    // The window is reused, so a tick left from an earlier showing is removed first.
    ScopeInformation->SetDontShowAgain(false);
    // The tick counts only together with OK: ticking the box and leaving with Esc keeps the notice
    // for the next sign-in.
    if (ShowOver(this, *ScopeInformation) == QDialog::Accepted && ScopeInformation->GetDontShowAgain()) {
        FClient.ShowScopeInformation = false;
        DoSettingsChanged();
    }
}

void TGoogleDriveStorageWnd::OpenSelectedItem()
{
    TRemoteItem* item = SingleSelected();
    if (item == nullptr || !item->IsDirectory()) {
        return;
    }
    // The entry leading upwards is a directory as well, so it has to be recognised before the cast
    // below, which would otherwise treat it as a folder to enter.
    if (dynamic_cast<TGoogleDriveUpDirectory*>(item) != nullptr) {
        GoUp();
        return;
    }
    if (FClient.ChangeDirectory(static_cast<TRemoteDirectory*>(item))) {
        ListAfterChange({});
    }
}

void TGoogleDriveStorageWnd::GoUp()
{
    if (FClient.Current == nullptr || FClient.Current->Parent == nullptr) {
        return;
    }
    // The name is copied before moving, because ListAfterChange empties the parent folder and with
    // it the entry for the folder just left. After the new listing that entry is found again by
    // name: going up from B selects the row "B".
    const std::string left = FClient.Current->Name;
    if (FClient.ChangeDirectoryUp()) {
        ListAfterChange(left);
    }
}

void TGoogleDriveStorageWnd::ReturnToRoot()
{
    if (FClient.Current == FClient.GetRoot() || !FClient.ChangeDirectory(FClient.GetRoot())) {
        return;
    }
    ListAfterChange({});
}

// Reads the folder just entered. It expects Current to be set, which the callers ensure by calling
// it only after a successful change of folder.
void TGoogleDriveStorageWnd::ListAfterChange(const std::string& left)
{
    // The lookup by name happens inside the guard, after the refresh, because the items to search
    // do not exist before it.
    const auto show = qScopeGuard([this, &left] {
        ShowDirectory(left.empty() || FClient.Current == nullptr ? nullptr
                                                                 : FClient.Current->FindByName(left));
    });
    // Rows first, items second: FShown points into the folder that the next line empties.
    ClearRows();
    FClient.Current->Clear();
    RunOnWorker("CommunicatingWithGoogleDrive", [this](TProgressTask&) { FClient.Refresh(); });
}

void TGoogleDriveStorageWnd::ClearRows()
{
    // With signals blocked, no handler reacts to the vanishing rows while FShown still has its old
    // entries. The rows and FShown have to match index by index whenever other code looks at them.
    const QSignalBlocker blocker(List);
    List->setRowCount(0);
    FShown.clear();
}

// Gives null for no selection, for two or more rows and without a connection, so callers need a
// single test.
TRemoteItem* TGoogleDriveStorageWnd::SingleSelected() const
{
    const std::vector<TRemoteItem*> selected = SelectedItems();
    return selected.size() == 1 && FClient.IsConnected() ? selected.front() : nullptr;
}

// Rebuilds the whole list from the client's current folder: filter, sort, rows, icons, button
// states. Without a connection there is no folder, the loop does not run and the list comes out
// empty.
void TGoogleDriveStorageWnd::ShowDirectory(const TRemoteItem* select)
{
    std::vector<TRemoteItem*> items;
    const TRemoteDirectory* current = FClient.IsConnected() ? FClient.Current : nullptr;
    for (unsigned i = 0; current != nullptr && i < current->Count(); ++i) {
        if (IsDriveItemShown(*current->GetItem(i), CBShowOnlyRecognizedFiles->isChecked())) {
            items.push_back(current->GetItem(i));
        }
    }
    // The sorted vector becomes FShown itself, so row 3 of the table belongs to FShown[3]; the
    // icon loop below relies on that.
    FShown = SortedDriveItems(std::move(items), FSortColumn, FSortAscending);
    ShowStorageRows(
        *List, FShown,
        [](const TRemoteItem& item) {
            const TDriveRowTexts row = DriveRowTexts(item);
            std::string type =
                row.TypeKey.empty() ? std::string() : Velmocommons::GTL_LngStr(FrameSection, row.TypeKey);
            // Without state pictures a star beside the type marks a starred row.
            if (row.Image >= 5) {
                type += " \u2605";
            }
            return std::vector<std::string>{row.Name, row.Date, row.ArchiveSize, type, row.Remarks};
        },
        {dcArchiveSize}, select);
    for (int row = 0; row < List->rowCount(); ++row) {
        // Starred rows use the same pictures raised by 5, so the remainder gives the kind: 8 and 3
        // both lead to the folder icon, 4 to the one for the parent folder, and 0 to 2 to the file
        // icon.
        const int image = DriveRowTexts(*FShown[static_cast<std::size_t>(row)]).Image % 5;
        const QStyle::StandardPixmap icon = image == 4   ? QStyle::SP_FileDialogToParent
                                            : image == 3 ? QStyle::SP_DirIcon
                                                         : QStyle::SP_FileIcon;
        List->item(row, dcName)->setIcon(style()->standardIcon(icon));
    }
    UpdateActionStates();
}

void TGoogleDriveStorageWnd::UpdateActionStates()
{
    TDriveSelection selection;
    const std::vector<TRemoteItem*> selected = SelectedItems();
    selection.Count = static_cast<int>(selected.size());
    // The flags describe the first selected item alone; whether more are selected is told by
    // Count.
    if (!selected.empty()) {
        selection.FirstIsDirectory = selected.front()->IsDirectory();
        selection.FirstIsFile = selected.front()->IsFile();
        selection.FirstIsUpEntry = dynamic_cast<TGoogleDriveUpDirectory*>(selected.front()) != nullptr;
    }
    const bool connected = FClient.IsConnected();
    // Rows left over from a connection that has ended are removed here, since their items can no
    // longer be worked on.
    if (!connected && List->rowCount() > 0) {
        ClearRows();
    }
    const TDriveActionStates states = DriveActionStates(connected, selection);
    SBConnect->setVisible(states.ConnectVisible);
    SBDisconnect->setVisible(states.DisconnectVisible);
    SBDelete->setEnabled(states.Delete);
    SBRetrieve->setEnabled(states.Retrieve);
    // Restoring and storing a database also need the callback that does the work outside this
    // window, so these buttons stay disabled when none was set, whatever the rules allow.
    SBRestore->setEnabled(states.Retrieve && OnRestoreDatabaseArchive != nullptr);
    SBStoreData->setEnabled(states.StoreDatabase && OnGetDatabaseArchive != nullptr);
    SBRefresh->setEnabled(states.Refresh);
    SBCreateDirectory->setEnabled(states.CreateDirectory);
    SBItemProperties->setEnabled(states.ItemActions);
    SBItemDescription->setEnabled(states.ItemActions);
    SBSwitchStarred->setEnabled(states.ItemActions);
    SBRenameDirectory->setEnabled(states.RenameDirectory);
    TopPanel->setVisible(states.TopPanel);
    // Without a connection, name and address are passed as empty, so the caption does not go on
    // naming the previous user.
    setWindowTitle(FromStd(DriveCaption(Text("GoogleDriveFileStorageWnd"), connected ? FClient.UserName : "",
                                        connected ? FClient.UserEmail : "")));
    if (connected) {
        LPath->setText(FromStd(DrivePathLabel(FClient.GetRoot(), FClient.Current)));
    }
}

} // namespace Remotefilestorage
