/*
 * Builds the seller page as one empty group box with its own layout, and a stretch below it.
 */
#include "shared/companysettingspages/pages/SettingsPageSeller.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace Companysettingspages {

TSettingsPageSeller::TSettingsPageSeller(QWidget* parent) : TSettingsPage("SettingsPageSeller", parent)
{
    GBDefaultData = Group("GBDefaultData");
    GBDefaultData->setLayout(new QVBoxLayout);
    Body().addStretch(1);
}

} // namespace Companysettingspages
