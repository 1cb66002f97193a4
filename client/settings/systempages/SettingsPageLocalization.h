#pragma once

#include "client/settings/pages/SettingsPage.h"

namespace Velmocommons {
class TGUILanguageFrame;
}
namespace Clientdictionaries {
class TCountryFrame;
}

// The localization page: the interface language, when the seller's VAT number carries its country
// code and KSeF invoices the taxpayer prefix (by transaction), and the default country with its
// printing. Section
// [SETTINGSPAGELOCALIZATION]. GUI thread only.
namespace Clientsettings {

class TSettingsPageLocalization : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageLocalization(QWidget* parent = nullptr);

    Velmocommons::TGUILanguageFrame* GUILanguageFrame;
    Clientdictionaries::TCountryFrame* DefaultCountryFrame;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;

private:
    // Three boxes, one per transaction (bits 1, 2, 4) of setting.
    void BindBits(QWidget* parent, const char* const (&names)[3], std::uint32_t S::* setting);
};

} // namespace Clientsettings
