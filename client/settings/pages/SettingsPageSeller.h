#pragma once

#include "client/settings/pages/SettingsPage.h"

class QGroupBox;

namespace Clientdictionaries {
class TSellerFrame;
}

// The seller page: the company's default seller data in the seller frame. The frame's custom
// fields, details and bank account buttons stay hidden until their windows exist, so the seller's
// template lists are saved exactly as they were loaded. Section [SETTINGSPAGESELLER], which
// includes the frame's labels. GUI thread only.
namespace Companysettingspages {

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
};

} // namespace Companysettingspages
