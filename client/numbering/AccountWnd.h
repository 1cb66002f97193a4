#pragma once

#include "client/framework/forms/BaseForm.h"

#include <string>

class QLineEdit;
class QPushButton;

// A one-field dialog for a bank account number: OK only with a number that is not blank. Section
// [ACCOUNTWND]. GUI thread only.
namespace Clientnumbering {

class TAccountWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TAccountWnd(QWidget* parent = nullptr);

    // The typed number without surrounding blanks.
    std::string Account() const;
    void SetAccount(const std::string& account);

    QLineEdit* EAccount;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void accept() override;

private:
    void UpdateButtons();
};

} // namespace Clientnumbering
