#pragma once

#include "client/render/printing/JobProgress.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The small window shown while a document is previewed, printed or saved as PDF: a message and
// Cancel. It blocks the other windows while it shows (application-modal, not a nested event loop);
// the run asks GoOn between steps, which handles the pending events so that a click on Cancel is
// seen. Texts from section [PREVIEWPROGRESSWND]. GUI thread only.
namespace Docoutput {

class TPreviewProgressWnd final : public QDialog, public TJobProgress
{
    Q_OBJECT

public:
    explicit TPreviewProgressWnd(QWidget* parent = nullptr);

    void SetForPreview();
    void SetForPrinting();
    void SetForPDF();

    // True until Cancel.
    bool Status() const { return FStatus; }
    QString Message() const;
    QPushButton* CancelButton() const { return FCancel; }

    void Start(TJobKind kind) override;
    bool GoOn() override;
    void Finish() override;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void SetTexts(const char* captionKey, const QString& caption, const char* messageKey,
                  const QString& message);

    QLabel* FMessage = nullptr;
    QPushButton* FCancel = nullptr;
    bool FStatus = true;
};

// The program's one progress window, made on first use.
TPreviewProgressWnd& PreviewProgressWnd();

} // namespace Docoutput
