#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TKsefInvoiceErrorsWnd;
}

// The FA(3) generator's messages about an invoice (KsefInvoiceErrorsWnd.ui): in confirm mode the
// user goes on anyway ("Kontynuuj mimo wszystko") or cancels, in report mode he only closes it;
// both save the messages as a text file. A refusal is the report of what breaks the official
// schema, under a heading that says the invoice can be neither sent nor issued offline. Made once
// and kept. GUI thread only.
namespace Ksefwindows {

class TKsefInvoiceErrorsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsefInvoiceErrorsWnd(QWidget* parent = nullptr);
    ~TKsefInvoiceErrorsWnd() override;

    // Shows the messages modally over parent; true for going on (confirm mode only).
    bool Show(QWidget* parent, const std::vector<std::string>& messages, bool confirmMode);
    // Shows the schema's breaches modally over parent, to be read and closed.
    void ShowRefusal(QWidget* parent, const std::vector<std::string>& breaches);

private:
    bool Run(QWidget* parent, const std::vector<std::string>& messages, bool confirmMode,
             const char* headerKey);
    void SaveReport();

    std::unique_ptr<Ui::TKsefInvoiceErrorsWnd> FUi;
};

} // namespace Ksefwindows
