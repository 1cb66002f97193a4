/*
 * Keeps a progress window responsive while a batch occupies the GUI thread. Begin shows it,
 * GoOnBetweenDocuments lets pending clicks and keys arrive and then reads the abort state, and End
 * takes it down. FRunning marks the time between Begin and End and decides what closing the window
 * does.
 */
#include "client/invoicelists/batchwindows/DocsProgressWnd.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

#include <utility>

namespace Clientinvoicelists {

namespace {

std::string CaptionKeyOf(const std::string& section)
{
    // The section's own key is the caption: SAVEDOCSPROGRESSWND -> SaveDocsProgressWnd.
    return section == "PRINTDOCSPROGRESSWND" ? "PrintDocsProgressWnd" : "SaveDocsProgressWnd";
}

} // namespace

TDocsProgressWnd::TDocsProgressWnd(std::string captionSection, QWidget* parent)
    : TProgressWnd(parent), FCaptionSection(std::move(captionSection))
{
    setObjectName(QString::fromStdString(CaptionKeyOf(FCaptionSection)));
    // A virtual call from the base constructor cannot reach this override, so it is called here,
    // once FCaptionSection is set.
    OnShellLoaded();
}

void TDocsProgressWnd::OnShellLoaded()
{
    TProgressWnd::OnShellLoaded();
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(FCaptionSection, CaptionKeyOf(FCaptionSection))));
    if (const std::optional<std::string> abort = Velmocommons::GTL_FindText(FCaptionSection, "BAbort")) {
        BAbort->setText(Velmocommons::ToQString(*abort));
    }
}

void TDocsProgressWnd::Begin(QWidget* parent)
{
    Reset();
    InitializeDynamicPopup(parent);
    FRunning = true;
    show();
    // Gives the new window a chance to paint before the first document blocks the thread.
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
    // During a run closing counts as an abort request, and the event is ignored so that End does
    // the hiding.
    if (FRunning) {
        reject();
        event->ignore();
        return;
    }
    TProgressWnd::closeEvent(event);
}

} // namespace Clientinvoicelists
