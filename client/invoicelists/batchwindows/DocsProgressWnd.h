#pragma once

#include "client/framework/windows/ProgressWnd.h"

#include <string>

// The progress window of a batch that prints or saves the documents of a list: shown without a
// nested event loop while the batch runs on the GUI thread, application-modal so that no other
// window (the view switch, the list under the batch) can be used meanwhile. The batch asks
// GoOnBetweenDocuments, which handles the pending events, so Abort, Esc and the close button are
// seen between documents. The caption is the section's own key: "Printing documents" or "Saving
// documents". GUI thread only.
namespace Clientinvoicelists {

class TDocsProgressWnd final : public Velmocommons::TProgressWnd
{
    Q_OBJECT

public:
    // captionSection: PRINTDOCSPROGRESSWND or SAVEDOCSPROGRESSWND.
    TDocsProgressWnd(std::string captionSection, QWidget* parent = nullptr);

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
    std::string FCaptionSection;
    bool FRunning = false;
};

} // namespace Clientinvoicelists
