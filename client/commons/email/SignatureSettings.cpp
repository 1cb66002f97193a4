/*
 * Moves the four signature texts between the settings and a plain struct, and stores them through
 * the home the caller passes. The scope alone picks the store: the user's own groups or the
 * company's settings.
 */
#include "client/commons/email/SignatureSettings.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/SettingsScope.h"

namespace Clientcommons {

namespace {

// Privileges are compared with this as a whole value, not tested as a bit.
constexpr std::int32_t Administrator = 1;

} // namespace

TSignatureTexts SignatureTextsOf(const Companysettings::TMySettings& settings)
{
    return {settings.CertificateFile, settings.SignatureReason, settings.SignatureLocation, settings.SignatureContact};
}

void SetSignatureTexts(Companysettings::TMySettings& settings, const TSignatureTexts& texts)
{
    settings.CertificateFile = texts.CertificateFile;
    settings.SignatureReason = texts.Reason;
    settings.SignatureLocation = texts.Location;
    settings.SignatureContact = texts.Contact;
}

bool SignatureSettingsArePersonal(std::int32_t settingsScope)
{
    return Companysettings::ScopeSubGroups(static_cast<std::uint32_t>(settingsScope))
        .Contains(Companysettings::TSettingsSubGroup::ssgPdf);
}

bool CanStoreSignatureSettings(std::int32_t privileges, std::int32_t settingsScope)
{
    return SignatureSettingsArePersonal(settingsScope) || privileges == Administrator;
}

std::optional<std::string> StoreSignatureTexts(TSignatureSettingsHome& home, Companysettings::TMySettings& live,
                                               std::int32_t settingsScope, const TSignatureTexts& texts)
{
    if (SignatureSettingsArePersonal(settingsScope)) {
        // SaveCustom stores from the live settings, so they must hold the new texts first; they
        // keep them even when the save fails.
        SetSignatureTexts(live, texts);
        std::string error;
        if (!home.SaveCustom(live, error)) {
            return error;
        }
        return std::nullopt;
    }
    // Loaded afresh rather than taken from live, so that only these four texts change in the
    // company's store.
    Companysettings::TMySettings company;
    home.LoadGlobal(company);
    SetSignatureTexts(company, texts);
    home.SaveGlobal(company);
    // Comes last, so a failure raised by the load or the save leaves live as it was.
    SetSignatureTexts(live, texts);
    return std::nullopt;
}

} // namespace Clientcommons
