#pragma once

#include "shared/companysettingspages/pages/SettingsPage.h"

namespace Velmocommons {
class TGUILanguageFrame;
}

// The localization page: the interface language, when the seller's VAT number carries its country
// code and KSeF invoices the taxpayer prefix (by transaction), and the default country with its
// printing. The default country itself is kept as stored until its frame is on the page. Section
// [SETTINGSPAGELOCALIZATION]. GUI thread only.
namespace Companysettingspages {

class TSettingsPageLocalization : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageLocalization(QWidget* parent = nullptr);

    Velmocommons::TGUILanguageFrame* GUILanguageFrame;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;

private:
    // Three boxes, one per transaction (bits 1, 2, 4) of setting.
    void BindBits(QWidget* parent, const char* const (&names)[3], std::uint32_t S::* setting);
};

} // namespace Companysettingspages
