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
// and kept. GUI thread only.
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

private:
    std::unique_ptr<Ui::TKsef2InvoicePresendPreviewWnd> FUi;
    TKsefInvoiceErrorsWnd& FErrors;
    const std::vector<std::string>* FMessages = nullptr;
};

} // namespace Ksefwindows
