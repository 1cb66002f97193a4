#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Companysettings {
class TMySettings;
}

// The certificate and the texts of a PDF signature as the settings keep them, and where a user may
// memorise them: in his own settings when his scope keeps the PDF section, else, for an
// administrator, in the company's; nobody else may. The stores behind the settings are the
// application's (TSignatureSettingsHome). No Qt.
namespace Clientcommons {

struct TSignatureTexts
{
    std::string CertificateFile;
    std::string Reason;
    std::string Location;
    std::string Contact;

    bool operator==(const TSignatureTexts&) const = default;
};

TSignatureTexts SignatureTextsOf(const Companysettings::TMySettings& settings);
void SetSignatureTexts(Companysettings::TMySettings& settings, const TSignatureTexts& texts);

// The scope keeps the PDF section as the user's own.
bool SignatureSettingsArePersonal(std::int32_t settingsScope);
bool CanStoreSignatureSettings(std::int32_t privileges, std::int32_t settingsScope);

class TSignatureSettingsHome
{
public:
    virtual ~TSignatureSettingsHome() = default;

    // The company's settings into settings; the connection's failures raise.
    virtual void LoadGlobal(Companysettings::TMySettings& settings) = 0;
    virtual void SaveGlobal(Companysettings::TMySettings& settings) = 0;
    // The user's own groups of the live settings; false with the reason.
    virtual bool SaveCustom(Companysettings::TMySettings& live, std::string& error) = 0;
};

// Memorises the texts where the user keeps them and into the live settings, so that they apply at
// once; the reason when his own settings could not be stored. The caller checked the right.
std::optional<std::string> StoreSignatureTexts(TSignatureSettingsHome& home, Companysettings::TMySettings& live,
                                               std::int32_t settingsScope, const TSignatureTexts& texts);

} // namespace Clientcommons
