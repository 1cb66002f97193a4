#pragma once

#include "client/settings/pages/SettingsPage.h"
#include "client/settings/rules/SellerPageLists.h"

class QGroupBox;

namespace Velmocommons {
class TBaseForm;
}

namespace Clientdictionaries {
class TBankAccountsWnd;
class TSellerCustomFieldsWnd;
class TSellerDetailsWnd;
class TSellerFrame;
}

// The seller page: the company's default seller data in the seller frame, and its custom fields,
// third and authorised parties and bank accounts edited in their windows on working lists; only the
// lists a window changed are saved back. Section [SETTINGSPAGESELLER], which includes the frame's
// labels. GUI thread only.
namespace Clientsettings {

class TSettingsPageSeller : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageSeller(QWidget* parent = nullptr);

    void OnShellLoaded() override;

    QGroupBox* GBDefaultData;
    Clientdictionaries::TSellerFrame* SellerFrame;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;

private:
    void EditCustomFields();
    void EditSellerDetails();
    void EditBankAccounts();
    void ClearBankAccounts();
    void ShowAccounts();
    bool ShowModalOver(Velmocommons::TBaseForm& dialog);

    TSellerPageLists FLists;
    Clientdictionaries::TSellerCustomFieldsWnd* FCustomFieldsWnd = nullptr;
    Clientdictionaries::TSellerDetailsWnd* FDetailsWnd = nullptr;
    Clientdictionaries::TBankAccountsWnd* FBankAccountsWnd = nullptr;
};

} // namespace Clientsettings
