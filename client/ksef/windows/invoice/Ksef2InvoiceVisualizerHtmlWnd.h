#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TKsef2InvoiceVisualizerHtmlWnd;
}

class QTemporaryFile;

// An FA(3) invoice as the visualizer's HTML page (Ksef2InvoiceVisualizerHtmlWnd.ui) with a zoom,
// a notice the user may close for the rest of the run, and the generator's messages behind
// "Raport błędów..." (opened at once when there are any). For an invoice already sent or made
// offline it warns once per showing that the page shows the current data. The page lies in one
// temporary file until the next showing or the window's end; zoom and notice carry over. Made once
// and kept. GUI thread only.
namespace Ksefwindows {

class TKsefInvoiceErrorsWnd;

class TKsef2InvoiceVisualizerHtmlWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsef2InvoiceVisualizerHtmlWnd(TKsefInvoiceErrorsWnd& errors, QWidget* parent = nullptr);
    ~TKsef2InvoiceVisualizerHtmlWnd() override;

    // Shown modally over parent; messages and the page's files must last until it returns.
    void Show(QWidget* parent, const std::vector<std::string>& html, const std::vector<std::string>& messages,
              bool sealed);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHtml(const std::vector<std::string>& html);
    void ShowErrorsReport();
    void ShowZoom();
    void ApplyScaleText(bool keyEntered);

    std::unique_ptr<Ui::TKsef2InvoiceVisualizerHtmlWnd> FUi;
    TKsefInvoiceErrorsWnd& FErrors;
    std::unique_ptr<QTemporaryFile> FTempHtmlFile;
    const std::vector<std::string>* FMessages = nullptr;
    bool FSealed = false;
    // The sealed warning was shown in this showing.
    bool FSealedWarned = false;
    bool FScaleChanging = false;
};

} // namespace Ksefwindows
