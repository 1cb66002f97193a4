#pragma once

#include "shared/companysettingspages/pages/SettingsPage.h"

class QGroupBox;

// The seller page: the company's default seller data. The seller frame that edits them (with the
// custom fields, third parties and bank accounts) comes with the sellers' dictionary; until then
// the page edits nothing and saves the settings as they were. Section [SETTINGSPAGESELLER]. GUI
// thread only.
namespace Companysettingspages {

class TSettingsPageSeller : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageSeller(QWidget* parent = nullptr);

    QGroupBox* GBDefaultData;
};

} // namespace Companysettingspages
