/*
 * Keeps a progress window open across a batch that itself holds the GUI thread: Begin and End
 * bracket the run, and GoOnBetweenDocuments handles events in between.
 */
#include "client/objectwindows/lists/DocsProgressWnd.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace Velmocommons {

TDocsProgressWnd::TDocsProgressWnd(const std::string& captionKey, QWidget* parent)
    : TProgressWnd(parent), FCaptionKey(captionKey), FSection(AnsiUpperText(captionKey))
{
    setObjectName(QString::fromStdString(FCaptionKey));
    // Inside the constructor this runs this class's own version, which needs both key fields
    // already set.
    OnShellLoaded();
}

void TDocsProgressWnd::OnShellLoaded()
{
    TProgressWnd::OnShellLoaded();
    setWindowTitle(ToQString(GTL_LngStr(FSection, FCaptionKey)));
    if (const std::optional<std::string> abort = GTL_FindText(FSection, "BAbort")) {
        BAbort->setText(ToQString(*abort));
    }
}

void TDocsProgressWnd::Begin(QWidget* parent)
{
    Reset();
    InitializeDynamicPopup(parent);
    FRunning = true;
    show();
    // Lets the window paint before the first document occupies the thread.
    QCoreApplication::processEvents();
}

bool TDocsProgressWnd::GoOnBetweenDocuments()
{
    QCoreApplication::processEvents();
    return !Aborted();
}

void TDocsProgressWnd::End()
{
    FRunning = false;
    hide();
    UninitializeDynamicPopup();
}

void TDocsProgressWnd::closeEvent(QCloseEvent* event)
{
    // During a run the close request becomes a reject and the window stays up until End hides it.
    if (FRunning) {
        reject();
        event->ignore();
        return;
    }
    TProgressWnd::closeEvent(event);
}

} // namespace Velmocommons
