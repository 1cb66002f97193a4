#include "client/framework/windows/WindowManager.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/ListWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace Velmocommons {

namespace {

// The modal dialog of the simple view around one list window. It closes only when the window
// accepts its close event, whichever way the user closes it (Esc, the title bar).
class TModalHost : public QDialog
{
public:
    TModalHost(TListWindow* window, QWidget* parent)
        : QDialog(parent)
        , FWindow(window)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(window);
        setWindowTitle(window->windowTitle());
        connect(window, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    }

    void done(int result) override
    {
        if (FWindow->close()) {
            QDialog::done(result);
            FWindow->show(); // the close hid it: shown again with the dialog next time
        }
    }

private:
    TListWindow* FWindow;
};

// The MDI child of the advanced view around one list window; it tells when its close was accepted,
// so the manager forgets the window at once rather than when Qt deletes it later.
class TMdiHost : public QMdiSubWindow
{
public:
    explicit TMdiHost(std::function<void()> onClosed)
        : FOnClosed(std::move(onClosed))
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow::closeEvent(event); // asks the list window first
        if (event->isAccepted()) {
            FOnClosed();
        }
    }

private:
    std::function<void()> FOnClosed;
};

} // namespace

TXDI::~TXDI()
{
    // The windows belong to their hosts; only the View items go with the manager.
    for (const TEntry& entry : FEntries) {
        delete entry.MenuItem.data();
    }
}

void TXDI::ShowWindow(TListWindow*& reference, const TFactory& create, int kind)
{
    TEntry* entry = reference != nullptr ? FindEntry(reference) : nullptr;
    const bool isNew = entry == nullptr;
    if (isNew) {
        TListWindow* window = reference != nullptr ? reference : create();
        window->ApplyXDIMode(FMode);
        entry = &Register(window, reference);
        if (OnWindowCreated) {
            OnWindowCreated(*window, kind);
        }
    }
    TListWindow& window = *entry->Window;
    if (isNew || FMode == 0) {
        GTL_UpdateMe(window);
        window.PrepareQuery();
        window.RunQuery();
    }
    // The keys go to the rows, wherever the focus was when the window last closed or went behind.
    if (FMode == 0) {
        window.FocusRows();
        static_cast<QDialog*>(entry->Host.data())->exec();
        return;
    }
    auto* child = static_cast<QMdiSubWindow*>(entry->Host.data());
    if (isNew) {
        PlaceInMdiArea(*child);
    }
    child->showNormal();
    MdiArea->setActiveSubWindow(child);
    window.FocusRows();
}

TXDI::TEntry& TXDI::Register(TListWindow* window, TListWindow*& reference)
{
    TEntry entry;
    entry.Window = window;
    entry.Reference = &reference;
    if (FMode == 1) {
        auto* child = new TMdiHost([this, window] { Forget(window); });
        child->setWidget(window);
        MdiArea->addSubWindow(child);
        entry.Host = child;
        if (WindowMenu != nullptr) {
            QAction* item = WindowMenu->addAction(window->windowTitle());
            connect(item, &QAction::triggered, this, [this, window] {
                if (const TEntry* found = FindEntry(window)) {
                    found->Host->showNormal();
                    MdiArea->setActiveSubWindow(static_cast<QMdiSubWindow*>(found->Host.data()));
                }
            });
            connect(window, &QWidget::windowTitleChanged, item, &QAction::setText);
            entry.MenuItem = item;
        }
    } else {
        entry.Host = new TModalHost(window, ModalParent);
    }
    connect(window, &QObject::destroyed, this, [this, window] { Forget(window); });
    reference = window;
    FEntries.push_back(std::move(entry));
    return FEntries.back();
}

void TXDI::PlaceInMdiArea(QWidget& child) const
{
    // Fitted into the area less its scroll bars, and centred.
    const QSize area = MdiArea->viewport()->size();
    const int bar = MdiArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = child.sizeHint().expandedTo(child.minimumSizeHint());
    size = size.boundedTo(QSize(area.width() - bar, area.height() - bar));
    child.resize(size);
    child.move(std::max(0, (area.width() - size.width()) / 2), std::max(0, (area.height() - size.height()) / 2));
}

bool TXDI::SetMode(int mode)
{
    if (mode == FMode && FModeApplied) {
        return true;
    }
    if (std::ranges::any_of(FEntries, [](const TEntry& entry) { return entry.Window != nullptr && entry.Window->Busy(); })) {
        return false;
    }
    FModeApplied = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TBaseForm*>(widget)) {
            form->OnBeforeXDIChange();
        }
    }
    DestroyAllWindows();
    FMode = mode;
    // Listed again: the simple view's dialogs were top-level windows and are gone.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TBaseForm*>(widget)) {
            form->OnXDIChanged();
        }
    }
    Q_EMIT ModeChanged(mode);
    return true;
}

bool TXDI::CloseAllWindows()
{
    if (FMode == 0) {
        return true;
    }
    // A closed window leaves the registry while this walks: walk a copy.
    const std::vector<TEntry> entries = FEntries;
    for (const TEntry& entry : entries) {
        if (entry.Host.isNull() || !entry.Host->isVisible()) {
            continue;
        }
        entry.Host->close();
        if (entry.Host->isVisible()) {
            return false;
        }
        Forget(entry.Window);
    }
    return FEntries.empty();
}

void TXDI::DestroyAllWindows()
{
    const std::vector<TEntry> entries = FEntries;
    for (const TEntry& entry : entries) {
        Forget(entry.Window);
        delete entry.Host.data();
    }
}

void TXDI::RefreshAllWindows()
{
    if (FMode != 1) {
        return;
    }
    for (const TListWindow* window : Windows()) {
        if (TEntry* entry = FindEntry(window)) {
            entry->Window->PrepareQuery();
            entry->Window->RunQuery();
        }
    }
}

std::vector<TListWindow*> TXDI::Windows() const
{
    std::vector<TListWindow*> windows;
    for (const TEntry& entry : FEntries) {
        windows.push_back(entry.Window);
    }
    return windows;
}

QAction* TXDI::MenuItem(const TListWindow& window) const
{
    const TEntry* entry = FindEntry(&window);
    return entry != nullptr ? entry->MenuItem.data() : nullptr;
}

TXDI::TEntry* TXDI::FindEntry(const TListWindow* window)
{
    const auto found = std::find_if(FEntries.begin(), FEntries.end(),
                                    [window](const TEntry& entry) { return entry.Window == window; });
    return found != FEntries.end() ? &*found : nullptr;
}

const TXDI::TEntry* TXDI::FindEntry(const TListWindow* window) const
{
    return const_cast<TXDI*>(this)->FindEntry(window);
}

void TXDI::Forget(const TListWindow* window)
{
    const auto found = std::find_if(FEntries.begin(), FEntries.end(),
                                    [window](const TEntry& entry) { return entry.Window == window; });
    if (found == FEntries.end()) {
        return;
    }
    delete found->MenuItem.data();
    if (found->Reference != nullptr && *found->Reference == window) {
        *found->Reference = nullptr;
    }
    FEntries.erase(found);
}

TXDI& XDI()
{
    static TXDI manager;
    return manager;
}

} // namespace Velmocommons
