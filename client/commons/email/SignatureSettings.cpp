#include "client/commons/email/SignatureSettings.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/SettingsScope.h"

namespace Clientcommons {

namespace {

constexpr std::int32_t Administrator = 1;

} // namespace

TSignatureTexts SignatureTextsOf(const Clientsettings::TMySettings& settings)
{
    return {settings.CertificateFile, settings.SignatureReason, settings.SignatureLocation, settings.SignatureContact};
}

void SetSignatureTexts(Clientsettings::TMySettings& settings, const TSignatureTexts& texts)
{
    settings.CertificateFile = texts.CertificateFile;
    settings.SignatureReason = texts.Reason;
    settings.SignatureLocation = texts.Location;
    settings.SignatureContact = texts.Contact;
}

bool SignatureSettingsArePersonal(std::int32_t settingsScope)
{
    return Clientsettings::ScopeSubGroups(static_cast<std::uint32_t>(settingsScope))
        .Contains(Clientsettings::TSettingsSubGroup::ssgPdf);
}

bool CanStoreSignatureSettings(std::int32_t privileges, std::int32_t settingsScope)
{
    return SignatureSettingsArePersonal(settingsScope) || privileges == Administrator;
}

std::optional<std::string> StoreSignatureTexts(TSignatureSettingsHome& home, Clientsettings::TMySettings& live,
                                               std::int32_t settingsScope, const TSignatureTexts& texts)
{
    if (SignatureSettingsArePersonal(settingsScope)) {
        SetSignatureTexts(live, texts);
        std::string error;
        if (!home.SaveCustom(live, error)) {
            return error;
        }
        return std::nullopt;
    }
    Clientsettings::TMySettings company;
    home.LoadGlobal(company);
    SetSignatureTexts(company, texts);
    home.SaveGlobal(company);
    SetSignatureTexts(live, texts);
    return std::nullopt;
}

} // namespace Clientcommons
