#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TKsef2InvoicePresendPreviewWnd;
}

// The FA(3) document about to be sent or made offline (Ksef2InvoicePresendPreviewWnd.ui) as a
// tree opened three levels deep, with the generator's messages behind "Raport błędów..." (disabled
// without messages); "Dalej >>" goes on. The caption tells sending from making offline. Made once
// and kept; also the structure view of an invoice or a KSeF document, with the texts of its own
// section. GUI thread only.
namespace Ksefwindows {

class TKsefInvoiceErrorsWnd;

class TKsef2InvoicePresendPreviewWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TKsef2InvoicePresendPreviewWnd(TKsefInvoiceErrorsWnd& errors, QWidget* parent = nullptr);
    ~TKsef2InvoicePresendPreviewWnd() override;

    // Shows the document modally over parent; true for "Dalej >>".
    bool Confirm(QWidget* parent, const std::string& xml, const std::vector<std::string>& messages, bool offline);
    // The same tree as a view of the document, closed with "Zamknij": on showing, the warning of a
    // sealed invoice's view made from its current data, then the messages' report.
    void ShowStructure(QWidget* parent, const std::string& xml, const std::vector<std::string>& messages, bool sealed);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The showing of either kind; true for "Dalej >>".
    bool ShowDocument(QWidget* parent, const std::string& xml, const std::vector<std::string>& messages, bool confirm);
    void ShowErrorReport();

    std::unique_ptr<Ui::TKsef2InvoicePresendPreviewWnd> FUi;
    TKsefInvoiceErrorsWnd& FErrors;
    const std::vector<std::string>* FMessages = nullptr;
    bool FStructureView = false;
    bool FSealed = false;
    // The structure view's warning and report come once per showing.
    bool FShownOnce = false;
};

} // namespace Ksefwindows
