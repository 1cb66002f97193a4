#include "client/settings/pages/SettingsPageSeller.h"

#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/seller/SellerFrame.h"

#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace Companysettingspages {

TSettingsPageSeller::TSettingsPageSeller(QWidget* parent) : TSettingsPage("SettingsPageSeller", parent)
{
    GBDefaultData = Group("GBDefaultData");
    SellerFrame = new Clientdictionaries::TSellerFrame(GBDefaultData);
    SellerFrame->setObjectName(QStringLiteral("SellerFrame"));
    // The bank accounts window does not exist yet: the summary shows the accounts, nothing edits them.
    SellerFrame->BankAccountSelectFrame->SBEdit->hide();
    SellerFrame->BankAccountSelectFrame->SBDelete->hide();
    auto* layout = new QVBoxLayout(GBDefaultData);
    layout->addWidget(SellerFrame);
    Body().addStretch(1);
}

void TSettingsPageSeller::OnShellLoaded()
{
    SellerFrame->OnShellLoaded("SETTINGSPAGESELLER");
}

void TSettingsPageSeller::LoadPage(S& settings)
{
    SellerFrame->SettingsToControls(settings);
}

void TSettingsPageSeller::SavePage(S& settings)
{
    SellerFrame->ControlsToSettings(settings);
}

} // namespace Companysettingspages
