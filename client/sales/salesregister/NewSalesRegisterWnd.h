#pragma once

#include "client/commons/reports/NewSalesRegisterRules.h"
#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TNewSalesRegisterWnd;
}

// The choices of a new VAT sales register (NewSalesRegisterWnd.ui): a month or a quarter of a
// year, the document kinds and the transaction kinds. Made once and kept, so the last choices
// stay for the next register and for a refresh of the open one. Section [NEWSALESREGISTERWND].
// GUI thread only.
namespace Clientsales {

class TNewSalesRegisterWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TNewSalesRegisterWnd(QWidget* parent = nullptr);
    ~TNewSalesRegisterWnd() override;

    Clientcommons::TSalesRegisterChoices Choices() const;
    void OnShellLoaded() override;

private:
    void UpdateControls();

    std::unique_ptr<Ui::TNewSalesRegisterWnd> FUi;
};

} // namespace Clientsales
