/*
 * Joins two ways of moving settings to and from the controls. Check boxes and the print mode are
 * bound in the constructor, six of the boxes as single bits of two packed settings. The language
 * and the default country sit in frames that fill their own lists, so LoadPage and SavePage handle
 * them by hand.
 */
#include "client/settings/systempages/SettingsPageLocalization.h"

#include "client/dictionaries/parties/CountryFrame.h"
#include "client/framework/languages/GUILanguageFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Clientsettings {

TSettingsPageLocalization::TSettingsPageLocalization(QWidget* parent)
    : TSettingsPage("SettingsPageLocalization", parent)
{
    QGroupBox* language = Group("GBGUILanguage");
    GUILanguageFrame = new Velmocommons::TGUILanguageFrame(language);
    auto* languageLayout = new QVBoxLayout(language);
    languageLayout->addWidget(GUILanguageFrame);

    QGroupBox* stateCode = Group("GBStateCode");
    BindBits(stateCode, {"CBLocal", "CBIntraCommunity", "CBExport"}, &S::SellerAddStateStr);
    QGroupBox* prefix = Group("GBTaxpayerPrefix");
    BindBits(prefix, {"CBTaxpayerPrefixLocal", "CBTaxpayerPrefixIntraCommunity", "CBTaxpayerPrefixExport"},
             &S::SellerAddKsefTaxpayerPrefix);

    QGroupBox* country = Group("GBDefaultCountry");
    auto* countryForm = new QFormLayout(country);
    DefaultCountryFrame = new Clientdictionaries::TCountryFrame(country);
    DefaultCountryFrame->setObjectName(QStringLiteral("DefaultCountryFrame"));
    Row(countryForm, "LDefaultCountry", DefaultCountryFrame);
    QCheckBox* autoSearch = Check(country, "CBDefaultCountryAutoSearch");
    countryForm->addRow(autoSearch);
    // 1 always, 2 never, 3 when it is not the default country.
    QComboBox* printMode = Codes(country, "CountryPrintModeFrame", {1, 2, 3});
    Row(countryForm, "LCountryPrintMode", printMode);
    Body().addStretch(1);

    BindCheck(autoSearch, &S::DefaultCountryAutoSearch);
    BindCodes(printMode, &S::CountryPrintMode);
}

// Each box owns one bit, 1U << i, and writes back that bit alone, so the three boxes can share a
// setting and be saved in any order. With the third box (bit 4), a setting of 3 becomes 7 when it
// is ticked, and 7 becomes 3 when it is cleared.
void TSettingsPageLocalization::BindBits(QWidget* parent, const char* const (&names)[3], std::uint32_t S::* setting)
{
    auto* layout = new QHBoxLayout(parent);
    for (int i = 0; i < 3; ++i) {
        QCheckBox* box = Check(parent, names[i]);
        layout->addWidget(box);
        const std::uint32_t bit = 1U << i;
        // The lambdas run long after this call, so they copy the box, the bit and the member
        // pointer.
        Bind([=](S& s) { box->setChecked((s.*setting & bit) != 0); },
             [=](S& s) { s.*setting = box->isChecked() ? (s.*setting | bit) : (s.*setting & ~bit); });
    }
    layout->addStretch(1);
}

void TSettingsPageLocalization::LoadPage(S& settings)
{
    // Each list is loaded before its stored choice is selected, so that there is an entry to
    // select.
    GUILanguageFrame->Load();
    GUILanguageFrame->SetSelection(settings.GUILanguage);
    DefaultCountryFrame->LoadCountries();
    DefaultCountryFrame->SelectById(static_cast<std::uint32_t>(settings.DefaultCountry));
}

void TSettingsPageLocalization::SavePage(S& settings)
{
    // A negative selection means that no language is chosen; the stored one is then kept.
    if (GUILanguageFrame->Selection() >= 0) {
        settings.GUILanguage = GUILanguageFrame->Selection();
    }
    settings.DefaultCountry = static_cast<std::int32_t>(DefaultCountryFrame->GetSelectedId());
}

} // namespace Clientsettings
