#include "client/app/mainwindow/FirstSetUpRules.h"

#include "shared/companysettings/MySettings.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Velmocommons {

namespace {

// "nie ingeruj, sam dopilnuję": the program gives no number.
constexpr std::int32_t NoNumbering = 0;

bool Blank(const std::string& text)
{
    return AnsiTrimText(text).empty();
}

} // namespace

std::vector<Clientsettings::TSettingsPageKind> FirstSetUpPages(bool administrator,
                                                                    const Companysettings::TMySettings& settings)
{
    std::vector<Clientsettings::TSettingsPageKind> pages;
    if (!administrator) {
        return pages;
    }
    if (Blank(settings.SellerName) || Blank(settings.SellerAddress)) {
        pages.push_back(Clientsettings::TSettingsPageKind::Seller);
    }
    // The numbering mode is on the page of the settings the data server keeps.
    if (settings.SeqNoMode == NoNumbering) {
        pages.push_back(Clientsettings::TSettingsPageKind::Server);
    }
    return pages;
}

std::string_view FirstSetUpLeadKey(const std::vector<Clientsettings::TSettingsPageKind>& pages, std::size_t at)
{
    if (pages.at(at) != Clientsettings::TSettingsPageKind::Seller) {
        return "FirstSetUpNumbering";
    }
    return at + 1 < pages.size() ? "FirstSetUpSellerThenNumbering" : "FirstSetUpSeller";
}

} // namespace Velmocommons
