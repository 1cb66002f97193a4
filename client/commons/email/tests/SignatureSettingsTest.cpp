// Where the signature's texts are memorised, by table: a user whose scope keeps the PDF section
// stores them in his own settings, an administrator without it in the company's (the live settings
// take them at once), anybody else may not; a failed save of his own settings gives its reason.
#include "client/commons/email/SignatureSettings.h"
#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

namespace SignatureSettingsTest {
namespace {

using namespace Clientcommons;

class TRecordingHome final : public TSignatureSettingsHome
{
public:
    std::string companyReason = "Z serwera";
    std::optional<TSignatureTexts> savedGlobal;
    std::optional<TSignatureTexts> savedCustom;
    std::string customError;

    void LoadGlobal(Companysettings::TMySettings& settings) override { settings.SignatureReason = companyReason; }
    void SaveGlobal(Companysettings::TMySettings& settings) override { savedGlobal = SignatureTextsOf(settings); }
    bool SaveCustom(Companysettings::TMySettings& live, std::string& error) override
    {
        savedCustom = SignatureTextsOf(live);
        error = customError;
        return customError.empty();
    }
};

constexpr std::int32_t PdfScope = 0x200;

TEST(SignatureSettings, WhoMayStoreAndWhere)
{
    const struct
    {
        std::int32_t Privileges, Scope;
        bool May, Personal;
    } cases[] = {
        {0, PdfScope, true, true}, {1, 0, true, false}, {1, PdfScope | 0x400, true, true},
        {0, 0x400, false, false},  {0, 0, false, false}, {2, 0x1, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanStoreSignatureSettings(c.Privileges, c.Scope), c.May) << c.Privileges << " " << c.Scope;
        EXPECT_EQ(SignatureSettingsArePersonal(c.Scope), c.Personal) << c.Scope;
    }
}

TEST(SignatureSettings, APersonalScopeStoresTheUsersOwnAndTheCompanysOtherwise)
{
    const TSignatureTexts texts{"/home/anna/podpis.p12", "Zatwierdzenie – żółć", "Łódź", "anna@firma.pl"};
    TRecordingHome home;
    Companysettings::TMySettings live;
    EXPECT_EQ(StoreSignatureTexts(home, live, PdfScope, texts), std::nullopt);
    EXPECT_EQ(home.savedCustom, texts);
    EXPECT_FALSE(home.savedGlobal);
    EXPECT_EQ(SignatureTextsOf(live), texts);

    TRecordingHome company;
    Companysettings::TMySettings adminLive;
    adminLive.SignatureReason = "dawny";
    EXPECT_EQ(StoreSignatureTexts(company, adminLive, 0, texts), std::nullopt);
    EXPECT_EQ(company.savedGlobal, texts) << "the company's other settings as loaded, these four replaced";
    EXPECT_FALSE(company.savedCustom);
    EXPECT_EQ(SignatureTextsOf(adminLive), texts) << "in effect at once";

    TRecordingHome failing;
    failing.customError = "Brak połączenia z serwerem.";
    EXPECT_EQ(StoreSignatureTexts(failing, live, PdfScope, texts), std::optional<std::string>("Brak połączenia z serwerem."));
}

} // namespace
} // namespace SignatureSettingsTest
