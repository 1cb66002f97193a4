/*
 * Runs one piece of work at a time with its list window disabled, and leaves the undoing to a
 * local object's destructor.
 */
#include "client/objectwindows/lists/DocumentsRun.h"

#include "client/objectwindows/lists/DocsProgressWnd.h"
#include "client/framework/windows/WaitCursor.h"

#include <QWidget>

namespace Velmocommons {

bool TDocumentsRun::Run(QWidget& owner, TDocsProgressWnd& progress, const std::function<void()>& work)
{
    if (FBusy) {
        return false;
    }
    struct TRunning
    {
        TDocumentsRun& run;
        QWidget& owner;
        TDocsProgressWnd& progress;
        ~TRunning()
        {
            progress.End();
            owner.setEnabled(true);
            run.FBusy = false;
        }
    };
    FBusy = true;
    // Stands before the steps it undoes, so a throw in Begin also clears FBusy; wait, declared
    // later, is destroyed first.
    const TRunning running{*this, owner, progress};
    const TWaitCursor wait;
    owner.setEnabled(false);
    progress.Begin(&owner);
    work();
    return true;
}

} // namespace Velmocommons
