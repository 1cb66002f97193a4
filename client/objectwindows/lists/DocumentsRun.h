#pragma once

#include <functional>

class QWidget;

// The guard of a run over the documents of a list on the GUI thread: while it runs, Busy answers
// true (so the window manager refuses a view switch and a close), the list window is disabled
// under a wait cursor and the progress window shows over it; all come back on every way out, a
// server error's too. GUI thread only.
namespace Velmocommons {

class TDocsProgressWnd;

class TDocumentsRun
{
public:
    bool Busy() const { return FBusy; }
    // Runs work; refused (false, work not run) while a run is on.
    bool Run(QWidget& owner, TDocsProgressWnd& progress, const std::function<void()>& work);

private:
    bool FBusy = false;
};

} // namespace Velmocommons
