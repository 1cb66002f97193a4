#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/lookups/vatregister/VatRegisterRules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// The VAT payer register search: by NIP, REGON or bank account, as the register stood on the
// reporting date (today when the window is made, then the last date chosen). Search offers to keep
// only the digits of the chosen value and closes with OK. Built once and kept; GUI thread only.
namespace Clientlookups {

class TVatRegisterClientRequestWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TVatRegisterClientRequestWnd(QWidget* parent = nullptr);

    // The values as digits.
    TVatRegisterRequestInput GetInput() const;
    // The digits of each value, and the type (other types change nothing).
    void SetInput(std::int32_t searchType, std::string_view nip, std::string_view regon, std::string_view bankAccount);
    void UpdateControls();
    void Check();

    QRadioButton* RBNip = nullptr;
    QLineEdit* ENip = nullptr;
    QRadioButton* RBRegon = nullptr;
    QLineEdit* ERegon = nullptr;
    QRadioButton* RBBankAccount = nullptr;
    QLineEdit* EBankAccount = nullptr;
    QLabel* LReportingDate = nullptr;
    Velmocommons::TTDateFrame* ReportingDateFrame = nullptr;
    QPushButton* BCheck = nullptr;
    QPushButton* BCancel = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::int32_t SearchType() const;
    QLineEdit* ChosenEdit() const;
    void FocusChosenEdit();
};

} // namespace Clientlookups
