#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

// The window manager of the list windows, in the client's two views:
//   mode 0, simple: each list window sits in a modal dialog over the main window; once made it is
//     kept and re-used, and every showing runs its query again;
//   mode 1, advanced: each list window is an MDI child of the main window's MDI area with one item
//     in its View menu; showing an open window only activates it, closing it forgets it.
// Switching the view destroys every window the manager opened. GUI thread only.
namespace Velmocommons {

class TListWindow;

class TXDI : public QObject
{
    Q_OBJECT

public:
    using TFactory = std::function<TListWindow*()>;

    TXDI() = default;
    ~TXDI() override;

    int Mode() const { return FMode; }
    // Where the windows go; set by the main window before the first ShowWindow. Not owned.
    QMdiArea* MdiArea = nullptr;
    QMenu* WindowMenu = nullptr;
    QWidget* ModalParent = nullptr;
    // Called when ShowWindow has made and registered a window, with its kind.
    std::function<void(TListWindow& window, int kind)> OnWindowCreated;

    // Shows the window that reference holds, or one made by create (a new window without parent,
    // which the manager's host then owns) when it holds none; reference then holds it until the
    // manager forgets it (a window there that the manager did not open is taken in as new). kind
    // goes to OnWindowCreated unchanged. In the simple view it returns when the user has closed
    // the modal window.
    void ShowWindow(TListWindow*& reference, const TFactory& create, int kind);
    // Switches the view (the first call always does, so that every window is arranged once):
    // destroys the registered windows, tells the top-level forms before and after, then
    // ModeChanged. False, changing nothing, while a registered window is busy.
    bool SetMode(int mode);
    // Asks every registered window to close; false, leaving it and the later ones open, when one
    // refuses. The simple view keeps its windows for the next showing: true at once.
    bool CloseAllWindows();
    // Destroys every registered window at once, asking none (a new login, a view switch).
    void DestroyAllWindows();
    // Runs the queries of every window again; only in the advanced view, where they stay open.
    void RefreshAllWindows();

    // The registered windows, in the order of opening.
    std::vector<TListWindow*> Windows() const;
    // The window's item of the View menu; nullptr when it has none (the simple view).
    QAction* MenuItem(const TListWindow& window) const;

Q_SIGNALS:
    // After SetMode has switched to mode: the main window arranges itself.
    void ModeChanged(int mode);

private:
    struct TEntry
    {
        // Raw: it is compared once more while the window is being destroyed.
        TListWindow* Window = nullptr;
        // The MDI child or the modal dialog around the window; it owns the window.
        QPointer<QWidget> Host;
        QPointer<QAction> MenuItem;
        TListWindow** Reference = nullptr;
    };

    TEntry& Register(TListWindow* window, TListWindow*& reference);
    TEntry* FindEntry(const TListWindow* window);
    const TEntry* FindEntry(const TListWindow* window) const;
    void PlaceInMdiArea(QWidget& child) const;
    // Drops the window's entry and View item and clears its reference.
    void Forget(const TListWindow* window);

    int FMode = 0;
    bool FModeApplied = false;
    std::vector<TEntry> FEntries;
};

// The process-wide manager of the client.
TXDI& XDI();

} // namespace Velmocommons
