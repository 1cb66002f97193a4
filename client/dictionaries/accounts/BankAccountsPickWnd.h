#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

class QPushButton;

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TBankAccountsList;
} // namespace Gxdataspace

// The saved bank accounts of the settings offered for copying into a seller's list: the rows the
// user checks are picked (Pick is enabled while one is checked). Prepare reads the settings' account
// templates again each time. Built once and kept; GUI thread only.
namespace Clientdictionaries {

class TBankAccountsFrame;

class TBankAccountsPickWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // settings: kept by the caller for the program's run.
    explicit TBankAccountsPickWnd(const Companysettings::TMySettings& settings, QWidget* parent = nullptr);
    ~TBankAccountsPickWnd() override;

    TBankAccountsFrame* BankAccountsFrame = nullptr;
    QPushButton* BPick = nullptr;
    QPushButton* BCancel = nullptr;

    const TBankAccountsFrame& Frame() const { return *BankAccountsFrame; }
    void Prepare();
    void UpdatePickButton();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Companysettings::TMySettings& FSettings;
    std::unique_ptr<Gxdataspace::TBankAccountsList> FSavedAccounts;
};

} // namespace Clientdictionaries
