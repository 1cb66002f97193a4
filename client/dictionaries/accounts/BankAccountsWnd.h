#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

class QPushButton;

namespace Gxdataspace {
class TBankAccountsList;
} // namespace Gxdataspace

// The modal window that edits a list of bank accounts in the grid: a seller's (FDefaultSellerMode
// false, saved accounts may be copied in) or the default seller's of the settings (true, the default
// flag editable). The caller hands a copy of its list, Prepare, shows it, and takes the copy back
// after OK; OK checks every row first and stays open on the first refused one. Revert puts back the
// list as Prepare found it. Built once and kept; GUI thread only.
namespace Clientdictionaries {

class TBankAccountsFrame;
class TBankAccountsPickWnd;

class TBankAccountsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // savedAccounts: the pick window of the settings' saved accounts; null offers none.
    explicit TBankAccountsWnd(TBankAccountsPickWnd* savedAccounts = nullptr, QWidget* parent = nullptr);
    ~TBankAccountsWnd() override;

    TBankAccountsFrame* BankAccountsFrame = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    // Not owned; set before Prepare.
    Gxdataspace::TBankAccountsList* FAccounts = nullptr;
    bool FDefaultSellerMode = false;

    void Prepare();
    bool ValidateAccounts();
    void Revert();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Gxdataspace::TBankAccountsList> FBackup;
};

} // namespace Clientdictionaries
