#pragma once

#include "client/framework/windows/ProgressWnd.h"

#include <string>

// The progress window of a batch that prints or saves the documents of a list: shown without a
// nested event loop while the batch runs on the GUI thread, application-modal so that no other
// window (the view switch, the list under the batch) can be used meanwhile. The batch asks
// GoOnBetweenDocuments, which handles the pending events, so Abort, Esc and the close button are
// seen between documents. Its texts come from the section named by its caption key in capitals:
// "Printing documents" ([PRINTDOCSPROGRESSWND]) or "Saving documents" ([SAVEDOCSPROGRESSWND]).
// GUI thread only.
namespace Velmocommons {

class TDocsProgressWnd final : public TProgressWnd
{
    Q_OBJECT

public:
    // captionKey: PrintDocsProgressWnd or SaveDocsProgressWnd.
    explicit TDocsProgressWnd(const std::string& captionKey, QWidget* parent = nullptr);

    // Reset, shown over parent.
    void Begin(QWidget* parent);
    // False once the user aborted.
    bool GoOnBetweenDocuments();
    void End();
    bool Running() const { return FRunning; }

    void OnShellLoaded() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string FCaptionKey;
    std::string FSection;
    bool FRunning = false;
};

} // namespace Velmocommons
